"""Start, stop and inspect the appliance simulator (qbrevand-sim) from tests.

    with Simulator() as sim:
        env = {"SSL_CERT_FILE": sim.ca_file, ...}
        ... run terraform against sim.address ...
        assert [e["method"] for e in sim.requests(exclude_login=True)] == [...]

The binary is taken from $QBREVAND_SIM, else $QBREVAND_BUILD_DIR/qbrevand-sim,
else <repo>/build/qbrevand-sim.
"""

import http.client
import json
import os
import shutil
import signal
import socket
import ssl
import subprocess
import tempfile
import time
import urllib.parse
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
LOGIN_PATH = "/zelto/v3/auth"
START_TIMEOUT = 10.0


def binary_path():
    if os.environ.get("QBREVAND_SIM"):
        return os.environ["QBREVAND_SIM"]
    build = os.environ.get("QBREVAND_BUILD_DIR") or str(REPO / "build")
    return str(Path(build) / "qbrevand-sim")


class SimulatorError(RuntimeError):
    pass


class Simulator:
    def __init__(self, user="admin", password=None, binary=None):
        self.user = user
        self.password = password or os.environ.get("QBREVAND_SIM_PASSWORD") or "sim-secret"
        self.binary = binary or binary_path()
        self.dir = None
        self._own_dir = False
        self._proc = None
        self._port = None
        self._ctx = None

    # -- lifecycle ---------------------------------------------------------

    def start(self, dir=None):
        if self._proc is not None:
            raise SimulatorError("simulator already running")
        if not os.access(self.binary, os.X_OK):
            raise SimulatorError(f"simulator binary not found: {self.binary} (build it or set QBREVAND_SIM)")
        self._own_dir = dir is None
        self.dir = Path(dir or tempfile.mkdtemp(prefix="qbrevand-sim-"))
        self.dir.mkdir(parents=True, exist_ok=True)
        port_file = self.dir / "port"
        port_file.unlink(missing_ok=True)  # a stale file would point at a dead server
        # The password goes through the environment so it never shows in a process list.
        env = dict(os.environ, QBREVAND_SIM_PASSWORD=self.password)
        with open(self.dir / "sim.log", "ab") as log:
            self._proc = subprocess.Popen(
                [self.binary, "--dir", str(self.dir), "--user", self.user],
                env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + START_TIMEOUT
        while time.monotonic() < deadline:
            if self._proc.poll() is not None:
                log_text = (self.dir / "sim.log").read_text(errors="replace")
                self._proc = None
                raise SimulatorError(f"simulator exited early: {log_text.strip()}")
            if port_file.exists() and self._try_connect(port_file):
                return self
            time.sleep(0.05)
        self.stop()
        raise SimulatorError(f"simulator not ready within {START_TIMEOUT:.0f} s")

    def _try_connect(self, port_file):
        try:
            port = int(port_file.read_text().strip())
            ctx = ssl.create_default_context(cafile=str(self.dir / "ca.pem"))
            with socket.create_connection(("127.0.0.1", port), timeout=1) as raw:
                with ctx.wrap_socket(raw, server_hostname="127.0.0.1"):
                    pass
        except (OSError, ValueError, ssl.SSLError):
            return False
        self._port, self._ctx = port, ctx
        return True

    def stop(self):
        proc, self._proc = self._proc, None
        if proc is not None:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        if self._own_dir and self.dir is not None:
            shutil.rmtree(self.dir, ignore_errors=True)
            self.dir = None
        self._port = None

    def __enter__(self):
        return self if self._proc else self.start()

    def __exit__(self, *exc):
        self.stop()

    # -- where it is -------------------------------------------------------

    @property
    def port(self):
        return self._port

    @property
    def address(self):
        return f"127.0.0.1:{self._port}"

    @property
    def ca_file(self):
        return str(self.dir / "ca.pem")

    @property
    def ssl_context(self):
        """A client context that trusts only this simulator's CA."""
        return self._ctx

    @property
    def journal_file(self):
        return str(self.dir / "journal.jsonl")

    # -- raw HTTPS -----------------------------------------------------------

    def request(self, method, path, body=None, headers=None, timeout=10):
        """Send one request on a fresh connection; returns (status, body text).

        body may be text, bytes or any JSON-encodable value. Connection
        failures (as from a drop fault) propagate as OSError /
        http.client.HTTPException.
        """
        if self._port is None:
            raise SimulatorError("simulator not running")
        if body is not None and not isinstance(body, (str, bytes)):
            body = json.dumps(body)
        conn = http.client.HTTPSConnection("127.0.0.1", self._port, context=self._ctx, timeout=timeout)
        try:
            conn.request(method, path, body=body, headers=headers or {})
            resp = conn.getresponse()
            return resp.status, resp.read().decode("utf-8", errors="replace")
        finally:
            conn.close()

    def call(self, method, path, body=None, token=None):
        """An appliance call as the provider makes it; returns (status, decoded JSON or text)."""
        headers = {"Accept": "application/json", "Content-Type": "application/json"}
        if token is not None:
            headers["Authorization"] = token
        status, text = self.request(method, path, body, headers)
        try:
            return status, json.loads(text)
        except ValueError:
            return status, text

    def login(self, user=None, password=None):
        """Log in; returns the Authorization value ("QZ7 <signature>") or None."""
        creds = {"username": self.user if user is None else user,
                 "password": self.password if password is None else password}
        status, reply = self.call("POST", LOGIN_PATH, {"credentials": creds})
        if status != 200 or not isinstance(reply, dict):
            return None
        return "QZ7 " + reply["authresponse"]["signature"]

    # -- control API ---------------------------------------------------------

    def _control(self, method, what, body=None):
        status, text = self.request(method, "/_sim/" + what, body)
        if status != 200:
            raise SimulatorError(f"{method} /_sim/{what}: {status} {text}")
        return json.loads(text)

    def journal(self):
        return self._control("GET", "journal")

    def requests(self, exclude_login=False):
        """Journal entries, optionally without the logins."""
        entries = self.journal()
        if exclude_login:
            entries = [e for e in entries
                       if urllib.parse.unquote(e["path"].split("?")[0]).rstrip("/") != LOGIN_PATH]
        return entries

    def store(self):
        return self._control("GET", "store")

    def reset(self):
        self._control("POST", "reset")

    def faults(self, rules):
        """Replace the fault rules. Each rule matches on "method", "path_prefix" and "body_holds" (a text
        the request's body must hold; all optional),
        applies "times" times (default: always) and then: "status" and "body" replace the reply,
        "location" adds a Location header, "drop" closes the connection unanswered, "delay_ms" waits
        first, "pad_bytes" sends that many blanks after the body (a huge reply, streamed; "pad_with" names
        another byte to send instead), "reason" replaces the status line's reason phrase, and
        "trickle_ms" sends the reply one byte per that many milliseconds."""
        self._control("POST", "faults", list(rules))

    def clear_faults(self):
        self._control("DELETE", "faults")
