"""The firewall's thirty-five types through the real host, in one workspace:
the body each sends on create (compared as text, so member order counts),
what a change sends (PUT for keyed objects, the POST again for settings and
the logging template, nothing for status objects and actions), what a key
change and a destroy send; then the log lines of one keyed and one settings
object, RADIUS secrets kept out of every log and output, and a refused
action that leaves no resource behind."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import HEADER, Workspace, example, flat, main  # noqa: E402

API = "/zelto/v3/"

# Kinds: K keyed (PUT, DELETE), C create-only (POST again, no DELETE), S
# settings (POST again), O acts once (status objects and actions: only reads).
# type, kind, object path, key, configuration, body of the create, edits of
# the update, body of the update (None: nothing is sent).
CASES = [
    ("fw_global", "S", "fw/global", None, """
  alg_processing         = "enable"
  disable_ip_fw_sessions = 1
  extended_matching      = "disable"
  listen_on_port_timeout = 30
  natip_ddos_protection  = "enable"
  permit_default_action  = "next-service-mode"
  respond_to_user_mac    = 1
  uuid                   = "u-global"
  disable_app_list {
    disable_application_protocol = "bittorrent"
    disable_application_category = "p2p"
  }
  disable_app_list {}
  sampling_enable {
    counters1 = "all"
  }""",
     '{"global-instance":{"alg-processing":"enable","disable-app-list":[{"disable-application-category":"p2p",'
     '"disable-application-protocol":"bittorrent"},{}],"disable-ip-fw-sessions":1,"extended-matching":"disable",'
     'LISTEN"natip-ddos-protection":"enable","permit-default-action":"next-service-mode",'
     '"respond-to-user-mac":1,"sampling-enable":[{"counters1":"all"}]}}',
     [("listen_on_port_timeout = 30", "listen_on_port_timeout = 0")], None),
    ("fw_server", "K", "fw/server", "fw-s1", """
  name                 = "fw-s1"
  host                 = "10.1.1.1"
  server_ipv6_addr     = "2001:db8::1"
  fqdn_name            = "s1.example.com"
  resolve_as           = "resolve-to-ipv4"
  action               = "enable"
  health_check         = "hc1"
  health_check_disable = 1
  user_tag             = "t-s1"
  uuid                 = "u-s1"
  sampling_enable {
    counters1 = "curr-conn"
  }
  port_list {
    port_number          = 80
    protocol             = "tcp"
    action               = "enable"
    health_check         = "hc-p"
    health_check_disable = 1
    user_tag             = "t-p"
    uuid                 = "u-p"
    sampling_enable {
      counters1 = "a"
    }
    sampling_enable {
      counters1 = "b"
    }
  }""",
     '{"server-instance":{"action":"enable","fqdn-name":"s1.example.com","health-check":"hc1",'
     '"health-check-disable":1,"host":"HOST","name":"fw-s1","port-list":[{"action":"enable","health-check":"hc-p",'
     '"health-check-disable":1,"port-number":80,"protocol":"tcp","sampling-enable":[{"counters1":"a"},'
     '{"counters1":"b"}],"user-tag":"t-p"}],"resolve-as":"resolve-to-ipv4","sampling-enable":[{"counters1":'
     '"curr-conn"}],"server-ipv6-addr":"2001:db8::1","user-tag":"t-s1"}}',
     [('"10.1.1.1"', '"10.1.1.2"')], None),
    ("fw_service_group", "K", "fw/service-group", "fw-sg1", """
  name         = "fw-sg1"
  protocol     = "tcp"
  health_check = "hc-sg"
  user_tag     = "t-sg"
  uuid         = "u-sg"
  sampling_enable {
    counters1 = "server_selection_fail_drop"
  }
  member_list {
    name     = "fw-m1"
    port     = 80
    user_tag = "t-m"
    uuid     = "u-m"
    sampling_enable {
      counters1 = "curr_conn"
    }
    sampling_enable {
      counters1 = "total_fwd_bytes"
    }
  }
  member_list {
    name = "fw-m2"
    port = 8080
  }""",
     '{"service-group-instance":{"health-check":"hc-sg","member-list":[{"name":"fw-m1","port":80,'
     '"sampling-enable":[{"counters1":"curr_conn"},{"counters1":"total_fwd_bytes"}],"user-tag":"t-m"},'
     '{"name":"fw-m2","port":8080}],"name":"fw-sg1","protocol":"PROTO","sampling-enable":[{"counters1":'
     '"server_selection_fail_drop"}],"user-tag":"t-sg"}}',
     [('"tcp"', '"udp"')], None),
    ("fw_radius_server", "S", "fw/radius/server", None, """
  accounting_interim_update = "ignore"
  accounting_on             = "append-entry"
  accounting_start          = "replace-entry"
  accounting_stop           = "delete-entry"
  attribute_name            = "msisdn"
  custom_attribute_name     = "cattr"
  encrypted                 = "ENC-TOP-7f3a"
  listen_port               = 1813
  secret                    = 1
  secret_string             = "SECRET-TOP-91c2"
  vrid                      = 3
  uuid                      = "u-r"
  remote {
    ip_list {
      ip_list_name          = "senders-a"
      ip_list_encrypted     = "ENC-LIST-a1"
      ip_list_secret        = 1
      ip_list_secret_string = "SECRET-LIST-a2"
    }
    ip_list {}
  }
  attribute {
    attribute_value = "imsi"
    custom_number   = 2
    custom_vendor   = 3
    name            = "a1"
    number          = 4
    prefix_length   = "32"
    prefix_number   = 5
    prefix_vendor   = 6
    value           = "hex"
    vendor          = 7
  }
  sampling_enable {
    counters1 = "msisdn-received"
  }""",
     '{"server-instance":{"accounting-interim-update":"ignore","accounting-on":"append-entry",'
     '"accounting-start":"replace-entry","accounting-stop":"delete-entry","attribute":[{"attribute-value":"imsi",'
     '"custom-number":2,"custom-vendor":3,"name":"a1","number":4,"prefix-length":"32","prefix-number":5,'
     '"prefix-vendor":6,"value":"hex","vendor":7}],"attribute-name":"msisdn","custom-attribute-name":"cattr",'
     '"encrypted":"ENC-TOP-7f3a","listen-port":PORT,"remote":{"ip-list":[{"ip-list-encrypted":"ENC-LIST-a1",'
     '"ip-list-name":"senders-a","ip-list-secret":1,"ip-list-secret-string":"SECRET-LIST-a2"},{}]},'
     '"sampling-enable":[{"counters1":"msisdn-received"}],"secret":1,"secret-string":"SECRET-TOP-91c2","vrid":3}}',
     [("1813", "1812")], None),
    ("fw_template_logging", "C", "fw/template/logging", "fw-log-t1", """
  name              = "fw-log-t1"
  facility          = "local0"
  format            = "cef"
  include_dest_fqdn = 1
  merged_style      = 1
  resolution        = "seconds"
  service_group     = "fw-sg1"
  severity          = "warning"
  user_tag          = "t-l"
  uuid              = "u-l"
  include_http {
    file_extension  = 1
    l4_session_info = 1
    method          = 1
    request_number  = 1
    header_cfg {
      custom_header_name = "X-A"
      custom_max_length  = 10
      http_header        = "host"
      max_length         = 20
    }
  }
  include_radius_attribute {
    framed_ipv6_prefix     = 1
    insert_if_not_existing = 1
    no_quote               = 1
    prefix_length          = "64"
    zero_in_custom_attr    = 1
    attr_cfg {
      attr       = "imei"
      attr_event = "http-requests"
    }
  }
  log {
    http_requests = "host"
  }
  rule {
    rule_http_requests {
      disable_sequence_check = 1
      include_all_headers    = 1
      log_every_http_request = 1
      max_url_len            = 100
      dest_port {
        dest_port_number   = 80
        include_byte_count = 1
      }
    }
  }
  source_address {
    ip   = "10.9.9.9"
    ipv6 = "2001:db8::9"
    uuid = "u-sa"
  }""",
     '{"logging-instance":{"facility":"local0","format":"cef","include-dest-fqdn":1,"include-http":{'
     '"file-extension":1,"header-cfg":[{"custom-header-name":"X-A","custom-max-length":10,"http-header":"host",'
     '"max-length":20}],"l4-session-info":1,"method":1,"request-number":1},"include-radius-attribute":{'
     '"attr-cfg":[{"attr":"imei","attr-event":"http-requests"}],"framed-ipv6-prefix":1,"insert-if-not-existing":1,'
     '"no-quote":1,"prefix-length":"64","zero-in-custom-attr":1},"log":{"http-requests":"host"},"merged-style":1,'
     '"name":"fw-log-t1","resolution":"seconds","rule":{"rule-http-requests":{"dest-port":[{"dest-port-number":80,'
     '"include-byte-count":1}],"disable-sequence-check":1,"include-all-headers":1,"log-every-http-request":1,'
     '"max-url-len":100}},"service-group":"fw-sg1","severity":"SEVERITY","source-address":{"ip":"10.9.9.9",'
     '"ipv6":"2001:db8::9"},"user-tag":"t-l"}}',
     [('"warning"', '"critical"')], None),
    # with only its name, every single block still goes out, "rule" holding its own
    ("fw_template_logging", "C", "fw/template/logging", "fw-log-t2", """
  name = "fw-log-t2"
