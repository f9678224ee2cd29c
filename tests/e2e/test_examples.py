"""Every example under examples/ as a new user meets it: applied to a fresh simulator with nothing seeded,
planned again with nothing left to do, and destroyed."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tf import REPO, Workspace, main  # noqa: E402

EXAMPLES = sorted(d for d in (REPO / "examples").iterdir() if d.is_dir())
VARIABLE = re.compile(r'^variable "([^"]+)"', re.M)


def files_of(folder):
    return {f.name: f.read_text() for f in sorted(folder.iterdir()) if f.suffix in (".tf", ".json")}


class Examples(unittest.TestCase):
    def test_every_example_applies_settles_and_destroys(self):
        self.assertTrue(EXAMPLES)
        for folder in EXAMPLES:
            files = files_of(folder)
            # Examples take their secrets as variables; each gets a value of its own, which no output or log
            # line may show.
            secrets = {f"TF_VAR_{v}": f"example-secret-{v}" for text in files.values() for v in VARIABLE.findall(text)}
            with self.subTest(folder.name), Workspace(files=files, env=secrets) as ws:
                outputs = [ws.apply()]
                self.assertTrue([m for m, _, _ in ws.requests() if m in ("POST", "PUT")], "the apply sent nothing")
                self.assertFalse(ws.plan(), "the plan after the apply must be empty")
                outputs.append(ws.destroy())
                self.assertEqual(ws.state()["resources"], [])
                for secret in secrets.values():
                    for text in [ws.log_text()] + [p.stdout + p.stderr for p in outputs]:
                        self.assertNotIn(secret, text)


if __name__ == "__main__":
    main()
