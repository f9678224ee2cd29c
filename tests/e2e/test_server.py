"""The real server through the whole lifecycle with the real host, and the
provider core around it: login, logs, faults and secrets."""

import json
import os
import re
import signal
import subprocess
import time
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import BUILD, HEADER, Workspace, flat, main  # noqa: E402

SERVER = HEADER + """
resource "qbrevand_server" "s" {
  name   = "web1"
  host   = "10.0.0.11"
  weight = WEIGHT
  port_list {
    port_number = 80
    protocol    = "tcp"
    sampling_enable {
      counters1 = "all"
    }
    alternate_port {
      alternate_name        = "web2"
      alternate             = 1
      alternate_server_port = 8080
    }
  }
  sampling_enable {
    counters1 = "curr-conn"
  }
}
"""

BODY = ('{"server":{"port-list":[{"protocol":"tcp","sampling-enable":[{"counters1":"all"}],'
        '"alternate-port":[{"alternate-name":"web2","alternate":1,"alternate-server-port":8080}],'
        '"port-number":80}],"weight":WEIGHT,"host":"10.0.0.11","name":"web1",'
        '"sampling-enable":[{"counters1":"curr-conn"}]}}')

SIGNATURE = re.compile(r"[0-9a-f]{32}")


def server(weight=10):
    return SERVER.replace("WEIGHT", str(weight))


def body(weight=10):
    return BODY.replace("WEIGHT", str(weight))


class Lifecycle(unittest.TestCase):
    def test_plan_apply_change_destroy(self):
        with Workspace(files={"main.tf": server()}) as ws:
            self.assertTrue(ws.plan())
            ws.sim.reset()
            ws.apply()
            posts = [e for e in ws.sim.requests(exclude_login=True) if e["method"] == "POST"]
            self.assertEqual([e["path"] for e in posts], ["/zelto/v3/slb/server"])
            self.assertEqual(posts[0]["body"], body())  # member order as declared
            self.assertEqual(posts[0]["headers"]["authorization"], "QZ7 <valid>")
            self.assertEqual(posts[0]["headers"]["content-type"], "application/json")

            self.assertFalse(ws.plan(), "a second plan must show no changes")

            ws.write("main.tf", server(20))
            mark = ws.mark()
            ws.apply()
            calls = [(m, p) for m, p, _ in ws.calls(mark)]
            item = "/zelto/v3/slb/server/web1"
            # refresh, then the update, then the read that follows it
            self.assertEqual(calls, [("GET", item), ("PUT", item), ("GET", item)])
            put = [e for e in ws.sim.journal()[mark:] if e["method"] == "PUT"][0]
            self.assertEqual(put["body"], body(20))

            mark = ws.mark()
            ws.destroy()
            self.assertEqual([(m, p) for m, p, _ in ws.calls(mark)], [("GET", item), ("DELETE", item)])
            self.assertEqual(ws.state()["resources"], [])

    def test_log_lines_of_configure_and_create(self):
        with Workspace(files={"main.tf": server()}) as ws:
            ws.apply()
            lines = ws.log_lines()
            expected = [
                "[INFO] Initializing QBREVAND connection",
                f"[INFO] host+uri - {ws.sim.address}/zelto/v3/auth",
                "[INFO] inside do http",
                "[INFO] status -200 OK",
                "[INFO] GOT TOKEN FROM API.......................... ",
                "[INFO] Creating Server (Inside resourceServerCreate    web1",
                "[INFO] received formatted data from method data to sg --web1",
                "[INFO] input payload bytes - " + body(),
                "[INFO] inside do http",
                "[INFO] status -200 OK",
                "response Body: " + body(),
                "[INFO] Reading Server (Inside resourceServerRead)",
                "[INFO] Fetching service Readweb1",
                "[INFO] inside do http",
                "[INFO] status -200 OK",
            ]
            self.assertEqual(lines[:len(expected)], expected)
            self.assertTrue(lines[len(expected)].startswith("[INFO] GET REQ RES.......................... {{"))

    def test_key_change_replaces(self):
        with Workspace(files={"main.tf": server()}) as ws:
            ws.apply()
            ws.write("main.tf", server().replace('"web1"', '"web9"'))
            mark = ws.mark()
            ws.apply()
            calls = [(m, p) for m, p, _ in ws.calls(mark)]
            self.assertEqual(calls, [("GET", "/zelto/v3/slb/server/web1"), ("DELETE", "/zelto/v3/slb/server/web1"),
                                     ("POST", "/zelto/v3/slb/server"), ("GET", "/zelto/v3/slb/server/web9")])

    def test_empty_name_is_refused_before_sending(self):
        with Workspace(files={"main.tf": server().replace('"web1"', '""')}) as ws:
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn("name", p.stderr)
            self.assertEqual(ws.sim.requests(exclude_login=True), [])

    def test_key_is_escaped_as_one_segment(self):
        with Workspace(files={"main.tf": server().replace('"web1"', '"a/b c"')}) as ws:
            ws.apply()
            gets = [e["path"] for e in ws.sim.requests(exclude_login=True) if e["method"] == "GET"]
            self.assertEqual(gets, ["/zelto/v3/slb/server/a%2Fb%20c"])


