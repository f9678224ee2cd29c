"""The SSL/TLS, SSH and application-layer templates through the real host.

All eighteen types live in one workspace: one apply creates them, one edited
configuration updates each, one destroy removes them. Each type's POST and
PUT bodies are compared whole, as text, so the members' order counts. The
pass phrases travel to the appliance and nowhere else: not into the log
file, not into the plug-in's standard error at trace level, not into a
diagnostic."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import Workspace, HEADER, edit, example, flat, main, resources_of  # noqa: E402

BASE = "/zelto/v3/slb/template/"
MASK = "********"

# Distinct values, so that any one of them can be searched for anywhere.
SECRETS = {
    "offload_key_passphrase": "kp-Offload-7f3a",
    "shop_key_passphrase": "kp-Shop-91c2",
    "backend_key_passphrase": "kp-Backend-44e0",
    "forward_passphrase": "fp-Forward-5d1b",
    "regex_passphrase": "kp-Regex-0a9e",
    "server_encrypted": "enc-Server-63fd",
    "regex_encrypted": "enc-Regex-2b87",
    "ssh_passphrase": "ssh-Pass-c4d0",
    "ssh_encrypted": "ssh-Enc-8e16",
}


def variable(name):
    return f'variable "{name}" {{\n  type      = string\n  sensitive = true\n}}\n'


CLIENT_SSL_EXTRA = f"""close_notify    = 1
  uuid                             = "u-never-sent"
  ocspst_sg_hours                  = 2
  ocsp_stapling                    = 1
  client_certificate               = "Require"
  kvte_logging                     = 1
  kvtelogging                      = "enable"
  forward_proxy_cert_revoke_action = 1
  cert_revoke_action               = "bypass"
  forward_passphrase               = var.forward_passphrase

  req_ca_lists {{
    client_certificate_request_ca = "ca-a"
  }}

  certificate_subject_starts_with_list {{
    certificate_subject_starts = "CN=a"
  }}

  server_name_list {{
    server_name_regex       = "example-org"
    server_passphrase_regex = var.regex_passphrase
    server_encrypted        = var.server_encrypted
    server_encrypted_regex  = var.regex_encrypted
  }}
"""

POLICY_EXTRA = """    source_list {}
  }
}"""

OTHERS = """
resource "qbrevand_slb_template_client_ssh" "client" {
  name                  = "ssh-client"
  uuid                  = "u-ssh"
  encrypted             = var.ssh_encrypted
  passphrase            = var.ssh_passphrase
  forward_proxy_enable  = 1
  forward_proxy_hostkey = "hostkey-1"
}

resource "qbrevand_slb_template_server_ssh" "server" {
  name                 = "ssh-server"
  user_tag             = "edge"
  forward_proxy_enable = 1

  sampling_enable {
    counters1 = "all"
  }

  sampling_enable {}
}

resource "qbrevand_slb_template_kvte" "a" {
  name = "kvte-a"
  type = "url"
}

resource "qbrevand_slb_template_http_policy" "a" {
  name        = "hp-a"
  cookie_name = "sid"
  uuid        = "u-hp"

  http_policy_match {
    match_type    = "contains"
    service_group = "sg-a"
  }

  http_policy_match {}

  geo_location_match {
    geo_location = "EU"
  }

  geo_location_match {
    geo_location               = "US"
    geo_location_service_group = "sg-us"
  }
}

resource "qbrevand_slb_template_reqmod_icap" "req" {
  name                      = "icap-req"
  allowed_http_methods      = "GET POST"
  template_tcp_proxy_shared = "tp-shared"
  service_url               = "icap://icap.example.com/req"
  fail_close                = 1

  bypass_ip_cfg {
    mask      = "255.255.255.0"
    bypass_ip = "10.0.0.0"
  }

  bypass_ip_cfg {
    bypass_ip = "10.1.0.1"
  }

  bypass_ip_cfg {}
}

