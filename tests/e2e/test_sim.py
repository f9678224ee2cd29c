"""Self-check of the appliance simulator and its test helper."""

import http.client
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sim import Simulator  # noqa: E402

SERVERS = "/zelto/v3/slb/server"
NOT_FOUND = {"response": {"status": "fail", "err": {"code": 404, "from": "CM", "msg": "Object not found"}}}
INVALID_SESSION = {"authorizationschema": {"code": 401, "error": "Invalid session"}}


class SimulatorTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sim = Simulator(password="pa$$-wörd").start()

    @classmethod
    def tearDownClass(cls):
        cls.sim.stop()

    def setUp(self):
        self.sim.reset()

    def test_login(self):
        cases = [("admin", "pa$$-wörd", True), ("admin", "wrong", False), ("root", "pa$$-wörd", False)]
        for user, password, ok in cases:
            with self.subTest(user=user, password=password):
                status, reply = self.sim.call("POST", "/zelto/v3/auth",
                                              {"credentials": {"username": user, "password": password}})
                if ok:
                    self.assertEqual(status, 200)
                    self.assertRegex(reply["authresponse"]["signature"], r"^[0-9a-f]{32}$")
                    self.assertIn("Authorization header", reply["authresponse"]["description"])
                else:
                    self.assertEqual((status, reply),
                                     (403, {"authorizationschema": {"code": 403, "error": "Authentication failed"}}))
        self.assertNotEqual(self.sim.login(), self.sim.login())
        self.assertEqual([e["login_ok"] for e in self.sim.journal()], [True, False, False, True, True])

    def test_calls_need_an_issued_signature(self):
        token = self.sim.login()
        for header in [None, "QZ7 ", "QZ7 " + "0" * 32, "Basic " + token[4:]]:
            with self.subTest(header=header):
                self.assertEqual(self.sim.call("GET", SERVERS + "/s1", token=header), (401, INVALID_SESSION))
        self.assertEqual(self.sim.call("GET", SERVERS + "/s1", token=token)[0], 404)
        notes = [e["headers"].get("authorization") for e in self.sim.requests(exclude_login=True)]
        self.assertEqual(notes, [None, "QZ7 <invalid>", "QZ7 <invalid>", "<other scheme> <invalid>", "QZ7 <valid>"])

    def test_store_round_trip(self):
        token = self.sim.login()
        s1 = {"server": {"name": "s1", "host": "10.0.0.1", "port": 80}}
        self.assertEqual(self.sim.call("POST", SERVERS, s1, token), (200, s1))
        self.assertEqual(self.sim.call("GET", SERVERS + "/s1", token=token), (200, s1))
        self.assertEqual(self.sim.call("GET", SERVERS + "/80", token=token), (200, s1))
        self.assertEqual(self.sim.call("GET", SERVERS, token=token), (200, s1))
        self.assertEqual(self.sim.call("GET", SERVERS + "/s2", token=token), (404, NOT_FOUND))

        s1b = {"server": {"name": "s1", "host": "10.0.0.2"}}
        self.assertEqual(self.sim.call("PUT", SERVERS + "/s1", s1b, token), (200, s1b))
        self.assertEqual(self.sim.call("GET", SERVERS + "/s1/", token=token), (200, s1b))
        self.assertEqual(self.sim.store()["collections"][SERVERS], [s1b])

        self.assertEqual(self.sim.call("DELETE", SERVERS + "/s1", token=token), (200, {"response": {"status": "OK"}}))
        self.assertEqual(self.sim.call("GET", SERVERS + "/s1", token=token), (404, NOT_FOUND))
        self.assertEqual(self.sim.call("DELETE", SERVERS + "/s1", token=token), (404, NOT_FOUND))

        # An escaped "/" belongs to the key, not to the path.
        odd = {"server": {"name": "a/b c"}}
        self.sim.call("POST", SERVERS, odd, token)
        self.assertEqual(self.sim.call("GET", SERVERS + "/a%2Fb%20c", token=token), (200, odd))
        self.assertEqual(self.sim.call("POST", SERVERS, "{not json", token)[0], 400)

    def test_starts_with_what_a_fresh_appliance_holds(self):
        token = self.sim.login()
        ports = "/zelto/v3/interface/ethernet/"
        held = [(ports + "1", {"ethernet": {"ifnum": 1}}), (ports + "16", {"ethernet": {"ifnum": 16}}),
                (ports + "7/ip", {"ip": {}}), ("/zelto/v3/interface/management/", {"management": {}})]
        for path, body in held:
            self.assertEqual(self.sim.call("GET", path, token=token), (200, body), path)
        for path in [ports + "0", ports + "17", ports + "17/ip", "/zelto/v3/interface/ve/1"]:
            self.assertEqual(self.sim.call("GET", path, token=token), (404, NOT_FOUND), path)
        # a reset brings back what was deleted and drops what was added
        self.assertEqual(self.sim.call("DELETE", ports + "7/ip", token=token)[0], 200)
        self.assertEqual(self.sim.call("POST", SERVERS, {"server": {"name": "s1"}}, token)[0], 200)
        self.sim.reset()
        token = self.sim.login()
        self.assertEqual(self.sim.call("GET", ports + "7/ip", token=token), (200, {"ip": {}}))
        self.assertEqual(self.sim.call("GET", SERVERS + "/s1", token=token)[0], 404)

    def test_chunked_body(self):
        token = self.sim.login()
        conn = http.client.HTTPSConnection("127.0.0.1", self.sim.port, context=self.sim.ssl_context)
        conn.request("POST", SERVERS, body=iter([b'{"server":{"na', b'me":"c1"}}']),
                     headers={"Authorization": token}, encode_chunked=True)
        self.assertEqual(conn.getresponse().status, 200)
        conn.close()
        self.assertEqual(self.sim.journal()[-1]["body"], '{"server":{"name":"c1"}}')

    def test_journal_masks_secrets(self):
        token = self.sim.login()
        self.sim.call("GET", SERVERS + "/s1", token=token)
        login, get = self.sim.journal()
        self.assertEqual(login["body"], '{"credentials":{"username":"admin","password":"<masked>"}}')
        self.assertEqual((login["seq"], get["seq"], get["method"], get["path"]), (1, 2, "GET", SERVERS + "/s1"))
        self.assertEqual(get["headers"]["authorization"], "QZ7 <valid>")
        with open(self.sim.journal_file, encoding="utf-8") as f:
            on_disk = f.read()
        self.assertEqual(len(on_disk.splitlines()), 2)
        for secret in ("pa$$-wörd", token[4:]):
            self.assertNotIn(secret, on_disk)
            self.assertNotIn(secret, str(self.sim.journal()))

    def test_faults(self):
        self.sim.faults([
            {"path_prefix": "/zelto/v3/auth", "status": 200, "body": "<html>oops</html>", "times": 1},
            {"method": "GET", "path_prefix": SERVERS, "drop": True, "times": 1},
            {"method": "DELETE", "status": 503, "delay_ms": 300},
        ])
        self.assertEqual(self.sim.request("POST", "/zelto/v3/auth", "{}"), (200, "<html>oops</html>"))
        token = self.sim.login()
        self.assertIsNotNone(token)
        with self.assertRaises((OSError, http.client.HTTPException)):
            self.sim.call("GET", SERVERS + "/s1", token=token)
        self.assertEqual(self.sim.call("GET", SERVERS + "/s1", token=token)[0], 404)
        started = time.monotonic()
        status, reply = self.sim.call("DELETE", SERVERS + "/s1", token=token)
        self.assertGreaterEqual(time.monotonic() - started, 0.3)
        self.assertEqual((status, reply["response"]["err"]["code"]), (503, 503))
        self.assertEqual([e.get("fault", False) for e in self.sim.journal()], [True, False, True, False, True])

        self.sim.clear_faults()
        self.assertEqual(self.sim.call("DELETE", SERVERS + "/s1", token=token)[0], 404)
        with self.assertRaises(Exception):
            self.sim.faults([{"stauts": 500}])


if __name__ == "__main__":
    unittest.main()
