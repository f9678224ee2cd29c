"""Through the real host: a key that cannot name an object is refused by the
plan, before an apply could delete the object it would replace; and a create
that the appliance took but its read-back cannot find stays in state, tainted."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import HEADER, Workspace, flat, main  # noqa: E402

API = "/zelto/v3/"
TCP = API + "slb/template/tcp/"

KEEP = """
resource "qbrevand_slb_template_tcp" "kept" {
  NAME
}
"""

VAR = """
variable "name" {
  type = string
}
"""

# Two ports, the second of them as IFNUM makes it.
ETHERNET = """
resource "qbrevand_ethernet" "e" {
  ethernet_list {
    ifnum = 3
    ip {
      address_list {
        ipv4_address = "10.30.3.1"
        ipv4_netmask = "255.255.255.0"
      }
    }
  }
  ethernet_list {
    IFNUM
    mtu = 1500
    ip {
      address_list {
        ipv4_address = "10.30.4.1"
        ipv4_netmask = "255.255.255.0"
      }
    }
  }
}
"""

# (what, resources added to the kept template, the attribute refused, a text of the error)
REFUSED = [
    ("renamed to ..", KEEP.replace("NAME", 'name = ".."'), "name", "Invalid key"),
    ("renamed to empty", KEEP.replace("NAME", 'name = ""'), "name", "Missing key"),
    ("key removed", KEEP.replace("NAME", ""), "name", "Missing key"),
    # known only once the plan has the variable's value
    ("renamed through a variable", VAR + KEEP.replace("NAME", "name = var.name"), "name", "Invalid key"),
    ("identifier configured", KEEP.replace("NAME", 'name = "t1"\n  id = "t1"'), "id", "Configured identifier"),
    ("integer key 0 that the record leaves out", KEEP.replace("NAME", 'name = "t1"') + """
resource "qbrevand_interface_ethernet_trunk_group" "t" {
  ifnum        = 5
  trunk_number = 0
}
""", "trunk_number", "Missing key"),
    ("integer key left unset", KEEP.replace("NAME", 'name = "t1"') + """
resource "qbrevand_interface_ethernet_trunk_group" "t" {
  ifnum = 5
}
""", "trunk_number", "Missing key"),
    ("a sub-object's parent number unset", KEEP.replace("NAME", 'name = "t1"') + """
resource "qbrevand_interface_ethernet_bfd" "b" {
  echo = 1
}
""", "ifnum", "Missing key"),
    ("part of a composite key", KEEP.replace("NAME", 'name = "t1"') + """
resource "qbrevand_ip_route_static_bfd" "r" {
  local_ip   = "10.1.1.1"
  nexthop_ip = "."
}
""", "nexthop_ip", "Invalid key"),
    # the interface list's items name its interfaces: none, or one without its number, would be sent to interface 0
    ("an interface list without items", KEEP.replace("NAME", 'name = "t1"') + """