class Faults(unittest.TestCase):
    def test_refused_login_fails_configuration(self):
        with Workspace(files={"main.tf": server()}, env={"QBREVAND_PASSWORD": "wrong"}) as ws:
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn("login to the appliance at " + ws.sim.address + " failed", flat(p.stderr))
            self.assertEqual(ws.sim.requests(exclude_login=True), [])

    def test_garbage_login_reply_fails_configuration(self):
        with Workspace(files={"main.tf": server()}) as ws:
            ws.sim.faults([{"path_prefix": "/zelto/v3/auth", "status": 200, "body": "<html>oops</html>"}])
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn("the login reply could not be read", flat(p.stderr))

    def test_500_on_create_taints(self):
        with Workspace(files={"main.tf": server()}) as ws:
            ws.sim.faults([{"method": "POST", "path_prefix": "/zelto/v3/slb/server", "status": 500}])
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn("POST /zelto/v3/slb/server failed: status 500 Internal Server Error", flat(p.stderr))
            inst = ws.state()["resources"][0]["instances"][0]
            self.assertEqual(inst.get("status"), "tainted")
            ws.sim.clear_faults()
            ws.apply()  # replaces the tainted object
            self.assertNotIn("tainted", json.dumps(ws.state()))

    def test_404_on_read_plans_recreate(self):
        with Workspace(files={"main.tf": server()}) as ws:
            ws.apply()
            ws.sim.faults([{"method": "GET", "path_prefix": "/zelto/v3/slb/server/web1", "status": 404}])
            p = ws.run("plan", "-detailed-exitcode", check=False)
            self.assertEqual(p.returncode, 2, p.stdout + p.stderr)
            self.assertIn("will be created", p.stdout)

    def test_dropped_read_keeps_state(self):
        with Workspace(files={"main.tf": server()}) as ws:
            ws.apply()
            ws.sim.faults([{"method": "GET", "path_prefix": "/zelto/v3/slb/server/web1", "drop": True}])
            p = ws.run("plan", check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn("GET /zelto/v3/slb/server/web1 failed", flat(p.stderr))
            self.assertEqual(ws.state()["resources"][0]["instances"][0]["attributes"]["id"], "web1")

    def test_redirects_stay_on_https_and_the_same_host(self):
        with Workspace(files={"main.tf": server()}) as ws:
            ws.apply()
            port = ws.sim.port
            item = "/zelto/v3/slb/server/web1"
            cases = [  # where the appliance redirects to, whether the provider follows, and why not
                (f"https://{ws.sim.address}{item}-moved", True, ""),
                (f"https://localhost:{port}{item}-moved", False, "it leads to another host or port"),
                (f"http://{ws.sim.address}{item}-moved", False, "it leaves https"),
            ]
            for location, followed, why in cases:
                ws.sim.faults([{"method": "GET", "path_prefix": item, "status": 302, "location": location,
                                "times": 1}])
                mark = ws.mark()
                p = ws.run("plan", "-detailed-exitcode", check=False)
                gets = [e for e in ws.sim.journal()[mark:] if e["method"] == "GET"]
                self.assertEqual([e["path"] for e in gets][:2], [item, item + "-moved"][:1 + followed], location)
                if followed:  # the moved object is not there: the server is planned anew
                    self.assertEqual(p.returncode, 2, location)
                    self.assertEqual(gets[1]["headers"]["authorization"], "QZ7 <valid>")
                else:
                    self.assertEqual(p.returncode, 1, location)
                    self.assertIn("status 302 Found", flat(p.stderr), location)
                    self.assertIn(f"the redirect to {location} was refused: {why}", flat(p.stderr), location)

    def test_404_on_delete_is_done(self):
        with Workspace(files={"main.tf": server()}) as ws:
            ws.apply()
            ws.sim.faults([{"method": "DELETE", "status": 404}])
            ws.destroy()
            self.assertEqual(ws.state()["resources"], [])

    def test_500_on_delete_keeps_state(self):
        with Workspace(files={"main.tf": server()}) as ws:
            ws.apply()
            ws.sim.faults([{"method": "DELETE", "status": 500}])
            p = ws.destroy(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertEqual(len(ws.state()["resources"]), 1)


class Secrets(unittest.TestCase):
    def test_no_secret_in_logs_or_diagnostics(self):
        with Workspace(files={"main.tf": server()}, env={"TF_LOG": "trace"}) as ws:
            ws.apply()
            ws.write("main.tf", server(30))
            p = ws.apply()
            ws.sim.faults([{"method": "DELETE", "drop": True}])
            d = ws.destroy(check=False)
            for name, text in [("qbrevand.log", ws.log_text()), ("stderr", p.stderr + d.stderr),
                               ("stdout", p.stdout + d.stdout)]:
                self.assertNotIn(ws.sim.password, text, name)
                self.assertIsNone(SIGNATURE.search(text), f"a signature-like value in {name}")


class Launch(unittest.TestCase):
    BINARY = str(BUILD / "terraform-provider-qbrevand")

    def run_plugin(self, env):
        return subprocess.run([self.BINARY], env=env, capture_output=True, text=True, timeout=10,
                              stdin=subprocess.DEVNULL)

    def test_without_cookie_refuses(self):
        p = self.run_plugin({"PATH": os.environ["PATH"]})
        self.assertEqual(p.returncode, 1)
        self.assertEqual(p.stdout, "")
        self.assertTrue(p.stderr.startswith("This binary is a plugin. These are not meant to be executed directly."))

    def test_handshake_line_and_interrupt(self):
        env = {"TF_PLUGIN_MAGIC_COOKIE": "d602bf8f470bc67ca7faa0386276bbdd4330efaf76d1a219cb4d6991ca9872b2",
               "PLUGIN_PROTOCOL_VERSIONS": "6,5"}
        p = subprocess.Popen([self.BINARY], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             stdin=subprocess.DEVNULL, text=True)
        try:
            fields = p.stdout.readline().rstrip("\n").split("|")
            self.assertEqual(fields[:3], ["1", "5", "unix"])
            self.assertEqual(fields[4:], ["grpc", ""])  # no client certificate: plain, no cert field
            self.assertTrue(os.path.exists(fields[3]))
            p.send_signal(signal.SIGINT)  # the host sends Stop and Shutdown instead
            time.sleep(0.3)
            self.assertIsNone(p.poll())
        finally:
            p.kill()
            p.wait()

    def test_host_offering_no_protocol_5(self):
        p = self.run_plugin({"TF_PLUGIN_MAGIC_COOKIE":
                             "d602bf8f470bc67ca7faa0386276bbdd4330efaf76d1a219cb4d6991ca9872b2",
                             "PLUGIN_PROTOCOL_VERSIONS": "6,7"})
        self.assertEqual(p.returncode, 1)
        self.assertEqual(p.stdout, "")
        self.assertIn("protocol version 5", p.stderr)


if __name__ == "__main__":
    main()
