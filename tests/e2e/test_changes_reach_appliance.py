"""Through the real host: what a changed configuration plans is what the
appliance gets. A value changed to 0 or "" is sent; a settings object named
by an attribute keeps its identifier when that attribute changes; a write
the appliance refuses or never answers is still followed by its read."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import HEADER, Workspace, edit, flat, main  # noqa: E402

API = "/zelto/v3/"
SERVER = API + "slb/server/web1"

ZEROS = HEADER + """
resource "qbrevand_server" "s" {
  name       = "web1"
  host       = "10.0.0.11"
  weight     = 5
  slow_start = 0
  conn_limit = 50
  action     = "enable"
  port_list {
    port_number = 80
    protocol    = "tcp"
    conn_limit  = 100
  }
  port_list {
    port_number = 81
    protocol    = "udp"
    weight      = 0
  }
}

resource "qbrevand_slb_common" "c" {
  low_latency      = 1
  dns_cache_enable = 1
  msl_time         = 0
}
"""

# (what changes, the edit, the member of the body sent and the value it holds there)
CHANGES = [
    ("a keyed object's integer", ("weight     = 5", "weight     = 0"), ("server", "weight"), 0),
    ("a text", ('action     = "enable"', 'action     = ""'), ("server", "action"), ""),
    ("a member of a list item", ("conn_limit  = 100", "conn_limit  = 0"), ("server", "port-list", 0, "conn-limit"), 0),
    ("a settings flag", ("dns_cache_enable = 1", "dns_cache_enable = 0"), ("common", "dns-cache-enable"), 0),
]


def member(body, path):
    for step in path:
        body = body[step]
    return body


class ZerosOnChange(unittest.TestCase):
    def test_changes_to_zero_and_empty_are_sent(self):
        with Workspace(files={"main.tf": ZEROS}) as ws:
            ws.apply()
            created = json.loads(ws.sent("POST", API + "slb/server")[0])["server"]
            self.assertNotIn("action", created.get("port-list", [{}])[1])
            self.assertNotIn("slow-start", created)  # a create keeps the emptiness rule

            text = edit(ZEROS, *[change for _, change, _, _ in CHANGES], ("  conn_limit = 50\n", ""))
            ws.write("main.tf", text)
            mark = ws.mark()
            ws.apply()
            bodies = {"server": json.loads(ws.sent("PUT", SERVER, mark)[0]),
                      "common": json.loads(ws.sent("POST", API + "slb/common", mark)[0])}
            for what, _, path, value in CHANGES:
                with self.subTest(what):
                    self.assertEqual(member(bodies[path[0]], path), value)
            server = bodies["server"]["server"]
            # unchanged zeros, and an attribute removed from the configuration, stay out
            self.assertNotIn("slow-start", server)
            self.assertNotIn("conn-limit", server)
            self.assertNotIn("weight", server["port-list"][1])
            self.assertNotIn("msl-time", bodies["common"]["common"])
            self.assertFalse(ws.plan())


KEPT_IDS = [
    ("qbrevand_vrrp_common", "device_id", 7, 9, API + "quenra/common", ("common", "device-id")),
    ("qbrevand_brisane_controller_profile", "user_name", '"ops"', '"ops2"', API + "brisane-controller/profile",
     ("profile", "user-name")),
]


class IdentifierKept(unittest.TestCase):
    def test_settings_keep_their_identifier_when_their_key_changes(self):
        for rtype, attr, old, new, path, key in KEPT_IDS:
            with self.subTest(rtype), Workspace(files={"main.tf": HEADER + f"""
resource "{rtype}" "x" {{
  {attr} = {old}
}}
"""}) as ws:
                ws.apply()
                first = ws.state()["resources"][0]["instances"][0]["attributes"]["id"]
                self.assertEqual(first, str(old).strip('"'))
                ws.write("main.tf", edit(ws.dir.joinpath("main.tf").read_text(), (f"= {old}", f"= {new}")))
                mark = ws.mark()
                ws.apply()
                sent = [json.loads(b) for b in ws.sent("POST", path, mark)]
                self.assertEqual([member(b, key) for b in sent], [json.loads(str(new))])
                self.assertEqual(ws.state()["resources"][0]["instances"][0]["attributes"]["id"], first)
                self.assertFalse(ws.plan())


FAILING = HEADER + """
resource "qbrevand_server" "s" {
  name   = "web1"
  host   = "10.0.0.11"
  weight = WEIGHT
}
"""

FAULTS = [("refused", {"status": 500}), ("dropped", {"drop": True})]


class ReadAfterFailedWrite(unittest.TestCase):
    def test_the_read_follows_a_refused_or_dropped_write(self):
        for what, fault in FAULTS:
            with self.subTest(what), Workspace(files={"main.tf": FAILING.replace("WEIGHT", "1")}) as ws:
                ws.sim.faults([dict(fault, method="POST", path_prefix=API + "slb/server", times=1)])
                p = ws.apply(check=False)
                self.assertIn("Cannot create qbrevand_server", flat(p.stderr))
                self.assertEqual([(m, path) for m, path, _ in ws.calls()], [("POST", API + "slb/server"), ("GET", SERVER)])
                lines = ws.log_lines()
                after = lines[max(i for i, x in enumerate(lines) if x.startswith("[INFO] input payload")):]
                for line in ["[INFO] Reading Server (Inside resourceServerRead)", "[INFO] Fetching service Readweb1",
                             "[INFO] No server found web1"]:
                    self.assertIn(line, after)
                attrs = ws.state()["resources"][0]["instances"][0]
                self.assertEqual((attrs["attributes"]["id"], attrs.get("status")), ("web1", "tainted"))

                ws.sim.clear_faults()
                ws.apply()
                ws.write("main.tf", FAILING.replace("WEIGHT", "2"))
                ws.sim.faults([dict(fault, method="PUT", path_prefix=SERVER, times=1)])
                mark = ws.mark()
                p = ws.apply(check=False)
                self.assertIn("Cannot update qbrevand_server", flat(p.stderr))
                self.assertEqual([(m, path) for m, path, _ in ws.calls(mark)],
                                 [("GET", SERVER), ("PUT", SERVER), ("GET", SERVER)])
                self.assertEqual(ws.state()["resources"][0]["instances"][0]["attributes"]["weight"], 1)


if __name__ == "__main__":
    main()
