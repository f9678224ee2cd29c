"""Drive the built provider with the real Terraform host against the simulator.

    with Workspace(files={"main.tf": HCL}) as ws:
        ws.apply()
        assert not ws.plan()          # no changes pending
        bodies = [e["body"] for e in ws.sim.requests(exclude_login=True)]

Each workspace has its own simulator, directory and CLI configuration
(dev_overrides pointing at the build), so tests never depend on the user's.
"""

import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from sim import REPO, Simulator

BUILD = Path(os.environ.get("QBREVAND_BUILD_DIR") or REPO / "build")
HOST = os.environ.get("QBREVAND_TF") or shutil.which("terraform") or shutil.which("tofu")
SOURCE = "qbrevand/qbrevand"
HEADER = f"""terraform {{
  required_providers {{
    qbrevand = {{
      source = "{SOURCE}"
    }}
  }}
}}

provider "qbrevand" {{}}
"""
V3 = "/zelto/v3/"
LOG_PREFIX = re.compile(r"^My app Name [^:]+:\d+: ")


class TerraformError(AssertionError):
    pass


def example(name):
    """The text of examples/<name>/main.tf."""
    return (REPO / "examples" / name / "main.tf").read_text()


def resources_of(name):
    """An example without its terraform and provider blocks, to join others in one configuration."""
    text = example(name)
    return text[text.index('provider "qbrevand" {}') + len('provider "qbrevand" {}'):]


def edit(text, *changes, once=False):
    """The text with each (old, new) replacement, which must apply (exactly once with once set)."""
    for old, new in changes:
        assert (text.count(old) == 1) if once else (old in text), old
        text = text.replace(old, new, 1)
    return text


def of(reqs, *paths):
    """The requests of Workspace.requests() that went to one of the paths."""
    return [(m, p, b) for m, p, b in reqs if p in paths]


class Workspace:
    def __init__(self, files=None, env=None, sim=None, provider_dir=None):
        self.files = dict(files or {})
        self.provider_dir = provider_dir or BUILD
        self.extra_env = dict(env or {})
        self.sim = sim or Simulator()
        self.dir = None

    def __enter__(self):
        if HOST is None:
            raise unittest.SkipTest("no terraform or tofu on PATH")
        self.dir = Path(tempfile.mkdtemp(prefix="qbrevand-e2e-"))
        self.sim.start(self.dir / "sim")
        (self.dir / "dev.tfrc").write_text(
            "provider_installation {\n"
            f'  dev_overrides {{\n    "{SOURCE}" = "{self.provider_dir}"\n  }}\n'
            "  direct {}\n}\n")
        for name, text in self.files.items():
            self.write(name, text)
        return self

    def __exit__(self, *exc):
        self.sim.stop()
        if not os.environ.get("QBREVAND_KEEP"):
            shutil.rmtree(self.dir, ignore_errors=True)

    def write(self, name, text):
        (self.dir / name).write_text(text)

    def env(self):
        env = {k: v for k, v in os.environ.items() if not k.startswith(("TF_", "QBREVAND_"))}
        env.update({
            "TF_CLI_CONFIG_FILE": str(self.dir / "dev.tfrc"),
            "TF_IN_AUTOMATION": "1",
            "CHECKPOINT_DISABLE": "1",
            "SSL_CERT_FILE": self.sim.ca_file,
            "QBREVAND_HOST": self.sim.address,
            "QBREVAND_USER": self.sim.user,
            "QBREVAND_PASSWORD": self.sim.password,
        })
        env.update(self.extra_env)
        return {k: v for k, v in env.items() if v is not None}

    def run(self, *args, check=True, timeout=300):
        p = subprocess.run([HOST, *args, "-no-color"], cwd=self.dir, env=self.env(), capture_output=True,
                           text=True, timeout=timeout, stdin=subprocess.DEVNULL)
        if check and p.returncode != 0:
            raise TerraformError(f"terraform {' '.join(args)} failed ({p.returncode}):\n{p.stdout}\n{p.stderr}")
        return p

    def apply(self, *args, check=True):
        return self.run("apply", "-auto-approve", *args, check=check)

    def destroy(self, check=True):
        return self.run("destroy", "-auto-approve", check=check)

    def plan(self, *args):
        """True when changes are pending."""
        p = self.run("plan", "-detailed-exitcode", *args, check=False)
        if p.returncode not in (0, 2):
            raise TerraformError(f"terraform plan failed ({p.returncode}):\n{p.stdout}\n{p.stderr}")
        return p.returncode == 2

    def refresh_with_reads_failing(self, status=404):
        """Every read answered with `status`, a refresh-only plan that must find
        changes: the addresses it reports deleted, and the log's messages."""
        self.sim.faults([{"method": "GET", "status": status}])
        p = self.run("plan", "-refresh-only", "-detailed-exitcode", check=False)
        if p.returncode != 2:
            raise TerraformError(f"refresh-only plan gave {p.returncode}, not 2:\n{p.stdout}\n{p.stderr}")
        gone = {line.split()[1] for line in p.stdout.splitlines() if line.endswith("has been deleted")}
        return gone, self.log_lines()

    def state(self):
        path = self.dir / "terraform.tfstate"
        return json.loads(path.read_text()) if path.exists() else None

    def log_text(self):
        path = self.dir / "qbrevand.log"
        return path.read_text() if path.exists() else ""

    def log_lines(self):
        """The shared log's messages, without the "My app Name file:line: " prefix."""
        return [LOG_PREFIX.sub("", line) for line in self.log_text().splitlines() if LOG_PREFIX.match(line)]

    def mark(self):
        """A point in the simulator's journal; calls(since=mark) lists what came after it."""
        return len(self.sim.journal())

    def sent(self, method, path, since=0):
        """The bodies sent with one method to one path, from a mark on."""
        return [e["body"] for e in self.sim.journal()[since:] if e["method"] == method and e["path"] == path]

    def requests(self, since=0):
        """(method, path after /zelto/v3/, body text) of every request but the logins, from a mark on."""
        return [(e["method"], e["path"][len(V3):], e["body"]) for e in self.sim.journal()[since:]
                if e["path"] != V3 + "auth"]

    def calls(self, since=0):
        """Requests other than logins, from a mark on: (method, path, parsed body or None)."""
        out = []
        for e in self.sim.journal()[since:]:
            if e["path"] == "/zelto/v3/auth":
                continue
            body = json.loads(e["body"]) if e.get("body") else None
            out.append((e["method"], e["path"], body))
        return out


def flat(text):
    """Text with its line breaks and runs of blanks folded, as the host wraps diagnostics."""
    return " ".join(text.split())


def main():
    unittest.main(verbosity=2)