""",
     '{"logging-instance":{"include-http":{},"include-radius-attribute":{},"log":{},"name":"fw-log-t2",'
     '"rule":{"rule-http-requests":{}},"source-address":{}}}',
     [('name = "fw-log-t2"', 'name     = "fw-log-t2"\n  user_tag = "t2"')],
     '{"logging-instance":{"include-http":{},"include-radius-attribute":{},"log":{},"name":"fw-log-t2",'
     '"rule":{"rule-http-requests":{}},"source-address":{},"user-tag":"t2"}}'),
    ("fw_alg_dns", "S", "fw/alg/dns", None, """
  default_port_disable = "default-port-disable"
  uuid                 = "u-dns"
""", '{"dns-instance":{"default-port-disable":"default-port-disable"}}',
     [('"default-port-disable"', '""')], '{"dns-instance":{"default-port-disable":""}}'),
    ("fw_alg_ftp", "S", "fw/alg/ftp", None, """
  default_port_disable = "default-port-disable"
  sampling_enable {
    counters1 = "client-port-request"
  }
  sampling_enable {}
  sampling_enable {
    counters1 = "all"
  }""",
     '{"ftp-instance":{"default-port-disable":"default-port-disable","sampling-enable":[{"counters1":'
     '"client-port-request"},{},{"counters1":"all"}]}}',
     [('"all"', '"server-port-request"')],
     '{"ftp-instance":{"default-port-disable":"default-port-disable","sampling-enable":[{"counters1":'
     '"client-port-request"},{},{"counters1":"server-port-request"}]}}'),
    ("fw_alg_icmp", "S", "fw/alg/icmp", None, """
  disable = "disable"
  uuid    = "u-icmp"
