"""TCP, UDP, TCP-proxy, port and server templates through the real host: the
bodies they send on create and update, the URLs they delete, and the lines
they log."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import Workspace, example, main  # noqa: E402

BASE = "/zelto/v3/slb/template/"

TCP_BODY = ('{"tcp":{"name":"tcp-long-idle","idle-timeout":IDLE,"insert-client-ip":1,"lan-fast-ack":0,'
            '"reset-fwd":1,"reset-rev":1,"reset-follow-fin":0,"del-session-on-server-down":0}}')
UDP_BODY = ('{"udp":{"qos":0,"name":"udp-dns","stateless-conn-timeout":10,"idle-timeout":30,'
            '"re-select-if-server-down":1,"immediate":0,"user-tag":TAG}}')
PROXY_BODY = ('{"tcp-proxy":{"idle-timeout":600,"fin-timeout":5,"server-down-action":"RST","mss":1400,'
              '"keepalive-interval":60,NAGLE"keepalive-probes":3,"ack-aggressiveness":"low","name":"tcp-proxy-wan"}}')
PORT_BODY = ('{"port":{"stats-data-action":"stats-data-enable","slow-start":1,"conn-limit":5000,"weight":10,'
             'LIMITNOLOGRATENOLOG"name":"port-web","health-check":"hc-http"}}')
SERVER_BODY = ('{"server":{"weight":5,"conn-limit":10000,"rate-interval":"second","name":"server-app",'
               'TAG"conn-rate-limit":500,"dns-query-interval":10,"health-check":"hc-icmp"}}')


def edit(text, change):
    """The text with one (old, new) replacement, which must apply."""
    if change is None:
        return text
    old, new = change
    assert old in text, old
    return text.replace(old, new, 1)


# object path, name, example, edit for the created configuration, edit for the
# update, body of the POST, body of the PUT
CASES = [
    # every member always goes out: a zero and an empty text included
    ("tcp", "tcp-long-idle", "slb_template_tcp", None,
     ("idle_timeout     = 1200", "idle_timeout     = 0"),
     TCP_BODY.replace("IDLE", "1200"), TCP_BODY.replace("IDLE", "0")),
    ("udp", "udp-dns", "slb_template_udp", None,
     ('"dns-frontend"', '""'),
     UDP_BODY.replace("TAG", '"dns-frontend"'), UDP_BODY.replace("TAG", '""')),
    # a switch turned to 0 is sent as 0
    ("tcp-proxy", "tcp-proxy-wan", "slb_template_tcp_proxy", None,
     ("nagle              = 1", "nagle              = 0"),
     PROXY_BODY.replace("NAGLE", '"nagle":1,'), PROXY_BODY.replace("NAGLE", '"nagle":0,')),
    # a configured uuid never travels; each no-logging switch fills only its own member
    ("port", "port-web", "slb_template_port", ('name ', 'uuid = "u-port"\n  name '),
     ("conn_limit_no_logging = 1", "conn_rate_limit_no_logging = 1"),
     PORT_BODY.replace("LIMITNOLOG", '"conn-limit-no-logging":1,').replace("RATENOLOG", ""),
     PORT_BODY.replace("LIMITNOLOG", "").replace("RATENOLOG", '"conn-rate-limit-no-logging":1,')),
    # the tag goes out once the configuration gives one, in its place in the record
    ("server", "server-app", "slb_template_server", ('name ', 'uuid = "u-server"\n  name '),
     ('health_check ', 'user_tag = "blue"\n  health_check '),
     SERVER_BODY.replace("TAG", ""), SERVER_BODY.replace("TAG", '"user-tag":"blue",')),
]


def calls_to(ws, coll, item, since=0):
    return [(m, p) for m, p, _ in ws.calls(since) if p in (coll, item)]


class Lifecycle(unittest.TestCase):
    def test_create_update_destroy(self):
        for word, name, ex, create_edit, update_edit, created, updated in CASES:
            coll, item = BASE + word, BASE + word + "/" + name
            config = edit(example(ex), create_edit)
            with self.subTest(word), Workspace(files={"main.tf": config}) as ws:
                ws.apply()
                self.assertEqual(calls_to(ws, coll, item), [("POST", coll), ("GET", item)])
                posts = ws.sent("POST", coll)
                self.assertEqual(json.loads(posts[0]), json.loads(created))
                self.assertEqual(posts[0], created)  # members in record order
                self.assertFalse(ws.plan(), "a second plan must show no changes")

                ws.write("main.tf", edit(config, update_edit))
                mark = ws.mark()
                ws.apply()
                self.assertEqual(calls_to(ws, coll, item, mark), [("GET", item), ("PUT", item), ("GET", item)])
                self.assertEqual(ws.sent("PUT", item, mark), [updated])
                self.assertFalse(ws.plan(), "the update must settle")

                mark = ws.mark()
                ws.destroy()
                self.assertEqual(calls_to(ws, coll, item, mark), [("GET", item), ("DELETE", item)])
                self.assertEqual(ws.state()["resources"], [])


def tcp_lines(body):
    return [
        "[INFO] Creating tcp (Inside resourceTcpCreate    tcp-long-idle",
        "[INFO] input payload bytes - " + body,
        "[INFO] inside do http",
        "[INFO] status -200 OK",
        "response Body: " + body,
        "[INFO] Reading tcp (Inside resourceTcpRead)",
        "[INFO] Fetching tcp Readtcp-long-idle",
        "[INFO] inside do http",
        "[INFO] status -200 OK",
        "[INFO] GET REQ RES.......................... {{tcp-long-idle 1200 1 0 1 1 0 0}}",
    ]


def port_lines(body):
    return [
        "[INFO] Creating TemplatePort (Inside resourceTemplatePortCreate) ",
        "[INFO] received formatted data from method data to TemplatePort --",
        "[INFO] Inside PostTemplatePort",
        "[INFO] input payload bytes - " + body,
        "[INFO] inside do http",
        "[INFO] status -200 OK",
        "[INFO] GET REQ RES.......................... {{",  # the decoded reply follows
        "[INFO] Reading TemplatePort (Inside resourceTemplatePortRead)",
        "[INFO] Fetching service Readport-web",
        "[INFO] Inside GetTemplatePort",
        "[INFO] inside do http",
        "[INFO] status -200 OK",
        "[INFO] GET REQ RES.......................... {{",
    ]


# one template of each client style: example, name, create lines, the Read's
# not-found line and the Delete line (plain "followed by": one blank between)
LINES = [
    ("slb_template_tcp", "tcp-long-idle", tcp_lines(TCP_BODY.replace("IDLE", "1200")),
     "[INFO] No tcp found  tcp-long-idle", "[INFO] Deleting tcp (Inside resourceTcpDelete) tcp-long-idle"),
    ("slb_template_port", "port-web",
     port_lines(PORT_BODY.replace("LIMITNOLOG", '"conn-limit-no-logging":1,').replace("RATENOLOG", "")),
     "[INFO] No data found  port-web", "[INFO] Deleting instance (Inside resourceTemplatePortDelete)  port-web"),
]


class Lines(unittest.TestCase):
    def test_create_missing_and_delete_lines(self):
        for ex, name, created, missing, deleting in LINES:
            with self.subTest(ex), Workspace(files={"main.tf": example(ex)}) as ws:
                ws.apply()
                lines = ws.log_lines()
                start = lines.index(created[0])
                got = lines[start:start + len(created)]
                # lines that end in a decoded record are compared up to it
                self.assertEqual([g[:len(e)] if e.endswith("{{") else g for g, e in zip(got, created)], created)

                # each run of the plug-in starts the log afresh
                ws.sim.faults([{"method": "GET", "status": 404}])
                self.assertTrue(ws.plan(), "a template the appliance lost is planned again")
                self.assertIn(missing, ws.log_lines())

                ws.sim.clear_faults()
                ws.destroy()
                self.assertIn(deleting, ws.log_lines())


if __name__ == "__main__":
    main()
