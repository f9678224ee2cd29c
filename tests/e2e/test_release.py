"""The release as a user gets it: scripts/release.sh builds the archive, its checksums and manifest, and the
host installs the archive with `init` from a filesystem mirror and from the implied plugins folder, offline,
then applies with it."""

import hashlib
import json
import os
import re
import stat
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tf import REPO, Workspace, example, main  # noqa: E402

NAME = "terraform-provider-qbrevand"
# A host name of our own, so that the mirror's folder names no registry.
HOSTNAME = "mirror.qbrevand.test"
SOURCE = f"{HOSTNAME}/qbrevand/qbrevand"
# Any attempt to reach the network goes through a proxy that is not there.
OFFLINE = {"HTTPS_PROXY": "http://127.0.0.1:9", "HTTP_PROXY": "http://127.0.0.1:9", "NO_PROXY": ""}


def project_version():
    return re.search(r"^project\(terraform-provider-qbrevand VERSION ([0-9.]+)", (REPO / "CMakeLists.txt").read_text(),
                     re.M).group(1)


class Release(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="qbrevand-release-")
        cls.out = Path(cls.tmp.name) / "out"
        p = subprocess.run([str(REPO / "scripts" / "release.sh"), str(cls.out)], capture_output=True, text=True,
                           timeout=840, stdin=subprocess.DEVNULL)
        if p.returncode != 0:
            cls.tmp.cleanup()
            raise AssertionError(f"scripts/release.sh failed ({p.returncode}):\n{p.stdout[-4000:]}\n{p.stderr[-4000:]}")
        cls.version = project_version()
        cls.zip = cls.out / f"{NAME}_{cls.version}_linux_amd64.zip"

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_archive_checksums_and_manifest(self):
        v = self.version
        self.assertEqual(sorted(p.name for p in self.out.iterdir()),
                         sorted([self.zip.name, f"{NAME}_{v}_SHA256SUMS", f"{NAME}_{v}_manifest.json"]))
        with zipfile.ZipFile(self.zip) as z:
            [member] = z.infolist()
            self.assertEqual(member.filename, f"{NAME}_v{v}")
            self.assertTrue((member.external_attr >> 16) & stat.S_IXUSR, "the binary must be executable")
            binary = Path(self.tmp.name) / member.filename
            binary.write_bytes(z.read(member))
        sections = subprocess.run(["readelf", "-S", "-W", str(binary)], check=True, capture_output=True,
                                  text=True).stdout
        self.assertNotIn(".symtab", sections, "the binary must be stripped")
        self.assertNotIn(".debug_info", sections)

        manifest = json.loads((self.out / f"{NAME}_{v}_manifest.json").read_text())
        self.assertEqual(manifest, {"version": 1, "metadata": {"protocol_versions": ["5.0"]}})
        sums = {}
        for line in (self.out / f"{NAME}_{v}_SHA256SUMS").read_text().splitlines():
            digest, name = line.split("  ")
            sums[name] = digest
        self.assertEqual(sums, {p.name: hashlib.sha256(p.read_bytes()).hexdigest() for p in self.out.iterdir()
                                if not p.name.endswith("_SHA256SUMS")})

    def test_init_installs_the_archive_offline(self):
        config = example("quickstart").replace('source = "qbrevand/qbrevand"', f'source = "{SOURCE}"')
        for how in ("filesystem_mirror", "implied plugins folder"):
            with self.subTest(how), Workspace(files={"main.tf": config}) as ws:
                home = ws.dir / "home"
                if how == "filesystem_mirror":
                    mirror = ws.dir / "mirror"
                    ws.write("mirror.tfrc", f'provider_installation {{\n  filesystem_mirror {{\n'
                                            f'    path = "{mirror}"\n  }}\n}}\n')
                    cli_config = str(ws.dir / "mirror.tfrc")
                else:
                    mirror = home / ".terraform.d" / "plugins"
                    cli_config = None  # no provider_installation: the host looks in the implied folders first
                folder = mirror / HOSTNAME / "qbrevand" / "qbrevand"
                folder.mkdir(parents=True)
                (folder / self.zip.name).write_bytes(self.zip.read_bytes())
                ws.extra_env.update(OFFLINE, TF_CLI_CONFIG_FILE=cli_config, HOME=str(home),
                                    XDG_DATA_HOME=str(home / "data"))

                ws.run("init", "-input=false")
                self.assertRegex((ws.dir / ".terraform.lock.hcl").read_text(),
                                 rf'version += "{re.escape(self.version)}"\n +hashes = \[\n +"h1:')
                installed = (ws.dir / ".terraform" / "providers" / HOSTNAME / "qbrevand" / "qbrevand" / self.version
                             / "linux_amd64" / f"{NAME}_v{self.version}")
                with zipfile.ZipFile(self.zip) as z:
                    self.assertEqual(installed.read_bytes(), z.read(f"{NAME}_v{self.version}"))
                ws.apply()
                self.assertEqual([(m, p) for m, p, _ in ws.requests()], [("POST", "slb/server"), ("GET", "slb/server/web1")])
                self.assertFalse(ws.plan())
                ws.destroy()


if __name__ == "__main__":
    main()