""", '{"icmp-instance":{"disable":"disable"}}', [('"disable"', '"enable"')], '{"icmp-instance":{"disable":"enable"}}'),
]

# The gateways that carry a sampling list, and the smaller settings objects:
# type, path, configuration, body, (old, new), body after the edit.
SMALL = [
    ("fw_alg_pptp", "fw/alg/pptp", 'default_port_disable = "default-port-disable"\n  sampling_enable {\n    '
     'counters1 = "calls-established"\n  }', '{"pptp-instance":{"default-port-disable":"default-port-disable",'
     '"sampling-enable":[{"counters1":"calls-established"}]}}', ('"calls-established"', '"all"'),
     '{"pptp-instance":{"default-port-disable":"default-port-disable","sampling-enable":[{"counters1":"all"}]}}'),
    ("fw_alg_rtsp", "fw/alg/rtsp", 'default_port_disable = "default-port-disable"\n  sampling_enable {\n    '
     'counters1 = "transport-inserted"\n  }', '{"rtsp-instance":{"default-port-disable":"default-port-disable",'
     '"sampling-enable":[{"counters1":"transport-inserted"}]}}', ('"transport-inserted"', '"all"'),
     '{"rtsp-instance":{"default-port-disable":"default-port-disable","sampling-enable":[{"counters1":"all"}]}}'),
    ("fw_alg_sip", "fw/alg/sip", 'default_port_disable = "default-port-disable"\n  sampling_enable {\n    '
     'counters1 = "stat-request"\n  }', '{"sip-instance":{"default-port-disable":"default-port-disable",'
     '"sampling-enable":[{"counters1":"stat-request"}]}}', ('"default-port-disable"', '"enable"'),
     '{"sip-instance":{"default-port-disable":"enable","sampling-enable":[{"counters1":"stat-request"}]}}'),
    ("fw_alg_tftp", "fw/alg/tftp", 'default_port_disable = "default-port-disable"\n  uuid = "u-tftp"\n  '
     'sampling_enable {\n    counters1 = "session-created"\n  }',
     '{"tftp-instance":{"default-port-disable":"default-port-disable","sampling-enable":[{"counters1":'
     '"session-created"}]}}', ('"session-created"', '"all"'),
     '{"tftp-instance":{"default-port-disable":"default-port-disable","sampling-enable":[{"counters1":"all"}]}}'),
    ("fw_gtp", "fw/gtp", 'gtp_value = "enable"\n  uuid = "u-gtp"\n  sampling_enable {\n    counters1 = "all"\n  }',
     '{"gtp-instance":{"gtp-value":"enable","sampling-enable":[{"counters1":"all"}]}}', ('"enable"', '"disable"'),
     '{"gtp-instance":{"gtp-value":"disable","sampling-enable":[{"counters1":"all"}]}}'),
    ("fw_gtp_in_gtp_filtering", "fw/gtp-in-gtp-filtering", 'gtp_in_gtp_value = "enable"',
     '{"gtp-in-gtp-filtering-instance":{"gtp-in-gtp-value":"enable"}}', ('"enable"', '"disable"'),
     '{"gtp-in-gtp-filtering-instance":{"gtp-in-gtp-value":"disable"}}'),
    ("fw_gtp_v0", "fw/gtp-v0", 'gtpv0_value = "enable"\n  uuid = "u-v0"', '{"gtp-v0-instance":{"gtpv0-value":"enable"}}',
     ('"enable"', '"disable"'), '{"gtp-v0-instance":{"gtpv0-value":"disable"}}'),
    # with the type set and every number 0, the record holds the type alone
    ("fw_tcp_mss_clamp", "fw/tcp/mss-clamp", 'min = 64\n  mss_clamp_type = "subtract"\n  mss_subtract = 40\n  '
     'mss_value = 1460', '{"mss-clamp-instance":{"min":64,"mss-clamp-type":"subtract","mss-subtract":40,'
     '"mss-value":1460}}', ('min = 64\n  mss_clamp_type = "subtract"\n  mss_subtract = 40\n  mss_value = 1460',
                            'mss_clamp_type = "fixed"'), '{"mss-clamp-instance":{"mss-clamp-type":"fixed"}}'),
    # a flag turned off is sent as 0
    ("fw_tcp_reset_on_error", "fw/tcp/reset-on-error", "enable = 1", '{"reset-on-error-instance":{"enable":1}}',
     ("enable = 1", "enable = 0"), '{"reset-on-error-instance":{"enable":0}}'),
    ("fw_tcp_rst_close_immediate", "fw/tcp-rst-close-immediate", 'status = "enable"',
     '{"tcp-rst-close-immediate-instance":{"status":"enable"}}', ('"enable"', '"disable"'),
     '{"tcp-rst-close-immediate-instance":{"status":"disable"}}'),
    ("fw_tcp_window_check", "fw/tcp-window-check", 'status = "enable"\n  sampling_enable {\n    counters1 = "all"\n  }',
     '{"tcp-window-check-instance":{"sampling-enable":[{"counters1":"all"}],"status":"enable"}}',
     ('"enable"', '"disable"'), '{"tcp-window-check-instance":{"sampling-enable":[{"counters1":"all"}],'
                                '"status":"disable"}}'),
    # a name that names no object: a new one is sent to the same settings
    ("fw_logging", "fw/logging", 'name = "fw-logging-1"\n  sampling_enable {\n    counters1 = "log_message_sent"\n  }',
     '{"logging-instance":{"name":"fw-logging-1","sampling-enable":[{"counters1":"log_message_sent"}]}}',
     ('"fw-logging-1"', '"fw-logging-2"'),
     '{"logging-instance":{"name":"fw-logging-2","sampling-enable":[{"counters1":"log_message_sent"}]}}'),
    ("fw_local_log", "fw/local-log", "local_logging = 1\n  uuid = \"u-ll\"", '{"local-log-instance":{"local-logging":1}}',
     ("local_logging = 1", "local_logging = 2"), '{"local-log-instance":{"local-logging":2}}'),
    ("fw_tap_monitor", "fw/tap-monitor", 'status = "enable"\n  tap_port_cfg {\n    tap_eth  = 1\n    tap_vlan = 10\n  }'
     '\n  tap_port_cfg {}', '{"tap-monitor-instance":{"status":"enable","tap-port-cfg":[{"tap-eth":1,"tap-vlan":10},'
     '{}]}}', ("tap_vlan = 10", "tap_vlan = 20"),
     '{"tap-monitor-instance":{"status":"enable","tap-port-cfg":[{"tap-eth":1,"tap-vlan":20},{}]}}'),
    ("fw_active_rule_set", "fw/active-rule-set", 'name = "rs1"\n  override_nat_aging = 1\n  session_aging = "sa"\n  '
     'uuid = "u-rs"', '{"active-rule-set-instance":{"name":"rs1","override-nat-aging":1,"session-aging":"sa"}}',
     ('"rs1"', '"rs2"'), '{"active-rule-set-instance":{"name":"rs2","override-nat-aging":1,"session-aging":"sa"}}'),
    ("fw_app", "fw/app", 'sampling_enable {\n    counters1 = "all"\n  }',
     '{"app-instance":{"sampling-enable":[{"counters1":"all"}]}}', ('"all"', '"dummy"'),
     '{"app-instance":{"sampling-enable":[{"counters1":"dummy"}]}}'),
    ("fw_helper_sessions", "fw/helper-sessions", 'idle_timeout = 60\n  limit = 1000\n  mode = "enable"',
     '{"helper-sessions-instance":{"idle-timeout":60,"limit":1000,"mode":"enable"}}', ("limit = 1000", "limit = 0"),
     '{"helper-sessions-instance":{"idle-timeout":60,"limit":0,"mode":"enable"}}'),
    ("fw_urpf", "fw/urpf", 'status = "loose"', '{"urpf-instance":{"status":"loose"}}', ('"loose"', '"strict"'),
     '{"urpf-instance":{"status":"strict"}}'),
    ("fw_vrid", "fw/vrid", 'vrid = 2\n  uuid = "u-vrid"', '{"vrid-instance":{"vrid":2}}', ("vrid = 2", "vrid = 3"),
     '{"vrid-instance":{"vrid":3}}'),
]

# Objects that post once, on create: type, path, configuration, body, (old, new).
ONCE = [(t, "fw/" + w, f'uuid = "u-{w}"', '{"%s-instance":{}}' % w, (f'"u-{w}"', f'"u-{w}-2"')) for t, w in [
    ("fw_full_cone_session", "full-cone-session"), ("fw_limit_entry", "limit-entry"),
    ("fw_resource_usage", "resource-usage"), ("fw_status", "status"), ("fw_system_status", "system-status"),
    ("fw_top_k_rules", "top-k-rules")]] + [
    ("fw_apply_changes", "fw/apply-changes", "forced = 1", '{"apply-changes-instance":{"forced":1}}',
     ("forced = 1", "forced = 2")),
    ("fw_clear_session_filter", "fw/clear-session-filter", 'status = "enable"\n  uuid = "u-csf"',
     '{"clear-session-filter-instance":{"status":"enable"}}', ('"enable"', '"disable"')),
]


def fill(body, **values):
    for k, v in values.items():
        body = body.replace(k, v)
    return body


# Each case made whole: type, kind, path, key, configuration, create body,
# edits, update body (None when nothing is sent).
ALL = [c[:7] + (c[7] or fill(c[5], LISTEN='"listen-on-port-timeout":0,', HOST="10.1.1.2", PROTO="udp", PORT="1812",
                             SEVERITY="critical"),)
       for c in CASES]
ALL = [(t, k, p, key, cfg, fill(b, LISTEN='"listen-on-port-timeout":30,', HOST="10.1.1.1", PROTO="tcp", PORT="1813",
                                SEVERITY="warning"), e, u) for t, k, p, key, cfg, b, e, u in ALL]
ALL += [(t, "S", p, None, "\n  " + cfg + "\n", b, [edit], u) for t, p, cfg, b, edit, u in SMALL]
ALL += [(t, "O", p, None, "\n  " + cfg + "\n", b, [edit], None) for t, p, cfg, b, edit in ONCE]


def label(case):
    return case[3] or "this"


def block(case, edited=False):
    t, _, _, _, cfg, _, edits, _ = case
    if edited:
        for old, new in edits:
            assert old in cfg, (t, old)
            cfg = cfg.replace(old, new, 1)
    return f'resource "qbrevand_{t}" "{label(case).replace("-", "_")}" {{{cfg}\n}}\n'


def config(edited=False, rename=None):
    text = HEADER + "".join(block(c, edited) for c in ALL)
    for old, new in rename or []:
        text = text.replace(old, new)
    return text


def urls(case, key=None):
    _, kind, path, k, *_ = case
    coll = API + path
    read = coll + "/" + (key or k) if kind in "KC" else coll + "/"
    return coll, read


def calls_of(ws, case, since, key=None):
    """The requests that concern one case: its reads, and its POSTs by name."""
    coll, read = urls(case, key)
    out = []
    for method, path, body in ws.calls(since):
        if path == read or (path == coll and (case[1] not in "KC" or f'"{key or case[3]}"' in json.dumps(body))):
            out.append((method, path))
    return out


def bodies(ws, method, path, since, name=None):
    return [e["body"] for e in ws.sim.journal()[since:]
            if e["method"] == method and e["path"] == path and (name is None or f'"{name}"' in e["body"])]


class Lifecycle(unittest.TestCase):
    def test_every_type_created_changed_renamed_destroyed(self):
        self.assertEqual(len({c[0] for c in ALL}), 35)
        with Workspace(files={"main.tf": config()}) as ws:
            ws.apply()
            for case in ALL:
                t, kind, path, key, _, created, _, _ = case
                coll, read = urls(case)
                with self.subTest(t, step="create", key=key):
                    self.assertEqual(calls_of(ws, case, 0), [("POST", coll), ("GET", read)])
                    self.assertEqual(bodies(ws, "POST", coll, 0, key), [created])
            ids = {(r["type"], i["attributes"]["id"]) for r in ws.state()["resources"] for i in r["instances"]}
            self.assertEqual(ids, {("qbrevand_" + c[0], c[3] or "49") for c in ALL})
            self.assertFalse(ws.plan(), "a second plan must show no changes")

            ws.write("main.tf", config(edited=True))
            mark = ws.mark()
            out = ws.apply().stdout
            self.assertIn("0 added", out)  # a settings object's name is no key: changed in place
            for case in ALL:
                t, kind, path, key, _, _, _, updated = case
                coll, read = urls(case)
                expect = {"K": [("GET", read), ("PUT", read), ("GET", read)],
                          "C": [("GET", read), ("POST", coll), ("GET", read)],
                          "S": [("GET", read), ("POST", coll), ("GET", read)],
                          "O": [("GET", read), ("GET", read)]}[kind]
                with self.subTest(t, step="update", key=key):
                    self.assertEqual(calls_of(ws, case, mark), expect)
                    if kind != "O":
                        self.assertEqual(bodies(ws, "PUT" if kind == "K" else "POST", read if kind == "K" else coll,
                                                mark, key), [updated])
            self.assertFalse(ws.plan(), "the update must settle")

            # a new name replaces a keyed object and the logging template; only the server is deleted
            renames = [('"fw-s1"', '"fw-s1b"'), ('"fw-log-t1"', '"fw-log-t1b"')]
            ws.write("main.tf", config(edited=True, rename=renames))
            mark = ws.mark()
            out = ws.apply().stdout
            self.assertIn("2 added, 0 changed, 2 destroyed", out)
            server = next(c for c in ALL if c[3] == "fw-s1")
            template = next(c for c in ALL if c[3] == "fw-log-t1")
            old_s, new_s = urls(server)[1], urls(server, "fw-s1b")[1]
            old_t, new_t = urls(template)[1], urls(template, "fw-log-t1b")[1]
            self.assertEqual(calls_of(ws, server, mark) + calls_of(ws, server, mark, "fw-s1b"),
                             [("GET", old_s), ("DELETE", old_s), ("POST", API + "fw/server"), ("GET", new_s)])
            self.assertEqual(calls_of(ws, template, mark) + calls_of(ws, template, mark, "fw-log-t1b"),
                             [("GET", old_t), ("GET", old_t), ("POST", API + "fw/template/logging"), ("GET", new_t)])
            others = [(m, p) for m, p, _ in ws.calls(mark) if m != "GET" and p not in (
                API + "fw/server", API + "fw/template/logging", old_s)]
            self.assertEqual(others, [])

            mark = ws.mark()
            ws.destroy()
            for case in ALL:
                t, kind, path, key, *_ = case
                key = {"fw-s1": "fw-s1b", "fw-log-t1": "fw-log-t1b"}.get(key, key)
                coll, read = urls(case, key)
                expect = [("GET", read), ("DELETE", read)] if kind == "K" else [("GET", read), ("GET", read)]
                with self.subTest(t, step="destroy", key=key):
                    self.assertEqual(calls_of(ws, case, mark, key), expect)
            self.assertEqual(ws.state()["resources"], [])


SERVER_BODY = ('{"server-instance":{"action":"enable","host":"10.0.20.11","name":"fw-web-1","port-list":[{'
               '"health-check":"hc-http","port-number":80,"protocol":"tcp"}],"user-tag":"web"}}')
GLOBAL_BODY = ('{"global-instance":{"alg-processing":"honor-rule-set","disable-app-list":[{'
               '"disable-application-category":"games"}],"listen-on-port-timeout":60,'
               '"permit-default-action":"forward","sampling-enable":[{"counters1":"all"}]}}')


def create_lines(stem, payload, body, read_id):
    return [
        f"[INFO] Creating {stem} (Inside resource{stem}Create) ",
        f"[INFO] received formatted data from method data to {stem} --",
        f"[INFO] Inside Post{stem}",
        payload + body,
        "[INFO] inside do http",
        "[INFO] status -200 OK",
        "[INFO] GET REQ RES.......................... {{",  # the decoded reply follows
        f"[INFO] Reading {stem} (Inside resource{stem}Read)",
        "[INFO] Fetching service Read" + read_id,
        f"[INFO] Inside Get{stem}",
        "[INFO] inside do http",
        "[INFO] status -200 OK",
        "[INFO] GET REQ RES.......................... {{",
    ]


def run_of(lines, expected):
    start = lines.index(expected[0])
    got = lines[start:start + len(expected)]
    # lines that end in a decoded record are compared up to it
    return [g[:len(e)] if e.endswith("{{") else g for g, e in zip(got, expected)]


class Lines(unittest.TestCase):
    def test_keyed_and_settings_lines_in_order(self):
        with Workspace(files={"main.tf": example("firewall")}) as ws:
            ws.apply("-parallelism=1")
            lines = ws.log_lines()
            for stem, payload, body, read_id in [
                    ("FwServer", "[INFO] input payload bytes - ", SERVER_BODY, "fw-web-1"),
                    ("FwGlobal", "[INFO] input payload bytes 0 - ", GLOBAL_BODY, "49")]:
                with self.subTest(stem):
                    expected = create_lines(stem, payload, body, read_id)
                    self.assertEqual(run_of(lines, expected), expected)
            self.assertIn("[INFO] GET REQ RES.......................... {{honor-rule-set [{games }] 0  60  forward 0 "
                          "[{all}] }}", lines)

            # a change re-sends the settings with the client's and Read's lines only
            ws.write("main.tf", example("firewall").replace('"forward"', '"reset"'))
            ws.apply("-parallelism=1")
            lines = ws.log_lines()
            body = GLOBAL_BODY.replace('"forward"', '"reset"')
            expected = create_lines("FwGlobal", "[INFO] input payload bytes 0 - ", body, "49")[2:]
            self.assertEqual(run_of(lines, expected), expected)
            self.assertFalse([x for x in lines if x.startswith(("[INFO] Modifying", "[INFO] received formatted"))])

            # nothing there: the line, with the identifier joined directly
            ws.sim.faults([{"method": "GET", "path_prefix": API + "fw/global", "status": 404}])
            self.assertTrue(ws.plan(), "settings the appliance lost are planned again")
            self.assertIn("[INFO] No data found 49", ws.log_lines())

            # a refused delete is written to the shared log, not to the host's log
            ws.sim.faults([{"method": "DELETE", "path_prefix": API + "fw/server", "status": 500, "times": 1}])
            p = ws.destroy(check=False)
            self.assertNotEqual(p.returncode, 0)
            lines = ws.log_lines()
            self.assertIn("[INFO] Deleting instance (Inside resourceFwServerDelete) fw-web-1", lines)
            failure = [x for x in lines if x.startswith("[ERROR] Unable to Delete resource instance  (fw-web-1) (")]
            self.assertEqual(len(failure), 1, lines)
            self.assertNotIn("Unable to Delete", p.stderr)
            self.assertIn("DELETE /zelto/v3/fw/server/fw-web-1", flat(p.stderr))
            self.assertIn("qbrevand_fw_server", flat(p.stderr))
            ws.destroy()
            self.assertEqual(ws.state()["resources"], [])


RADIUS = """
resource "qbrevand_fw_radius_server" "r" {
  secret_string = "SECRET-TOP-91c2"
  encrypted     = "ENC-TOP-7f3a"
  listen_port   = LISTEN
  remote {
    ip_list {
      ip_list_name          = "senders-a"
      ip_list_secret_string = "SECRET-LIST-a2"
      ip_list_encrypted     = "ENC-LIST-a1"
    }
    ip_list {
      ip_list_secret_string = "SECRET-LIST-b2"
    }
  }
}

