"""Every documentation page's example applies to the simulator as written.

The examples of all pages go into one configuration: applied, planned again
with no changes expected, and destroyed.
"""

import re
import unittest

from sim import REPO
from tf import HEADER, Workspace, main

PAGES = REPO / "docs" / "resources"
EXAMPLE = re.compile(r"^## Example Usage\n\n```terraform\n(.*?)^```$", re.S | re.M)
STEP = re.compile(r"^\| (Create|Change|Destroy|Refresh) \| (.*) \|$", re.M)
REQUEST = re.compile(r"`(GET|POST|PUT|DELETE) (/[^`]*)`")


def requests_of(page):
    """{step: [(method, path pattern)]} of the page's table of what is sent; <key> stands for any segment text."""
    out = {}
    for step, text in STEP.findall(page):
        out[step] = [(m, re.compile(re.sub(r"<[a-z0-9_]+>", "[^/]+", re.escape(p)) + "$"))
                     for m, p in REQUEST.findall(text)]
    return out


def examples():
    """{type: example text} of every page."""
    out = {}
    for page in sorted(PAGES.glob("*.md")):
        found = EXAMPLE.search(page.read_text())
        assert found, f"{page.name} has no example"
        out["qbrevand_" + page.stem] = found.group(1)
    return out


def unmatched(expected, journal):
    """The (method, pattern) pairs of expected that no request of the journal matches."""
    return [(m, p.pattern) for m, p in expected
            if not any(e["method"] == m and p.match(e["path"]) for e in journal)]


class Examples(unittest.TestCase):
    def test_every_example_applies_plans_clean_and_destroys(self):
        pages = examples()
        self.assertEqual(len(pages), len(list(PAGES.glob("*.md"))))
        for kind, text in pages.items():
            with self.subTest(kind):
                self.assertIn(f'resource "{kind}" "', text)
        config = HEADER + "\n".join(pages.values())
        tables = {"qbrevand_" + page.stem: requests_of(page.read_text()) for page in PAGES.glob("*.md")}
        with Workspace(files={"main.tf": config}) as ws:
            ws.apply("-parallelism=32")
            applied = ws.sim.journal()
            kinds = {r["type"] for r in ws.state()["resources"]}
            self.assertEqual(set(pages) - kinds, set())
            self.assertFalse(ws.plan("-parallelism=32"), "a plan after the apply found changes")
            sent = {(m, p) for m, p, _ in ws.requests() if m in ("POST", "PUT")}
            self.assertGreaterEqual(len(sent), len(pages))
            mark = ws.mark()
            ws.run("destroy", "-auto-approve", "-parallelism=32")
            self.assertEqual(ws.state()["resources"], [])
            destroyed = ws.sim.journal()[mark:]
        # Each page says what reached the simulator: its create and refresh
        # requests during the apply, its destroy's during the destroy.
        for kind, steps in tables.items():
            with self.subTest(kind):
                self.assertEqual(unmatched(steps["Create"] + steps["Refresh"], applied), [])
                self.assertEqual(unmatched(steps["Destroy"], destroyed), [])


if __name__ == "__main__":
    main()
