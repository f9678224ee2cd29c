"""Hostile appliance replies and a misconfigured address, through the real
host: each fault ends in the state that the host must record (created,
tainted or kept), with an error the host can read, and no secret anywhere."""

import json
import os
import re
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, os.path.dirname(__file__))
from tf import BUILD, HEADER, Workspace, flat, main  # noqa: E402

T = "/zelto/v3/slb/template/"
E_ACUTE = "\u00e9"
LONG_MESSAGE = "x" + E_ACUTE * 300
HUGE = 1 << 20

HCL = HEADER + """
resource "qbrevand_slb_template_tcp" "long_message" {
  name = "t-long"
}
resource "qbrevand_slb_template_udp" "overflow_refused" {
  name = "u-overflow"
}
resource "qbrevand_slb_template_port" "overflow_ok" {
  name = "p-overflow"
}
resource "qbrevand_slb_template_server" "unprocessable" {
  name = "s-422"
}
resource "qbrevand_service_group" "huge_reply" {
  name = "sg-huge"
}
resource "qbrevand_server" "overflow_read" {
  name = "srv-read"
  host = "10.0.0.9"
}
"""

# One fault per object, each on its own collection or item.
FAULTS = [
    # a read after the create whose 2xx body holds a number beyond a double:
    # the object is there, the body only logged
    {"method": "GET", "path_prefix": T + "port/p-overflow", "status": 200, "body": '{"port":{"weight":1e999}}',
     "times": 1},
    # an error reply holding such a number: refused, and the host taints what it sent
    {"method": "POST", "path_prefix": T + "udp", "status": 500, "body": '{"udp":{"idle-timeout":-1e400}}',
     "times": 1},
    # an error message longer than a diagnostic holds, of two-byte characters
    {"method": "POST", "path_prefix": T + "tcp", "status": 500, "times": 1,
     "body": json.dumps({"response": {"status": "fail", "err": {"code": 500, "msg": LONG_MESSAGE}}})},
    {"method": "POST", "path_prefix": T + "server", "status": 422, "times": 1},
    # a read whose 2xx body cannot be parsed: the object is there
    {"method": "GET", "path_prefix": "/zelto/v3/slb/server/srv-read", "status": 200, "body": "1e309", "times": 1},
    # a reply that a megabyte of blanks follows: logged, raw, on one bounded line
    {"method": "POST", "path_prefix": "/zelto/v3/slb/service-group", "pad_bytes": HUGE, "times": 1},
]


def instances(state):
    return {r["type"]: r["instances"][0] for r in state["resources"]} if state else {}


