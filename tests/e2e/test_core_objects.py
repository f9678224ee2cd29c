"""Service groups and virtual servers through the real host: the bodies they
send, the lines they log, and the virtual server's attributes that reach the
appliance only when the configuration sets them."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import Workspace, HEADER, example, flat, main  # noqa: E402

SG_PATH = "/zelto/v3/slb/service-group"
VS_PATH = "/zelto/v3/slb/virtual-server"

SG_BODY = ('{"service-group":{"protocol":"tcp","min-active-member":1,"member-list":['
           '{"sampling-enable":[{"counters1":"all"}],"name":"web1","port":80},'
           '{"member-priority":2,"name":"web2","port":80}],"lb-method":"LB","name":"web-pool",'
           '"sampling-enable":[{"counters1":"server-selection-fail-drop"}],"health-check":"ping"}}')

VS_BODY = ('{"virtual-server":{"port-list":['
           '{"protocol":"http","acl-name-list":[{"acl-name":"allow-web","acl-name-seq-num":10}],'
           '"service-group":"web-pool","port-number":80},'
           '{"protocol":"https","service-group":"web-pool","port-number":443}],'
           '"ip-address":"192.0.2.10","description":"DESC","netmask":"255.255.255.0","name":"vip-web"}}')

# type, example, collection path, item path, (text in the example, its replacement), body for each
LIFECYCLE = [
    ("service group", "service_group", SG_PATH, SG_PATH + "/web-pool",
     ('"round-robin"', '"least-connection"'),
     SG_BODY.replace("LB", "round-robin"), SG_BODY.replace("LB", "least-connection")),
    ("virtual server", "virtual_server", VS_PATH, VS_PATH + "/vip-web",
     ('"public web entry"', '"web entry, moved"'),
     VS_BODY.replace("DESC", "public web entry"), VS_BODY.replace("DESC", "web entry, moved")),
]


class Lifecycle(unittest.TestCase):
    def test_create_update_destroy(self):
        for what, name, coll, item, (old, new), created, updated in LIFECYCLE:
            with self.subTest(what), Workspace(files={"main.tf": example(name)}) as ws:
                ws.apply()
                posts = ws.sent("POST", coll)
                self.assertEqual(len(posts), 1)
                self.assertEqual(posts[0], created)  # exact text: members in record order
                self.assertFalse(ws.plan(), "a second plan must show no changes")

                ws.write("main.tf", example(name).replace(old, new))
                mark = ws.mark()
                ws.apply()
                self.assertEqual([(m, p) for m, p, _ in ws.calls(mark) if p.startswith(coll)],
                                 [("GET", item), ("PUT", item), ("GET", item)])
                self.assertEqual(ws.sent("PUT", item, mark), [updated])

                mark = ws.mark()
                ws.destroy()
                self.assertIn(("DELETE", item), [(m, p) for m, p, _ in ws.calls(mark)])
                self.assertEqual(ws.state()["resources"], [])


SG_MIN = HEADER + """
resource "qbrevand_service_group" "g" {
  name = "g1"
  uuid = "UUID"
  member_list {}
}
"""


class ServiceGroupLines(unittest.TestCase):
    def test_create_and_update_lines(self):
        with Workspace(files={"main.tf": SG_MIN.replace("UUID", "u-1")}) as ws:
            ws.apply()
            body = '{"service-group":{"member-list":[{}],"uuid":"u-1","name":"g1"}}'
            self.assertEqual(ws.sent("POST", SG_PATH), [body])
            lines = ws.log_lines()
            start = lines.index("[INFO] Creating service group   (Inside resourceServiceGroupCreate     g1")
            self.assertEqual(lines[start:start + 11], [
                "[INFO] Creating service group   (Inside resourceServiceGroupCreate     g1",
                "[INFO] received formatted data from method data to sg -- g1,--u-1",
                "[INFO] input payload bytes - " + body,
                "[INFO] inside do http",
                "[INFO] status -200 OK",
                "response Body: " + body,
                "[INFO] Reading service group (Inside resourceServiceGroupRead)",
                "[INFO] Fetching service group Readg1",
                "[INFO] inside do http",
                "[INFO] status -200 OK",
                # the reply in the record's text form: every field in order, empty ones as blanks
                "[INFO] GET REQ RES.......................... {{0 0 0  0 0 [] 0 [{0    []       0 0}]"
                "  0  0  0 0 u-1 0  0 0 0 0   0 0 0  0  0 0 0 0 g1 0 0 0 0 0     0 [] 0 0 0 0 0 }}",
            ])

            ws.write("main.tf", SG_MIN.replace("UUID", "u-2"))
            ws.apply()
            lines = ws.log_lines()
            start = lines.index("[INFO] Modifying service group   (Inside resourceServiceGroupUpdate     g1")
            self.assertEqual(lines[start + 1:start + 4], [
                "[INFO] received formatted data from method data to sg -- g1",
                "[INFO] received V  -- g1",
                '[INFO] input payload bytes - {"service-group":{"member-list":[{}],"uuid":"u-2","name":"g1"}}',
            ])

            ws.destroy()
            self.assertIn("[INFO] Deleting service group (Inside resourceServiceGroupDelete)  g1", ws.log_lines())


VS_MIN = HEADER + """
resource "qbrevand_virtual_server" "v" {
  name       = "v1"
  ip_address = "10.1.1.1"
  EXTRA
}
"""


class VirtualServerLines(unittest.TestCase):
    def test_create_update_delete_lines(self):
        with Workspace(files={"main.tf": VS_MIN.replace("EXTRA", "")}) as ws:
            ws.apply()
            body = '{"virtual-server":{"ip-address":"10.1.1.1","name":"v1"}}'
            self.assertEqual(ws.sent("POST", VS_PATH), [body])
            lines = ws.log_lines()
            start = lines.index("[INFO] Creating virtual server   (Inside resourceVirtualServerCreate    v1")
            self.assertEqual(lines[start:start + 10], [
                "[INFO] Creating virtual server   (Inside resourceVirtualServerCreate    v1",
                "[INFO] received formatted data from method data to vs --v1,--",
                "[INFO] received V  --v1,--",
                "[INFO] input payload bytes - " + body,
                "[INFO] inside do http",
                "[INFO] status -200 OK",
                "response Body: " + body,
                "[INFO] Reading virtual server (Inside resourceVirtualServerRead)",
                "[INFO] Fetching virtual server Readv1",
                "[INFO] inside do http",
            ])

            ws.write("main.tf", VS_MIN.replace("EXTRA", 'uuid = "u-9"'))
            ws.apply()
            lines = ws.log_lines()
            start = lines.index("[INFO] Modifying virtual server   (Inside resourceVirtualServerUpdate    v1")
            self.assertEqual(lines[start + 1:start + 4], [
                "[INFO] received formatted data from method data to vs --v1,--u-9",
                "[INFO] received V  --v1,--u-9",
                '[INFO] input payload bytes - {"virtual-server":{"ip-address":"10.1.1.1","uuid":"u-9","name":"v1"}}',
            ])

            ws.destroy()
            self.assertIn("[INFO] Deleting virtual server (Inside resourceVirtualServerDelete) v1", ws.log_lines())


# Attributes that the record leaves out unless the configuration sets them.
DECLARED = """
  template_policy_acl     = "pacl"
  template_policy_address = "paddr"
  migrate_vip {
    target_data_cpu                 = 3
    target_floating_ipv4            = "10.9.9.9"
    target_floating_template_policy = "mig"
    uuid                            = "never-sent"
  }
  port_list {
    port_number  = 8080
    template_tcp = "tcp-fast"
    conn_limit   = 500
    uuid         = "never-sent"
    ipv6_acl     = "v6in"
    auth_cfg {}
    merix_scripts {
      merix = "redirect"
    }
    acl_name_list {}
  }
  port_list {}