resource "qbrevand_slb_template_respmod_icap" "resp" {
  name        = "icap-resp"
  service_url = "icap://icap.example.com/resp"
  preview     = 1024
  action      = "continue"
  source_ip   = "src-persist"
}

resource "qbrevand_slb_template_external_service" "a" {
  name    = "ext-a"
  type    = "url-classification"
  timeout = 10

  request_header_forward_list {
    request_header_forward = "X-Forwarded-For"
  }

  request_header_forward_list {}

  bypass_ip_cfg {
    bypass_ip = "10.2.0.1"
    mask      = "255.255.0.0"
  }
}

resource "qbrevand_slb_template_cache" "a" {
  name           = "cache-a"
  age            = 3600
  max_cache_size = 100

  uri_policy {
    uri          = "/img/"
    cache_action = "cache"
    cache_value  = 60
  }

  uri_policy {}

  local_uri_policy {
    local_uri = "/local/"
  }
}

resource "qbrevand_slb_template_dynamic_service" "a" {
  name = "dyn-a"

  dns_server {
    ipv4_dns_server = "10.0.0.53"
    ipv6_dns_server = "2001:db8::53"
  }

  dns_server {
    ipv4_dns_server = "10.0.1.53"
  }
}

resource "qbrevand_slb_template_smtp" "a" {
  name          = "smtp-a"
  server_domain = "mail.example.com"

  client_domain_switching {
    service_group  = "sg-mail"
    match_string   = "example.org"
    switching_type = "ends-with"
  }

  command_disable {
    disable_type = "expn"
  }

  command_disable {}
}

resource "qbrevand_slb_template_connection_reuse" "a" {
  name    = "cr-a"
  uuid    = "u-cr"
  timeout = 30
}

resource "qbrevand_slb_template_ftp" "a" {
  name                 = "ftp-a"
  to                   = 1
  active_mode_port     = 1
  active_mode_port_val = 2021
  any                  = 0
}

