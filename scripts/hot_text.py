#!/usr/bin/env python3
"""Writes the list of input sections for link/hot_text.ld from profiles of
launches: every section of .text in which a profiled launch ran an
instruction, as GNU ld input section patterns, in tiers (the sections of the
first profiles first, so that a launch that only starts touches the fewest
windows), each tier in the link's address order.

    scripts/hot_text.py --map build/terraform-provider-qbrevand.map \\
        --tier start/callgrind.out.* --tier calls/callgrind.out.* > link/hot_text_sections.ld

The profiles are callgrind output written with --dump-instr=yes
--compress-pos=no --compress-strings=no; only the costs of the provider's
own object count (the object whose code includes main). scripts/hot-text.sh runs the launches and calls this.
"""

import argparse
import bisect
import glob
import os
import re
import sys

OUTPUTS = (".text.hot", ".text")
BINARY = "terraform-provider-qbrevand"


def input_sections(map_path):
    """(start, size, section, file) of every input section placed in .text or
    .text.hot, from a GNU ld link map."""
    out, output, pending = [], None, None
    with open(map_path) as f:
        for line in f:
            if line.startswith("Linker script and memory map"):
                break
        for line in f:
            if line and not line[0].isspace():  # an output section starts
                output = line.split()[0] if line.strip() else None
                pending = None
                continue
            if output not in OUTPUTS:
                continue
            tokens = line.split()
            if not tokens:
                continue
            if line.startswith(" .") and not line.startswith(" *"):
                if len(tokens) >= 4 and tokens[1].startswith("0x") and tokens[2].startswith("0x"):
                    out.append((int(tokens[1], 16), int(tokens[2], 16), tokens[0], tokens[3]))
                    pending = None
                elif len(tokens) == 1:
                    pending = tokens[0]  # its address, size and file follow on the next line
                continue
            if pending and len(tokens) >= 3 and tokens[0].startswith("0x") and tokens[1].startswith("0x"):
                out.append((int(tokens[0], 16), int(tokens[1], 16), pending, tokens[2]))
            pending = None
    return sorted(s for s in out if s[1] > 0)


def main_address(map_path):
    """The link address of main, from the symbol lines of the map."""
    with open(map_path) as f:
        for line in f:
            tokens = line.split()
            if len(tokens) == 2 and tokens[1] == "main" and tokens[0].startswith("0x"):
                return int(tokens[0], 16)
    sys.exit(f"hot_text: no symbol main in {map_path}")


def executed(profile, main_at):
    """The link addresses at which the provider's own code ran, from one
    callgrind file. Callgrind names the object and gives link addresses for
    code it finds in .text; code ahead of .text it may give as an object
    "???" at load addresses instead, whose distance from the link addresses
    is taken from where main ran."""
    ob, fn, found, main_ran = None, None, {}, {}
    with open(profile, errors="replace") as f:
        for line in f:
            if line.startswith("ob="):
                name = line[3:].strip()
                ob = name if name == "???" or os.path.basename(name) == BINARY else None
            elif line.startswith("fn="):
                fn = line[3:].strip()
            elif ob and line.startswith("0x"):
                addr = int(line.split(None, 1)[0], 16)
                found.setdefault(ob, set()).add(addr)
                if fn == "main":
                    main_ran[ob] = min(addr, main_ran.get(ob, addr))
    out = set()
    for ob, addrs in found.items():
        if ob in main_ran or ob != "???":  # a named object is at its link addresses
            bias = main_ran[ob] - main_at if ob in main_ran else 0
            out |= {a - bias for a in addrs}
    return out


def pattern(section, file):
    """A GNU ld input section pattern naming one section of one file; anything
    unusual in a name becomes a one-character wildcard."""
    def safe(name):
        return re.sub(r"[^A-Za-z0-9_.\-/]", "?", name)
    m = re.fullmatch(r"(.*)\((.*)\)", file)
    where = f"*{safe(os.path.basename(m.group(1)))}:{safe(m.group(2))}" if m else f"*{safe(os.path.basename(file))}"
    return f"{where}({safe(section)})"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--map", required=True)
    ap.add_argument("--tier", action="append", required=True, help="a glob of callgrind files")
    args = ap.parse_args()

    sections = input_sections(args.map)
    if not sections:
        sys.exit(f"hot_text: no input sections of .text in {args.map}")
    starts = [s[0] for s in sections]
    main_at = main_address(args.map)
    chosen, lines, total = set(), [], 0
    for tier in args.tier:
        files = sorted(glob.glob(tier))
        if not files:
            sys.exit(f"hot_text: no profile matches {tier}")
        hit = set()
        for profile in files:
            for addr in executed(profile, main_at):
                i = bisect.bisect_right(starts, addr) - 1
                if i >= 0 and addr < sections[i][0] + sections[i][1]:
                    hit.add(i)
        new = sorted(hit - chosen)
        chosen |= hit
        size = sum(sections[i][1] for i in new)
        total += size
        lines.append(f"/* {os.path.basename(tier)}: {len(new)} sections, {size} bytes */")
        lines.extend(pattern(sections[i][2], sections[i][3]) for i in new)
    print("/* Generated by scripts/hot-text.sh from profiles of launches: the input")
    print(f"   sections of .text they ran, {len(chosen)} sections and {total} bytes in all. */")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
