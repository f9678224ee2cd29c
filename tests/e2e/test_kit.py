"""The plug-in kit seen from the real host: installation by filesystem mirror,
provider settings and their environment defaults, the schema, the stdio relay;
and seen from a client of our own: the host's mutual TLS, and the end of a
launch whose host is gone."""

import base64
import json
import os
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, os.path.dirname(__file__))
from tf import BUILD, HEADER, Workspace, flat, main  # noqa: E402

SERVER = """
resource "qbrevand_server" "s" {
  name = "k1"
}
"""


class Install(unittest.TestCase):
    def test_init_with_filesystem_mirror(self):
        version_header = HEADER.replace('source = "qbrevand/qbrevand"',
                                        'source  = "qbrevand/qbrevand"\n      version = "0.1.0"')
        with Workspace(files={"main.tf": version_header + SERVER}) as ws:
            pkg = ws.dir / "mirror/registry.terraform.io/qbrevand/qbrevand/0.1.0/linux_amd64"
            pkg.mkdir(parents=True)
            shutil.copy(BUILD / "terraform-provider-qbrevand", pkg / "terraform-provider-qbrevand_v0.1.0")
            ws.write("dev.tfrc", "provider_installation {\n"
                     f'  filesystem_mirror {{\n    path = "{ws.dir / "mirror"}"\n'
                     '    include = ["qbrevand/*"]\n  }\n'
                     '  direct {\n    exclude = ["qbrevand/*"]\n  }\n}\n')
            ws.run("init")
            ws.apply()
            self.assertEqual([(m, p) for m, p, _ in ws.calls()][:1], [("POST", "/zelto/v3/slb/server")])


class Settings(unittest.TestCase):
    def test_block_values_win_over_environment(self):
        with Workspace() as ws:
            block = HEADER.replace('provider "qbrevand" {}', f'provider "qbrevand" {{\n  address = "{ws.sim.address}"\n}}')
            ws.write("main.tf", block + SERVER)
            ws.extra_env["QBREVAND_HOST"] = "127.0.0.1:1"  # would fail if it were used
            ws.apply()

    def test_empty_environment_variable_counts_as_unset(self):
        with Workspace(files={"main.tf": HEADER + SERVER}, env={"QBREVAND_USER": ""}) as ws:
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn('The argument "username" is required', flat(p.stderr))
            self.assertIn("QBREVAND_USER", flat(p.stderr))
            self.assertEqual(ws.sim.journal(), [])

    def test_empty_setting_in_block(self):
        with Workspace() as ws:
            ws.write("main.tf", HEADER.replace('provider "qbrevand" {}', 'provider "qbrevand" {\n  password = ""\n}')
                     + SERVER)
            p = ws.apply(check=False)
            self.assertIn("QBREVAND provider requires address, username and password", flat(p.stderr))
            self.assertEqual(ws.sim.journal(), [])
            self.assertTrue((ws.dir / "qbrevand.log").exists())
            self.assertEqual(ws.log_lines(), [])

    def test_schema(self):
        with Workspace(files={"main.tf": HEADER + SERVER}) as ws:
            p = ws.run("providers", "schema", "-json")
            schema = json.loads(p.stdout)["provider_schemas"]["registry.terraform.io/qbrevand/qbrevand"]
            settings = schema["provider"]["block"]["attributes"]
            self.assertTrue(settings["password"]["sensitive"])
            self.assertEqual(settings["address"]["description"], "Domain name/IP of the QBREVAND")
            server = schema["resource_schemas"]["qbrevand_server"]["block"]
            self.assertEqual(server["attributes"]["id"], {"type": "string", "description_kind": "plain",
                                                          "optional": True, "computed": True})
            self.assertEqual(server["attributes"]["weight"]["type"], "number")
            self.assertEqual(server["block_types"]["port_list"]["nesting_mode"], "list")
            self.assertTrue(all(name.startswith("qbrevand_") for name in schema["resource_schemas"]))