resource "qbrevand_slb_template_imap_pop3" "a" {
  name          = "imap-a"
  logindisabled = 1
  starttls      = "enforced"
}
"""

# The attribute whose name starts with a digit can only be written in the
# JSON configuration syntax.
HTTP_JSON = {"resource": {"qbrevand_slb_template_http": {"json": {
    "name": "http-json",
    "strict_transaction_switch": 1,
    "100_cont_wait_for_req_complete": 1,
    "max_concurrent_streams": 50,
}}}}


def config():
    text = HEADER + "".join(variable(v) for v in SECRETS if v not in (
        "offload_key_passphrase", "shop_key_passphrase", "backend_key_passphrase"))
    text += edit(resources_of("slb_template_client_ssl"), ("close_notify    = 1\n", CLIENT_SSL_EXTRA), once=True)
    text += resources_of("slb_template_server_ssl").replace(
        "  use_client_sni  = 1\n", '  use_client_sni  = 1\n  kvtelogging     = "enable"\n  kvte_logging    = 1\n')
    text += resources_of("slb_template_http")
    text += edit(resources_of("slb_template_policy"),
                 ('        any {\n          action = "drop"\n',
                  '        any {\n          action = "drop"\n          uuid   = "u-any"\n'),
                 ("  }\n}", POLICY_EXTRA), once=True)
    return text + OTHERS


CLIENT_SSL = (
    '{"client-ssl":{"ocspst-sg-hours":2,"forward-passphrase":"FWD","name":"cssl-offload",'
    '"forward-proxy-cert-revoke-action":1,"req-ca-lists":[{"client-certificate-Request-CA":"ca-a"}],'
    '"certificate-subject-starts-with-list":[{"certificate-subject-starts":"CN=a"}],'
    '"cert-str":"www-example.crt","cert-revoke-action":"bypass","kvte-logging":1,'
    '"web-category":{"gambling":1,"games":1},"template-cipher":"cipher-modern",'
    '"chain-cert":"example-ca-chain.crt","ocsp-stapling":1,"key-passphrase":"KEY",'
    '"ec-list":[{"ec":"secp384r1"},{"ec":"prime256v1"}],'
    '"server-name-list":[{"server-passphrase-regex":"REGEXP","server-encrypted-regex":"REGEXE",'
    '"server-name-regex":"example-org","server-encrypted":"SRVE"},{"server-name":"shop.example.com",'
    '"server-passphrase":"SHOP","server-key":"shop-example.key","server-cert":"shop-example.crt"}],'
    'CLOSE"kvtelogging":"enable","key-str":"www-example.key",'
    '"client-certificate":"Require"}}')


def client_ssl(close, mask=False):
    values = {"FWD": "forward_passphrase", "KEY": "offload_key_passphrase", "SHOP": "shop_key_passphrase",
              "REGEXP": "regex_passphrase", "REGEXE": "regex_encrypted", "SRVE": "server_encrypted"}
    body = CLIENT_SSL.replace("CLOSE", close)
    for placeholder, name in values.items():
        body = body.replace(f'"{placeholder}"', json.dumps(MASK if mask else SECRETS[name]))
    return body


SERVER_SSL = ('{"server-ssl":{"cipher-template":"cipher-modern","kvtelogging":"enable","passphrase":"PASS",'
              '"kvte-logging":1,SNI"key":"lb-client.key","ca-certs":[{"ca-cert":"internal-ca.crt",'
              '"server-ocsp-sg":"sg-ocsp"}],"name":"sssl-backend","cert":"lb-client.crt",'
              '"server-certificate-error":[{"error-type":"email"}]}}').replace(
                  '"PASS"', json.dumps(SECRETS["backend_key_passphrase"]))

HTTP = ('{"http":{"compression-enable":1,"failover-url":"https://sorry.example.com/",'
        '"redirect-rewrite":{"redirect-secure":1,"match-list":[{"rewrite-to":"https://www.example.com",'
        '"redirect-match":"http://www.example.com"}]},"host-switching":[{"host-switching-type":"equals",'
        '"host-service-group":"sg-api","host-match-string":"api.example.com"}],"insert-client-ip":1,'
        '"template":{"logging":"log-http"},"url-switching":[{"url-service-group":"sg-static",'
        '"url-match-string":"/static/","url-switching-type":"starts-with"}],"compression-level":LEVEL,'
        '"name":"http-web","retry-on-5xx-val":2,"compression-content-type":[{"content-type":"text/html"},'
        '{"content-type":"application/json"}],"retry-on-5xx":1}}')

HTTP_FROM_JSON = ('{"http":{"redirect-rewrite":{},"template":{},"strict-transaction-switch":1,CONT'
                  '"max-concurrent-streams":50,"name":"http-json"}}')

POLICY = ('{"policy":{"forward-policy":{"local-logging":1,"action-list":[{"action1":"forward-to-service-group",'
          '"real-sg":"sg-proxy","sampling-enable":[{"counters1":"hits"}],"name":"forward-to-proxy"}],'
          '"source-list":[{"name":"src-office","destination":{"class-list-list":[{"dest-class-list":"cl-partners",'
          '"priority":5,"sampling-enable":[{"counters1":"hits"}],"action":"forward-to-proxy","type":"host"}],'
          '"any":{"action":"drop"}},"priority":10,"match-class-list":"cl-office"},{"destination":{"any":{}}}]},'
          '"name":"policy-edge","over-limit":1,"class-list":{"lid-list":[{"request-rate-limit":50,'
          '"request-per":10,"conn-limit":100,"dns64":{"disable":1},"lidnum":1,"response-code-rate-limit":'
          '[{"threshold":20,"code-range-end":599,"code-range-start":500,"period":60}]}],"name":"cl-clients"},'
          '"bw-list-name":"bw-clients",TIMEOUT"sampling-enable":[{"counters1":"all"}],"bw-list-id":'
          '[{"service-group":"sg-quarantine","id":3,"bw-list-action":"drop"}]}}')

HTTP_POLICY = ('{"http-policy":{"cookie-name":"COOKIE","name":"hp-a","http-policy-match":[{"service-group":"sg-a",'
               '"match-type":"contains"},{}],"uuid":"u-hp","geo-location-match":[{"geo-location":"EU"},'
               '{"geo-location":"US","geo-location-service-group":"sg-us"}]}}')

REQMOD = ('{"reqmod-icap":{"template-tcp-proxy-shared":"tp-shared","allowed-http-methods":"GET POST",'
          '"service-url":"icap://icap.example.com/req",FAIL"bypass-ip-cfg":[{"mask":"255.255.255.0",'
          '"bypass-ip":"10.0.0.0"},{"bypass-ip":"10.1.0.1"},{}],"name":"icap-req"}}')

CLIENT_SSH = ('{"client-ssh":{"encrypted":"ENC",FPE"passphrase":"PASS","forward-proxy-hostkey":"hostkey-1",'
              '"name":"ssh-client"}}').replace('"ENC"', json.dumps(SECRETS["ssh_encrypted"])).replace(
                  '"PASS"', json.dumps(SECRETS["ssh_passphrase"]))

SMTP = ('{"smtp":{"name":"smtp-a","server-domain":"mail.example.com","client-domain-switching":'
        '[{"service-group":"sg-mail","match-string":"example.org","switching-type":"ends-with"}],'
        '"template":{TEMPLATE},"command-disable":[{"disable-type":"expn"},{}]}}')

FTP = '{"ftp":{"to":1,"active-mode-port":1,"active-mode-port-val":2021,ANY"name":"ftp-a"}}'

DYN = ('{"dynamic-service":{"dns-server":[{"ipv6-dns-server":"2001:db8::53","ipv4-dns-server":"10.0.0.53"},'
       '{"ipv4-dns-server":"10.0.1.53"}],"name":"dyn-a"TAG}}')

# object word, key, edit for the update, body of the POST, body of the PUT
CASES = [
    ("client-ssl", "cssl-offload", ("close_notify    = 1", "close_notify    = 0"),
     client_ssl('"close-notify":1,'), client_ssl('"close-notify":0,')),
    ("server-ssl", "sssl-backend", ("use_client_sni  = 1", "use_client_sni  = 0"),
     SERVER_SSL.replace("SNI", '"use-client-sni":1,'), SERVER_SSL.replace("SNI", '"use-client-sni":0,')),
    # entries keep their order and their duplicates; a priority changed to 0 is sent
    ("Cipher", "cipher-modern", ("priority     = 20", "priority     = 0"),
     '{"Cipher":{"cipher-cfg":[{"priority":10,"cipher-suite":"TLS1_3_AES_256_GCM_SHA384"},{"priority":20,'
     '"cipher-suite":"TLS1_2_ECDHE_RSA_AES_128_GCM_SHA256"}],"name":"cipher-modern"}}',
     '{"Cipher":{"cipher-cfg":[{"priority":10,"cipher-suite":"TLS1_3_AES_256_GCM_SHA384"},'
     '{"priority":0,"cipher-suite":"TLS1_2_ECDHE_RSA_AES_128_GCM_SHA256"}],"name":"cipher-modern"}}'),
    ("client-ssh", "ssh-client", ("forward_proxy_enable  = 1", "forward_proxy_enable  = 0"),
     CLIENT_SSH.replace("FPE", '"forward-proxy-enable":1,'), CLIENT_SSH.replace("FPE", '"forward-proxy-enable":0,')),
    ("server-ssh", "ssh-server", ('user_tag             = "edge"', 'user_tag             = "core"'),
     '{"server-ssh":{"sampling-enable":[{"counters1":"all"},{}],"forward-proxy-enable":1,"name":"ssh-server",'
     '"user-tag":"edge"}}',
     '{"server-ssh":{"sampling-enable":[{"counters1":"all"},{}],"forward-proxy-enable":1,"name":"ssh-server",'
     '"user-tag":"core"}}'),
    ("kvte", "kvte-a", ('type = "url"', 'type = ""'),
     '{"kvte":{"type":"url","name":"kvte-a"}}', '{"kvte":{"type":"","name":"kvte-a"}}'),
    ("policy", "policy-edge", ("timeout      = 5", "timeout      = 0"),
     POLICY.replace("TIMEOUT", '"timeout":5,'), POLICY.replace("TIMEOUT", '"timeout":0,')),
    ("http", "http-web", ("compression_level  = 5", "compression_level  = 9"),
     HTTP.replace("LEVEL", "5"), HTTP.replace("LEVEL", "9")),
    # the one set through the JSON syntax (its update edits that file)
    ("http", "http-json", None,
     HTTP_FROM_JSON.replace("CONT", '"100-cont-wait-for-req-complete":1,'),
     HTTP_FROM_JSON.replace("CONT", '"100-cont-wait-for-req-complete":0,')),
    ("http-policy", "hp-a", ('cookie_name = "sid"', 'cookie_name = "session"'),
     HTTP_POLICY.replace("COOKIE", "sid"), HTTP_POLICY.replace("COOKIE", "session")),
    ("reqmod-icap", "icap-req", ("fail_close                = 1", "fail_close                = 0"),
     REQMOD.replace("FAIL", '"fail-close":1,'), REQMOD.replace("FAIL", '"fail-close":0,')),
    ("respmod-icap", "icap-resp", ("preview     = 1024", "preview     = 2048"),
     '{"respmod-icap":{"service-url":"icap://icap.example.com/resp","preview":1024,"name":"icap-resp",'
     '"action":"continue","source-ip":"src-persist"}}',
     '{"respmod-icap":{"service-url":"icap://icap.example.com/resp","preview":2048,"name":"icap-resp",'
     '"action":"continue","source-ip":"src-persist"}}'),
    ("external-service", "ext-a", ("timeout = 10", "timeout = 0"),
     '{"external-service":{"name":"ext-a","type":"url-classification","request-header-forward-list":'
     '[{"request-header-forward":"X-Forwarded-For"},{}],"timeout":10,"bypass-ip-cfg":[{"mask":"255.255.0.0",'
     '"bypass-ip":"10.2.0.1"}]}}',
     '{"external-service":{"name":"ext-a","type":"url-classification","request-header-forward-list":'
     '[{"request-header-forward":"X-Forwarded-For"},{}],"timeout":0,"bypass-ip-cfg":[{"mask":"255.255.0.0",'
     '"bypass-ip":"10.2.0.1"}]}}'),
    ("cache", "cache-a", ("age            = 3600", "age            = 600"),
     '{"cache":{"name":"cache-a","age":3600,"local-uri-policy":[{"local-uri":"/local/"}],"max-cache-size":100,'
     '"uri-policy":[{"cache-action":"cache","cache-value":60,"uri":"/img/"},{}]}}',
     '{"cache":{"name":"cache-a","age":600,"local-uri-policy":[{"local-uri":"/local/"}],"max-cache-size":100,'
     '"uri-policy":[{"cache-action":"cache","cache-value":60,"uri":"/img/"},{}]}}'),
    ("dynamic-service", "dyn-a", ('name = "dyn-a"', 'name     = "dyn-a"\n  user_tag = "dns"'),
     DYN.replace("TAG", ""), DYN.replace("TAG", ',"user-tag":"dns"')),
    ("smtp", "smtp-a", ("  command_disable {}\n", '  command_disable {}\n\n  template {\n    logging = "log-smtp"\n  }\n'),
     SMTP.replace("{TEMPLATE}", "{}"), SMTP.replace("{TEMPLATE}", '{"logging":"log-smtp"}')),
    ("connection-reuse", "cr-a", ("timeout = 30", "timeout = 0"),
     '{"connection-reuse":{"timeout":30,"name":"cr-a"}}', '{"connection-reuse":{"timeout":0,"name":"cr-a"}}'),
    ("ftp", "ftp-a", ("any                  = 0", "any                  = 1"),
     FTP.replace("ANY", ""), FTP.replace("ANY", '"any":1,')),
    ("imap-pop3", "imap-a", ('starttls      = "enforced"', 'starttls      = "optional"'),
     '{"imap-pop3":{"logindisabled":1,"starttls":"enforced","name":"imap-a"}}',
     '{"imap-pop3":{"logindisabled":1,"starttls":"optional","name":"imap-a"}}'),
]

PATHS = {"Cipher": "cipher"}  # the one envelope key that is not its path's word


def calls_of(ws, word, key, since=0):
    """(method, path, body) of the requests that concern one template."""
    coll = BASE + PATHS.get(word, word)
    out = []
    for e in ws.sim.journal()[since:]:
        if e["path"] == coll + "/" + key:
            out.append((e["method"], e["path"], e.get("body") or None))
        elif e["path"] == coll and json.loads(e["body"])[word].get("name") == key:
            out.append((e["method"], e["path"], e["body"]))
    return out


def trace_env():
    env = {"TF_LOG": "trace"}
    env.update({"TF_VAR_" + k: v for k, v in SECRETS.items()})
    return env


class Lifecycle(unittest.TestCase):
    def assertNoSecret(self, where, text):
        for name, value in SECRETS.items():
            self.assertNotIn(value, text, f"{name} shows in {where}")

    def test_create_update_destroy(self):
        files = {"main.tf": config(), "http.tf.json": json.dumps(HTTP_JSON, indent=2)}
        with Workspace(files=files, env=trace_env()) as ws:
            p = ws.apply()
            for word, key, _, created, _ in CASES:
                coll, item = BASE + PATHS.get(word, word), BASE + PATHS.get(word, word) + "/" + key
                with self.subTest(step="create", template=key):
                    self.assertEqual(calls_of(ws, word, key), [("POST", coll, created), ("GET", item, None)])
            self.assertEqual(len(ws.state()["resources"]), len(CASES))
            # the secrets reached the appliance, and only the appliance
            self.assertNoSecret("the log file", ws.log_text())
            self.assertNoSecret("the host's output or the plug-in's standard error", p.stdout + p.stderr)
            self.assertIn("[INFO] input payload bytes - " + client_ssl('"close-notify":1,', mask=True),
                          ws.log_lines())
            self.assertFalse(ws.plan(), "a second plan must show no changes")

            text = config()
            for _, _, change, _, _ in CASES:
                if change:
                    text = edit(text, change, once=True)
            ws.write("main.tf", text)
            ws.write("http.tf.json", json.dumps(HTTP_JSON).replace('"100_cont_wait_for_req_complete": 1',
                                                                   '"100_cont_wait_for_req_complete": 0'))
            mark = ws.mark()
            p = ws.apply()
            for word, key, _, _, updated in CASES:
                item = BASE + PATHS.get(word, word) + "/" + key
                with self.subTest(step="update", template=key):
                    self.assertEqual(calls_of(ws, word, key, mark),
                                     [("GET", item, None), ("PUT", item, updated), ("GET", item, None)])
            self.assertNoSecret("the log file", ws.log_text())
            self.assertNoSecret("the host's output or the plug-in's standard error", p.stdout + p.stderr)
            # three templates name the record they converted "V" on update only
            lines = ws.log_lines()
            for stem in ("TemplateCipher", "SlbTemplateCache", "TemplateClientSsh"):
                self.assertIn(f"[INFO] received V from method data to {stem} ", lines)
                self.assertNotIn(f"[INFO] received formatted data from method data to {stem} ", lines)
            self.assertIn("[INFO] received formatted data from method data to SlbTemplateServerSSH ", lines)
            self.assertFalse(ws.plan(), "the update must settle")

            # an appliance that answers an update with an error quoting the
            # secret: the failure is reported, the secret is not
            ws.sim.faults([{"method": "PUT", "path_prefix": BASE + "client-ssl", "status": 500, "body": json.dumps(
                {"client-ssl": {"server-name-list": [{"server-passphrase": SECRETS["shop_key_passphrase"]}]},
                 "response": {"err": {"msg": "rejected"}}})}])
            ws.write("main.tf", edit(text, ("close_notify    = 0", "close_notify    = 1"), once=True))
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            out = flat(p.stdout + p.stderr)
            self.assertIn("PUT " + BASE + "client-ssl/cssl-offload failed: status 500", out)
            self.assertNoSecret("a diagnostic", p.stdout + p.stderr + ws.log_text())
            ws.sim.clear_faults()

            mark = ws.mark()
            ws.destroy()
            for word, key, _, _, _ in CASES:
                item = BASE + PATHS.get(word, word) + "/" + key
                with self.subTest(step="destroy", template=key):
                    self.assertEqual(calls_of(ws, word, key, mark), [("GET", item, None), ("DELETE", item, None)])
            self.assertEqual(ws.state()["resources"], [])


LINES_CONFIG = HEADER + """
resource "qbrevand_slb_template_cipher" "a" {
  name = "cipher-a"

  cipher_cfg {
    priority     = 1
    cipher_suite = "TLS1_3_AES_128_GCM_SHA256"
  }
}

