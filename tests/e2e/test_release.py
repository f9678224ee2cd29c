"""The release as a user gets it: scripts/release.sh builds the archives of both platforms, their checksums and
manifest, and the host installs the amd64 archive with `init` from a filesystem mirror and from the implied
plugins folder, offline, then applies with it; once more inside a root that holds nothing else, where the
appliance is named by a host name. The arm64 binary answers the host under qemu's user-mode emulation."""

import hashlib
import json
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tf import HOST, REPO, Workspace, example, main  # noqa: E402

NAME = "terraform-provider-qbrevand"
# A host name of our own, so that the mirror's folder names no registry.
HOSTNAME = "mirror.qbrevand.test"
SOURCE = f"{HOSTNAME}/qbrevand/qbrevand"
# Any attempt to reach the network goes through a proxy that is not there.
OFFLINE = {"HTTPS_PROXY": "http://127.0.0.1:9", "HTTP_PROXY": "http://127.0.0.1:9", "NO_PROXY": ""}
PLATFORMS = ("linux_amd64", "linux_arm64")
ELF_MACHINE = {"linux_amd64": "x86-64", "linux_arm64": "ARM aarch64"}


def project_version():
    return re.search(r"^project\(terraform-provider-qbrevand VERSION ([0-9.]+)", (REPO / "CMakeLists.txt").read_text(),
                     re.M).group(1)


