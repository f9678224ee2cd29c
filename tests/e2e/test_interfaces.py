"""Interfaces, their sub-objects, the trunk group, the management interface
and the interface list through the real host, all eleven types in one
workspace: the bodies each sends on create (compared whole, members in record
order), what an edited configuration sends, what a destroy sends, the lines
they log, and that no secret of theirs shows anywhere but on the wire."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import HEADER, Workspace, example, main  # noqa: E402

V3 = "/zelto/v3/"
ETH, VE = V3 + "interface/ethernet/", V3 + "interface/ve/"
MGMT = V3 + "interface/management"

SECRETS = ["rip-str-4711", "ospf-key-4712", "ospf-ip-4713", "md5-val-4714", "md5-enc-4715", "isis-pw-4716",
           "bfd-pw-4717", "bfd-enc-4718", "ebfd-pw-4719", "veip-str-4720", "veip-ospf-4721"]

CONFIG = """
resource "qbrevand_interface_ethernet" "port" {
  ifnum = 1
  name  = "uplink"
  uuid  = "u-port"
  mtu   = MTU
  speed = "auto"
  ip {
    uuid = "u-ip"
    address_list {
      address_type = "primary"
      ipv6_addr    = "10.10.1.1/24"
    }
    address_list {}
    inside              = 1
    query_interval      = 0
    cache_spoofing_port = 1
    rip {
      authentication {
        str {
          string = "rip-str-4711"
        }
      }
    }
    ospf {
      ospf_global {
        cost               = 10
        authentication_key = "ospf-key-4712"
        disable            = "all"
        bfd_cfg {
          disable = 1
        }
        message_digest_cfg {
          message_digest_key = 1
          md5 {
            md5_value = "md5-val-4714"
            encrypted = "md5-enc-4715"
          }
        }
      }
      ospf_ip_list {
        ip_addr            = "10.10.1.1"
        authentication_key = "ospf-ip-4713"
        message_digest_cfg {
          message_digest_key = 2
        }
      }
      ospf_ip_list {}
    }
  }
  ipv6 {
    ipv6_enable = 1
    access_list_cfg {
      inbound     = 1
      v6_acl_name = "v6-in"
    }
    router {
      isis {
        tag = "core"
      }
    }
    ospf {
      cost_cfg {
        cost        = 5
        instance_id = 1
      }
      cost_cfg {
        instance_id = 2
      }
    }
  }
  isis {
    priority_list {
      priority = 0
      level    = "level-2"
    }
    password_list {
      password = "isis-pw-4716"
      level    = "level-1"
    }
    mesh_group {
      value = 5
    }
    authentication {
      mode_list {
        mode  = "md5"
        level = "level-1"
      }
    }
  }
  bfd {
    echo = 1
    interval_cfg {
      interval   = 100
      min_rx     = 100
      multiplier = 3
    }
    authentication {
      password  = "bfd-pw-4717"
      encrypted = "bfd-enc-4718"
      method    = "md5"
      key_id    = 7
    }
  }
  lldp {
    enable_cfg {
      rx = 1
      tx = 1
    }
  }
  trunk_group_list {
    trunk_number = 2
    mode         = "active"
  }
  trunk_group_list {}
  monitor_list {
    monitor      = "both"
    mirror_index = 1
  }
  sampling_enable {
    counters1 = "all"
  }
  nptv6 {
    domain_list {
      domain_name = "d1"
      bind_type   = "inside"
    }
  }
  icmp_rate_limit {
    normal = 100
  }
}

resource "qbrevand_interface_ve" "ve" {
  ifnum = 10
  name  = "VENAME"
  ip {
    inside = 1
    address_list {
      ipv6_addr = "10.20.0.1/24"
    }
  }
  ipv6 {
    inbound     = 1
    v6_acl_name = "v6-ve"
  }
}

resource "qbrevand_interface_ethernet_bfd" "bfd" {
  ifnum = 2
  echo  = ECHO
  authentication {
    password = "ebfd-pw-4719"
  }
}

resource "qbrevand_interface_ethernet_lldp" "lldp" {
  ifnum = 2
  enable_cfg {
    rx = 1
  }
}

