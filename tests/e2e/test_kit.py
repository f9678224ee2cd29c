"""The plug-in kit seen from the real host: installation by filesystem mirror,
provider settings and their environment defaults, the schema, the stdio relay."""

import json
import os
import shutil
import sys
import unittest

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


if __name__ == "__main__":
    main()