resource "qbrevand_fw_apply_changes" "now" {
  forced = 1
}
"""
SECRETS = ["SECRET-TOP-91c2", "ENC-TOP-7f3a", "SECRET-LIST-a2", "ENC-LIST-a1", "SECRET-LIST-b2"]
NEW_SECRET = "SECRET-TOP-new-5d1e"
MASKED = ('{"server-instance":{"encrypted":"********","listen-port":1813,"remote":{"ip-list":[{'
          '"ip-list-encrypted":"********","ip-list-name":"senders-a","ip-list-secret-string":"********"},{'
          '"ip-list-secret-string":"********"}]},"secret-string":"********"}}')


class Failures(unittest.TestCase):
    def test_secrets_masked_and_a_refused_action_leaves_nothing(self):
        # the appliance refuses both posts, echoing the secrets in its reply
        refusal = json.dumps({"server-instance": {"secret-string": SECRETS[0], "encrypted": SECRETS[1]},
                              "response": {"status": "fail", "err": {"msg": "rejected"}}})
        with Workspace(files={"main.tf": HEADER + RADIUS.replace("LISTEN", "1813")},
                       env={"TF_LOG": "trace"}) as ws:
            ws.sim.faults([{"method": "POST", "path_prefix": API + "fw/radius/server", "status": 400, "body": refusal,
                            "times": 1},
                           {"method": "POST", "path_prefix": API + "fw/apply-changes", "status": 400, "times": 1}])
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            err = flat(p.stderr)
            self.assertIn("Cannot create qbrevand_fw_apply_changes", err)
            self.assertIn("POST /zelto/v3/fw/apply-changes failed: status 400", err)
            self.assertIn("Cannot create qbrevand_fw_radius_server", err)
            self.assertIn("rejected", err)
            lines = ws.log_lines()
            self.assertIn("[INFO] input payload bytes - " + MASKED, lines)
            outputs = [p.stdout, p.stderr, ws.log_text()]
            # the refused action is not in state; the refused settings are, to be replaced
            state = {r["type"]: r["instances"][0] for r in ws.state()["resources"]}
            self.assertNotIn("qbrevand_fw_apply_changes", state)
            self.assertEqual(state["qbrevand_fw_radius_server"].get("status"), "tainted")

            mark = ws.mark()
            p = ws.apply()
            outputs += [p.stdout, p.stderr, ws.log_text()]
            posts = [path for m, path, _ in ws.calls(mark) if m == "POST"]
            self.assertEqual(sorted(posts), [API + "fw/apply-changes", API + "fw/radius/server"])

            ws.write("main.tf", HEADER + RADIUS.replace("LISTEN", "1812").replace(SECRETS[0], NEW_SECRET))
            p = ws.run("plan")
            self.assertIn("(sensitive value)", p.stdout)
            outputs += [p.stdout, p.stderr, ws.log_text()]
            for text in outputs:
                for secret in SECRETS + [NEW_SECRET]:
                    self.assertNotIn(secret, text)
            # the appliance did receive them
            sent = "".join(bodies(ws, "POST", API + "fw/radius/server", 0))
            self.assertTrue(all(s in sent for s in SECRETS))


KEYS = """
resource "qbrevand_fw_server" "unnamed" {
  host = "10.0.0.1"
}