class HostileReplies(unittest.TestCase):
    def test_state_survives_and_errors_are_readable(self):
        with Workspace(files={"main.tf": HCL}, env={"TF_LOG": "trace", "TF_LOG_PATH": "trace.log"}) as ws:
            ws.sim.faults(FAULTS)
            p = ws.apply(check=False)
            out = flat(p.stdout + p.stderr)
            self.assertNotEqual(p.returncode, 0)
            self.assertNotIn("Plugin error", out)
            self.assertNotIn("invalid UTF-8", out)

            got = instances(ws.state())
            self.assertEqual(set(got), {"qbrevand_slb_template_tcp", "qbrevand_slb_template_udp",
                                        "qbrevand_slb_template_port", "qbrevand_slb_template_server",
                                        "qbrevand_service_group", "qbrevand_server"})
            # a create the appliance refused keeps its identifier and is tainted; the others were created
            for t, ident in [("qbrevand_slb_template_udp", "u-overflow"), ("qbrevand_slb_template_tcp", "t-long"),
                             ("qbrevand_slb_template_server", "s-422")]:
                self.assertEqual(got[t].get("status"), "tainted", t)
                self.assertEqual(got[t]["attributes"]["id"], ident)
            for t, ident in [("qbrevand_slb_template_port", "p-overflow"), ("qbrevand_server", "srv-read"),
                             ("qbrevand_service_group", "sg-huge")]:
                self.assertNotIn("status", got[t], t)
                self.assertEqual(got[t]["attributes"]["id"], ident)

            self.assertIn("POST " + T + "udp failed: status 500", out)
            # the message is cut on a character boundary, so the host could read it
            self.assertIn("x" + E_ACUTE * 249, out)
            self.assertNotIn("x" + E_ACUTE * 251, out)
            self.assertIn("POST " + T + "server failed: status 422 Unprocessable Entity", out)

            lines = ws.log_lines()
            self.assertIn("[INFO] status -422 Unprocessable Entity", lines)
            huge = [line for line in lines if line.startswith('response Body: {"service-group":')]
            self.assertEqual(len(huge), 1)
            self.assertLess(len(huge[0]), 300 * 1024)
            self.assertRegex(huge[0], r" \.\.\. \(cut: \d{7} bytes in all\)$")
            self.assertLess(len(ws.log_text()), 1 << 20)
            self.assertIn("Unmarshal error  json: a number in the reply body is beyond the range of a double", lines)

            # The next apply creates exactly the tainted three again (the
            # appliance, having refused them, holds none of them).
            mark = ws.mark()
            ws.apply()
            calls = [(m, path) for m, path, _ in ws.calls(since=mark) if m != "GET"]
            self.assertEqual(sorted(calls), [("POST", T + "server"), ("POST", T + "tcp"), ("POST", T + "udp")])
            self.assertFalse(ws.plan())

            # An error reply whose body decodes says nothing about existence:
            # the read fails, writes no not-found line, and the object stays.
            ws.sim.faults([{"method": "GET", "path_prefix": T + "port/p-overflow", "status": 500}])
            p = ws.run("plan", check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn("GET " + T + "port/p-overflow failed: status 500", flat(p.stdout + p.stderr))
            self.assertIn("[INFO] Fetching service Readp-overflow", ws.log_lines())
            self.assertNotIn("[INFO] No data found  p-overflow", ws.log_lines())
            self.assertIn("qbrevand_slb_template_port", instances(ws.state()))
            ws.sim.clear_faults()
            ws.destroy()

            secret = ws.sim.password
            for name in ("qbrevand.log", "trace.log", "terraform.tfstate"):
                self.assertNotIn(secret, (ws.dir / name).read_text(errors="replace"), name)
            self.assertNotIn(secret, p.stdout + p.stderr)


MIB = 1 << 20


class PeakMemory(unittest.TestCase):
    """2xx read replies of 64 MiB in the shapes that make the JSON library copy
    or keep what it reads (one integer literal, whose token it copies whole
    and again on overflow; a string that never ends; a run of blanks, which
    it keeps for its error messages, after an object or as the whole body): alone each stays within 8 bytes per
    reply byte, and ten at once (the host's default parallelism) keep the
    provider process under 1 GiB. The host starts the provider through a
    wrapper that records its peak resident memory."""

    SHAPES = {"number": ("1", "9"), "string": ('{"server":{"name":"', "a"), "blanks": ("{}", " "),
              "blanks alone": ("", " ")}

    def peak_of_reads(self, count, shape, size=64 * MIB):
        start, pad = self.SHAPES[shape]
        hcl = HEADER + "".join(f'resource "qbrevand_server" "s{i}" {{\n  name = "s{i}"\n  host = "10.0.0.{i + 1}"\n}}\n'
                               for i in range(count))
        with tempfile.TemporaryDirectory() as wrap:
            shutil.copy(Path(__file__).with_name("peak_rss.py"), Path(wrap) / "terraform-provider-qbrevand")
            peaks = Path(wrap) / "peaks"
            env = {"QBREVAND_PEAK_REAL": str(BUILD / "terraform-provider-qbrevand"), "QBREVAND_PEAK_OUT": str(peaks)}
            with Workspace(files={"main.tf": hcl}, env=env, provider_dir=wrap) as ws:
                ws.apply()
                peaks.unlink()
                ws.sim.faults([{"method": "GET", "path_prefix": "/zelto/v3/slb/server/", "status": 200,
                                "body": start, "pad_bytes": size - len(start), "pad_with": pad}])
                p = ws.run("plan", check=False)
                self.assertEqual(p.returncode, 0, p.stdout + p.stderr)  # a 2xx reply: present
                self.assertEqual(len(ws.sent("GET", "/zelto/v3/slb/server/s0")), 2)
                self.assertIn("[INFO] status -200 OK", ws.log_lines())
            return max(int(line) for line in peaks.read_text().split()) * 1024

    def test_huge_replies_alone_and_ten_at_once(self):
        # A sanitizer's allocator keeps what is freed for a while, and its
        # build parses slowly: there the figures say nothing of the provider's,
        # and replies past the free size but smaller still check its use of memory.
        cache = BUILD / "CMakeCache.txt"
        measured = not (cache.exists() and "QBREVAND_SANITIZE:BOOL=ON" in cache.read_text())
        size = 64 * MIB if measured else 6 * MIB
        for shape in self.SHAPES:
            with self.subTest(shape):
                alone = self.peak_of_reads(1, shape, size)
                print(f"peak memory, one {size // MIB} MiB {shape} reply: {alone / MIB:.0f} MiB", file=sys.stderr)
                if measured:
                    self.assertLess(alone, 8 * size)
        for shape in self.SHAPES:
            with self.subTest(shape + " ten at once"):
                ten = self.peak_of_reads(10, shape, size)
                print(f"peak memory, ten {size // MIB} MiB {shape} replies at once: {ten / MIB:.0f} MiB",
                      file=sys.stderr)
                if measured:
                    self.assertLess(ten, 1024 * MIB)


class BadAddress(unittest.TestCase):
    def test_refused_before_anything_is_sent_and_never_quoted(self):
        secret = "pw-in-the-address-4417"
        hcl = HEADER + 'resource "qbrevand_slb_template_tcp" "t" {\n  name = "t"\n}\n'
        with Workspace(files={"main.tf": hcl}) as ws:
            addresses = [(f"admin:{secret}@{ws.sim.address}", "user information"),
                         (f"https://{ws.sim.address}", "scheme"),
                         (f"{ws.sim.address}/{secret}", "path"),
                         (f"{ws.sim.address} ", "blanks")]
            for address, why in addresses:
                with self.subTest(why):
                    ws.extra_env.update({"QBREVAND_HOST": address, "TF_LOG": "trace", "TF_LOG_PATH": "trace.log"})
                    p = ws.run("plan", check=False)
                    out = flat(p.stdout + p.stderr)
                    self.assertNotEqual(p.returncode, 0)
                    self.assertIn("Cannot configure the QBREVAND provider", out)
                    self.assertIn(why, out)
                    for text in (p.stdout, p.stderr, ws.log_text(), (ws.dir / "trace.log").read_text()):
                        self.assertNotIn(secret, text)
                    self.assertEqual(ws.sim.journal(), [], "no login, no request")


class HostileSettings(unittest.TestCase):
    """Bounds from the environment that cannot be used fail the configuration,
    naming the variable and its range, before anything is sent; a
    qbrevand.log that is not a file of the provider's own is left as it is,
    and the standard log says so once, dated like every line of ours there."""

    SERVER = HEADER + 'resource "qbrevand_server" "a" {\n  name = "a"\n  host = "10.0.0.1"\n}\n'
    DATED = re.compile(r"provider\.terraform-provider-qbrevand: (.*)$")

    def test_settings_out_of_range_are_configuration_errors(self):
        timeout = "QBREVAND_REQUEST_TIMEOUT must be a whole number of seconds from 1 to 86400 (a day)"
        size = "QBREVAND_MAX_REPLY_BYTES must be a whole number of bytes from 1 to 1073741824 (1 GiB)"
        cases = [("QBREVAND_REQUEST_TIMEOUT", v, timeout) for v in ("abc", "0", "-1", "99999999999999999999", "86401")]
        cases += [("QBREVAND_MAX_REPLY_BYTES", v, size) for v in ("abc", "0", "1073741825", "1e6")]
        with Workspace(files={"main.tf": self.SERVER}) as ws:
            for name, value, says in cases:
                with self.subTest(f"{name}={value}"):
                    ws.extra_env = {name: value}
                    p = ws.run("plan", check=False)
                    self.assertEqual(p.returncode, 1, p.stdout)
                    err = flat(p.stderr)
                    self.assertIn("Cannot configure the QBREVAND provider", err)
                    self.assertIn(f'{says}; "{value}" is not', err)
                    self.assertEqual(ws.sim.journal(), [], "no login, no request")
            ws.extra_env = {"QBREVAND_REQUEST_TIMEOUT": "86400", "QBREVAND_MAX_REPLY_BYTES": "1073741824"}
            ws.apply()  # the largest values are fine

    def test_the_log_is_written_only_into_a_file_of_its_own(self):
        cases = [  # how qbrevand.log is made, what the standard log says of it
            ("a symbolic link", lambda d: os.symlink("victim", d / "qbrevand.log")),
            ("a hard link to a file of another name", lambda d: os.link(d / "victim", d / "qbrevand.log")),
            ("not a regular file", lambda d: os.mkfifo(d / "qbrevand.log")),
            ("a directory", lambda d: os.mkdir(d / "qbrevand.log")),
        ]
        for why, make in cases:
            with self.subTest(why), Workspace(files={"main.tf": self.SERVER},
                                              env={"TF_LOG": "trace", "TF_LOG_PATH": "trace.log"}) as ws:
                (ws.dir / "victim").write_text("keep me\n")
                os.chmod(ws.dir / "victim", 0o644)
                make(ws.dir)
                ws.apply()
                self.assertEqual((ws.dir / "victim").read_text(), "keep me\n")
                self.assertEqual(os.stat(ws.dir / "victim").st_mode & 0o777, 0o644)
                ours = [m.group(1) for m in map(self.DATED.search, (ws.dir / "trace.log").read_text().splitlines())
                        if m]
                warned = [x for x in ours if x.endswith(f"[WARN] qbrevand.log is not written: it is {why}; "
                                                        "remove it, or run in another directory")]
                self.assertTrue(warned, ours)
                # every line of ours on the standard log is dated, and the host TLS detail is not there
                for line in ours:
                    self.assertRegex(line, r"^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d ")
                    self.assertNotIn("host TLS", line)
                # one warning per provider process
                launches = sum(1 for x in ours if x.endswith("[INFO] TOKEN"))
                self.assertEqual(len(warned), launches)


if __name__ == "__main__":
    main()
