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


def examples():
    """{type: example text} of every page."""
    out = {}
    for page in sorted(PAGES.glob("*.md")):
        found = EXAMPLE.search(page.read_text())
        assert found, f"{page.name} has no example"
        out["qbrevand_" + page.stem] = found.group(1)
    return out


class Examples(unittest.TestCase):
    def test_every_example_applies_plans_clean_and_destroys(self):
        pages = examples()
        self.assertEqual(len(pages), len(list(PAGES.glob("*.md"))))
        for kind, text in pages.items():
            with self.subTest(kind):
                self.assertIn(f'resource "{kind}" "', text)
        config = HEADER + "\n".join(pages.values())
        with Workspace(files={"main.tf": config}) as ws:
            ws.apply("-parallelism=32")
            kinds = {r["type"] for r in ws.state()["resources"]}
            self.assertEqual(set(pages) - kinds, set())
            self.assertFalse(ws.plan("-parallelism=32"), "a plan after the apply found changes")
            sent = {(m, p) for m, p, _ in ws.requests() if m in ("POST", "PUT")}
            self.assertGreaterEqual(len(sent), len(pages))
            ws.run("destroy", "-auto-approve", "-parallelism=32")
            self.assertEqual(ws.state()["resources"], [])


if __name__ == "__main__":
    main()