class Release(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="qbrevand-release-")
        cls.out = Path(cls.tmp.name) / "out"
        p = subprocess.run([str(REPO / "scripts" / "release.sh"), str(cls.out)], capture_output=True, text=True,
                           timeout=2100, stdin=subprocess.DEVNULL)
        if p.returncode != 0:
            cls.tmp.cleanup()
            raise AssertionError(f"scripts/release.sh failed ({p.returncode}):\n{p.stdout[-4000:]}\n{p.stderr[-4000:]}")
        cls.version = project_version()
        cls.zips = {p: cls.out / f"{NAME}_{cls.version}_{p}.zip" for p in PLATFORMS}
        cls.zip = cls.zips["linux_amd64"]
        cls.binaries = {}
        for platform, path in cls.zips.items():
            cls.binaries[platform] = Path(cls.tmp.name) / platform / f"{NAME}_v{cls.version}"
            cls.binaries[platform].parent.mkdir()
            with zipfile.ZipFile(path) as z:
                cls.binaries[platform].write_bytes(z.read(f"{NAME}_v{cls.version}"))
            cls.binaries[platform].chmod(0o755)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_archive_checksums_and_manifest(self):
        v = self.version
        self.assertEqual(sorted(p.name for p in self.out.iterdir()),
                         sorted([*(z.name for z in self.zips.values()), f"{NAME}_{v}_SHA256SUMS",
                                 f"{NAME}_{v}_manifest.json"]))
        for platform, path in self.zips.items():
            with self.subTest(platform), zipfile.ZipFile(path) as z:
                [member] = z.infolist()
                self.assertEqual(member.filename, f"{NAME}_v{v}")
                self.assertTrue((member.external_attr >> 16) & stat.S_IXUSR, "the binary must be executable")
                binary = str(self.binaries[platform])
                headers = subprocess.run(["readelf", "-S", "-l", "-d", "-h", "-W", binary], check=True,
                                         capture_output=True, text=True).stdout
                self.assertNotIn(".symtab", headers, "the binary must be stripped")
                self.assertNotIn(".debug_info", headers)
                # Static: no program interpreter and no shared library, so it starts on any Linux.
                self.assertNotIn("INTERP", headers)
                self.assertNotIn("(NEEDED)", headers)
                self.assertIn("Type:                              EXEC", headers)
                kind = subprocess.run(["file", "-b", binary], check=True, capture_output=True, text=True).stdout
                self.assertIn(ELF_MACHINE[platform], kind)
                self.assertIn("statically linked", kind)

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

    def test_lock_file_records_both_platforms(self):
        config = example("quickstart").replace('source = "qbrevand/qbrevand"', f'source = "{SOURCE}"')
        with Workspace(files={"main.tf": config}) as ws:
            mirror = ws.dir / "mirror"
            folder = mirror / HOSTNAME / "qbrevand" / "qbrevand"
            folder.mkdir(parents=True)
            for path in self.zips.values():
                (folder / path.name).write_bytes(path.read_bytes())
            ws.write("mirror.tfrc", f'provider_installation {{\n  filesystem_mirror {{\n    path = "{mirror}"\n  }}\n}}\n')
            ws.extra_env.update(OFFLINE, TF_CLI_CONFIG_FILE=str(ws.dir / "mirror.tfrc"))
            ws.run("providers", "lock", f"-fs-mirror={mirror}", *(f"-platform={p}" for p in PLATFORMS), SOURCE)
            lock = (ws.dir / ".terraform.lock.hcl").read_text()
            self.assertEqual(len(re.findall(r'"h1:[A-Za-z0-9+/=]+"', lock)), 2, lock)
            # The archive that init installs is held to the recorded checksum of its platform.
            ws.run("init", "-input=false")
            self.assertEqual((ws.dir / ".terraform.lock.hcl").read_text(), lock)

    def empty_root(self, ws):
        """A root that holds nothing but the host binary, the mirror, the simulator's CA as /ca.pem, a CLI
        configuration, /etc/hosts and the working folder /work (with /work/tmp), and how to run the host there:
        (root, environment, run), where run(*args, check=True) gives the finished process."""
        if subprocess.run(["readelf", "-l", HOST], capture_output=True, text=True).stdout.count("INTERP"):
            self.skipTest(f"{HOST} is not a static binary")
        root = ws.dir / "root"
        folder = root / "mirror" / HOSTNAME / "qbrevand" / "qbrevand"
        folder.mkdir(parents=True)
        (folder / self.zip.name).write_bytes(self.zip.read_bytes())
        shutil.copy(HOST, root / "terraform")
        shutil.copy(ws.sim.ca_file, root / "ca.pem")
        (root / "cli.tfrc").write_text('provider_installation {\n  filesystem_mirror {\n    path = "/mirror"\n'
                                       '  }\n}\n')
        (root / "etc").mkdir()
        (root / "etc" / "hosts").write_text("127.0.0.1 localhost\n")
        (root / "work" / "tmp").mkdir(parents=True)
        (root / "work" / "main.tf").write_text(
            example("quickstart").replace('source = "qbrevand/qbrevand"', f'source = "{SOURCE}"'))
        env = {"PATH": "/", "HOME": "/work", "TMPDIR": "/work/tmp", "TF_CLI_CONFIG_FILE": "/cli.tfrc",
               "TF_IN_AUTOMATION": "1", "CHECKPOINT_DISABLE": "1", "SSL_CERT_FILE": "/ca.pem",
               "QBREVAND_HOST": f"localhost:{ws.sim.port}", "QBREVAND_USER": ws.sim.user,
               "QBREVAND_PASSWORD": ws.sim.password, **OFFLINE}

        def run(*args, check=True):
            if os.geteuid() == 0:
                def enter():
                    os.chroot(root)
                    os.chdir("/work")
                cmd, pre = ["/terraform", *args, "-no-color"], enter
            else:  # root of a user namespace of its own, which may change its root folder
                cmd, pre = [shutil.which("unshare") or "/usr/bin/unshare", "--user", "--map-root-user",
                            f"--root={root}", "--wd=/work", "/terraform", *args, "-no-color"], None
            p = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=300,
                               stdin=subprocess.DEVNULL, preexec_fn=pre)
            if check:
                self.assertIn(p.returncode, (0, 2), f"terraform {' '.join(args)}:\n{p.stdout}\n{p.stderr}")
            return p

        return root, env, run

    def test_init_apply_destroy_in_an_empty_root(self):
        """Nothing but the host binary, the mirror, a CA file, a CLI configuration and /etc/hosts (and the
        working folder): no C library, no name-service modules, no system certificates, no /dev. The
        appliance's address is a host name, which only /etc/hosts answers. Then the CA as the one root
        of a system that keeps its roots in a bundle rather than in a hashed folder."""
        with Workspace() as ws:
            root, env, run = self.empty_root(ws)
            p = run("init", "-input=false")
            self.assertIn(f"Installed {SOURCE} v{self.version} (unauthenticated)", p.stdout)
            run("apply", "-auto-approve", "-input=false")
            self.assertEqual([(m, p) for m, p, _ in ws.requests()], [("POST", "slb/server"), ("GET", "slb/server/web1")])
            self.assertEqual({e["headers"].get("host") for e in ws.sim.journal()}, {f"localhost:{ws.sim.port}"})
            self.assertEqual(run("plan", "-detailed-exitcode", "-input=false").returncode, 0)
            mark = ws.mark()
            run("destroy", "-auto-approve", "-input=false")
            self.assertEqual([(m, p) for m, p, _ in ws.requests(mark)],
                             [("GET", "slb/server/web1"), ("DELETE", "slb/server/web1")])

            # Fedora's and RHEL's way: no hashed folder, the roots in one bundle of the system's.
            bundle = root / "etc" / "pki" / "tls" / "certs"
            bundle.mkdir(parents=True)
            shutil.copy(ws.sim.ca_file, bundle / "ca-bundle.crt")
            del env["SSL_CERT_FILE"]
            mark = ws.mark()
            run("apply", "-auto-approve", "-input=false")
            self.assertEqual([(m, p) for m, p, _ in ws.requests(mark)],
                             [("POST", "slb/server"), ("GET", "slb/server/web1")])

    # How long a launch may take to end once the host has asked it to stop; the host kills it after 2 s.
    ENDS_WITHIN = 0.5

    def test_what_a_bare_root_lacks(self):
        """The empty root lacks /dev (so /dev/null) and /tmp throughout, and its TMPDIR names /work/tmp; each
        case takes one more thing away or changes one. A launch ends promptly after the host's Shutdown; one that cannot serve ends at once
        with one line that the host shows, naming the cause and the remedy."""
        long_tmp = "/work/" + "t" * 90

        def debian_bundle_alone(root, env):  # as a minimal image copies it, without the hashed links
            del env["SSL_CERT_FILE"]
            (root / "etc" / "ssl" / "certs").mkdir(parents=True)
            shutil.copy(root / "ca.pem", root / "etc" / "ssl" / "certs" / "ca-certificates.crt")

        def too_long_tmpdir(root, env):
            (root / long_tmp[1:]).mkdir()
            env["TMPDIR"] = long_tmp

        cases = [  # what, how the root and environment change, the words of the failure (None: the apply works)
            ("no /dev/null, no /tmp, TMPDIR set", lambda root, env: None, None),
            ("no /tmp, TMPDIR unset", lambda root, env: env.pop("TMPDIR"),
             ["The provider cannot start: cannot listen on /tmp/plugin", ": No such file or directory; it makes its "
              "socket in the folder /tmp (TMPDIR, else /tmp): set TMPDIR to a folder that it may create files in and "
              "whose path is at most 91 bytes long."]),
            ("TMPDIR too long for a socket", too_long_tmpdir,
             [f"The provider cannot start: socket path too long: {long_tmp}/plugin", f"in the folder {long_tmp}"]),
            ("the Debian bundle without its hashed links", debian_bundle_alone, None),
        ]
        for what, change, failure in cases:
            with self.subTest(what), Workspace() as ws:
                root, env, run = self.empty_root(ws)
                run("init", "-input=false")
                change(root, env)
                env.update(TF_LOG="trace", TF_LOG_PATH="/work/trace.log")
                p = run("apply", "-auto-approve", "-input=false", check=failure is None)
                launches = self.launches((root / "work" / "trace.log").read_text())
                self.assertTrue(launches)
                if failure is None:
                    self.assertEqual([(m, p) for m, p, _ in ws.requests()],
                                     [("POST", "slb/server"), ("GET", "slb/server/web1")])
                    for pid, (started, closed, ended) in launches.items():
                        self.assertIsNotNone(closed, pid)
                        self.assertLess(ended - closed, self.ENDS_WITHIN, f"launch {pid} ended late after Shutdown")
                else:
                    self.assertEqual(p.returncode, 1, p.stdout)
                    err = " ".join(p.stderr.split())
                    self.assertIn("Unrecognized remote plugin message: ", err)
                    for words in failure:
                        self.assertIn(words, err)
                    self.assertEqual(ws.sim.journal(), [])
                    for pid, (started, closed, ended) in launches.items():
                        self.assertLess(ended - started, 2, f"launch {pid} did not end at once")

    @staticmethod
    def launches(trace):
        """For each provider launch in the host's trace, by process id: when it started, when the host closed
        it (None if it never did) and when it ended, in seconds."""
        stamp = r"^(\d{4}-\d\d-\d\dT\d\d:\d\d:(\d\d\.\d+))"
        out, current = {}, None

        def at(line):
            m = re.match(stamp, line)
            hours, minutes = line[11:13], line[14:16]
            return int(hours) * 3600 + int(minutes) * 60 + float(m.group(2))
        for line in trace.splitlines():
            if not re.match(stamp, line):
                continue
            if m := re.search(r"provider: plugin started: path=\S*terraform-provider-qbrevand\S* pid=(\d+)", line):
                current = m.group(1)
                out[current] = [at(line), None, None]
            elif "GRPCProvider: Close" in line and current and out[current][1] is None:
                out[current][1] = at(line)
            elif m := re.search(r"provider: plugin process exited: plugin=\S*terraform-provider-qbrevand\S* id=(\d+)",
                                line):
                out[m.group(1)][2] = at(line)
        return {pid: tuple(v) for pid, v in out.items() if v[2] is not None}

    def test_arm64_binary_serves_the_host_under_qemu(self):
        qemu = shutil.which("qemu-aarch64-static") or shutil.which("qemu-aarch64")
        if qemu is None:
            self.skipTest("no qemu-aarch64 user-mode emulator")
        with Workspace(files={"main.tf": example("quickstart")}) as ws:
            # The host starts the plug-in through a launcher that runs it under the emulator.
            launcher = ws.dir / "arm64" / NAME
            launcher.parent.mkdir()
            launcher.write_text(f'#!/bin/sh\nexec "{qemu}" "{self.binaries["linux_arm64"]}" "$@"\n')
            launcher.chmod(0o755)
            ws.write("arm64.tfrc", 'provider_installation {\n  dev_overrides {\n'
                                   f'    "qbrevand/qbrevand" = "{launcher.parent}"\n  }}\n  direct {{}}\n}}\n')
            ws.extra_env["TF_CLI_CONFIG_FILE"] = str(ws.dir / "arm64.tfrc")
            ws.apply()
            self.assertEqual([(m, p) for m, p, _ in ws.requests()], [("POST", "slb/server"), ("GET", "slb/server/web1")])
            ws.destroy()


if __name__ == "__main__":
    main()
