"""The global load-balancing settings and statistics objects through the real
host, all in one workspace: the body each one sends on create, the URL it
reads, what a changed configuration sends, what Read does when the appliance
has nothing (per the object's own rule) or fails, the lines the families log,
and a destroy that deletes nothing but the one keyed object."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import Workspace, example, flat, main  # noqa: E402

API = "/zelto/v3/"
ONE_AT_A_TIME = "-parallelism=1"  # each resource's lines stand together in the log

# Echoing statistics objects: type suffix, envelope key, trace word; the path
# is "slb/" and the suffix with "-" for "_".
ECHOING = [
    ("dovex", "dovex", "dovex"),
    ("connection_reuse", "connection-reuse", "connection-reuse"),
    ("crl_srcip", "crl-srcip", "crl-srcip"),
    ("dns", "dns", "dns"),
    ("dns_cache", "dns-cache", "DNSCache"),
    ("dns_response_rate_limiting", "dns-response-rate-limiting", "DNS Response Rate Limiting"),
    ("fast_http_proxy", "fast-http-proxy", "fast-http-proxy"),
    ("fix", "fix", "fix"),
    ("ftp_ctl", "ftp-ctl", "FTPCtl"),
    ("ftp_data", "ftp-data", "FTPData"),
    ("ftp_proxy", "ftp-proxy", "ftp-proxy"),
    ("generic_proxy", "generic-proxy", "generic-proxy"),
    ("health_gateway", "health-gateway", "health_gateway"),
    ("health_stat", "health-stat", "health-stat"),
    ("http2", "http2", "HTTP2"),
    ("http_proxy", "http-proxy", "http-proxy"),
    ("hw_compress", "hw-compress", "hw-compress"),
]
TWO_COUNTERS = {"fast_http_proxy", "http_proxy"}

# Log-only statistics objects: suffix, object path, envelope key, read path.
LOG_ONLY = [
    ("icap", "slb/icap", "icap", "slb/icap"),
    ("icap_http", "slb/icap_http", "icap_http", "slb/icap_http/"),
    ("imapproxy", "slb/imap-proxy", "imapproxy", "slb/imap-proxy/"),
] + [(s, "slb/" + s.replace("_", "-"), s.replace("_", "-"), "slb/" + s.replace("_", "-") + "/") for s in [
    "l4", "l7session", "mlb", "mssql", "mysql", "passthrough", "perf", "persist", "pop3_proxy", "proxy",
    "rate_limit_log", "rc_cache_global", "ssl_cert_revoke", "ssl_forward_proxy", "sip", "smpp", "smtp",
    "spdy_proxy", "sport_rate_limit", "switch"]]

# Objects without a sampling list: an empty list is left out of the body.
NO_SAMPLING = {"dns", "icap_http"}

COMMON_BODY = (
    '{"common":{"low-latency":1,"msl-time":2,"entity":"global",'
    '"dns-response-rate-limiting":{"max-table-entries":4096},"dns-cache-enable":1,"max-http-header-count":90,'
    '"conn-rate-limit":{"src-ip-list":[{"protocol":"tcp","log":1,"limit-period":"100","limit":1000},'
    '{"protocol":"udp","limit":5000}]},"response-type":"single-answer",'
    '"ddos-protection":{"packets-per-second":{"ipd-tcp":20000},"logging":{},"ipd-enable-toggle":"enable"}}}')

# Every member of the settings record, in the record's order: JSON key and
# kind (integer, text or block); the update sets them all.
COMMON_FIELDS = [f.split(":") for f in """
low-latency:i use-mss-tab:i stats-data-disable:i compress-block-size:i player-id-check-enable:i after-disable:i
msl-time:i graceful-shutdown-enable:i buff-thresh-hw-buff:i hw-syn-rr:i entity:t reset-stale-session:i
gateway-health-check:i scale-out:i graceful-shutdown:i rate-limit-logging:i fast-path-disable:i
drop-icmp-to-vip-when-vip-down:i kvte-sni-hash-enable:i hw-compression:i dns-vip-stateless:i
buff-thresh-sys-buff-low:i range-end:i dns-response-rate-limiting:b dns-cache-enable:i max-local-rate:i
exclude-destination:t dns-cache-age:i max-http-header-count:i l2l3-trunk-lb-disable:i resolve-port-conflict:i
sort-res:i snat-gwy-for-l3:i buff-thresh-relieve-thresh:i dsr-health-check-enable:i buff-thresh:i
dns-cache-entry-size:i log-for-reset-unknown-conn:i auto-nat-no-ip-refresh:t pkt-rate-for-reset-unknown-conn:i
buff-thresh-sys-buff-high:i max-buff-queued-per-conn:i max-remote-rate:i ttl-threshold:i extended-stats:i
enable-l7-req-acct:i uuid:t snat-on-vip:i range-start:i honor-server-response-ttl:i interval:i
stateless-sg-multi-binding:i disable-adaptive-resource-check:i range:i conn-rate-limit:b mss-table:i timeout:i
response-type:t ddos-protection:b override-port:i no-auto-up-on-merix:i disable-server-auto-reselect:i software:i
""".split()]
# the blocks in full: configuration and what is sent; an empty list item goes out as {}
COMMON_BLOCKS = {
    "dns-response-rate-limiting": ('{\n    uuid = "u-rrl"\n    max_table_entries = 512\n  }',
                                   '{"max-table-entries":512}'),
    "conn-rate-limit": ('{\n    src_ip_list {\n      protocol = "icmp"\n      log = 1\n      lock_out = 2\n'
                        '      limit_period = "1000"\n      limit = 3\n      exceed_action = 4\n      shared = 5\n'
                        '      uuid = "u-item"\n    }\n    src_ip_list {}\n  }',
                        '{"src-ip-list":[{"protocol":"icmp","log":1,"lock-out":2,"limit-period":"1000","limit":3,'
                        '"exceed-action":4,"shared":5},{}]}'),
    "ddos-protection": ('{\n    ipd_enable_toggle = "enable"\n    logging {\n      ipd_logging_toggle = "on"\n    }\n'
                        '    packets_per_second {\n      ipd_tcp = 6\n      ipd_udp = 7\n    }\n  }',
                        '{"packets-per-second":{"ipd-tcp":6,"ipd-udp":7},"logging":{"ipd-logging-toggle":"on"},'
                        '"ipd-enable-toggle":"enable"}'),
}


def full_common():
    """A settings resource with every attribute set, and the body it sends (no uuid at any depth)."""
    lines, members = [], []
    for n, (key, kind) in enumerate(COMMON_FIELDS, 100):
        attr = key.replace("-", "_")
        if kind == "b":
            block, sent = COMMON_BLOCKS[key]
            lines.append(f"  {attr} {block}")
            members.append(f'"{key}":{sent}')
        elif kind == "t":
            lines.append(f'  {attr} = "t{n}"')
            if key != "uuid":
                members.append(f'"{key}":"t{n}"')
        else:
            lines.append(f"  {attr} = {n}")
            members.append(f'"{key}":{n}')
    return ('resource "qbrevand_slb_common" "settings" {\n' + "\n".join(lines) + "\n}\n",
            '{"common":{' + ",".join(members) + "}}")


RESOURCE_USAGE = [(k, 0 if k == "virtual-port-count" else n) for n, k in enumerate("""
slb-threshold-res-usage-percent proxy-template-count nat-pool-addr-count fast-tcp-template-count
cache-template-count health-monitor-count fast-udp-template-count virtual-port-count client-ssl-template-count
persist-srcip-template-count server-ssl-template-count http-template-count pbslb-subnet-count
persist-cookie-template-count virtual-server-count stream-template-count conn-reuse-template-count
real-server-count real-port-count service-group-count""".split(), 1)]  # a count of 0 is left out
SSL_BODY = ('{"ssl-expire-check":{"exception":{"action":"warn"},"ssl-expire-email-address":"ops@example.com",'
            '"interval-days":DAYS,"expire-address1":"192.0.2.1","before":30}}')
PLAYER_ID_BODY = ('{"player-id-global":{"min-expiration":MIN,"pkt-activity-expiration":2,"abs-max-expiration":3,'
                  '"sampling-enable":[{"counters1":"all"}],"enforcement-timer":4,"enable-64bit-player-id":1}}')

SRC_IP = "slb/common/conn-rate-limit/src-ip"
# The other settings and named objects: suffix, configuration, collection path,
# read path, body of the create.
OTHERS = [
    ("common_conn_rate_limit_src_ip",
     'protocol = "tcp"\n  limit = 100\n  limit_period = "100ms"\n  log = 1\n  uuid = "u-src"',
     SRC_IP, SRC_IP + "/tcp", '{"src-ip":{"protocol":"tcp","log":1,"limit-period":"100ms","limit":100}}'),
    ("player_id_global",
     'min_expiration = 1\n  enable_64bit_player_id = 1\n  force_passive = 0\n  pkt_activity_expiration = 2\n'
     '  abs_max_expiration = 3\n  enforcement_timer = 4\n  sampling_enable {\n    counters1 = "all"\n  }',
     "slb/player-id-global", "slb/player-id-global/", PLAYER_ID_BODY.replace("MIN", "1")),
    ("resource_usage", "\n  ".join(f"{k.replace('-', '_')} = {v}" for k, v in RESOURCE_USAGE),
     "slb/resource-usage", "slb/resource-usage/",
     '{"resource-usage":{' + ",".join(f'"{k}":{v}' for k, v in RESOURCE_USAGE if v) + "}}"),
    ("ssl_expire_check",
     'ssl_expire_email_address = "ops@example.com"\n  interval_days = 7\n  uuid = "u-ssl"\n'
     '  before = 30\n  expire_address1 = "192.0.2.1"\n  exception {\n    action = "warn"\n  }',
     "slb/ssl-expire-check", "slb/ssl-expire-check/", SSL_BODY.replace("DAYS", "7")),
    ("svm_source_nat", 'pool = "svm-pool"', "slb/svm-source-nat", "slb/svm-source-nat/",
     '{"svm-source-nat":{"pool":"svm-pool"}}'),
    ("transparent_acl_template", 'name = "acl-t1"', "slb/transparent-acl-template",
     "slb/transparent-acl-template/acl-t1", '{"transparent-acl-template":{"name":"acl-t1"}}'),
    ("transparent_tcp_template", 'name = "tcp-t1"', "slb/transparent-tcp-template",
     "slb/transparent-tcp-template/tcp-t1", '{"transparent-tcp-template":{"name":"tcp-t1"}}'),
]


def sampling(suffix):
    """The sampling blocks of a statistics object and the list they send."""
    if suffix in NO_SAMPLING:
        return "", ""
    if suffix in TWO_COUNTERS:
        return ('  sampling_enable {\n    counters1 = "all"\n    counters2 = "errors"\n  }\n'
                '  sampling_enable {\n    counters2 = "second-only"\n  }\n',
                '"sampling-enable":[{"counters1":"all","counters2":"errors"},{"counters2":"second-only"}]')
    # an empty block still goes out, as {}
    return ('  sampling_enable {\n    counters1 = "all"\n  }\n  sampling_enable {}\n',
            '"sampling-enable":[{"counters1":"all"},{}]')


def cases():
    """(type, configuration body, collection path, read path, create body) of all 48 types."""
    out = [("qbrevand_slb_common", None, "slb/common", "slb/common", COMMON_BODY)]
    for suffix, key, _ in ECHOING:
        path = "slb/" + suffix.replace("_", "-")
        blocks, sent = sampling(suffix)
        # a uuid given in the configuration never travels
        out.append(("qbrevand_slb_" + suffix, blocks + '  uuid = "u-' + suffix + '"\n', path, path,
                    '{"' + key + '":{' + sent + '}}'))
    for suffix, path, key, read in LOG_ONLY:
        blocks, sent = sampling(suffix)
        out.append(("qbrevand_slb_" + suffix, blocks, path, read, '{"' + key + '":{' + sent + '}}'))
    for suffix, config, path, read, body in OTHERS:
        out.append(("qbrevand_slb_" + suffix, "  " + config + "\n", path, read, body))
    return out


CASES = cases()


def config():
    text = example("slb_common")
    for rtype, body, *_ in CASES:
        if body is not None:
            text += f'\nresource "{rtype}" "this" {{\n{body}}}\n'
    return text


def edit(text, old, new):
    assert old in text, old
    return text.replace(old, new, 1)


UPDATED_HTTP2 = '{"http2":{"sampling-enable":[{"counters1":"stream-errors"},{}]}}'


def updated(text):
    """One changed member for each kind and each Read behaviour."""
    http2 = text.index('resource "qbrevand_slb_http2"')
    text = text[:http2] + edit(text[http2:], 'counters1 = "all"', 'counters1 = "stream-errors"')
    start = text.index('resource "qbrevand_slb_common"')
    end = text.index("\n}\n", start) + 3
    text = text[:start] + full_common()[0] + text[end:]
    for old, new in [("limit = 100\n", "limit = 250\n"),
                     ('pool = "svm-pool"', 'pool = "svm-pool-2"'),
                     ("interval_days = 7", "interval_days = 30"),
                     ("min_expiration = 1", "min_expiration = 5"),
                     ('name = "acl-t1"', 'name = "acl-t2"')]:
        text = edit(text, old, new)
    for suffix in ["icap", "perf", "smpp"]:
        start = text.index(f'resource "qbrevand_slb_{suffix}"')
        text = text[:start] + edit(text[start:], 'counters1 = "all"', 'counters1 = "changed"')
    return text


def changed(key):
    return '{"' + key + '":{"sampling-enable":[{"counters1":"changed"},{}]}}'


# what the edited configuration sends: (method, collection path, read path, body)
UPDATES = [
    ("qbrevand_slb_http2", "POST", "slb/http2", "slb/http2", UPDATED_HTTP2),
    ("qbrevand_slb_common", "POST", "slb/common", "slb/common", full_common()[1]),
    ("qbrevand_slb_icap", "POST", "slb/icap", "slb/icap", changed("icap")),
    ("qbrevand_slb_perf", "POST", "slb/perf", "slb/perf/", changed("perf")),
    ("qbrevand_slb_smpp", "POST", "slb/smpp", "slb/smpp/", changed("smpp")),
    ("qbrevand_slb_player_id_global", "POST", "slb/player-id-global", "slb/player-id-global/",
     PLAYER_ID_BODY.replace("MIN", "5")),
    ("qbrevand_slb_ssl_expire_check", "POST", "slb/ssl-expire-check", "slb/ssl-expire-check/",
     SSL_BODY.replace("DAYS", "30")),
    ("qbrevand_slb_svm_source_nat", "POST", "slb/svm-source-nat", "slb/svm-source-nat/",
     '{"svm-source-nat":{"pool":"svm-pool-2"}}'),
    ("qbrevand_slb_common_conn_rate_limit_src_ip", "PUT", SRC_IP + "/tcp", SRC_IP + "/tcp",
     '{"src-ip":{"protocol":"tcp","log":1,"limit-period":"100ms","limit":250}}'),
]

# A 404 on Read (the simulator matches paths without their trailing "/"):
# (path prefix, type, the line the Read writes or None, whether the
# identifier is cleared so that the object is planned anew).
MISSING = [
    ("slb/health-gateway", "qbrevand_slb_health_gateway", "[INFO] No health_gateway found1", True),
    ("slb/common", "qbrevand_slb_common", "[INFO] No common found1", True),
    ("slb/mlb", "qbrevand_slb_mlb", None, True),
    ("slb/perf", "qbrevand_slb_perf", "[INFO] No data found 1", True),
    ("slb/sip", "qbrevand_slb_sip", "[INFO] No Slb Sip found1", True),
    ("slb/smpp", "qbrevand_slb_smpp", None, False),
    ("slb/player-id-global", "qbrevand_slb_player_id_global", None, True),
    ("slb/ssl-expire-check", "qbrevand_slb_ssl_expire_check", None, True),
    ("slb/svm-source-nat", "qbrevand_slb_svm_source_nat", None, False),
    (SRC_IP, "qbrevand_slb_common_conn_rate_limit_src_ip", "[INFO] No data found tcp", True),
    ("slb/transparent-tcp-template", "qbrevand_slb_transparent_tcp_template", "[INFO] No data found tcp-t1",
     True),
]

# Reading lines of the objects above, which begin the lines of their Read.
READING = {
    "qbrevand_slb_health_gateway": "[INFO] Reading health_gateway (Inside resourceSlbHealthGatewayRead)",
    "qbrevand_slb_common": "[INFO] Reading common (Inside resourceSlbCommonRead)",
    "qbrevand_slb_mlb": "[INFO] Reading SlbMlb (Inside resourceSlbMlbRead)",
    "qbrevand_slb_perf": "[INFO] Reading SlbPerf (Inside resourceSlbPerfRead)",
    "qbrevand_slb_sip": "[INFO] Reading SlbSip (Inside resourceSlbSipRead)",
    "qbrevand_slb_smpp": "[INFO] Reading SlbSmpp (Inside resourceSlbSmppRead)",
    "qbrevand_slb_player_id_global": "[INFO] Reading SlbPlayerIdGlobal (Inside resourceSlbPlayerIdGlobalRead)",
    "qbrevand_slb_ssl_expire_check": "[INFO] Reading SlbSSLExpireCheck (Inside resourceSlbSSLExpireCheckRead)",
    "qbrevand_slb_svm_source_nat": "[INFO] Reading SlbSvmSourceNat (Inside resourceSlbSvmSourceNatRead)",
    "qbrevand_slb_common_conn_rate_limit_src_ip":
        "[INFO] Reading SlbCommonConnRateLimitSrcIP (Inside resourceSlbCommonConnRateLimitSrcIPRead)",
    "qbrevand_slb_transparent_tcp_template":
        "[INFO] Reading SlbTransperentTcpTemplate (Inside resourceSlbTransperentTcpTemplateRead)",
}


def http(status="200 OK"):
    return ["[INFO] inside do http", "[INFO] status -" + status]


def got(body):
    return "[INFO] GET REQ RES.......................... " + body


# One object of each trace family: the lines of its create, in order.
CREATE_LINES = [
    ["[INFO] Creating dovex (Inside resourceSlbDovexCreate)",
     '[INFO] input payload bytes - {"dovex":{"sampling-enable":[{"counters1":"all"},{}]}}', *http(),
     'response Body: {"dovex":{"sampling-enable":[{"counters1":"all"},{}]}}',
     "[INFO] Reading dovex (Inside resourceSlbDovexRead)", *http(), got("{{[{all} {}] }}")],
    ["[INFO] Creating SlL4 (Inside resourceSlL4Create) ",
     "[INFO] received V from method data to SlL4 --",
     "[INFO] Inside PostSlL4",
     '[INFO] input payload bytes - {"l4":{"sampling-enable":[{"counters1":"all"},{}]}}', *http(),
     got("{{[{all} {}]}}"),
     "[INFO] Reading SlL4 (Inside resourceSlL4Read)", "[INFO] Inside GetSlL4", *http(), got("{{[{all} {}]}}")],
    ["[INFO] Creating SlbImapproxy (Inside resourceSlbImapproxyCreate) ",
     "[INFO] received V from method data to SlbImapproxy --",
     "[INFO] Inside PostSlbImap-proxy"],
    ["[INFO] Creating SlbPerf (Inside resourceSlbPerfCreate) ",
     "[INFO] received formatted data from method data to SlbPerf --",
     "[INFO] Inside PostSlbPerf"],
    ["[INFO] Creating SlbCommonConnRateLimitSrcIP (Inside resourceSlbCommonConnRateLimitSrcIPCreate) ",
     "[INFO] received formatted data from method data to SlbCommonConnRateLimitSrcIP --",
     "[INFO] Inside PostSlbCommonConnRateLimitSrcIP",
     '[INFO] input payload bytes - {"src-ip":{"protocol":"tcp","log":1,"limit-period":"100ms","limit":100}}',
     *http(), got("{{tcp 1 0 100ms 100 0 0 }}"),
     "[INFO] Reading SlbCommonConnRateLimitSrcIP (Inside resourceSlbCommonConnRateLimitSrcIPRead)",
     "[INFO] Fetching service Readtcp",
     "[INFO] Inside GetSlbCommonConnRateLimitSrcIP", *http(), got("{{tcp 1 0 100ms 100 0 0 }}")],
    ["[INFO] Creating SlbSSLExpireCheck (Inside resourceSlbSSLExpireCheckCreate) ",
     "[INFO] received SSL Expire Check from method data to SlbSSLExpireCheck --",
     "[INFO] Inside PostSlbSSLExpireCheck"],
    ["[INFO] Creating SlbTransperentTcpTemplate (Inside resourceSlbTransperentTcpTemplateCreate) ",
     "[INFO] received formatted data from method data to SlbTransperentTcpTemplate --",
     "[INFO] Inside PostSlbTransperentTcpTemplate",
     '[INFO] input payload bytes - {"transparent-tcp-template":{"name":"tcp-t1"}}', *http(), got("{{tcp-t1}}"),
     "[INFO] Reading SlbTransperentTcpTemplate (Inside resourceSlbTransperentTcpTemplateRead)",
     "[INFO] Fetching service Readtcp-t1",
     "[INFO] Inside GetSlbTransperentTcpTemplate", *http(), got("{{tcp-t1}}")],
]


def window(lines, first, n):
    assert first in lines, first
    start = lines.index(first)
    return lines[start:start + n]


def planned(output, rtype):
    return f"{rtype}.this will be created" in output or f"{rtype}.settings will be created" in output


class GlobalSettings(unittest.TestCase):
    def path_calls(self, ws, since, *paths):
        full = {API + p for p in paths}
        return [(m, p) for m, p, _ in ws.calls(since) if p in full]

    def bodies(self, ws, method, path, since=0):
        return [e["body"] for e in ws.sim.journal()[since:] if e["method"] == method and e["path"] == API + path]

    def test_lifecycle(self):
        self.assertEqual(len({c[0] for c in CASES}), 48)
        with Workspace(files={"main.tf": config()}) as ws:
            ws.apply(ONE_AT_A_TIME)
            for rtype, _, coll, read, body in CASES:
                with self.subTest(rtype, step="create"):
                    self.assertEqual(self.bodies(ws, "POST", coll), [body])  # exact text: record order
                    self.assertEqual(self.path_calls(ws, 0, coll, read), [("POST", API + coll), ("GET", API + read)])
            ids = {r["type"]: r["instances"][0]["attributes"]["id"] for r in ws.state()["resources"]}
            self.assertEqual(ids["qbrevand_slb_transparent_acl_template"], "acl-t1")
            self.assertEqual(ids["qbrevand_slb_common_conn_rate_limit_src_ip"], "tcp")
            self.assertEqual(ids["qbrevand_slb_common"], "1")
            self.assertEqual(ids["qbrevand_slb_switch"], "1")

            lines = ws.log_lines()
            for expected in CREATE_LINES:
                with self.subTest(expected[0]):
                    self.assertEqual(window(lines, expected[0], len(expected)), expected)
            self.assertFalse(ws.plan(ONE_AT_A_TIME), "a second plan must show no changes")

            # one changed member of each kind and Read behaviour reaches the appliance
            ws.write("main.tf", updated(config()))
            mark = ws.mark()
            ws.apply(ONE_AT_A_TIME)
            for rtype, method, path, read, body in UPDATES:
                with self.subTest(rtype, step="update"):
                    self.assertEqual(self.bodies(ws, method, path, mark), [body])
                    self.assertEqual(self.path_calls(ws, mark, path, read),
                                     [("GET", API + read), (method, API + path), ("GET", API + read)])
            lines = ws.log_lines()
            # settings re-send without a line of their own; the keyed object modifies
            self.assertEqual([l for l in lines if "Modifying" in l],
                             ["[INFO] Modifying SlbCommonConnRateLimitSrcIP   "
                              "(Inside resourceSlbCommonConnRateLimitSrcIPUpdate) "])
            self.assertEqual(window(lines, "[INFO] input payload bytes - " + UPDATED_HTTP2, 5),
                             ["[INFO] input payload bytes - " + UPDATED_HTTP2, *http(),
                              "response Body: " + UPDATED_HTTP2,
                              "[INFO] Reading HTTP2 (Inside resourceSlbHTTP2Read)"])
            # a new name replaces the create-only entry: the old one is read, never deleted
            self.assertEqual(self.path_calls(ws, mark, "slb/transparent-acl-template",
                                             "slb/transparent-acl-template/acl-t1",
                                             "slb/transparent-acl-template/acl-t2"),
                             [("GET", API + "slb/transparent-acl-template/acl-t1"),
                              ("GET", API + "slb/transparent-acl-template/acl-t1"),
                              ("POST", API + "slb/transparent-acl-template"),
                              ("GET", API + "slb/transparent-acl-template/acl-t2")])
            self.assertEqual(self.bodies(ws, "POST", "slb/transparent-acl-template", mark),
                             ['{"transparent-acl-template":{"name":"acl-t2"}}'])
            self.assertFalse(ws.plan(ONE_AT_A_TIME), "the update must settle")

            # the appliance has nothing: each Read follows its own rule
            ws.sim.faults([{"method": "GET", "path_prefix": API + p, "status": 404} for p, *_ in MISSING])
            mark = ws.mark()
            p = ws.run("plan", ONE_AT_A_TIME)
            faulted = [e["path"] for e in ws.sim.journal()[mark:] if e.get("fault")]
            lines = ws.log_lines()
            for path, rtype, line, cleared in MISSING:
                with self.subTest(rtype, step="404"):
                    self.assertTrue(any(f.startswith(API + path) for f in faulted))
                    self.assertEqual(planned(p.stdout, rtype), cleared)
                    read = window(lines, READING[rtype], 12)
                    end = next((i for i, l in enumerate(read[1:], 1) if l.startswith("[INFO] Reading ")), len(read))
                    notes = [l for l in read[:end] if l.startswith("[INFO] No ")]
                    self.assertEqual(notes, [line] if line else [])

            # any other failure keeps the resource and is an error
            ws.sim.faults([{"method": "GET", "path_prefix": API + p, "status": 500}
                           for p in ["slb/dovex", "slb/switch", "slb/mlb"]])
            p = ws.run("plan", check=False)  # all at once: one at a time stops at the first error
            self.assertNotEqual(p.returncode, 0)
            err = flat(p.stderr)
            for rtype, path in [("qbrevand_slb_dovex", "slb/dovex"), ("qbrevand_slb_switch", "slb/switch/"),
                                ("qbrevand_slb_mlb", "slb/mlb/")]:
                self.assertIn(f"Cannot read {rtype}", err)
                self.assertIn(f"GET {API}{path} failed: status 500", err)
            ws.sim.clear_faults()
            self.assertFalse(ws.plan(ONE_AT_A_TIME), "nothing was lost")

            # destroy deletes only the keyed object; every other one is only read
            mark = ws.mark()
            ws.destroy()
            calls = ws.calls(mark)
            self.assertEqual([(m, p) for m, p, _ in calls if m != "GET"], [("DELETE", API + SRC_IP + "/tcp")])
            self.assertIn("[INFO] Deleting instance (Inside resourceSlbCommonConnRateLimitSrcIPDelete) tcp",
                          ws.log_lines())
            read = {p for m, p, _ in calls}
            for rtype, _, coll, path, _ in CASES:
                if "acl_template" in rtype:
                    path = "slb/transparent-acl-template/acl-t2"
                self.assertIn(API + path, read, rtype)
            self.assertEqual(ws.state()["resources"], [])

    def test_refused_create(self):
        # The appliance refuses the settings: Terraform hears of it, keeps the
        # resource tainted, and the next apply sends the settings again.
        text = example("slb_common").split('resource "qbrevand_slb_common"')[0]
        text += ('resource "qbrevand_slb_dovex" "this" {}\n'
                 'resource "qbrevand_slb_icap" "this" {\n  sampling_enable {\n    counters1 = "all"\n  }\n}\n')
        refused = [("qbrevand_slb_dovex", "slb/dovex"), ("qbrevand_slb_icap", "slb/icap")]
        with Workspace(files={"main.tf": text}) as ws:
            ws.sim.faults([{"method": "POST", "path_prefix": API + path, "status": 500} for _, path in refused])
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            err = flat(p.stderr)
            for rtype, path in refused:
                self.assertIn(f"Cannot create {rtype}", err)
                self.assertIn(f"POST {API}{path} failed: status 500", err)
            self.assertEqual({r["type"]: r["instances"][0].get("status") for r in ws.state()["resources"]},
                             {rtype: "tainted" for rtype, _ in refused})

            ws.sim.clear_faults()
            mark = ws.mark()
            ws.apply()
            self.assertEqual(self.bodies(ws, "POST", "slb/dovex", mark), ['{"dovex":{}}'])
            self.assertEqual(self.bodies(ws, "POST", "slb/icap", mark),
                             ['{"icap":{"sampling-enable":[{"counters1":"all"}]}}'])
            self.assertFalse(ws.plan())


if __name__ == "__main__":
    main()
