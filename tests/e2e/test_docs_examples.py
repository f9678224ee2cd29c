"""Every documentation page's example applies to the simulator as written,
and each page's table of what is sent is what reached the simulator.

The examples of all pages go into one configuration: applied, planned again
with no changes expected, changed (one number of each example that does not
replace the object), applied again, and destroyed.
"""

import re
import unittest

from sim import REPO
from tf import HEADER, Workspace, main

PAGES = REPO / "docs" / "resources"
EXAMPLE = re.compile(r"^## Example Usage\n\n```terraform\n(.*?)^```$", re.S | re.M)
STEP = re.compile(r"^\| (Create|Change|Destroy|Refresh) \| (.*) \|$", re.M)
REQUEST = re.compile(r"`(GET|POST|PUT|DELETE) (/[^`]*)`")
REPLACING = re.compile(r"^- `([a-z0-9_]+)` .*Changing it replaces the object\.", re.M)
NUMBER = re.compile(r"^(  ([a-z0-9_]+)\s+= )(\d+)$")
PARALLEL = "-parallelism=32"


class Page:
    def __init__(self, path):
        text = path.read_text()
        self.kind = "qbrevand_" + path.stem
        found = EXAMPLE.search(text)
        assert found, f"{path.name} has no example"
        self.example = found.group(1)
        # {step: [(method, path pattern)]}; <key> stands for any text of a segment.
        self.steps = {step: [(m, re.compile(re.sub(r"<[a-z0-9_]+>", "[^/]+", re.escape(p)) + "$"))
                             for m, p in REQUEST.findall(row)]
                      for step, row in STEP.findall(text)}
        self.replacing = set(REPLACING.findall(text))

    def changed(self):
        """The example with its first number that no key holds raised by one, or None."""
        lines = self.example.split("\n")
        start = next(i for i, line in enumerate(lines) if line.startswith(f'resource "{self.kind}" '))
        for i in range(start + 1, len(lines)):
            if lines[i] == "}":
                break
            m = NUMBER.match(lines[i])
            if m and m.group(2) not in self.replacing:
                lines[i] = m.group(1) + str(int(m.group(3)) + 1)
                return "\n".join(lines)
        return None


def unmatched(expected, journal):
    """The (method, pattern) pairs of expected that no request of the journal matches."""
    return [(m, p.pattern) for m, p in expected
            if not any(e["method"] == m and p.match(e["path"]) for e in journal)]


class Examples(unittest.TestCase):
    def test_every_example_applies_changes_and_destroys_as_its_page_says(self):
        pages = [Page(p) for p in sorted(PAGES.glob("*.md"))]
        for page in pages:
            with self.subTest(page.kind):
                self.assertIn(f'resource "{page.kind}" "', page.example)
        changed = {p.kind: p.changed() for p in pages}
        with Workspace(files={"main.tf": HEADER + "\n".join(p.example for p in pages)}) as ws:
            ws.apply(PARALLEL)
            created = ws.sim.journal()
            self.assertEqual({p.kind for p in pages} - {r["type"] for r in ws.state()["resources"]}, set())
            self.assertFalse(ws.plan(PARALLEL), "a plan after the apply found changes")

            ws.write("main.tf", HEADER + "\n".join(changed[p.kind] or p.example for p in pages))
            mark = ws.mark()
            ws.apply(PARALLEL)
            updated = ws.sim.journal()[mark:]
            self.assertFalse(ws.plan(PARALLEL), "a plan after the change found changes")

            mark = ws.mark()
            ws.destroy()
            self.assertEqual(ws.state()["resources"], [])
            destroyed = ws.sim.journal()[mark:]
        self.assertEqual([e["path"] for e in updated if e["method"] == "DELETE"], [])
        for page in pages:
            with self.subTest(page.kind):
                self.assertEqual(unmatched(page.steps["Create"] + page.steps["Refresh"], created), [])
                if changed[page.kind]:
                    self.assertEqual(unmatched(page.steps["Change"], updated), [])
                self.assertEqual(unmatched(page.steps["Destroy"], destroyed), [])
        # The changed numbers reached the appliance, by PUT on keyed objects and by POST on the others.
        self.assertEqual({"PUT", "POST"} - {e["method"] for e in updated if not e["path"].endswith("/auth")}, set())


if __name__ == "__main__":
    main()
