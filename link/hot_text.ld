/* The code a launch runs, ahead of the rest of .text: the kernel maps the
   binary's text in 64 KiB windows around each page a launch touches, so code
   that runs packed together leaves the rest of .text unmapped. The list of
   input sections is written by scripts/hot-text.sh from a profile of
   launches; a section it names that no longer exists matches nothing, and
   one it lacks stays in .text, so a stale list costs memory, never
   correctness. GNU ld. */
SECTIONS
{
  .text.hot : { INCLUDE hot_text_sections.ld }
}
INSERT BEFORE .text;