resource "qbrevand_fw_template_logging" "empty" {
  name = ""
}

resource "qbrevand_fw_server" "slash" {
  name = "web/1"
}
"""


class Keys(unittest.TestCase):
    def test_missing_keys_refused_and_keys_escaped(self):
        with Workspace(files={"main.tf": HEADER + KEYS}) as ws:
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            err = flat(p.stderr)
            self.assertIn("Missing key of qbrevand_fw_server", err)
            self.assertIn("Missing key of qbrevand_fw_template_logging", err)
            self.assertEqual(ws.calls(), [])  # refused by the plan: nothing sent, not even the good one
            self.assertIsNone(ws.state())

            ws.write("main.tf", HEADER + KEYS[KEYS.index('resource "qbrevand_fw_server" "slash"'):])
            ws.apply()
            item = API + "fw/server/web%2F1"
            self.assertEqual([(m, path) for m, path, _ in ws.calls()], [("POST", API + "fw/server"), ("GET", item)])
            self.assertEqual([r["type"] for r in ws.state()["resources"]], ["qbrevand_fw_server"])

            ws.write("main.tf", HEADER)  # the one server in state goes, under its escaped name
            mark = ws.mark()
            ws.apply()
            self.assertEqual([(m, path) for m, path, _ in ws.calls(mark)], [("GET", item), ("DELETE", item)])


if __name__ == "__main__":
    main()
