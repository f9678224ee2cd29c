"""The HTTPS transport's bounds with the real host: a reply larger than the cap
and a reply that trickles past the per-request limit are transport errors; a
create whose reply failed is tainted, a read that failed keeps the resource.
The provider's limits are lowered through its environment so that the test
needs neither 64 MiB nor 15 minutes. An answer the transport refuses (the
appliance's certificate, a reply over the cap) says why and what to do, and
never that no reply came."""

import http.server
import os
import sys
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import HEADER, Workspace, flat, main  # noqa: E402

CAP = 1 << 20
LIMIT_S = 3


def servers(*names):
    return HEADER + "".join(f"""
resource "qbrevand_server" "{n}" {{
  name = "{n}"
  host = "10.0.0.{i + 1}"
}}
""" for i, n in enumerate(names))


def instances(ws):
    return {r["name"]: r["instances"][0] for r in ws.state()["resources"]}


class Bounds(unittest.TestCase):
    def test_huge_and_trickling_replies(self):
        env = {"QBREVAND_MAX_REPLY_BYTES": str(CAP), "QBREVAND_REQUEST_TIMEOUT": str(LIMIT_S)}
        with Workspace(files={"main.tf": servers("a")}, env=env) as ws:
            collection, item = "/zelto/v3/slb/server", "/zelto/v3/slb/server/a"
            too_large = (f"the reply is larger than {CAP} bytes, the limit for one reply; "
                         "set QBREVAND_MAX_REPLY_BYTES to allow more")
            too_slow = f"no complete reply within {LIMIT_S} s"

            # A create whose reply is too large: the object was sent, so it is tainted.
            ws.sim.faults([{"method": "POST", "path_prefix": collection, "pad_bytes": 4 * CAP}])
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn(f'POST {collection} failed: POST "https://{ws.sim.address}{collection}": {too_large}',
                          flat(p.stderr))
            self.assertEqual(instances(ws)["a"].get("status"), "tainted")
            log = ws.log_lines()
            self.assertIn("[INFO] error ", log)
            self.assertLess(max(map(len, log)), 4096, "no part of the huge reply reaches the log")

            ws.sim.clear_faults()
            ws.apply()  # replaces the tainted object
            self.assertNotIn("status", instances(ws)["a"])

            # Reads that fail either way keep the resource as it is.
            for rule, text in [({"pad_bytes": 4 * CAP}, too_large), ({"trickle_ms": 400}, too_slow)]:
                ws.sim.faults([dict(rule, method="GET", path_prefix=item)])
                t0 = time.monotonic()
                p = ws.run("plan", check=False)
                self.assertEqual(p.returncode, 1, p.stdout)
                self.assertIn(f"GET {item} failed", flat(p.stderr))
                self.assertIn(text, flat(p.stderr))
                self.assertEqual(instances(ws)["a"]["attributes"]["id"], "a")
                self.assertNotIn("status", instances(ws)["a"])
                if "trickle_ms" in rule:  # the limit, not the idle time-out, ended it
                    self.assertLess(time.monotonic() - t0, 60)

            # A create whose reply trickles: tainted too; the other resource is untouched.
            ws.sim.faults([{"method": "POST", "path_prefix": collection, "trickle_ms": 400}])
            ws.write("main.tf", servers("a", "b"))
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn(f"POST {collection} failed", flat(p.stderr))
            self.assertIn(too_slow, flat(p.stderr))
            self.assertEqual(instances(ws)["b"].get("status"), "tainted")
            self.assertNotIn("status", instances(ws)["a"])

            ws.sim.clear_faults()
            ws.destroy()
            self.assertEqual(ws.state()["resources"], [])


class RefusedAnswers(unittest.TestCase):
    def test_the_error_says_why_and_what_to_do(self):
        login = "/zelto/v3/auth"
        cases = [  # environment, fault on the login, what the error says
            ({"SSL_CERT_FILE": None}, None,
             "was refused: its issuer is unknown; to trust the appliance's CA, set SSL_CERT_FILE to a PEM file"),
            ({"QBREVAND_MAX_REPLY_BYTES": str(CAP)}, {"method": "POST", "path_prefix": login, "pad_bytes": 2 * CAP},
             f"the reply is larger than {CAP} bytes, the limit for one reply; set QBREVAND_MAX_REPLY_BYTES"),
        ]
        for env, fault, says in cases:
            with Workspace(files={"main.tf": servers("a")}, env=env) as ws:
                if fault:
                    ws.sim.faults([fault])
                p = ws.run("plan", check=False)
                self.assertEqual(p.returncode, 1, p.stdout)
                err = flat(p.stderr)
                self.assertIn(f"login to the appliance at {ws.sim.address} failed: "
                              f'POST "https://{ws.sim.address}{login}": ', err)
                self.assertIn(says, err)
                self.assertNotIn("no reply", err)
                self.assertEqual(ws.sim.requests(exclude_login=True), [])