resource "qbrevand_ethernet" "e" {
}
""", "ethernet_list", "Missing key"),
    ("an interface list item without ifnum", KEEP.replace("NAME", 'name = "t1"') + ETHERNET.replace("IFNUM", ""),
     "ifnum", "Missing key"),
    ("an interface list item with ifnum 0", KEEP.replace("NAME", 'name = "t1"') + ETHERNET.replace("IFNUM", "ifnum = 0"),
     "ifnum", "Missing key"),
]


def ids(state):
    return {(r["type"], i["attributes"]["id"], i.get("status")) for r in state["resources"]
            if r["mode"] == "managed" for i in r["instances"]}


class RefusedKeys(unittest.TestCase):
    def test_refused_by_the_plan_and_nothing_lost(self):
        with Workspace(files={"main.tf": HEADER + KEEP.replace("NAME", 'name = "t1"')}) as ws:
            ws.apply()
            kept = ids(ws.state())
            for what, resources, attr, summary in REFUSED:
                with self.subTest(what):
                    ws.write("main.tf", HEADER + resources)
                    var = ["-var", "name=.."] if "var.name" in resources else []
                    mark = ws.mark()
                    p = ws.run("plan", *var, check=False)
                    self.assertNotEqual(p.returncode, 0)
                    err = flat(p.stderr)
                    self.assertIn("Error: " + summary + " of qbrevand_", err)
                    self.assertIn('"' + attr + '"', err)
                    p = ws.apply(*var, check=False)
                    self.assertNotEqual(p.returncode, 0)
                    # refreshes only: nothing was deleted, nothing was sent
                    self.assertEqual({m for m, _, _ in ws.calls(mark)} - {"GET"}, set())
                    self.assertEqual(ids(ws.state()), kept)
                    self.assertEqual([i["tcp"]["name"] for i in ws.sim.store()["collections"][API + "slb/template/tcp"]],
                                     ["t1"])

    def test_the_diagnostic_points_at_the_attribute(self):
        hcl = HEADER + KEEP.replace("NAME", 'name = ".."')
        with Workspace(files={"main.tf": hcl}) as ws:
            p = ws.run("validate", check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn('name = ".."', p.stderr)  # the host quotes the line of the attribute path


CREATED = """
resource "qbrevand_slb_template_tcp" "lost" {
  name = "t-lost"
}
"""

ACTION = """
resource "qbrevand_fw_apply_changes" "a" {
}
"""


class LostCreates(unittest.TestCase):
    def test_read_back_finding_nothing_taints(self):
        with Workspace(files={"main.tf": HEADER + CREATED}) as ws:
            ws.sim.faults([{"method": "GET", "path_prefix": TCP + "t-lost", "status": 404, "times": 1}])
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            err = flat(p.stderr)
            self.assertNotIn("inconsistent result", err)
            self.assertIn("Cannot create qbrevand_slb_template_tcp", err)
            self.assertIn("GET " + TCP + "t-lost answered status 404", err)
            self.assertEqual(ids(ws.state()), {("qbrevand_slb_template_tcp", "t-lost", "tainted")})
            lines = ws.log_lines()
            self.assertIn("[INFO] Fetching tcp Readt-lost", lines)
            self.assertIn("[INFO] No tcp found  t-lost", lines)

            ws.sim.clear_faults()
            mark = ws.mark()
            ws.apply()  # the tainted resource is created again
            self.assertEqual([(m, path) for m, path, _ in ws.calls(mark)],
                             [("GET", TCP + "t-lost"), ("DELETE", TCP + "t-lost"),
                              ("POST", API + "slb/template/tcp"), ("GET", TCP + "t-lost")])
            self.assertEqual(ids(ws.state()), {("qbrevand_slb_template_tcp", "t-lost", None)})

            # an update whose read-back finds nothing keeps the prior state, with an error
            ws.write("main.tf", HEADER + CREATED.replace('"t-lost"', '"t-lost"\n  idle_timeout = 60'))
            ws.sim.faults([{"method": "GET", "path_prefix": TCP + "t-lost", "status": 404, "times": 1}])
            p = ws.apply("-refresh=false", check=False)
            self.assertNotEqual(p.returncode, 0)
            err = flat(p.stderr)
            self.assertNotIn("inconsistent result", err)
            self.assertIn("Cannot update qbrevand_slb_template_tcp", err)
            self.assertEqual(ids(ws.state()), {("qbrevand_slb_template_tcp", "t-lost", None)})

    def test_unanswered_action_may_have_acted(self):
        with Workspace(files={"main.tf": HEADER + ACTION}) as ws:
            ws.sim.faults([{"method": "POST", "path_prefix": API + "fw/apply-changes", "drop": True}])
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn("may have acted", flat(p.stderr))
            self.assertEqual(ws.state()["resources"], [])

            ws.sim.faults([{"method": "POST", "path_prefix": API + "fw/apply-changes", "status": 500}])
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertNotIn("may have acted", flat(p.stderr))  # a refusal did not act


if __name__ == "__main__":
    main()