resource "qbrevand_slb_template_http_policy" "a" {
  name        = "hp-a"
  cookie_name = "sid"
}
"""
CIPHER_BODY = '{"Cipher":{"cipher-cfg":[{"priority":P,"cipher-suite":"TLS1_3_AES_128_GCM_SHA256"}],"name":"cipher-a"}}'
HP_BODY = '{"http-policy":{"cookie-name":"sid","name":"hp-a"}}'


def cipher_lines(verb, priority):
    body = CIPHER_BODY.replace("P", str(priority))
    first = {"Create": ["[INFO] Creating TemplateCipher (Inside resourceTemplateCipherCreate) ",
                        "[INFO] received formatted data from method data to TemplateCipher --",
                        "[INFO] Inside PostTemplateCipher"],
             "Update": ["[INFO] Modifying TemplateCipher   (Inside resourceTemplateCipherUpdate) ",
                        "[INFO] received V from method data to TemplateCipher ",
                        "[INFO] Inside PutTemplateCipher"]}[verb]
    decoded = f"[INFO] GET REQ RES.......................... {{{{[{{{priority} TLS1_3_AES_128_GCM_SHA256}}]"  \
              " cipher-a  }}"
    return first + [
        "[INFO] input payload bytes - " + body, "[INFO] inside do http", "[INFO] status -200 OK", decoded,
        "[INFO] Reading TemplateCipher (Inside resourceTemplateCipherRead)", "[INFO] Fetching service Readcipher-a",
        "[INFO] Inside GetTemplateCipher", "[INFO] inside do http", "[INFO] status -200 OK", decoded]


def http_policy_lines(verb):
    return [
        {"Create": "[INFO] Creating http policy (Inside resourceHttpPolicyCreate    hp-a",
         "Update": "[INFO] Modifying http policy (Inside resourceHttpPolicyUpdate    hp-a"}[verb],
        "[INFO] input payload bytes - " + HP_BODY, "[INFO] inside do http", "[INFO] status -200 OK",
        "response Body: " + HP_BODY,
        "[INFO] Reading http policy (Inside resourceHttpPolicyRead)", "[INFO] Fetching htpp policy Readhp-a",
        "[INFO] inside do http", "[INFO] status -200 OK",
        "[INFO] GET REQ RES.......................... {{sid hp-a []   []}}"]


class Lines(unittest.TestCase):
    def assertRun(self, lines, expected):
        self.assertIn(expected[0], lines)
        start = lines.index(expected[0])
        self.assertEqual(lines[start:start + len(expected)], expected)

    def test_log_only_and_echoing_lines(self):
        with Workspace(files={"main.tf": LINES_CONFIG}) as ws:
            ws.apply("-parallelism=1")
            lines = ws.log_lines()
            self.assertRun(lines, cipher_lines("Create", 1))
            self.assertRun(lines, http_policy_lines("Create"))

            # an update writes "received V" where a create writes "received formatted data"
            ws.write("main.tf", LINES_CONFIG.replace("priority     = 1", "priority     = 2").replace(
                'cookie_name = "sid"', 'cookie_name = "sid"\n  user_tag    = "t"'))
            ws.apply("-parallelism=1")
            lines = ws.log_lines()
            self.assertRun(lines, cipher_lines("Update", 2))
            self.assertIn("[INFO] Modifying http policy (Inside resourceHttpPolicyUpdate    hp-a", lines)

            # a new name replaces the template: nothing stays behind under the old one
            renamed = LINES_CONFIG.replace('"cipher-a"', '"cipher-b"')
            ws.write("main.tf", renamed)
            mark = ws.mark()
            ws.apply("-parallelism=1")
            cipher = BASE + "cipher"
            self.assertEqual([(m, p) for m, p, _ in ws.calls(mark) if p.startswith(cipher)],
                             [("GET", cipher + "/cipher-a"), ("DELETE", cipher + "/cipher-a"), ("POST", cipher),
                              ("GET", cipher + "/cipher-b")])
            ws.write("main.tf", LINES_CONFIG)
            ws.apply("-parallelism=1")

            ws.sim.faults([{"method": "GET", "status": 404}])
            self.assertTrue(ws.plan(), "templates the appliance lost are planned again")
            self.assertIn("[INFO] No data found  cipher-a", ws.log_lines())
            self.assertIn("[INFO] No http policy found  hp-a", ws.log_lines())

            # a delete that gets no reply is reported, and the template stays in state
            ws.sim.faults([{"method": "DELETE", "drop": True}])
            p = ws.run("destroy", "-auto-approve", "-parallelism=1", check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn("[INFO] Deleting http policy (Inside resourceHttpPolicyDelete)  hp-a", ws.log_lines())
            self.assertIn("[INFO] Deleting instance (Inside resourceTemplateCipherDelete)  cipher-a", ws.log_lines())
            self.assertEqual(len(ws.state()["resources"]), 2)

            ws.sim.clear_faults()
            ws.destroy()
            self.assertEqual(ws.state()["resources"], [])

    def test_delete_failure_message_on_the_standard_log(self):
        with Workspace(files={"main.tf": LINES_CONFIG}, env={"TF_LOG": "debug"}) as ws:
            ws.apply()
            ws.sim.faults([{"method": "DELETE", "drop": True}])
            p = ws.destroy(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn("[ERROR] Unable to Delete http policy  (hp-a) (", p.stderr)
            self.assertIn("[ERROR] Unable to Delete resource instance  (cipher-a) (", p.stderr)


SCHEMA_REFUSALS = [
    # a second web-category block
    ('resource "qbrevand_slb_template_client_ssl" "a" {\n  name = "a"\n  web_category {}\n  web_category {}\n}\n',
     "web_category"),
    # only the request-modification template allows methods
    ('resource "qbrevand_slb_template_respmod_icap" "a" {\n  name = "a"\n  allowed_http_methods = "GET"\n}\n',
     "allowed_http_methods"),
    # the native syntax cannot name an argument that starts with a digit
    ('resource "qbrevand_slb_template_http" "a" {\n  name = "a"\n  100_cont_wait_for_req_complete = 1\n}\n',
     ""),
]


class Schema(unittest.TestCase):
    def test_refused_before_anything_is_sent(self):
        for text, word in SCHEMA_REFUSALS:
            with self.subTest(word or "digit"), Workspace(files={"main.tf": HEADER + text}) as ws:
                p = ws.run("validate", check=False)
                self.assertNotEqual(p.returncode, 0)
                self.assertIn(word, p.stdout + p.stderr)
                self.assertEqual(ws.calls(), [])


if __name__ == "__main__":
    main()