class PlainHttp(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_error(400)

    def log_message(self, *args):
        pass


class ErrorsNameCauseAndRemedy(unittest.TestCase):
    """Each failure of the login through the real host, in the words that
    say what went wrong and what to change; none claims "no reply" where
    nothing was sent or a reply came."""

    def test_each_failure_in_its_words(self):
        plain = http.server.HTTPServer(("127.0.0.1", 0), PlainHttp)
        threading.Thread(target=plain.serve_forever, daemon=True).start()
        self.addCleanup(plain.shutdown)
        cases = [  # what, environment, the words the error holds
            ("a missing SSL_CERT_FILE", {"SSL_CERT_FILE": "/nonexistent/ca.pem"},
             ["cannot read the certificates in /nonexistent/ca.pem (named by SSL_CERT_FILE): "
              "No such file or directory", "nothing was sent"]),
            ("a port that answers plain HTTP", {"QBREVAND_HOST": f"127.0.0.1:{plain.server_port}"},
             [f"127.0.0.1:{plain.server_port} answered without TLS (plain HTTP?); check that the address names "
              "the appliance's HTTPS port", "nothing was sent"]),
            ("a refused login", {"QBREVAND_PASSWORD": "not-the-password"},
             ['the appliance refused the login of the user "admin" with status 403 Forbidden: '
              "Authentication failed", "provider block (username, password)", "QBREVAND_USER and QBREVAND_PASSWORD"]),
            ("a time-out", {"QBREVAND_REQUEST_TIMEOUT": "1"},
             ["no complete reply within 1 s, the time limit of one request (QBREVAND_REQUEST_TIMEOUT, in seconds)"]),
        ]
        for what, env, words in cases:
            with self.subTest(what), Workspace(files={"main.tf": servers("a")}, env=env) as ws:
                if "QBREVAND_REQUEST_TIMEOUT" in env:
                    ws.sim.faults([{"method": "POST", "path_prefix": "/zelto/v3/auth", "trickle_ms": 300}])
                p = ws.run("plan", check=False)
                self.assertEqual(p.returncode, 1, p.stdout)
                err = flat(p.stderr)
                self.assertIn("Cannot configure the QBREVAND provider", err)
                for w in words:
                    self.assertIn(w, err)
                self.assertNotIn("no reply", err)
                self.assertNotIn("wrong version number", err)
                self.assertNotIn("not-the-password", err + ws.log_text())
                self.assertEqual(ws.sim.requests(exclude_login=True), [])

    def test_each_login_status_in_its_words(self):
        hint = "QBREVAND_USER and QBREVAND_PASSWORD"
        cases = [  # status, body (None: the simulator's error record), the words the error holds
            (401, None, ['the appliance refused the login of the user "admin" with status 401 Unauthorized: '
                         "Injected fault", hint]),
            (403, None, ['the appliance refused the login of the user "admin" with status 403 Forbidden: '
                         "Injected fault", hint]),
            (404, "<html><body>Not Found</body></html>",
             ["the address answers HTTPS but offers no login at /zelto/v3/auth (status 404 Not Found), so it may be "
              "another service; check the address and port of the appliance (the setting address or QBREVAND_HOST)"]),
            (500, None, ["the appliance answered the login with status 500 Internal Server Error: Injected fault"]),
            (503, "{}", ["the appliance answered the login with status 503 Service Unavailable"]),
            (200, "<html>welcome</html>", ["the login reply could not be read (status 200 OK): "]),
        ]
        for status, body, words in cases:
            with self.subTest(status=status), Workspace(files={"main.tf": servers("a")}) as ws:
                fault = {"method": "POST", "path_prefix": "/zelto/v3/auth", "status": status}
                if body is not None:
                    fault["body"] = body
                ws.sim.faults([fault])
                p = ws.run("plan", check=False)
                self.assertEqual(p.returncode, 1, p.stdout)
                err = flat(p.stderr)
                self.assertIn("Cannot configure the QBREVAND provider", err)
                self.assertIn(f"login to the appliance at {ws.sim.address} failed: {words[0]}", err)
                for w in words:
                    self.assertIn(w, err)
                if hint not in words:  # only a refusal of the credentials points at them
                    self.assertNotIn("password", err.lower())
                self.assertEqual(ws.sim.requests(exclude_login=True), [])


if __name__ == "__main__":
    main()
