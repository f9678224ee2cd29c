"""Virtual-port, virtual-server and monitor templates through the real host:
the bodies they send on create and update, the URLs they delete, the
monitor's number as its key, and the lines a create logs."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import Workspace, edit, example, flat, main  # noqa: E402

BASE = "/zelto/v3/slb/template/"
MONITOR = BASE + "monitor"

VPORT_BODY = ('{"virtual-port":{"reset-unknown-conn":1,DOVEX"conn-limit":20000,"rate-interval":"100ms",'
              '"snat-port-preserve":1,RESET"log-options":"no-logging","name":"vport-web","user-tag":"frontend",'
              '"conn-rate-limit":1000}}')
VSERVER_BODY = ('{"virtual-server":{"conn-limit":50000,"name":"vs-edge","icmp-lockup-period":30,'
                '"rate-interval":"second",ARPTFO"conn-rate-limit":2000,"icmp-lockup":200,"icmp-rate-limit":100}}')
MONITOR_BODY = ('{"monitor":{CLEAR"link-enable-cfg":[{"ena-sequence":50,"enaeth":5}],'
                '"link-up-cfg":[{"linkup-ethernet1":1,"link-up-sequence1":40}],'
                '"link-down-cfg":[{"link-down-sequence1":10,"link-down-sequence2":20,"linkdown-ethernet2":2,'
                '"linkdown-ethernet1":1}],"user-tag":"uplink-watch","link-disable-cfg":[{"dis-sequence":30,'
                '"diseth":5}],"monitor-relation":"monitor-and","id":ID}}')

# Two clear entries, the second with nothing set: it still goes out, as {},
# and the entries keep the configuration's order.
CLEAR_ENTRIES = ('  clear_cfg {\n    sessions       = "all"\n    clear_sequence = 60\n  }\n\n'
                 '  clear_cfg {}\n\n  link_disable_cfg {')


def monitor_body(number, clear=""):
    return MONITOR_BODY.replace("ID", str(number)).replace("CLEAR", clear)




def with_uuid(label):
    """Sets a uuid on the resource labelled so: a configured uuid never travels."""
    return (f'"{label}" {{\n', f'"{label}" {{\n  uuid = "u-set-by-hand"\n')


# object word, key text in the item URL, example, edits for the created
# configuration, edits for the update, body of the POST, body of the PUT
CASES = [
    # a switch set back to 0 leaves the body; a new one takes its place in the record
    ("virtual-port", "vport-web", "slb_template_virtual_port", [with_uuid("web")],
     [("conn_limit_reset   = 1", "dovex              = 1")],
     VPORT_BODY.replace("DOVEX", "").replace("RESET", '"conn-limit-reset":1,'),
     VPORT_BODY.replace("DOVEX", '"dovex":1,').replace("RESET", "")),
    ("virtual-server", "vs-edge", "slb_template_virtual_server", [],
     [("subnet_gratuitous_arp = 1", "tcp_stack_tfo_cookie_time_limit = 60")],
     VSERVER_BODY.replace("ARPTFO", '"subnet-gratuitous-arp":1,'),
     VSERVER_BODY.replace("ARPTFO", '"tcp-stack-tfo-cookie-time-limit":60,')),
    ("monitor", "7", "slb_template_monitor", [with_uuid("uplink")],
     [("  link_disable_cfg {", CLEAR_ENTRIES)],
     monitor_body(7), monitor_body(7, '"clear-cfg":[{"clear-sequence":60,"sessions":"all"},{}],')),
]


def sent(ws, method, path, since=0):
    return [e["body"] for e in ws.sim.journal()[since:] if e["method"] == method and e["path"] == path]


def calls_to(ws, coll, since=0):
    return [(m, p) for m, p, _ in ws.calls(since) if p == coll or p.startswith(coll + "/")]


class Lifecycle(unittest.TestCase):
    def test_create_update_destroy(self):
        for word, key, ex, create_edits, update_edits, created, updated in CASES:
            coll, item = BASE + word, BASE + word + "/" + key
            config = edit(example(ex), *create_edits)
            with self.subTest(word), Workspace(files={"main.tf": config}) as ws:
                ws.apply()
                self.assertEqual(calls_to(ws, coll), [("POST", coll), ("GET", item)])
                posts = sent(ws, "POST", coll)
                self.assertEqual(json.loads(posts[0]), json.loads(created))
                self.assertEqual(posts[0], created)  # members in record order
                self.assertEqual(ws.state()["resources"][0]["instances"][0]["attributes"]["id"], key)
                self.assertFalse(ws.plan(), "a second plan must show no changes")

                ws.write("main.tf", edit(config, *update_edits))
                mark = ws.mark()
                ws.apply()
                self.assertEqual(calls_to(ws, coll, mark), [("GET", item), ("PUT", item), ("GET", item)])
                self.assertEqual(sent(ws, "PUT", item, mark), [updated])
                self.assertFalse(ws.plan(), "the update must settle")

                mark = ws.mark()
                ws.destroy()
                self.assertEqual(calls_to(ws, coll, mark), [("GET", item), ("DELETE", item)])
                self.assertEqual(ws.state()["resources"], [])


def monitor_config(number_line):
    return edit(example("slb_template_monitor"), ("  id2              = 7\n", number_line))


def stored_monitor_numbers(ws):
    items = [i for path, items in ws.sim.store()["collections"].items() if path.endswith("/monitor") for i in items]
    return [i["monitor"].get("id") for i in items]


class MonitorNumber(unittest.TestCase):
    def test_number_names_the_template(self):
        with Workspace(files={"main.tf": monitor_config("")}) as ws:
            # no number: refused before anything reaches the appliance
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn('"id2"', flat(p.stdout + p.stderr))
            self.assertEqual(calls_to(ws, MONITOR), [])

            # 0 is left out of the record, so the POST would carry no number: refused the same way
            ws.write("main.tf", monitor_config("  id2 = 0\n"))
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn('"id2"', flat(p.stdout + p.stderr))
            self.assertEqual(calls_to(ws, MONITOR), [])

            # a new number replaces the template: the old one is deleted, none is left behind
            ws.write("main.tf", monitor_config("  id2 = 7\n"))
            ws.apply()
            ws.write("main.tf", monitor_config("  id2 = -3\n"))
            mark = ws.mark()
            ws.apply()
            self.assertEqual(calls_to(ws, MONITOR, mark), [("GET", MONITOR + "/7"), ("DELETE", MONITOR + "/7"),
                                                          ("POST", MONITOR), ("GET", MONITOR + "/-3")])
            self.assertEqual(sent(ws, "POST", MONITOR, mark), [monitor_body(-3)])
            self.assertEqual(ws.state()["resources"][0]["instances"][0]["attributes"]["id"], "-3")
            self.assertNotIn(7, stored_monitor_numbers(ws))
            self.assertIn(-3, stored_monitor_numbers(ws))


class Lines(unittest.TestCase):
    def test_monitor_create_and_delete_lines(self):
        body = monitor_body(7)
        decoded = "{{[]  [{50 5}] [{0 0 1 40 0 0}] [{10 20 0 2 0 1}] uplink-watch [{30 5}] monitor-and 7}}"
        created = [
            "[INFO] Creating SlbTemplateMonitor (Inside resourceSlbTemplateMonitorCreate) ",
            "[INFO] received formatted data from method data to SlbTemplateMonitor --",
            "[INFO] Inside PostSlbTemplateMonitor",
            "[INFO] input payload bytes - " + body,
            "[INFO] inside do http",
            "[INFO] status -200 OK",
            # the decoded reply in record order; the unfilled uuid leaves two blanks
            "[INFO] GET REQ RES.......................... " + decoded,
            "[INFO] Reading SlbTemplateMonitor (Inside resourceSlbTemplateMonitorRead)",
            "[INFO] Fetching service Read7",
            "[INFO] Inside GetSlbTemplateMonitor",
            "[INFO] inside do http",
            "[INFO] status -200 OK",
            "[INFO] GET REQ RES.......................... " + decoded,
        ]
        with Workspace(files={"main.tf": example("slb_template_monitor")}) as ws:
            ws.apply()
            lines = ws.log_lines()
            start = lines.index(created[0])
            got = lines[start:start + len(created)]
            self.assertEqual(got, created)

            # plain "followed by": one blank between the text's own blank and the number
            ws.sim.faults([{"method": "GET", "status": 404}])
            self.assertTrue(ws.plan(), "a template the appliance lost is planned again")
            self.assertIn("[INFO] No data found  7", ws.log_lines())
            ws.sim.clear_faults()
            ws.destroy()
            self.assertIn("[INFO] Deleting instance (Inside resourceSlbTemplateMonitorDelete)  7", ws.log_lines())


if __name__ == "__main__":
    main()