"""


class VirtualServerDeclaredAttributes(unittest.TestCase):
    def test_sent_only_when_set(self):
        with Workspace(files={"main.tf": VS_MIN.replace("EXTRA", DECLARED)}) as ws:
            ws.apply()
            self.assertEqual(ws.sent("POST", VS_PATH), [
                '{"virtual-server":{"port-list":[{"acl-name-list":[{}],"template-tcp":"tcp-fast",'
                '"conn-limit":500,"merix-scripts":[{"merix":"redirect"}],"port-number":8080,'
                '"auth-cfg":{"aaa-policy":""},"ipv6-acl":"v6in"},{}],"ip-address":"10.1.1.1",'
                '"migrate-vip":{"target-data-cpu":3,"target-floating-ipv4":"10.9.9.9",'
                '"target-floating-template-policy":"mig"},"name":"v1",'
                '"template-policy-acl":"pacl","template-policy-address":"paddr"}}'])
            self.assertFalse(ws.plan())


class DeleteFailure(unittest.TestCase):
    def test_failure_names_the_object(self):
        cases = [("service group", SG_MIN.replace("UUID", "u"), "g1"),
                 ("Virtual Server", VS_MIN.replace("EXTRA", ""), "v1")]
        for subject, hcl, key in cases:
            with self.subTest(subject), Workspace(files={"main.tf": hcl}, env={"TF_LOG": "debug"}) as ws:
                ws.apply()
                ws.sim.faults([{"method": "DELETE", "drop": True}])
                p = ws.destroy(check=False)
                self.assertNotEqual(p.returncode, 0)
                self.assertIn(f"[ERROR] Unable to Delete {subject}  ({key}) (", p.stderr)
                self.assertEqual(ws.state()["resources"][0]["instances"][0]["attributes"]["id"], key)

    def test_standard_error_reaches_the_hosts_log_at_debug_and_trace_only(self):
        # The host logs a plug-in's standard-error lines at its DEBUG level,
        # whatever level the line names, as the index page says.
        cases = [({"TF_LOG": "trace"}, True), ({"TF_LOG": "debug"}, True), ({"TF_LOG_PROVIDER": "debug"}, True),
                 ({"TF_LOG": "info"}, False), ({"TF_LOG": "error"}, False), ({}, False)]
        for env, shown in cases:
            with self.subTest(env), Workspace(files={"main.tf": SG_MIN.replace("UUID", "u")}, env=env) as ws:
                ws.apply()
                ws.sim.faults([{"method": "DELETE", "drop": True}])
                p = ws.destroy(check=False)
                self.assertNotEqual(p.returncode, 0)
                self.assertEqual("[ERROR] Unable to Delete service group  (g1) (" in p.stderr, shown, p.stderr)


if __name__ == "__main__":
    main()