resource "qbrevand_interface_ethernet_ipv6" "ipv6" {
  ifnum       = 2
  uuid        = "u-eipv6"
  ipv6_enable = 1
  router {
    isis {
      tag = "t2"
    }
  }
}

resource "qbrevand_interface_ethernet_trunk_group" "trunk" {
  ifnum        = 5
  trunk_number = 3
  mode         = "TRUNKMODE"
}

resource "qbrevand_interface_ve_bfd" "vebfd" {
  ifnum = VEBFD
}

resource "qbrevand_interface_ve_ip" "veip" {
  ifnum = qbrevand_interface_ve.ve.ifnum
  address_list {
    ipv4_address = "10.20.0.1"
    ipv4_netmask = "255.255.255.0"
  }
  rip {
    authentication {
      str {
        string = "veip-str-4720"
      }
    }
  }
  ospf {
    ospf_global {
      authentication_key = "veip-ospf-4721"
    }
  }
}

resource "qbrevand_interface_ve_ipv6" "veipv6" {
  ifnum   = 10
  inbound = 1
}

resource "qbrevand_interface_management" "mgmt" {
  ip {
    dhcp = DHCP
  }
  secondary_ip {
    secondary_ip = 1
  }
  ipv6 {
    address_type = "link-local"
    ipv6_addr    = "fe80::1"
  }
}

