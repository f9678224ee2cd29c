"""The application-protocol and data templates (DNS, database, SIP, Diameter,
logging, SNMP, SMPP, MQTT, FIX, CSV) through the real host, all in one
workspace: the bodies each sends on create and update (exact text, so member
order counts), the URLs it reads and deletes, the lines it logs, what a Read
does when the appliance has lost it, and the SNMP and SMPP secrets, which
reach the appliance and nothing else."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import Workspace, HEADER, edit, example, flat, main  # noqa: E402

BASE = "/zelto/v3/slb/template/"

# The example, with a uuid at every level (only the response-rate block
# passes its own on) and a class-list entry with nothing set.
DNS_EXAMPLE_EDITS = [
    ('  user_tag             = "edge"\n', '  user_tag             = "edge"\n  uuid                 = "u-dns"\n'),
    ('    name = "cl-clients"\n', '    name = "cl-clients"\n    uuid = "u-cl"\n'),
    ('      log_interval      = 5\n', '      log_interval      = 5\n      uuid              = "u-lid"\n'),
    ('    lid_list {\n', '    lid_list {}\n\n    lid_list {\n'),
    ('    enable_log    = 1\n', '    enable_log    = 1\n    uuid          = "u-rrl"\n'),
]

DNS_BODY = ('{"dns":{"dnssec-service-group":"sg-dnssec","name":"dns-cache","class-list":{"lid-list":[{},'
            '{"action-value":"dns-cache-disable","log":1,"lidnum":1,"over-limit-action":1,"per":10,'
            '"conn-rate-limit":100,"log-interval":5}],"name":"cl-clients"},"response-rate-limiting":'
            '{"response-rate":20,"window":5,"action":"rate-limit","enable-log":1,"uuid":"u-rrl"},"drop":1,'
            '"user-tag":"edge","enable-cache-sharing":1,"max-query-length":512,"forward":"sg-upstream",'
            '"max-cache-size":CACHE,"default-policy":"nocache","max-cache-entry-size":1024}}')

SECRETS = ["c0mmunity-SECRET1", "authkey-SECRET2", "privkey-SECRET3", "privkey-SECRET3b", "smpp-SECRET4"]

TEMPLATES = '''
resource "qbrevand_slb_template_dns" "bare" {
  name = "dns-bare"
}

resource "qbrevand_slb_template_dblb" "mysql" {
  name           = "dblb-mysql"
  server_version = "MySQL"
  class_list     = "cl-db"
  user_tag       = "db"
  uuid           = "u-dblb"

  calc_sha1 {
    sha1_value = "9f86d081"
  }
}

resource "qbrevand_slb_template_dblb" "bare" {
  name = "dblb-bare"
}

resource "qbrevand_slb_template_sip" "voice" {
  name              = "sip-voice"
  service_group     = "sg-sip"
  timeout           = 30
  interval          = 0
  client_keep_alive = 1
  alg_source_nat    = 1
  acl_name_value    = "acl-sip"
  uuid              = "u-sip"

  client_request_header {
    client_request_header_insert = "X-Edge: 1"
    client_request_header_erase  = "X-Debug"
  }
  client_request_header {}
  client_response_header {
    client_response_header_insert = "X-Resp: a"
    client_response_erase_all     = 1
  }
  server_request_header {
    insert_condition_server_request = "insert-if-not-exist"
    server_request_header_insert    = "Via: edge"
  }
  server_response_header {
    server_response_erase_all = 1
  }
  exclude_translation {
    header_string     = "From"
    translation_value = "body"
  }
}

resource "qbrevand_slb_template_diameter" "core" {
  name               = "dia-core"
  service_group_name = "sg-dia"
  origin_realm       = "example.net"
  product_name       = "edge-dra"
  vendor_id          = 10415
  idle_timeout       = 5
  dwr_time           = 100
  avp_string         = "avp"
  avp_code           = 263
  uuid               = "u-dia"

  avp_list {
    avp       = 1
    int32     = 7
    mandatory = 1
    string    = "s"
    int64     = 9000000000
  }
  avp_list {
    int32 = 0
    avp   = 2
  }
  message_code_list {
    message_code = 272
  }
  message_code_list {}
  origin_host {
    origin_host_name = "dra1.example.net"
    uuid             = "u-oh"
  }
}

resource "qbrevand_slb_template_diameter" "bare" {
  name = "dia-bare"
}

resource "qbrevand_slb_template_logging" "waf" {
  name          = "log-waf"
  format        = "<%c> & %u"
  auto          = "data"
  mask          = "X"
  keep_start    = 4
  keep_end      = 0
  local_logging = 1
  pcre_mask     = "\\\\d{16}"
  service_group = "sg-log"
  pool          = "pool-log"
  user_tag      = "waf"
  uuid          = "u-log"
}

resource "qbrevand_slb_template_snmp" "poll" {
  snmp_name      = "snmp-poll"
  version        = "v3"
  community      = "c0mmunity-SECRET1"
  username       = "monitor"
  security_level = "auth-priv"
  auth_proto     = "sha"
  auth_key       = "authkey-SECRET2"
  priv_proto     = "aes"
  priv_key       = "privkey-SECRET3"
  oid            = "1.3.6.1.2.1.1"
  host           = "192.0.2.50"
  port           = 161
  interface      = 2
  interval       = 30
  uuid           = "u-snmp"
}

resource "qbrevand_slb_template_smpp" "sms" {
  name                    = "smpp-sms"
  client_enquire_link     = 1
  server_enquire_link     = 1
  server_enquire_link_val = 30
  user                    = "esme"
  password                = "smpp-SECRET4"
  uuid                    = "u-smpp"
}

resource "qbrevand_slb_template_smpp" "bare" {
  name = "smpp-bare"
}

resource "qbrevand_slb_template_mqtt" "iot" {
  name                  = "mqtt-iot"
  clientid_hash_first   = 1
  clientid_hash_last    = 8
  clientid_hash_offset  = 0
  clientid_hash_persist = 1
  uuid                  = "u-mqtt"
}

resource "qbrevand_slb_template_mqtt" "bare" {
  name = "mqtt-bare"
}

resource "qbrevand_slb_template_fix" "orders" {
  name             = "fix-orders"
  logging          = "init"
  insert_client_ip = 1
  user_tag         = "trading"
  uuid             = "u-fix"

  tag_switching {
    switching_type = "sender-comp-id"
    equals         = "BROKER1"
    service_group  = "sg-broker1"
  }
  tag_switching {}
}

resource "qbrevand_slb_template_csv" "records" {
  csv_name    = "csv records/v1"
  delim_char  = ";"
  delim_num   = 0
  ipv6_enable = 1
  user_tag    = "ingest"
  uuid        = "u-csv"

  multiple_fields {
    field    = 3
    csv_type = "ipv4-address"
  }
  multiple_fields {
    field    = 0
    csv_type = "port"
  }
}
'''

SNMP_BODY = ('{"snmp":{"username":"monitor","oid":"1.3.6.1.2.1.1","priv-proto":"aes","auth-key":"authkey-SECRET2",'
             '"interval":INTERVAL,"security-level":"auth-priv","community":"c0mmunity-SECRET1","auth-proto":"sha",'
             '"host":"192.0.2.50","version":"v3","interface":2,"priv-key":"PRIVKEY","port":161,'
             '"snmp-name":"snmp-poll"}}')
SMPP_BODY = ('{"smpp":{"name":"smpp-sms","server-enquire-link":LINK,"server-selection-per-request":0,'
             '"client-enquire-link":1,"user-tag":"","server-enquire-link-val":30,"user":"esme",'
             '"password":"smpp-SECRET4","uuid":"u-smpp"}}')
SIP_BODY = ('{"sip":{"server-request-header":[{"server-request-header-insert":"Via: edge",'
            '"insert-condition-server-request":"insert-if-not-exist"}],"client-keep-alive":1,"alg-source-nat":1,'
            '"server-response-header":[{"server-response-erase-all":1}],"client-request-header":['
            '{"client-request-header-erase":"X-Debug","client-request-header-insert":"X-Edge: 1"},{}],'
            '"service-group":"sg-sip","client-response-header":[{"client-response-erase-all":1,'
            '"client-response-header-insert":"X-Resp: a"}],"name":"sip-voice","exclude-translation":['
            '{"translation-value":"body","header-string":"From"}],"timeout":TIMEOUT,"acl-name-value":"acl-sip"}}')
DIAMETER_BODY = ('{"diameter":{"avp-string":"avp","message-code-list":[{"message-code":272},{}],"avp-list":['
                 '{"int32":7,"mandatory":1,"string":"s","avp":1,"int64":9000000000},{"avp":2}],'
                 '"service-group-name":"sg-dia",IDLE"product-name":"edge-dra","avp-code":263,"vendor-id":10415,'
                 '"name":"dia-core","dwr-time":100,"origin-realm":"example.net","origin-host":'
                 '{"origin-host-name":"dra1.example.net"}}}')
LOGGING_BODY = ('{"logging":{"name":"log-waf","format":"\\u003c%c\\u003e \\u0026 %u","auto":"data",'
                '"local-logging":1,"mask":"X","keep-start":KEEP,"service-group":"sg-log","pcre-mask":"\\\\d{16}",'
                '"user-tag":"waf","pool":"pool-log"}}')
MQTT_BODY = ('{"mqtt":{"uuid":"u-mqtt","clientid-hash-last":8,"user-tag":"",FIRST"clientid-hash-persist":1,'
             '"name":"mqtt-iot"}}')
FIX_BODY = ('{"fix":{"logging":"init","name":"fix-orders","tag-switching":[{"service-group":"sg-broker1",'
            '"equals":"BROKER1","switching-type":"sender-comp-id"},{}],"user-tag":"trading"IP}}')
CSV_BODY = ('{"csv":{"csv-name":"NAME","user-tag":"ingest","ipv6-enable":1,DELIM"delim-char":";",'
            '"multiple-fields":[{"field":3,"csv-type":"ipv4-address"},{"csv-type":"port"}]}}')

# object word, key in the item URL, body of the POST, (file, old, new) for
# the update or None, body of the PUT
CASES = [
    ("dns", "dns-cache", DNS_BODY.replace("CACHE", "8192"),
     ("main.tf", "max_cache_size       = 8192", "max_cache_size       = 16384"), DNS_BODY.replace("CACHE", "16384")),
    ("dns", "dns-bare", '{"dns":{"name":"dns-bare","class-list":{},"response-rate-limiting":{}}}', None, None),
    ("dblb", "dblb-mysql",
     '{"dblb":{"server-version":"MySQL","name":"dblb-mysql","class-list":"cl-db","user-tag":"db",'
     '"calc-sha1":{"sha1-value":"9f86d081"}}}',
     ("templates.tf", '"MySQL"', '"MSSQL2012"'),
     '{"dblb":{"server-version":"MSSQL2012","name":"dblb-mysql","class-list":"cl-db","user-tag":"db",'
     '"calc-sha1":{"sha1-value":"9f86d081"}}}'),
    ("dblb", "dblb-bare", '{"dblb":{"name":"dblb-bare","calc-sha1":{}}}', None, None),
    ("sip", "sip-voice", SIP_BODY.replace("TIMEOUT", "30"),
     ("templates.tf", "timeout           = 30", "timeout           = 60"), SIP_BODY.replace("TIMEOUT", "60")),
    # a zero leaves the body
    ("diameter", "dia-core", DIAMETER_BODY.replace("IDLE", '"idle-timeout":5,'),
     ("templates.tf", "idle_timeout       = 5", "idle_timeout       = 0"), DIAMETER_BODY.replace("IDLE", '"idle-timeout":0,')),
    ("diameter", "dia-bare", '{"diameter":{"name":"dia-bare","origin-host":{}}}', None, None),
    ("logging", "log-waf", LOGGING_BODY.replace("KEEP", "4"),
     ("templates.tf", "keep_start    = 4", "keep_start    = 8"), LOGGING_BODY.replace("KEEP", "8")),
    ("snmp", "snmp-poll", SNMP_BODY.replace("INTERVAL", "30").replace("PRIVKEY", "privkey-SECRET3"),
     ("templates.tf", '"privkey-SECRET3"', '"privkey-SECRET3b"'),
     SNMP_BODY.replace("INTERVAL", "30").replace("PRIVKEY", "privkey-SECRET3b")),
    # every member always goes out: a zero set later included
    ("smpp", "smpp-sms", SMPP_BODY.replace("LINK", "1"),
     ("templates.tf", "server_enquire_link     = 1", "server_enquire_link     = 0"), SMPP_BODY.replace("LINK", "0")),
    ("smpp", "smpp-bare",
     '{"smpp":{"name":"smpp-bare","server-enquire-link":0,"server-selection-per-request":0,"client-enquire-link":0,'
     '"user-tag":"","server-enquire-link-val":0,"user":"","password":"","uuid":""}}', None, None),
    # texts always go out, integers only when set
    ("mqtt", "mqtt-iot", MQTT_BODY.replace("FIRST", '"clientid-hash-first":1,'),
     ("templates.tf", "clientid_hash_first   = 1", "clientid_hash_first   = 0"),
     MQTT_BODY.replace("FIRST", '"clientid-hash-first":0,')),
    ("mqtt", "mqtt-bare", '{"mqtt":{"uuid":"","user-tag":"","name":"mqtt-bare"}}', None, None),
    ("fix", "fix-orders", FIX_BODY.replace("IP", ',"insert-client-ip":1'),
     ("templates.tf", "insert_client_ip = 1", "insert_client_ip = 0"),
     FIX_BODY.replace("IP", ',"insert-client-ip":0')),
    ("csv", "csv%20records%2Fv1", CSV_BODY.replace("NAME", "csv records/v1").replace("DELIM", ""), None, None),
]

# A new csv_name replaces the template: the old one is deleted, the new one created.
CSV_RENAME = ('"csv records/v1"', '"csv-records-v2"')
CSV_RENAMED = ("csv-records-v2", CSV_BODY.replace("NAME", "csv-records-v2").replace("DELIM", ""))

# The Read's line when the appliance answers 404 (then the identifier goes),
# and the Deleting line, per object; "+"/"directly" joins add nothing, a
# plain text-and-value join one blank.
READ_AND_DELETE_LINES = [
    ("[INFO] No data found dns-cache", "[INFO] Deleting instance (Inside resourceTemplateDNSDelete) dns-cache"),
    ("[INFO] No data found dblb-mysql", "[INFO] Deleting instance (Inside resourceTemplateDBLBDelete) dblb-mysql"),
    ("[INFO] No data found sip-voice", "[INFO] Deleting instance (Inside resourceSlbTemplateSIPDelete) sip-voice"),
    ("[INFO] No data found dia-core", "[INFO] Deleting instance (Inside resourceSlbTemplateDiameterDelete) dia-core"),
    ("[INFO] No Logging found  log-waf", "[INFO] Deleting Logging (Inside resourceLoggingDelete)  log-waf"),
    ("[INFO] No data found  snmp-poll",
     "[INFO] Deleting instance (Inside resourceSlbTemplateSNMPDelete)  snmp-poll"),
    ("[INFO] No smpp found smpp-sms", "[INFO] Deleting smpp (Inside resourceSmppDelete) smpp-sms"),
    ("[INFO] No mqtt found mqtt-iot", "[INFO] Deleting mqtt (Inside resourceMqttDelete) mqtt-iot"),
    ("[INFO] No data found  fix-orders", "[INFO] Deleting instance (Inside resourceTemplateFixDelete) fix-orders"),
    ("[INFO] No data found  csv-records-v2",
     "[INFO] Deleting instance (Inside resourceSlbTemplateCSVDelete) csv-records-v2"),
]

NAMELESS = '''
resource "qbrevand_slb_template_snmp" "nameless" {
  community = "c0mmunity-SECRET1"
}

resource "qbrevand_slb_template_csv" "nameless" {
  user_tag = "x"
}
'''

# The Delete-failure message's subject, per client family.
DELETE_FAILURES = [("resource instance", "dns-cache"), ("resource instance", "snmp-poll"),
                   ("resource instance", "csv-records-v2"), ("Logging", "log-waf"), ("smpp", "smpp-sms"),
                   ("mqtt", "mqtt-iot")]

# Update's lines per object: the Modifying line and, where there is one, the
# line after the converter.
UPDATE_LINES = [
    ["[INFO] Modifying TemplateDNS   (Inside resourceTemplateDNSUpdate) ",
     "[INFO] received formatted data from method data to TemplateDNS "],
    ["[INFO] Modifying TemplateDBLB   (Inside resourceTemplateDBLBUpdate) ",
     "[INFO] received formatted data from method data to TemplateDBLB "],
    ["[INFO] Modifying SlbTemplateSIP   (Inside resourceSlbTemplateSIPUpdate) ",
     "[INFO] received formatted data from method data to SlbTemplateSIP "],
    ["[INFO] Modifying SlbTemplateDiameter   (Inside resourceSlbTemplateDiameterUpdate) ",
     "[INFO] received formatted data from method data to SlbTemplateDiameter "],
    ["[INFO] Modifying Logging (Inside resourceLoggingUpdate    log-waf"],
    ["[INFO] Modifying SlbTemplateSNMP   (Inside resourceSlbTemplateSNMPUpdate) ",
     "[INFO] received formatted data from method data to SlbTemplateSNMP "],
    ["[INFO] Modifying smpp (Inside resourceSmppUpdate    smpp-sms"],
    ["[INFO] Modifying mqtt (Inside resourceMqttUpdate    mqtt-iot"],
    ["[INFO] Modifying TemplateFix   (Inside resourceTemplateFixUpdate) ",
     "[INFO] received formatted data from method data to TemplateFix "],
]


def after(lines, first, count):
    """The count lines from the first that equals first."""
    start = lines.index(first)
    return lines[start:start + count]


def prefixes(got, expected):
    """Lines ending in a decoded record ("... {{") are compared up to it."""
    return [g[:len(e)] if e.endswith("{{") else g for g, e in zip(got, expected)]


def run_of(lines, expected):
    """The run of lines that starts like expected[0] and agrees with expected longest."""
    def agreement(run):
        return next((k for k, (g, e) in enumerate(zip(run, expected)) if g != e), len(run))
    runs = [prefixes(lines[i:i + len(expected)], expected) for i, l in enumerate(lines) if l == expected[0]]
    return max(runs, key=agreement, default=[])


class ProtocolTemplates(unittest.TestCase):
    def setUp(self):
        self.outputs = []  # every log, stderr and stdout, for the secret check

    def run_tf(self, ws, *args, check=True):
        """One terraform run; its outputs and the log it leaves are kept for the secret check."""
        p = ws.run(*args, check=check)
        self.outputs += [("qbrevand.log", ws.log_text()), ("stderr", p.stderr), ("stdout", p.stdout)]
        return p

    def plan(self, ws):
        return self.run_tf(ws, "plan", "-detailed-exitcode", check=False).returncode

    def journal(self, ws, since):
        return ws.sim.journal()[since:]

    def item_calls(self, ws, word, key, since=0):
        path = BASE + word + "/" + key
        return [(e["method"], e["path"]) for e in self.journal(ws, since) if e["path"] == path]

    def bodies(self, ws, method, path, since=0):
        return [e["body"] for e in self.journal(ws, since) if e["method"] == method and e["path"] == path]

    def test_templates(self):
        files = {"main.tf": edit(example("slb_template_dns"), *DNS_EXAMPLE_EDITS), "templates.tf": TEMPLATES}
        with Workspace(files=files, env={"TF_LOG": "trace"}) as ws:
            # Create, one resource at a time so that each one's lines stand together.
            self.run_tf(ws, "apply", "-auto-approve", "-parallelism=1")
            for word, key, created, _, _ in CASES:
                with self.subTest("create", key=key):
                    coll = BASE + word
                    self.assertIn(created, self.bodies(ws, "POST", coll))  # exact text: members in order
                    self.assertEqual(self.item_calls(ws, word, key), [("GET", BASE + word + "/" + key)])
            for word in {c[0] for c in CASES}:
                coll = BASE + word
                self.assertCountEqual(self.bodies(ws, "POST", coll), [c[2] for c in CASES if c[0] == word])
            self.check_create_lines(ws)
            self.assertEqual(self.plan(ws), 0, "a second plan must show no changes")

            # Update, one at a time again: a PUT to each changed template's item URL; a new
            # csv_name replaces the template.
            changes = {name: [c[1:] for _, _, _, c, _ in CASES if c and c[0] == name] for name in files}
            changes["templates.tf"].append(CSV_RENAME)
            for name, text in files.items():
                ws.write(name, edit(text, *changes[name]))
            mark = ws.mark()
            self.run_tf(ws, "apply", "-auto-approve", "-parallelism=1")
            for word, key, _, change, updated in CASES:
                if change is None:
                    continue
                with self.subTest("update", key=key):
                    item = BASE + word + "/" + key
                    self.assertEqual(self.item_calls(ws, word, key, mark),
                                     [("GET", item), ("PUT", item), ("GET", item)])
                    self.assertEqual(self.bodies(ws, "PUT", item, mark), [updated])
            old_csv, new_csv = BASE + "csv/csv%20records%2Fv1", BASE + "csv/" + CSV_RENAMED[0]
            self.assertEqual(self.item_calls(ws, "csv", "csv%20records%2Fv1", mark),
                             [("GET", old_csv), ("DELETE", old_csv)])
            self.assertEqual(self.bodies(ws, "POST", BASE + "csv", mark), [CSV_RENAMED[1]])
            self.assertEqual(self.item_calls(ws, "csv", CSV_RENAMED[0], mark), [("GET", new_csv)])
            lines = ws.log_lines()
            for expected in UPDATE_LINES:
                with self.subTest("update lines", line=expected[0]):
                    self.assertEqual(after(lines, expected[0], len(expected)), expected)
            self.assertEqual(self.plan(ws), 0, "the update must settle")

            # Read against an appliance error: an error diagnostic, with the appliance's message and no secret.
            ws.sim.faults([{"method": "GET", "path_prefix": BASE + "snmp/", "status": 500,
                            "body": '{"snmp":{"priv-key":"privkey-SECRET3b"},"response":{"err":{"msg":"busy"}}}'}])
            p = self.run_tf(ws, "plan", check=False)
            self.assertEqual(p.returncode, 1)
            self.assertIn("Cannot read qbrevand_slb_template_snmp", flat(p.stderr))
            self.assertIn("GET /zelto/v3/slb/template/snmp/snmp-poll failed: status 500", flat(p.stderr))
            self.assertIn("busy", flat(p.stderr))

            # Read against 404: each template is gone, after its own line.
            ws.sim.faults([{"method": "GET", "status": 404}])
            self.assertEqual(self.plan(ws), 2, "lost templates are planned anew")
            lines = ws.log_lines()
            for missing, _ in READ_AND_DELETE_LINES:
                self.assertIn(missing, lines)
            ws.sim.clear_faults()

            # A DELETE that gets no reply: an error, the standard log names the object, the state stays.
            ws.sim.faults([{"method": "DELETE", "drop": True}])
            p = self.run_tf(ws, "destroy", "-auto-approve", check=False)
            self.assertNotEqual(p.returncode, 0)
            for subject, key in DELETE_FAILURES:
                self.assertIn(f"[ERROR] Unable to Delete {subject}  ({key}) (", p.stderr)
            self.assertEqual(len(ws.state()["resources"]), len(CASES))
            ws.sim.clear_faults()

            mark = ws.mark()
            self.run_tf(ws, "destroy", "-auto-approve")
            lines = ws.log_lines()
            for _, deleting in READ_AND_DELETE_LINES:
                self.assertIn(deleting, lines)
            keys = [(w, k) for w, k, _, _, _ in CASES if w != "csv"] + [("csv", CSV_RENAMED[0])]
            for word, key in keys:
                with self.subTest("destroy", key=key):
                    item = BASE + word + "/" + key
                    self.assertEqual(self.item_calls(ws, word, key, mark), [("GET", item), ("DELETE", item)])
            self.assertEqual(ws.state()["resources"], [])

            # A template whose key attribute is left out is refused before anything is sent.
            ws.write("main.tf", HEADER)
            ws.write("templates.tf", NAMELESS)
            mark = ws.mark()
            p = self.run_tf(ws, "apply", "-auto-approve", check=False)
            self.assertNotEqual(p.returncode, 0)
            for key in ("snmp_name", "csv_name"):
                self.assertIn(f'The attribute "{key}" names the object on the appliance and must be set.',
                              flat(p.stdout + p.stderr))
            self.assertEqual(ws.calls(mark), [])

            for name, text in self.outputs:
                for secret in SECRETS:
                    self.assertNotIn(secret, text, name)

    def check_create_lines(self, ws):
        lines = ws.log_lines()
        port = ws.sim.address
        dns = [
            "[INFO] Creating TemplateDNS (Inside resourceTemplateDNSCreate) ",
            "[INFO] received formatted data from method data to TemplateDNS --",
            "[INFO] Inside PostTemplateDNS",
            "[INFO] input payload bytes - " + DNS_BODY.replace("CACHE", "8192"),
            f"LINK = https://{port}/zelto/v3/slb/template/dns",
            "[INFO] inside do http",
            "[INFO] status -200 OK",
            "[INFO] GET REQ RES.......................... {{sg-dnssec dns-cache {[{ 0 0 0 0 0  0 0 } "
            "{dns-cache-disable 1 1 1 10 0  100 5 }] cl-clients } {0 0 20 5 rate-limit 1 u-rrl} 1 0 edge 0 1 0 512 "
            "0 sg-upstream 8192 nocache 1024 }}",
            "[INFO] Reading TemplateDNS (Inside resourceTemplateDNSRead)",
            "[INFO] Fetching service Readdns-cache",
            "[INFO] Inside GetTemplateDNS",
            "[INFO] inside do http",
            "[INFO] status -200 OK",
            "[INFO] GET REQ RES.......................... {{",
        ]
        masked_smpp = SMPP_BODY.replace("LINK", "1").replace("smpp-SECRET4", "********")
        smpp = [
            "[INFO] Creating smpp (Inside resourceSmppCreate    smpp-sms",
            "[INFO] input payload bytes - " + masked_smpp,
            "[INFO] inside do http",
            "[INFO] status -200 OK",
            "response Body: " + masked_smpp,
            "[INFO] Reading smpp (Inside resourceSmppRead)",
            "[INFO] Fetching smppp Readsmpp-sms",
            "[INFO] inside do http",
            "[INFO] status -200 OK",
            "[INFO] GET REQ RES.......................... {{smpp-sms 1 0 1  30 esme ******** u-smpp}}",
        ]
        logging = [
            "[INFO] Creating Logging (Inside resourceLoggingCreate    log-waf",
            "[INFO] input payload bytes - " + LOGGING_BODY.replace("KEEP", "4"),
            "[INFO] inside do http",
            "[INFO] status -200 OK",
            "response Body: " + LOGGING_BODY.replace("KEEP", "4"),
            "[INFO] Reading Logging (Inside resourcLoggingRead)",
            "[INFO] Fetching Logging Readlog-waf",
            "[INFO] inside do http",
            "[INFO] status -200 OK",
            "[INFO] GET REQ RES.......................... {{",
        ]
        masked_snmp = (SNMP_BODY.replace("INTERVAL", "30").replace("PRIVKEY", "********")
                       .replace("authkey-SECRET2", "********").replace("c0mmunity-SECRET1", "********"))
        snmp = [
            "[INFO] Creating SlbTemplateSNMP (Inside resourceSlbTemplateSNMPCreate) ",
            "[INFO] received formatted data from method data to SlbTemplateSNMP --",
            "[INFO] Inside PostSlbTemplateSNMP",
            "[INFO] input payload bytes - " + masked_snmp,
            "[INFO] inside do http",
            "[INFO] status -200 OK",
            "[INFO] GET REQ RES.......................... {{monitor 1.3.6.1.2.1.1 aes   ******** 30  auth-priv "
            "******** sha 192.0.2.50 v3  2 ********  161 snmp-poll}}",
        ]
        csv = [
            "[INFO] Reading SlbTemplateCSV (Inside resourceSlbTemplateCSVRead)",
            "[INFO] Fetching service Readcsv records/v1",
            "[INFO] Inside GetSlbTemplateCSV",
        ]
        for family in (dns, smpp, logging, snmp, csv):
            with self.subTest("create lines", first=family[0]):
                self.assertEqual(run_of(lines, family), family)


if __name__ == "__main__":
    main()
