"""VRRP, partition, configuration sync, reboot, file import and controller
profile through the real host, in one workspace: the bodies sent (compared as
text), the URLs read, what an edit and a destroy send, actions that act once,
and secrets that never show in a log, an output or a diagnostic."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import Workspace, HEADER, example, flat, main, of, resources_of  # noqa: E402

V3 = "/zelto/v3/"
IMPORT_URL = "scp://backup:URL-PW-4711@10.0.0.9/cfg/a.txt"
SECRETS = ["URL-PW-4711", "IMPORT-PW-4711", "PK-4711", "SYNC-PWD-4711", "PROFILE-4711"]


SYSTEM = '''
resource "qbrevand_vrrp_common" "a" {
  device_id      = 2
  uuid           = "c-u"
  hello_interval = @HELLO@
  hostid_append_to_vrid {
    hostid_append_to_vrid_value = 9
  }
}
resource "qbrevand_vrrp_peer_group" "a" {
  uuid = "pg-u"
  peer {
    ip_peer_address_cfg {
      ip_peer_address = "10.0.0.2"
    }
    ip_peer_address_cfg {}
  }
}
resource "qbrevand_vrrp_session_sync" "a" {
  action = "enable"
  uuid   = "never-sent"
}
resource "qbrevand_configure_sync" "a" {
  all_partitions = 1
  private_key    = "PK-4711"
  pwd            = "SYNC-PWD-4711"
  usr            = "admin"
}
resource "qbrevand_reboot" "a" {
  all = @ALL@
}
resource "qbrevand_import" "a" {
  remote_file = "@URL@"
  overwrite   = 1
  password    = "IMPORT-PW-4711"
  class_list  = "cl"
}
resource "qbrevand_brisane_controller_profile" "a" {
  user_name    = "ctl"
  secret_value = "PROFILE-4711"
  provider2    = "aws"
  port         = @PORT@
  brevand_mgmt_ip {
    ip_address = "10.1.1.9"
  }
}
'''

VRID_BODY = ('{"vrid":{"blade-parameters":{"priority":PRIO,"tracking-options":{}},"vrid-val":5,"preempt-mode":{},'
             '"floating-ip":{"ip-address-cfg":[{"ip-address":"192.168.10.1"},{"ip-address":"192.168.10.2"}]},"follow":{}}}')
PARTITION_BODY = ('{"partition":{"partition-name":"NAME","shared-vlan":{"vrid":1,"vlan":20},'
                  '"template":{"resource-accounting":"ra-small"},"application-type":"adc","id":7}}')
COMMON_BODY = ('{"common":{"forward-l4-packet-on-standby":0,"hello-interval":HELLO,"uuid":"c-u","device-id":2,'
               '"disable-default-vrid":0,"hostid-append-to-vrid":{"hostid-append-to-vrid-value":9,'
               '"hostid-append-to-vrid-default":0},"inline-mode-cfg":{"inline-mode":0}}}')
PROFILE_BODY = ('{"profile":{"port":PORT,"user-name":"ctl","secret-value":"PROFILE-4711","provider":"aws",'
                '"brevand-mgmt-ip":{"ip-address":"10.1.1.9"}}}')
IMPORT_BODY = ('{"import":{"overwrite":1,"class-list":"cl","password":"IMPORT-PW-4711","remote-file":"'
               + IMPORT_URL + '"}}')

# keyless objects: object path (POSTed and read, no trailing "/"), body of the POST
KEYLESS = [
    ("quenra/common", COMMON_BODY.replace("HELLO", "3")),
    ("quenra/peer-group", '{"peer-group":{"peer":{"ip-peer-address-cfg":[{"ip-peer-address":"10.0.0.2"},{}]},'
                          '"uuid":"pg-u"}}'),
    ("quenra/session-sync", '{"session-sync":{"action":"enable"}}'),
    ("configure/sync", '{"sync":{"all-partitions":1,"private-key":"PK-4711","pwd":"SYNC-PWD-4711","usr":"admin"}}'),
    ("reboot", '{"reboot":{"all":1}}'),
    ("import", IMPORT_BODY),
    ("brisane-controller/profile", PROFILE_BODY.replace("PORT", "443")),
]


# what the edit changes besides the numbers that config() takes
EDITS = [('"pg-u"', '"pg-v"'), ('action = "enable"', 'action = "disable"'), ("all_partitions = 1", "all_partitions = 0"),
         ("overwrite   = 1", "overwrite   = 0")]


def config(hello=3, all_=1, port=443, prio=150, name="shop", edited=False):
    system = SYSTEM
    for old, new in EDITS if edited else []:
        assert system.count(old) == 1, old
        system = system.replace(old, new)
    text = (HEADER + system.replace("@HELLO@", str(hello)).replace("@ALL@", str(all_))
            .replace("@PORT@", str(port)).replace("@URL@", IMPORT_URL) + resources_of("vrrp_vrid") + resources_of("partition"))
    return text.replace("priority = 150", f"priority = {prio}").replace('partition_name   = "shop"',
                                                                       f'partition_name   = "{name}"')


class System(unittest.TestCase):
    def test_create_update_destroy(self):
        with Workspace(files={"main.tf": config()}) as ws:
            ws.apply("-parallelism=1")  # one object at a time, so that each one's lines stand together
            got = ws.requests()
            for path, body in KEYLESS:
                with self.subTest(path):
                    self.assertEqual(of(got, path), [("POST", path, body), ("GET", path, "")])
            self.assertEqual(of(got, "quenra/vrid", "quenra/vrid/5"),
                             [("POST", "quenra/vrid", VRID_BODY.replace("PRIO", "150")), ("GET", "quenra/vrid/5", "")])
            self.assertEqual(of(got, "partition", "partition/7"),
                             [("POST", "partition", PARTITION_BODY.replace("NAME", "shop")), ("GET", "partition/7", "")])
            ids = {r["type"]: r["instances"][0]["attributes"]["id"] for r in ws.state()["resources"]}
            self.assertEqual(ids, {
                "qbrevand_vrrp_common": "2", "qbrevand_vrrp_peer_group": "1", "qbrevand_vrrp_session_sync": "1",
                "qbrevand_configure_sync": "1", "qbrevand_reboot": "1", "qbrevand_brisane_controller_profile": "ctl",
                "qbrevand_import": "scp://********@10.0.0.9/cfg/a.txt", "qbrevand_vrrp_vrid": "5",
                "qbrevand_partition": "7"})
            lines = ws.log_lines()
            raw = lines.index("Profile instance from Read")
            self.assertIn('"secret-value":"********"', lines[raw + 1], "the raw reply masked a level down")
            self.assertEqual(lines[raw + 2], "[INFO] GET REQ RES.......................... { 0    {}  0  }",
                             "a reply inside its envelope decodes as an empty bare record")
            self.assertIn("Common instance from Read", lines)
            self.assertIn("[INFO] Fetching Import Read - scp://********@10.0.0.9/cfg/a.txt", lines)
            self.assertFalse(ws.plan(), "a second plan must show no changes")

            # an edit: keyed objects PUT, settings POST again, actions only read
            ws.write("main.tf", config(hello=4, all_=0, port=8443, prio=200, name="shop2", edited=True))
            mark = ws.mark()
            ws.apply()
            got = ws.requests(mark)
            self.assertEqual(of(got, "quenra/vrid/5"), [("GET", "quenra/vrid/5", ""),
                                                        ("PUT", "quenra/vrid/5", VRID_BODY.replace("PRIO", "200")),
                                                        ("GET", "quenra/vrid/5", "")])
            self.assertEqual(of(got, "partition/7"), [("GET", "partition/7", ""),
                                                      ("PUT", "partition/7", PARTITION_BODY.replace("NAME", "shop2")),
                                                      ("GET", "partition/7", "")])
            self.assertEqual([(m, b) for m, p, b in of(got, "quenra/common")],
                             [("GET", ""), ("POST", COMMON_BODY.replace("HELLO", "4")), ("GET", "")])
            self.assertEqual([(m, b) for m, p, b in of(got, "brisane-controller/profile")],
                             [("GET", ""), ("POST", PROFILE_BODY.replace("PORT", "8443")), ("GET", "")])
            self.assertEqual([(m, b) for m, p, b in of(got, "quenra/peer-group")],
                             [("GET", ""), ("POST", KEYLESS[1][1].replace("pg-u", "pg-v")), ("GET", "")])
            self.assertEqual([(m, b) for m, p, b in of(got, "quenra/session-sync")],
                             [("GET", ""), ("POST", '{"session-sync":{"action":"disable"}}'), ("GET", "")])
            for action in ("reboot", "configure/sync", "import"):
                self.assertEqual([m for m, p, b in of(got, action)], ["GET", "GET"], action + " acts once, on create")
            lines = ws.log_lines()
            self.assertIn("[INFO] Modifying vrrp vrid   (Inside resourceVrrpVridUpdate 5", lines)
            self.assertIn("[INFO] Inside putVrrpVrid", lines)
            self.assertFalse(ws.plan(), "the update must settle")

            mark = ws.mark()
            ws.destroy()
            got = ws.requests(mark)
            self.assertEqual(sorted(p for m, p, b in got if m != "GET"), ["partition/7", "quenra/vrid/5"])
            self.assertEqual({m for m, p, b in got}, {"GET", "DELETE"})
            self.assertEqual(ws.state()["resources"], [])


class Missing(unittest.TestCase):
    def test_what_each_read_says_and_does_when_the_appliance_has_nothing(self):
        with Workspace(files={"main.tf": config()}) as ws:
            ws.apply()
            gone, lines = ws.refresh_with_reads_failing()
            for line in ["[INFO] No vrrp common found2", "[INFO] No vrrp PeerGroup found1", "[INFO] No Profile foundctl",
                         "[INFO] No vrrp vrid found", "[INFO] No partition found 7", "[INFO] No VrrpSessionSync found",
                         "[INFO] No ConfigureSync found", "[INFO] No Reboot found", "[INFO] No Import found"]:
                self.assertIn(line, lines)
            self.assertEqual(gone, {"qbrevand_vrrp_common.a", "qbrevand_vrrp_peer_group.a", "qbrevand_vrrp_vrid.web",
                                    "qbrevand_brisane_controller_profile.a", "qbrevand_partition.shop"})


class Secrets(unittest.TestCase):
    def test_secrets_absent_and_a_refused_action_is_no_resource(self):
        env = {"TF_LOG": "trace"}
        with Workspace(files={"main.tf": config()}, env=env) as ws:
            # the appliance refuses the import, echoing the secrets it was sent
            ws.sim.faults([{"method": "POST", "path_prefix": V3 + "import", "status": 500, "times": 1,
                            "body": '{"response":{"status":"fail","err":{"msg":"remote file refused"}},'
                                    '"import":{"password":"IMPORT-PW-4711","remote-file":"' + IMPORT_URL + '"}}'}])
            failed = ws.apply(check=False)
            self.assertNotEqual(failed.returncode, 0)
            self.assertIn("Cannot create qbrevand_import", flat(failed.stderr + failed.stdout))
            self.assertIn("remote file refused", flat(failed.stderr + failed.stdout))
            self.assertNotIn("qbrevand_import", [r["type"] for r in ws.state()["resources"]])
            outputs = [failed.stdout, failed.stderr, ws.log_text()]
            self.assertIn('"remote-file":"scp://********@10.0.0.9/cfg/a.txt"', ws.log_text())

            # asked again, the import is sent once more and now recorded
            mark = ws.mark()
            done = ws.apply()
            self.assertEqual([m for m, p, b in of(ws.requests(mark), "import")], ["POST", "GET"])
            self.assertIn("qbrevand_import", [r["type"] for r in ws.state()["resources"]])
            outputs += [done.stdout, done.stderr, ws.log_text()]
            outputs.append(ws.run("show", "-no-color").stdout)

            # a reply that does not decode still means the import is there, and says why
            ws.sim.faults([{"method": "GET", "path_prefix": V3 + "import", "status": 200, "body": "not json"}])
            self.assertFalse(ws.plan())
            lines = ws.log_lines()
            self.assertTrue(any(x.startswith("[INFO] Unmarshal error- invalid JSON") for x in lines))
            self.assertNotIn("[INFO] No Import found", lines)
            outputs.append(ws.log_text())
            for text in outputs:
                for secret in SECRETS:
                    self.assertNotIn(secret, text)


if __name__ == "__main__":
    main()