resource "qbrevand_ethernet" "list" {
  LIST
}
"""

ITEM22 = """ethernet_list {
    ifnum = 22
    speed = "auto"
    mtu   = M22
    uuid  = "not-sent"
    ip {
      uuid = "ip-u"
      address_list {
        ipv4_address = "10.30.22.1"
        ipv4_netmask = "255.255.255.0"
      }
    }
  }"""
ITEM21 = """ethernet_list {
    ifnum     = 21
    duplexity = "full"
    ip {
      address_list {
        ipv4_address = "10.30.21.1"
        ipv4_netmask = "255.255.255.0"
      }
      address_list {
        ipv4_address = "10.30.21.2"
      }
    }
  }"""
ITEM23 = """ethernet_list {
    ifnum       = 23
    trap_source = 1
    ip {
      dhcp = 1
      address_list {}
    }
  }"""
# a later item of the same interface replaces the earlier one
ITEM21_AGAIN = """ethernet_list {
    ifnum = 21
    mtu   = 9000
    ip {
      address_list {
        ipv4_address = "10.30.21.9"
      }
    }
  }"""


def config(mtu=1500, ve_name="servers", echo=1, trunk_mode="active", ve_bfd=7, dhcp=1, items=None, m22=1500):
    items = items or [ITEM22, ITEM21, ITEM23, ITEM21_AGAIN]
    text = CONFIG
    for k, v in [("MTU", mtu), ("VENAME", ve_name), ("ECHO", echo), ("TRUNKMODE", trunk_mode),
                 ("VEBFD", ve_bfd), ("DHCP", dhcp), ("LIST", "\n  ".join(items))]:
        text = text.replace(k, str(v))
    return HEADER + text.replace("M22", str(m22))


RIP_EMPTY = '{"receive-cfg":{},"split-horizon-cfg":{},"authentication":{"key-chain":{},"mode":{},"str":{}},"send-cfg":{}}'
OSPF_GLOBAL_EMPTY = '"network":{},"authentication-cfg":{},"bfd-cfg":{},"database-filter-cfg":{}'
IPV6_BLOCKS = '"rip":{"split-horizon-cfg":{}},"stateful-firewall":{}'
ROUTER2 = '"router":{"ripng":{},"ospf":{},"isis":{%s}}'

PORT_IP = ('{"address-list":[{"address-type":"primary","ipv6-addr":"10.10.1.1/24"},{}],"cache-spoofing-port":1,'
           '"inside":1,"stateful-firewall":{},"rip":' + RIP_EMPTY.replace('"str":{}', '"str":{"string":"rip-str-4711"}') +
           ',"router":{"isis":{}},"ospf":{"ospf-ip-list":[{"authentication-key":"ospf-ip-4713","ip-addr":"10.10.1.1",'
           '"message-digest-cfg":[{"message-digest-key":2,"md5":{}}]},{}],"ospf-global":{"cost":10,'
           '"authentication-key":"ospf-key-4712","network":{},"authentication-cfg":{},"bfd-cfg":{"disable":1},'
           '"disable":"all","database-filter-cfg":{},"message-digest-cfg":[{"message-digest-key":1,'
           '"md5":{"md5-value":"md5-val-4714","encrypted":"md5-enc-4715"}}]}}}')
PORT_ISIS = ('{"priority-list":[{"level":"level-2"}],"mesh-group":{"value":5},'
             '"authentication":{"mode-list":[{"mode":"md5","level":"level-1"}]},'
             '"password-list":[{"password":"isis-pw-4716","level":"level-1"}],"bfd-cfg":{}}')
PORT_IPV6 = ('{"ipv6-enable":1,' + IPV6_BLOCKS + ',' + ROUTER2 % '"tag":"core"' +
             ',"access-list-cfg":{"inbound":1,"v6-acl-name":"v6-in"},'
             '"ospf":{"cost-cfg":[{"cost":5,"instance-id":1},{"instance-id":2}]},"router-adver":{}}')
PORT = ('{"ethernet":{"ip":' + PORT_IP + ',"ddos":{},"access-list":{},"speed":"auto",'
        '"lldp":{"tx-dot1-cfg":{},"notification-cfg":{},"enable-cfg":{"rx":1,"tx":1},"tx-tlvs-cfg":{}},'
        '"bfd":{"interval-cfg":{"interval":100,"min-rx":100,"multiplier":3},'
        '"authentication":{"encrypted":"bfd-enc-4718","password":"bfd-pw-4717","method":"md5","key-id":7},"echo":1},'
        '"ifnum":1,"monitor-list":[{"monitor":"both","mirror-index":1}],"map":{},'
        '"trunk-group-list":[{"trunk-number":2,"udld-timeout-cfg":{},"mode":"active"},{"udld-timeout-cfg":{}}],'
        '"nptv6":{"domain-list":[{"domain-name":"d1","bind-type":"inside"}]},"isis":' + PORT_ISIS + ','
        '"name":"uplink","icmpv6-rate-limit":{},"mtu":MTU,"ipv6":' + PORT_IPV6 + ','
        '"sampling-enable":[{"counters1":"all"}],"lw-4o6":{},"icmp-rate-limit":{"normal":100}}}')
VE_BODY = ('{"ve":{"map":{},"nptv6":{},"isis":{"mesh-group":{},"authentication":{},"bfd-cfg":{}},"name":"VENAME",'
           '"bfd":{"interval-cfg":{},"authentication":{}},"ip":{"address-list":[{"ipv6-addr":"10.20.0.1/24"}],'
           '"inside":1,"stateful-firewall":{},"rip":' + RIP_EMPTY + ',"router":{"isis":{}},'
           '"ospf":{"ospf-global":{' + OSPF_GLOBAL_EMPTY + '}}},"icmpv6-rate-limit":{},"ifnum":10,"lw-4o6":{},'
           '"ipv6":{"inbound":1,' + IPV6_BLOCKS + ',"v6-acl-name":"v6-ve",' + ROUTER2 % '' +
           ',"ospf":{},"router-adver":{}},"access-list":{},"icmp-rate-limit":{},"ddos":{}}}')
EBFD = '{"bfd":{"interval-cfg":{},"authentication":{"password":"ebfd-pw-4719"},"echo":ECHO}}'
LLDP = '{"lldp":{"tx-dot1-cfg":{},"notification-cfg":{},"enable-cfg":{"rx":1},"tx-tlvs-cfg":{}}}'
EIPV6 = ('{"ipv6":{"ipv6-enable":1,' + IPV6_BLOCKS + ',' + ROUTER2 % '"tag":"t2"' +
         ',"access-list-cfg":{},"ospf":{},"router-adver":{}}}')
TRUNK = '{"trunk-group":{"trunk-number":3,"udld-timeout-cfg":{},"mode":"TRUNKMODE"}}'
VEBFD = '{"bfd":{"interval-cfg":{},"authentication":{}}}'
VEIP = ('{"ip":{"address-list":[{"ipv4-address":"10.20.0.1","ipv4-netmask":"255.255.255.0"}],"stateful-firewall":{},'
        '"rip":' + RIP_EMPTY.replace('"str":{}', '"str":{"string":"veip-str-4720"}') + ',"router":{"isis":{}},'
        '"ospf":{"ospf-global":{"authentication-key":"veip-ospf-4721",' + OSPF_GLOBAL_EMPTY + '}}}}')
VEIPV6 = '{"ipv6":{"inbound":1,' + IPV6_BLOCKS + ',' + ROUTER2 % '' + ',"ospf":{},"router-adver":{}}}'
MGMT_BODY = ('{"management":{"lldp":{"tx-dot1-cfg":{},"notification-cfg":{},"enable-cfg":{},"tx-tlvs-cfg":{}},'
             '"broadcast-rate-limit":{},"ip":{DHCP},"secondary-ip":{"secondary-ip":1},"access-list":{},'
             '"ipv6":[{"address-type":"link-local","ipv6-addr":"fe80::1"}]}}')
LIST21 = '{"ethernet":{"ip":{"address-list":[{"ipv4-address":"10.30.21.9"}]},"ifnum":21,"mtu":9000}}'
LIST22 = ('{"ethernet":{"ip":{"uuid":"ip-u","address-list":[{"ipv4-address":"10.30.22.1",'
          '"ipv4-netmask":"255.255.255.0"}]},"speed":"auto","ifnum":22,"mtu":M22}}')
# the earlier item alone: every address of its first "ip" block goes out
LIST21_ALONE = ('{"ethernet":{"ip":{"address-list":[{"ipv4-address":"10.30.21.1","ipv4-netmask":"255.255.255.0"},'
                '{"ipv4-address":"10.30.21.2"}]},"ifnum":21,"duplexity":"full"}}')
LIST23 = '{"ethernet":{"trap-source":1,"ip":{"dhcp":1,"address-list":[{}]},"ifnum":23}}'


def fill(body, **values):
    for k, v in values.items():
        body = body.replace(k, str(v))
    return body


# type, address, POST (or PUT) URL, read URL, body on create
CREATED = [
    ("interface_ethernet", "port", ETH[:-1], ETH + "1", fill(PORT, MTU=1500)),
    ("interface_ve", "ve", VE[:-1], VE + "10", fill(VE_BODY, VENAME="servers")),
    ("interface_ethernet_bfd", "bfd", ETH + "2/bfd", ETH + "2/bfd", fill(EBFD, ECHO=1)),
    ("interface_ethernet_lldp", "lldp", ETH + "2/lldp", ETH + "2/lldp", LLDP),
    ("interface_ethernet_ipv6", "ipv6", ETH + "2/ipv6", ETH + "2/ipv6", EIPV6),
    ("interface_ethernet_trunk_group", "trunk", ETH + "5/trunk-group", ETH + "5/trunk-group/3",
     fill(TRUNK, TRUNKMODE="active")),
    ("interface_ve_bfd", "vebfd", VE + "7/bfd", VE + "7/bfd/", VEBFD),
    ("interface_ve_ip", "veip", VE + "10/ip", VE + "10/ip", VEIP),
    ("interface_ve_ipv6", "veipv6", VE + "10/ipv6", VE + "10/ipv6", VEIPV6),
    ("interface_management", "mgmt", MGMT, MGMT + "/", fill(MGMT_BODY, DHCP='"dhcp":1')),
]
IDS = {"port": "1", "ve": "10", "bfd": "2", "lldp": "2", "ipv6": "2", "trunk": "3,5", "vebfd": "7", "veip": "10",
       "veipv6": "10", "mgmt": "1", "list": "22"}


def seed_ip_blocks(ws, *ifnums):
    """The interface list reads each port's "ip" block; the simulator holds those of ports 1 to 16 from its
    start, and these ports lie beyond them."""
    token = ws.sim.login()
    for n in ifnums:
        status, _ = ws.sim.call("POST", f"{ETH}{n}/ip", {"ip": {}}, token=token)
        assert status == 200


def in_order(lines, expected):
    """True when the expected lines all occur in lines, in this order."""
    at = 0
    for want in expected:
        try:
            at = lines.index(want, at) + 1
        except ValueError:
            return False
    return True


def ids(ws):
    return {r["name"]: r["instances"][0]["attributes"]["id"] for r in ws.state()["resources"]}


class Lifecycle(unittest.TestCase):
    def test_create_update_destroy(self):
        env = {"TF_LOG": None}
        with Workspace(files={"main.tf": config()}, env=env) as ws:
            seed_ip_blocks(ws, 22, 23)
            mark = ws.mark()
            outputs = [ws.apply()]
            logs = [ws.log_text()]
            created_lines = ws.log_lines()
            journal = ws.sim.journal()[mark:]
            calls = [(e["method"], e["path"]) for e in journal if e["path"] != V3 + "auth"]
            for word, name, post, read, body in CREATED:
                with self.subTest(word):
                    mine = [c for c in calls if c[1] in (post, read)]
                    self.assertEqual(mine, [("POST", post), ("GET", read)])
                    self.assertEqual([e["body"] for e in journal if e["method"] == "POST" and e["path"] == post],
                                     [body])
            # the list: one PUT per interface, in interface order, the duplicate's later values; then the first
            # item's "ip" block is read
            puts = [(e["path"], e["body"]) for e in journal if e["method"] == "PUT"]
            self.assertEqual(puts, [(ETH + "21", LIST21), (ETH + "22", fill(LIST22, M22=1500)), (ETH + "23", LIST23)])
            self.assertIn(("GET", ETH + "22/ip"), calls)
            self.assertEqual(ids(ws), IDS)
            self.assertFalse(ws.plan(), "a second plan must show no changes")

            # every type changes something; the VE BFD block moves to another interface
            ws.write("main.tf", config(mtu=9000, ve_name="servers-b", echo=2, trunk_mode="passive", ve_bfd=8,
                                       dhcp=0, items=[ITEM23, ITEM21, ITEM22], m22=1400))
            plan = ws.run("plan", "-no-color").stdout
            self.assertRegex(plan, r"qbrevand_interface_ve_bfd.vebfd must be replaced")
            self.assertRegex(plan, r'~ id += "22" -> \(known after apply\)')
            mark = ws.mark()
            outputs.append(ws.apply())
            logs.append(ws.log_text())
            journal = ws.sim.journal()[mark:]
            sends = [(e["method"], e["path"], e["body"]) for e in journal
                     if e["method"] in ("POST", "PUT", "DELETE") and e["path"] != V3 + "auth"]
            expected = [
                ("PUT", ETH + "1", fill(PORT, MTU=9000)),
                ("PUT", VE + "10", fill(VE_BODY, VENAME="servers-b")),
                ("POST", ETH + "2/bfd", fill(EBFD, ECHO=2)),
                ("PUT", ETH + "5/trunk-group/3", fill(TRUNK, TRUNKMODE="passive")),
                ("POST", VE + "8/bfd", VEBFD),
                ("POST", MGMT, fill(MGMT_BODY, DHCP='"dhcp":0')),  # a value changed to 0 is sent
                ("PUT", ETH + "21", LIST21_ALONE),
                ("PUT", ETH + "22", fill(LIST22, M22=1400)),
                ("PUT", ETH + "23", LIST23),
            ]
            self.assertCountEqual(sends, expected)
            list_puts = [s for s in sends if s[0] == "PUT" and s[1] in (ETH + "21", ETH + "22", ETH + "23")]
            self.assertEqual([p for _, p, _ in list_puts], [ETH + "21", ETH + "22", ETH + "23"])
            # the replaced VE BFD block is only read at its old interface, never deleted
            self.assertNotIn(("DELETE", VE + "7/bfd/"), [(m, p) for m, p, _ in sends])
            self.assertIn(("GET", ETH + "23/ip"), [(e["method"], e["path"]) for e in journal])
            self.assertEqual(ids(ws), dict(IDS, vebfd="8", list="23"))
            self.assertFalse(ws.plan(), "the update must settle")

            mark = ws.mark()
            outputs.append(ws.destroy())
            journal = ws.sim.journal()[mark:]
            self.assertCountEqual([(e["method"], e["path"]) for e in journal
                                   if e["method"] != "GET" and e["path"] != V3 + "auth"],
                                  [("DELETE", ETH + "1"), ("DELETE", VE + "10"),
                                   ("DELETE", ETH + "5/trunk-group/3")])
            self.assertEqual(ws.state()["resources"], [])

            logs.append(ws.log_text())
            for secret in SECRETS:
                for text in logs + [p.stdout + p.stderr for p in outputs]:
                    self.assertNotIn(secret, text)
            masked = fill(PORT, MTU=1500)
            for secret in SECRETS:
                masked = masked.replace(secret, "********")
            self.assertIn("[INFO] input payload bytes - " + masked, created_lines)

            # callbacks run side by side, so each one's lines are checked in order, not as a block
            for lines, expected_lines in [
                (created_lines, ["[INFO] Creating ip (Inside resourceEthernetCreate)",
                                 "[INFO] received V from method data to ip --", "[INFO] Iteration - 21",
                                 "[INFO] Headers - application/json,application/json",
                                 "[INFO] input payload bytes - " + LIST21, "HTTP Response - " + LIST21,
                                 "[INFO] Iteration - 22", "[INFO] Iteration - 23",
                                 "[INFO] Reading vrrp common (Inside resourceEthernetRead)",
                                 "[INFO] Fetching ethernet22"]),
                (created_lines, ["[INFO] Reading InterfaceEthernetTrunkGroup (Inside "
                                 "resourceInterfaceEthernetTrunkGroupRead)", "[INFO] Fetching service Read3",
                                 "[INFO] Inside GetInterfaceEthernetTrunkGroup"]),
                (created_lines, ["[INFO] Creating InterfaceVeBFD (Inside resourceInterfaceVeBFDCreate) ",
                                 "[INFO] received V from method data to InterfaceVeBFD --",
                                 "[INFO] Inside PostInterfaceVeBFD", "[INFO] input payload bytes - " + VEBFD,
                                 "[INFO] Reading InterfaceVeBFD (Inside resourceInterfaceVeBFDRead)",
                                 "[INFO] Fetching service Read7", "[INFO] Inside GetInterfaceVeBFD"]),
                (ws.log_lines(), ["[INFO] Deleting instance (Inside resourceInterfaceEthernetDelete) 1",
                                  "[INFO] Inside DeleteInterfaceEthernet"]),
                (ws.log_lines(), ["[INFO] Deleting instance (Inside resourceInterfaceEthernetTrunkGroupDelete) 3",
                                  "[INFO] Inside DeleteInterfaceEthernetTrunkGroup"]),
            ]:
                with self.subTest(expected_lines[0]):
                    self.assertTrue(in_order(lines, expected_lines), "\n".join(lines))


class Examples(unittest.TestCase):
    def test_examples_apply_and_destroy(self):
        names = ["interface_ethernet", "interface_ve_ip", "ethernet"]
        header, _, _ = example(names[0]).partition('provider "qbrevand" {}')
        body = header + 'provider "qbrevand" {}\n' + "".join(
            example(n).partition('provider "qbrevand" {}')[2] for n in names)
        env = {"TF_VAR_ospf_key": "example-ospf-key", "TF_VAR_ospf_md5": "example-md5"}
        with Workspace(files={"main.tf": body}, env=env) as ws:
            ws.apply()
            self.assertEqual(ids(ws), {"uplink": "1", "servers": "5", "access": "12"})
            self.assertEqual([e["path"] for e in ws.sim.journal() if e["method"] == "PUT"],
                             [ETH + "11", ETH + "12", ETH + "13"])
            self.assertFalse(ws.plan())
            ws.destroy()
            log = ws.log_text()
            self.assertNotIn("example-ospf-key", log)
            self.assertNotIn("example-md5", log)


if __name__ == "__main__":
    main()