class Import(unittest.TestCase):
    def test_import_is_refused(self):
        with Workspace(files={"main.tf": HEADER + SERVER}) as ws:
            p = ws.run("import", "qbrevand_server.s", "k1", check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn('The resource type "qbrevand_server" does not support import.', flat(p.stderr))


class Values(unittest.TestCase):
    def test_unknown_reference_resolves_at_apply(self):
        # The template's id is unknown until it exists; the server's plan carries
        # that unknown and its create receives the final value.
        config = HEADER + """
resource "qbrevand_slb_template_server" "t" {
  name = "tmpl"
}
resource "qbrevand_server" "s" {
  name            = "k1"
  template_server = qbrevand_slb_template_server.t.id
}
"""
        with Workspace(files={"main.tf": config}) as ws:
            p = ws.run("plan")
            self.assertIn("template_server = (known after apply)", p.stdout)
            ws.apply()
            posts = [b for m, path, b in ws.calls() if m == "POST" and path == "/zelto/v3/slb/server"]
            self.assertEqual(posts, [{"server": {"template-server": "tmpl", "name": "k1"}}])
            self.assertFalse(ws.plan())


class Concurrency(unittest.TestCase):
    def test_many_resources_at_once(self):
        config = HEADER + """
resource "qbrevand_server" "s" {
  count = 30
  name  = "s${count.index}"
  host  = "10.0.1.${count.index}"
}
"""
        with Workspace(files={"main.tf": config}) as ws:
            ws.apply("-parallelism=15")
            posted = sorted(b["server"]["name"] for m, p, b in ws.calls() if m == "POST")
            self.assertEqual(posted, sorted(f"s{i}" for i in range(30)))
            self.assertFalse(ws.plan())
            # every shared-log line is whole: no two lines ran into each other
            self.assertTrue(all(line.startswith("My app Name ") for line in ws.log_text().splitlines()
                                if line and not line.startswith("{")))
            ws.destroy()
            self.assertEqual(sorted(p for m, p, _ in ws.calls() if m == "DELETE"),
                             sorted(f"/zelto/v3/slb/server/s{i}" for i in range(30)))


class Streams(unittest.TestCase):
    def test_standard_output_reaches_the_host_log(self):
        with Workspace(files={"main.tf": HEADER + SERVER}, env={"TF_LOG": "trace"}) as ws:
            ws.extra_env["TF_LOG_PATH"] = str(ws.dir / "tf.log")
            ws.apply()
            log = (ws.dir / "tf.log").read_text()
            self.assertIn('qbrevand:stdout="response Body: {', log)
            self.assertNotIn("plugin failed to exit gracefully", log)

    def test_big_number_is_an_error_not_a_wrap(self):
        with Workspace(files={"main.tf": HEADER + SERVER.replace('name = "k1"',
                                                                 'name = "k1"\n  weight = 18446744073709551617')}) as ws:
            p = ws.apply(check=False)
            self.assertNotEqual(p.returncode, 0)
            self.assertIn("not a whole number within the signed 64-bit range", flat(p.stderr))
            self.assertEqual([c for c in ws.calls() if c[0] != "GET"], [])


COOKIE = "d602bf8f470bc67ca7faa0386276bbdd4330efaf76d1a219cb4d6991ca9872b2"
PROVIDER = str(BUILD / "terraform-provider-qbrevand")


def client_identity(directory, name):
    """A client certificate and key shaped like the host's: self-signed P-521 for localhost."""
    cert, key = Path(directory) / f"{name}.pem", Path(directory) / f"{name}-key.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:secp521r1",
                    "-sha512", "-nodes", "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=localhost",
                    "-addext", "subjectAltName=DNS:localhost", "-addext", "basicConstraints=critical,CA:TRUE",
                    "-addext", "keyUsage=digitalSignature,keyCertSign",
                    "-addext", "extendedKeyUsage=clientAuth,serverAuth"], check=True, capture_output=True)
    return cert, key


def host_env(client_cert):
    env = {k: v for k, v in os.environ.items() if not k.startswith(("TF_", "PLUGIN_"))}
    env.update({"TF_PLUGIN_MAGIC_COOKIE": COOKIE, "PLUGIN_PROTOCOL_VERSIONS": "5",
                "PLUGIN_CLIENT_CERT": Path(client_cert).read_text()})
    return env


def read_handshake(stream):
    fields = stream.readline().decode().strip().split("|")
    assert fields[:3] == ["1", "5", "unix"] and len(fields) == 6, fields
    return fields[3], base64.b64decode(fields[5] + "=" * (-len(fields[5]) % 4))


