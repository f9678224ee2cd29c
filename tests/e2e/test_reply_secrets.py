"""Secrets that the appliance quotes back, and URLs whose user information
holds a password, through the real host: the simulator answers one request
with a body of the test's choosing, and no output, log, diagnostic, trace or
state may then hold the secret."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import HEADER, V3, Workspace, flat, main  # noqa: E402

SSH_PASSPHRASE = "SSH-PASS-2718"
SYNC_PWD = "SYNC-PWD-6160"
SYNC_KEY = "SYNC-KEY-6160"
ESCAPES = "\u001b[2J\u001b]0;forged\u0007\r"

QUOTING_HCL = HEADER + f"""
resource "qbrevand_slb_template_client_ssh" "refused" {{
  name       = "ssh-refused"
  passphrase = "{SSH_PASSPHRASE}"
}}
resource "qbrevand_configure_sync" "echoed" {{
  all_partitions = 1
  private_key    = "{SYNC_KEY}"
  pwd            = "{SYNC_PWD}"
  usr            = "admin"
}}
"""

REMOTE_FILE = "scp://backup:Pa/ss#9@10.0.0.9/cfg"
URL_SECRETS = ["Pa/ss#9", "backup:Pa"]
MASKED_FILE = "scp://********@10.0.0.9/cfg"
IMPORT_HCL = HEADER + f"""
resource "qbrevand_import" "cfg" {{
  remote_file = "{REMOTE_FILE}"
  overwrite   = 1
  class_list  = "cl"
}}
"""

TRACE = {"TF_LOG": "trace", "TF_LOG_PATH": "trace.log"}

# A passphrase whose JSON forms differ from its bytes: a quote, a backslash,
# a tab, a slash, a non-ASCII letter and "<"; "7301" marks any piece of it.
ESCAPED = 'Q"u\\o\tt/\u00e9<-7301'
ESCAPED_HCL = HEADER + """
resource "qbrevand_slb_template_client_ssh" "refused" {
  name       = "ssh-escaped"
  passphrase = "Q\\"u\\\\o\\tt/\u00e9<-7301"
}
"""


def json_forms(value):
    """The value inside a JSON string as writers write it: with its non-ASCII
    letter as it is or escaped in either case of hex, "/" as it is or as
    "\\/", the tab as "\\t" or "\\u0009", "<" as it is or as "\\u003c"."""
    base = json.dumps(value)[1:-1]  # \" \\ \t \u00e9
    raw = json.dumps(value, ensure_ascii=False)[1:-1]
    forms = {value, base, raw, base.replace("/", "\\/"), base.replace("\\u00e9", "\\u00E9"),
             raw.replace("\\t", "\\u0009"), base.replace("<", "\\u003c").replace("/", "\\/")}
    return sorted(forms)


def instances(state):
    return {r["type"]: r["instances"][0] for r in state["resources"]} if state else {}


class ReplySecrets(unittest.TestCase):
    def seen(self, ws, p):
        """What one run of the host showed, and the plug-in's log of it (each run empties the log)."""
        return [p.stdout, p.stderr, ws.log_text()]

    def kept(self, ws):
        """What stays after the runs: the host's trace of them all, and the state as shown."""
        return [(ws.dir / "trace.log").read_text(errors="replace"), ws.run("show").stdout]

    def test_quoted_secrets_are_masked_everywhere(self):
        with Workspace(files={"main.tf": QUOTING_HCL}, env=TRACE) as ws:
            # The provider's session gets a signature the test knows, so that
            # the replies below can quote it.
            authorization = ws.sim.login()
            signature = authorization.split(" ", 1)[1]
            login = json.dumps({"authresponse": {"signature": signature, "description": "d"}})
            session = f"password {ws.sim.password} session {signature}"
            quoted_ssh = f"{session} passphrase {SSH_PASSPHRASE} {ESCAPES}"
            quoted_sync = f"{session} pwd {SYNC_PWD} key {SYNC_KEY} {ESCAPES}"
            secrets = [ws.sim.password, signature, SSH_PASSPHRASE, SYNC_PWD, SYNC_KEY]
            ws.sim.faults([
                {"method": "POST", "path_prefix": V3 + "auth", "status": 200, "body": login},
                # a refusal whose message quotes them, under no secret's key
                {"method": "POST", "path_prefix": V3 + "slb/template/client-ssh", "status": 400, "times": 1,
                 "body": json.dumps({"response": {"status": "fail", "err": {"code": 400, "msg": quoted_ssh}}})},
                # an echoed reply ("response Body:" in the log and on standard output)
                {"method": "POST", "path_prefix": V3 + "configure/sync", "status": 200, "times": 1,
                 "body": json.dumps({"sync": {"usr": quoted_sync, "address": quoted_sync}})},
            ])
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            err = flat(p.stderr)
            self.assertIn("Cannot create qbrevand_slb_template_client_ssh", err)
            self.assertIn("POST /zelto/v3/slb/template/client-ssh failed: status 400 Bad Request: password ******** "
                          "session ******** passphrase ********", err)
            self.assertIn("\\x1B[2J\\x1B]0;forged\\x07\\x0D", err)

            got = instances(ws.state())
            self.assertEqual(got["qbrevand_slb_template_client_ssh"].get("status"), "tainted")
            self.assertEqual(got["qbrevand_slb_template_client_ssh"]["attributes"]["id"], "ssh-refused")
            self.assertNotIn("status", got["qbrevand_configure_sync"])

            lines = ws.log_lines()
            masked = "password ******** session ******** pwd ******** key ******** " \
                     "\\u001b[2J\\u001b]0;forged\\u0007\\r"
            echoed = f'response Body: {{"sync":{{"usr":"{masked}","address":"{masked}"}}}}'
            self.assertIn(echoed, lines)
            trace = (ws.dir / "trace.log").read_text()
            self.assertTrue('stdout="response Body: {\\"sync\\":{\\"usr\\":\\"password ******** session ******** '
                            'pwd ******** key ********' in trace, "the host's trace of standard output")

            ws.sim.clear_faults()
            seen = self.seen(ws, p)
            state = (ws.dir / "terraform.tfstate").read_text()
            for text in seen + self.kept(ws) + [state]:
                for secret in (ws.sim.password, signature):
                    self.assertNotIn(secret, text)
            for text in seen + self.kept(ws):
                for secret in secrets:
                    self.assertNotIn(secret, text)
            for text in seen:
                self.assertNotIn("\u001b", text)
                self.assertNotIn("forged\u0007", text)
            # the configured secrets are kept only under their own attributes
            for secret in (SSH_PASSPHRASE, SYNC_PWD, SYNC_KEY):
                self.assertEqual(state.count(secret), 1, secret)

    def test_a_secret_quoted_back_in_any_json_form_is_masked(self):
        forms = json_forms(ESCAPED)
        self.assertEqual(len(forms), 7)
        quoted = " | ".join('{"passphrase":"' + f + '"}' for f in forms)
        with Workspace(files={"main.tf": ESCAPED_HCL}, env=TRACE) as ws:
            ws.sim.faults([{"method": "POST", "path_prefix": V3 + "slb/template/client-ssh", "status": 400,
                            "times": 1, "reason": "Refused " + quoted,
                            "body": json.dumps({"response": {"status": "fail", "err": {"msg": "bad " + quoted}}})}])
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            err = flat(p.stderr)
            masked = " | ".join(['{"passphrase":"********"}'] * len(forms))
            self.assertIn(f"failed: status 400 Refused {masked}: bad {masked}", err)
            self.assertIn(f"[INFO] status -400 Refused {masked}", ws.log_lines())
            seen = self.seen(ws, p) + self.kept(ws)
            for text in seen:
                self.assertNotIn("7301", text)
            state = (ws.dir / "terraform.tfstate").read_text()
            self.assertEqual(state.count("7301"), 1, "kept only under its own attribute")

    def test_a_urls_user_information_is_masked_whatever_it_holds(self):
        with Workspace(files={"main.tf": IMPORT_HCL}, env=TRACE) as ws:
            # refused first, the appliance quoting the URL back
            ws.sim.faults([{"method": "POST", "path_prefix": V3 + "import", "status": 400, "times": 1,
                            "body": json.dumps({"response": {"status": "fail",
                                                             "err": {"msg": f"cannot fetch {REMOTE_FILE}"}}})}])
            refused = ws.apply(check=False)
            self.assertNotEqual(refused.returncode, 0)
            self.assertIn(f"cannot fetch {MASKED_FILE}", flat(refused.stderr))
            self.assertNotIn("qbrevand_import", instances(ws.state()))
            seen = self.seen(ws, refused)
            self.assertTrue(any(f'"remote-file":"{MASKED_FILE}"' in x for x in ws.log_lines()))

            # accepted, the reply echoing the URL
            ws.sim.faults([{"method": "POST", "path_prefix": V3 + "import", "status": 200, "times": 1,
                            "body": json.dumps({"import": {"remote-file": REMOTE_FILE, "class-list": REMOTE_FILE}})}])
            done = ws.apply()
            seen += self.seen(ws, done)
            self.assertIn(f"[id={MASKED_FILE}]", done.stdout)
            lines = ws.log_lines()
            self.assertIn(f"[INFO] Fetching Import Read - {MASKED_FILE}", lines)
            echoed = [x for x in lines if x.startswith("response Body:")]
            self.assertEqual(echoed, [f'response Body: {{"import":{{"remote-file":"{MASKED_FILE}",'
                                      f'"class-list":"{MASKED_FILE}"}}}}'])
            got = instances(ws.state())["qbrevand_import"]
            self.assertEqual(got["attributes"]["id"], MASKED_FILE)
            self.assertNotIn("status", got)
            p = ws.run("plan")
            seen += self.seen(ws, p)

            # sent whole, every time
            posts = ws.sent("POST", V3 + "import")
            self.assertEqual([json.loads(b)["import"]["remote-file"] for b in posts], [REMOTE_FILE] * 2)

            for text in seen + self.kept(ws):
                for secret in URL_SECRETS:
                    self.assertNotIn(secret, text)
            # the configured URL is kept only under its own attribute
            state = (ws.dir / "terraform.tfstate").read_text()
            self.assertEqual(state.count("Pa/ss#9"), 1)


if __name__ == "__main__":
    main()
