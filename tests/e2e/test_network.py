"""The IP stack, DNS client, NAT, prefix list, static-route BFD, RIB route and
overlay-tunnel types through the real host, all in one workspace: the body each
sends (compared as text, so member order counts), the URLs it reads and
writes, what an edit sends, what a destroy sends, and their own log lines."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from tf import Workspace, HEADER, example, flat, main, of, resources_of  # noqa: E402

V3 = "/zelto/v3/"


SETTINGS = '''
resource "qbrevand_ip_address" "a" {
  ip_addr = "10.0.0.5"
  ip_mask = "255.255.255.0"
  uuid    = "never-sent"
}
resource "qbrevand_ip_dns_primary" "a" {
  ip_v4_addr = "8.8.8.8"
}
resource "qbrevand_dns_primary" "a" {
  ip_v4_addr = "1.1.1.1"
  ip_v6_addr = "2606:4700::1111"
}
resource "qbrevand_ip_dns_secondary" "a" {
  ip_v6_addr = "2001:db8::53"
}
resource "qbrevand_ip_dns_suffix" "a" {
  uuid = "never-sent"
}
resource "qbrevand_ip_frag" "a" {
  timeout = 5
  cpu_threshold {
    high = 80
  }
  sampling_enable {
    counters1 = "all"
  }
  sampling_enable {}
}
resource "qbrevand_ip_icmp" "a" {
  redirect    = 1
  unreachable = 0
}
resource "qbrevand_ip_tcp" "a" {
  syn_cookie {
    threshold = 10
  }
}
resource "qbrevand_ip_nat_alg_pptp" "a" {
  pptp = "enable"
  sampling_enable {
    counters1 = "all"
  }
}
resource "qbrevand_ip_nat_global" "a" {
  uuid                = "never-sent"
  reset_idle_tcp_conn = 1
}
resource "qbrevand_ip_nat_icmp" "a" {
  respond_to_ping          = 1
  always_source_nat_errors = 1
}
resource "qbrevand_ipv6_nat_icmpv6" "a" {}
resource "qbrevand_ipv6_frag" "a" {
  frag_timeout = 60
  sampling_enable {
    counters1 = "all"
  }
}
resource "qbrevand_ipv6_icmpv6" "a" {
  redirect = 1
  uuid     = "never-sent"
}
resource "qbrevand_ip_reroute" "a" {
  suppress_protocols {
    connected = 1
    ospf      = 1
    uuid      = "never-sent"
  }
}
resource "qbrevand_ip_prefix_list" "a" {
  name = "pl-a"
  rules {
    action = "permit"
    ipaddr = "10.0.0.0/8"
    seq    = 10
    le     = LE
  }
  rules {}
}
resource "qbrevand_overlay_tunnel_options" "a" {
  nvgre_key_mode_lower24 = 1
  uuid                   = "opt-u"
  vxlan_dest_port        = 0
}
resource "qbrevand_overlay_tunnel_vtep" "a" {
  id2   = 3
  encap = "ENCAP"
  uuid  = "vt-u"
  sampling_enable {
    counters1 = "all"
  }
  source_ip_address {
    ip_address = "10.8.0.1"
    uuid       = "never-sent"
  }
  host_list {
    ip_addr = "10.9.0.1"
    vni     = 0
    uuid    = "h-u"
  }
  destination_ip_address_list {
    ip_address = "10.7.0.1"
    vni_list {
      segment = 7
    }
  }
}
# A destination holding "/" goes into the URL escaped; the separator stays as it is.
resource "qbrevand_rib_route" "escaped" {
  ip_dest_addr = "10.2.0.0/16"
  ip_mask      = "255.255.0.0"
}
'''

RIB = "ip/route/rib/10.1.0.0+/255.255.0.0"
RIB_BODY = ('{"rib":{"ip-nexthop-ipv4":[{"ip-next-hop":"10.0.0.1","distance-nexthop-ip":5},'
            '{"ip-next-hop":"10.0.0.2","distance-nexthop-ip":DIST}],"ip-dest-addr":"10.1.0.0","ip-mask":"255.255.0.0"}}')
BFD = "ip/route/static/bfd/10.1.1.110.1.1.2"
BFD_BODY = '{"bfd":{"local-ip":"10.1.1.1","nexthop-ip":"10.1.1.NH","uuid":""}}'
VTEP_BODY = ('{"vtep":{"uuid":"vt-u","sampling-enable":[{"counters1":"all"}],"source-ip-address":{"ip-address":"10.8.0.1"},'
             '"encap":"ENCAP","host-list":[{"ip-addr":"10.9.0.1","uuid":"h-u"}],"id":3,'
             '"destination-ip-address-list":[{"ip-address":"10.7.0.1","vni-list":[{"segment":7}]}]}}')
PREFIX_BODY = '{"prefix-list":{"rules":[{"le":LE,"seq":10,"ipaddr":"10.0.0.0/8","action":"permit"},{}],"name":"pl-a"}}'

# Settings objects: object path, body of the POST, read URL, the edit of the
# configuration and the body that the edit sends
SETTINGS_CASES = [
    ("ip/address", '{"address":{"ip-addr":"10.0.0.5","ip-mask":"255.255.255.0"}}', "ip/address/",
     ('"255.255.255.0"', '"255.255.0.0"'), '{"address":{"ip-addr":"10.0.0.5","ip-mask":"255.255.0.0"}}'),
    ("ip/dns/Secondary", '{"Secondary":{"ip-v6-addr":"2001:db8::53"}}', "ip/dns/Secondary/",
     ('ip_v6_addr = "2001:db8::53"', 'ip_v4_addr = "9.9.9.9"'), '{"Secondary":{"ip-v4-addr":"9.9.9.9"}}'),
    ("ip/dns/suffix", '{"suffix":{"domain-name":"","uuid":""}}', "ip/dns/suffix/",
     ('uuid = "never-sent"\n}\nresource "qbrevand_ip_frag"', 'domain_name = "example.net"\n}\nresource "qbrevand_ip_frag"'),
     '{"suffix":{"domain-name":"example.net","uuid":""}}'),
    ("ip/frag", '{"frag":{"sampling-enable":[{"counters1":"all"},{}],"cpu-threshold":{"high":80},"timeout":5}}',
     "ip/frag/", ("timeout = 5", "timeout = 7"),
     '{"frag":{"sampling-enable":[{"counters1":"all"},{}],"cpu-threshold":{"high":80},"timeout":7}}'),
    ("ip/icmp", '{"icmp":{"redirect":1}}', "ip/icmp/", ("unreachable = 0", "unreachable = 1"),
     '{"icmp":{"redirect":1,"unreachable":1}}'),
    ("ip/tcp", '{"tcp":{"syn-cookie":{"threshold":10}}}', "ip/tcp/", ("threshold = 10", "threshold = 20"),
     '{"tcp":{"syn-cookie":{"threshold":20}}}'),
    ("ip/nat/alg/pptp", '{"pptp":{"pptp":"enable","sampling-enable":[{"counters1":"all"}]}}', "ip/nat/alg/pptp/",
     ('pptp = "enable"', 'pptp = "disable"'), '{"pptp":{"pptp":"disable","sampling-enable":[{"counters1":"all"}]}}'),
    ("ip/nat-global", '{"nat-global":{"reset-idle-tcp-conn":1}}', "ip/nat-global/",
     ("reset_idle_tcp_conn = 1", "reset_idle_tcp_conn = 0"), '{"nat-global":{"reset-idle-tcp-conn":0}}'),
    ("ip/nat/icmp", '{"icmp":{"always-source-nat-errors":1,"respond-to-ping":1}}', "ip/nat/icmp/",
     ("respond_to_ping          = 1", "respond_to_ping          = 0"),
     '{"icmp":{"always-source-nat-errors":1,"respond-to-ping":0}}'),
    ("ipv6/nat/icmpv6", '{"icmpv6":{}}', "ipv6/nat/icmpv6/",
     ('"qbrevand_ipv6_nat_icmpv6" "a" {}', '"qbrevand_ipv6_nat_icmpv6" "a" { respond_to_ping = 1 }'),
     '{"icmpv6":{"respond-to-ping":1}}'),
    ("ipv6/frag", '{"frag":{"sampling-enable":[{"counters1":"all"}],"frag-timeout":60}}', "ipv6/frag/",
     ("frag_timeout = 60", "frag_timeout = 90"), '{"frag":{"sampling-enable":[{"counters1":"all"}],"frag-timeout":90}}'),
    ("ipv6/icmpv6", '{"icmpv6":{"redirect":1,"unreachable":0,"uuid":""}}', "ipv6/icmpv6/",
     ("redirect = 1", "redirect = 0"), '{"icmpv6":{"redirect":0,"unreachable":0,"uuid":""}}'),
    ("ip/reroute", '{"reroute":{"suppress-protocols":{"ospf":1,"connected":1}}}', "ip/reroute/",
     ("connected = 1", "connected = 0"), '{"reroute":{"suppress-protocols":{"ospf":1,"connected":0}}}'),
    ("overlay-tunnel/options", '{"options":{"nvgre-key-mode-lower24":1,"uuid":"opt-u"}}', "overlay-tunnel/options",
     ("nvgre_key_mode_lower24 = 1", "nvgre_key_mode_lower24 = 0"),
     '{"options":{"nvgre-key-mode-lower24":0,"uuid":"opt-u"}}'),
]


def config(edited=False, le=24, encap="vxlan", dist=10, nexthop="10.1.1.2"):
    settings = SETTINGS
    for case in SETTINGS_CASES if edited else []:
        old, new = case[3]
        assert settings.count(old) == 1, old
        settings = settings.replace(old, new)
    text = (HEADER + settings.replace("LE", str(le)).replace("ENCAP", encap)
            + resources_of("rib_route") + resources_of("ip_route_static_bfd"))
    return (text.replace("distance_nexthop_ip = 10", f"distance_nexthop_ip = {dist}")
            .replace('nexthop_ip = "10.1.1.2"', f'nexthop_ip = "{nexthop}"'))


class Network(unittest.TestCase):
    def test_create_update_destroy_and_lines(self):
        with Workspace(files={"main.tf": config()}) as ws:
            ws.apply("-parallelism=1")  # one object at a time, so that each one's lines stand together
            got = ws.requests()
            for path, body, read_at, _, _ in SETTINGS_CASES:
                with self.subTest(path):
                    self.assertEqual(of(got, path, read_at), [("POST", path, body), ("GET", read_at, "")])
            # two types on one appliance object: each its own body and its own read URL
            self.assertEqual(of(got, "ip/dns/primary/"), [("GET", "ip/dns/primary/", "")])
            self.assertEqual(sorted(b for m, p, b in of(got, "ip/dns/primary") if m == "POST"),
                             ['{"primary":{"ip-v4-addr":"1.1.1.1","ip-v6-addr":"2606:4700::1111"}}',
                              '{"primary":{"ip-v4-addr":"8.8.8.8"}}'])
            self.assertEqual(sorted(m for m, p, b in of(got, "ip/dns/primary")), ["GET", "POST", "POST"])
            self.assertEqual(of(got, "ip/prefix-list", "ip/prefix-list/pl-a"),
                             [("POST", "ip/prefix-list", PREFIX_BODY.replace("LE", "24")),
                              ("GET", "ip/prefix-list/pl-a", "")])
            self.assertEqual(of(got, "ip/route/static/bfd", BFD),
                             [("POST", "ip/route/static/bfd", BFD_BODY.replace("NH", "2")), ("GET", BFD, "")])
            escaped = "ip/route/rib/10.2.0.0%2F16+/255.255.0.0"
            self.assertEqual(sorted(of(got, "ip/route/rib")),
                             [("POST", "ip/route/rib", '{"rib":{"ip-dest-addr":"10.2.0.0/16","ip-mask":"255.255.0.0"}}'),
                              ("POST", "ip/route/rib", RIB_BODY.replace("DIST", "10"))])
            self.assertEqual([(m, p) for m, p, b in of(got, escaped)], [("GET", escaped)])
            self.assertEqual([(m, p) for m, p, b in of(got, RIB)], [("GET", RIB)])
            self.assertEqual(of(got, "overlay-tunnel/vtep/", "overlay-tunnel/vtep/3"),
                             [("POST", "overlay-tunnel/vtep/", VTEP_BODY.replace("ENCAP", "vxlan")),
                              ("GET", "overlay-tunnel/vtep/3", "")])
            ids = {r["type"] + "." + r["name"]: r["instances"][0]["attributes"]["id"] for r in ws.state()["resources"]}
            self.assertEqual((ids["qbrevand_rib_route.branch"], ids["qbrevand_rib_route.escaped"],
                              ids["qbrevand_ip_route_static_bfd.uplink"], ids["qbrevand_ip_tcp.a"]),
                             ("10.1.0.0+/255.255.0.0", "10.2.0.0/16+/255.255.0.0", "10.1.1.110.1.1.2", "1"))
            lines = ws.log_lines()
            rib = lines.index("[INFO] IP Next hop count - 2") - 1
            self.assertEqual(lines[rib:rib + 9], [
                "[INFO] Creating RibRoute (Inside resourceRibRouteCreate    ",
                "[INFO] IP Next hop count - 2",
                "[INFO] distance_nexthop_ip: 5", "[INFO] ip_next_hop: 10.0.0.1",
                "[INFO] distance_nexthop_ip: 10", "[INFO] ip_next_hop: 10.0.0.2",
                "[INFO] received formatted data from method data to RibRoute --",
                "[INFO] Headers - application/json,application/json",
                "[INFO] input payload bytes - " + RIB_BODY.replace("DIST", "10")])
            text = ws.log_text()
            self.assertIn("The HTTP request url \n https://" + ws.sim.address + "/zelto/v3/ip/route/rib\n", text)
            tcp = lines.index("[INFO] Creating IpTcp (Inside resourceIpTcpCreate) ")
            self.assertIn("threshold", lines[tcp - 1], "the resource data comes before the Create line")
            self.assertIn("10", lines[tcp + 1], "then the SYN-cookie block")
            self.assertEqual(lines[tcp + 2:tcp + 4], ["[INFO] received V from method data to IpTcp --",
                                                      "[INFO] Inside PostIpTcp"])
            self.assertIn("[INFO] Fetching service Read10.1.1.110.1.1.2", lines)
            self.assertIn("[INFO] Fetching Vtep Read3", lines)
            self.assertIn("[INFO] Creating vtep (Inside resourceVtepCreate    3", lines)
            self.assertFalse(ws.plan(), "a second plan must show no changes")

            # an edit: settings and the prefix list send their record again,
            # keyed objects PUT the whole record, a changed BFD address replaces it
            ws.write("main.tf", config(edited=True, le=16, encap="nvgre", dist=20, nexthop="10.1.1.3")
                     .replace('"8.8.8.8"', '"8.8.4.4"'))
            mark = ws.mark()
            ws.apply()
            got = ws.requests(mark)
            for path, _, read_at, _, body in SETTINGS_CASES:
                with self.subTest(path):
                    self.assertEqual(of(got, path, read_at),
                                     [("GET", read_at, ""), ("POST", path, body), ("GET", read_at, "")])
            self.assertEqual([(m, p, b) for m, p, b in of(got, "ip/dns/primary", "ip/dns/primary/") if m == "POST"],
                             [("POST", "ip/dns/primary", '{"primary":{"ip-v4-addr":"8.8.4.4"}}')],
                             "the unchanged echoing primary only reads")
            self.assertEqual([(m, b) for m, p, b in of(got, "ip/prefix-list", "ip/prefix-list/pl-a")],
                             [("GET", ""), ("POST", PREFIX_BODY.replace("LE", "16")), ("GET", "")])
            self.assertEqual([(m, b) for m, p, b in of(got, RIB)],
                             [("GET", ""), ("PUT", RIB_BODY.replace("DIST", "20")), ("GET", "")])
            self.assertEqual([(m, b) for m, p, b in of(got, "overlay-tunnel/vtep/3")],
                             [("GET", ""), ("PUT", VTEP_BODY.replace("ENCAP", "nvgre")), ("GET", "")])
            new_bfd = "ip/route/static/bfd/10.1.1.110.1.1.3"
            self.assertEqual([(m, p) for m, p, b in of(got, BFD, "ip/route/static/bfd", new_bfd)],
                             [("GET", BFD), ("DELETE", BFD), ("POST", "ip/route/static/bfd"), ("GET", new_bfd)])
            self.assertEqual(of(got, "ip/route/static/bfd")[0][2], BFD_BODY.replace("NH", "3"))
            self.assertIn("The HTTP request URL\n https://" + ws.sim.address + "/zelto/v3/" + RIB + "\n", ws.log_text())
            self.assertFalse(ws.plan(), "the update must settle")

            # destroy: keyed objects are deleted; settings stay on the appliance
            mark = ws.mark()
            ws.destroy()
            got = ws.requests(mark)
            deleted = sorted(p for m, p, b in got if m == "DELETE")
            self.assertEqual(deleted, sorted([RIB, "ip/route/rib/10.2.0.0%2F16+/255.255.0.0", new_bfd,
                                              "overlay-tunnel/vtep/3"]))
            self.assertEqual({m for m, p, b in got} - {"GET", "DELETE"}, set())
            self.assertIn("[INFO] Deleting route (Inside resourceRibRouteDelete) 10.1.0.0+/255.255.0.0", ws.log_lines())
            self.assertEqual(ws.state()["resources"], [])


class Missing(unittest.TestCase):
    def test_reads_that_find_nothing_and_identifiers_that_name_nothing(self):
        hcl = (HEADER + resources_of("rib_route") + resources_of("ip_route_static_bfd") + '''
resource "qbrevand_ip_address" "a" {}
resource "qbrevand_overlay_tunnel_options" "a" {}
resource "qbrevand_dns_primary" "a" {}
resource "qbrevand_ip_dns_primary" "a" {}
resource "qbrevand_ip_prefix_list" "a" {
  name = "pl-a"
}
resource "qbrevand_overlay_tunnel_vtep" "a" {
  id2 = 3
}
''')
        with Workspace(files={"main.tf": hcl}) as ws:
            ws.apply()
            # gone from the appliance: cleared and planned again, or kept where the object keeps it
            gone, lines = ws.refresh_with_reads_failing()
            for line in ["[INFO] No data found 1", "[INFO] No options found", "[INFO] No DnsPrimary found",
                         "[INFO] No Route found 10.1.0.0+/255.255.0.0", "[INFO] No data found 10.1.1.110.1.1.2",
                         "[INFO] No vtep found 3"]:
                self.assertIn(line, lines)
            said = sorted(x for x in lines if x.startswith("[INFO] No "))
            self.assertEqual(len(said), 6, said)  # the IP DNS primary and the prefix list clear without a word
            self.assertEqual(gone, {"qbrevand_ip_address.a", "qbrevand_rib_route.branch", "qbrevand_ip_dns_primary.a",
                                    "qbrevand_ip_prefix_list.a", "qbrevand_ip_route_static_bfd.uplink",
                                    "qbrevand_overlay_tunnel_vtep.a"})
            ws.sim.clear_faults()

            # an identifier in state that does not split into destination and mask names nothing
            path = ws.dir / "terraform.tfstate"
            state = json.loads(path.read_text())
            for r in state["resources"]:
                if r["type"] == "qbrevand_rib_route":
                    r["instances"][0]["attributes"]["id"] = "10.1.0.0-255.255.0.0"
            path.write_text(json.dumps(state))
            mark = ws.mark()
            self.assertTrue(ws.plan())
            self.assertEqual([p for m, p, b in ws.requests(mark) if p.startswith("ip/route/rib")], [])

    def test_a_delete_that_fails_keeps_the_route_and_a_missing_key_sends_nothing(self):
        with Workspace(files={"main.tf": HEADER + resources_of("rib_route")}) as ws:
            ws.apply()
            ws.sim.faults([{"method": "DELETE", "drop": True}])
            failed = ws.destroy(check=False)
            self.assertNotEqual(failed.returncode, 0)
            self.assertIn("Cannot delete qbrevand_rib_route", flat(failed.stdout + failed.stderr))
            line = [x for x in ws.log_lines() if x.startswith("[ERROR] Unable to Delete route ")]
            self.assertEqual(len(line), 1, ws.log_lines())
            self.assertTrue(line[0].startswith("[ERROR] Unable to Delete route 10.1.0.0+/255.255.0.0 "), line)
            self.assertEqual([r["type"] for r in ws.state()["resources"]], ["qbrevand_rib_route"])
            ws.sim.clear_faults()
            ws.destroy()

            # a composite key with a part left unset is refused before anything is sent
            ws.write("main.tf", HEADER + resources_of("ip_route_static_bfd").replace('nexthop_ip = "10.1.1.2"', ""))
            mark = ws.mark()
            failed = ws.apply(check=False)
            self.assertNotEqual(failed.returncode, 0)
            self.assertIn('The attribute "nexthop_ip" is part of the object\'s name', flat(failed.stdout + failed.stderr))
            self.assertEqual(ws.requests(mark), [])


if __name__ == "__main__":
    main()