def talk_tls(path, server_der, cert, key):
    """Mutual TLS to the provider's socket as the host does it; returns what the
    server sent first (its HTTP/2 settings), whether a session ticket came, and
    the protocol and ALPN agreed."""
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
    ctx.load_verify_locations(cadata=server_der)
    ctx.load_cert_chain(cert, key)
    ctx.set_alpn_protocols(["h2"])
    with socket.socket(socket.AF_UNIX) as raw:
        raw.settimeout(10)
        raw.connect(path)
        with ctx.wrap_socket(raw, server_hostname="localhost") as tls:
            try:  # a refused client certificate shows on the first write or read
                tls.sendall(b"PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n" + bytes([0, 0, 0, 4, 0, 0, 0, 0, 0]))
                first = tls.recv(9)
            except (ssl.SSLError, ConnectionError):
                first = b""
            session = tls.session
            return first, bool(session and session.has_ticket), tls.version(), tls.selected_alpn_protocol()


def linked_statically():
    """Whether the build under test links gRPC into the provider (the sanitizer build does not)."""
    cache = BUILD / "CMakeCache.txt"
    return not cache.exists() or "QBREVAND_STATIC_DEPS:BOOL=ON" in cache.read_text()


class HostTls(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="qbrevand-tls-")
        self.addCleanup(shutil.rmtree, self.dir, True)
        self.host_cert, self.host_key = client_identity(self.dir, "host")
        self.proc = subprocess.Popen([PROVIDER], env=host_env(self.host_cert), stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.addCleanup(self.proc.stdout.close)
        self.addCleanup(self.proc.wait)
        self.addCleanup(self.proc.terminate)
        self.path, self.server_der = read_handshake(self.proc.stdout)

    def test_the_host_is_served_h2_over_tls13_without_session_tickets(self):
        first, ticket, version, alpn = talk_tls(self.path, self.server_der, self.host_cert, self.host_key)
        self.assertEqual(first[3:4], b"\x04", "an HTTP/2 SETTINGS frame comes first")
        self.assertEqual((version, alpn), ("TLSv1.3", "h2"))
        if linked_statically():  # a shared gRPC does not go through the kit's seam, and issues tickets
            self.assertFalse(ticket)
        # and again on a second connection: the context is built once and kept
        self.assertEqual(talk_tls(self.path, self.server_der, self.host_cert, self.host_key)[0][3:4], b"\x04")

    def test_a_client_without_the_hosts_certificate_is_refused(self):
        stranger_cert, stranger_key = client_identity(self.dir, "stranger")
        first, _, _, _ = talk_tls(self.path, self.server_der, stranger_cert, stranger_key)
        self.assertEqual(first, b"")
        self.assertEqual(talk_tls(self.path, self.server_der, self.host_cert, self.host_key)[0][3:4], b"\x04")


# Starts the provider from a thread, with a standard input that ends at once
# (as `echo yes | terraform apply` gives it); the thread ends once told (the
# provider has written its handshake line by then) and the launcher lives on.
LAUNCHER = r"""
import subprocess, sys, threading, time
def start():
    p = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=sys.stdout, stderr=subprocess.DEVNULL)
    p.stdin.close()
    print(p.pid, file=sys.stderr, flush=True)
    sys.stdin.readline()
t = threading.Thread(target=start)
t.start()
t.join()
time.sleep(120)
"""


class HostGone(unittest.TestCase):
    def test_serves_while_the_host_lives_and_ends_when_it_is_gone(self):
        with tempfile.TemporaryDirectory(prefix="qbrevand-gone-") as d:
            cert, key = client_identity(d, "host")
            host = subprocess.Popen([sys.executable, "-c", LAUNCHER, PROVIDER], env=host_env(cert),
                                    stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            try:
                pid = int(host.stderr.readline())
                path, der = read_handshake(host.stdout)
                host.stdin.write(b"end the starting thread\n")
                host.stdin.close()
                time.sleep(0.5)  # the starting thread's end and the input's end have been seen
                self.assertEqual(talk_tls(path, der, cert, key)[0][3:4], b"\x04", "still serving")
            finally:
                host.kill()
                host.wait()
                host.stdout.close()
                host.stderr.close()
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline and (os.path.exists(path) or alive(pid)):
                time.sleep(0.05)
            self.assertFalse(os.path.exists(path), "the socket is removed")
            self.assertFalse(alive(pid), "the provider has ended")


def alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


if __name__ == "__main__":
    main()
