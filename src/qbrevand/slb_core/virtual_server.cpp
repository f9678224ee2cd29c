// qbrevand_virtual_server: a virtual server with its ports, keyed by its name.
//
// Most of the port's attributes are accepted without being part of what the
// provider manages: they carry WhenSet, so a configuration that leaves them
// alone sends exactly the managed members, and one that sets them gets them
// through. The `uuid`s of a port and of the migration block never travel.
// Attributes that the record has no member for (the three policy-template names
// at the top, the migration block's floating template policy and the port's
// `ipv6_acl`) stand after the record's own members, sent only when set. A reply
// never fills the members marked NotDecoded: they stay empty in its logged text
// form.
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Items of a port's acl-name-list. That list is ByMap and has neither WhenSet nor NotDecoded, so
// it belongs to the managed members, unlike the acl-id-list. Each item has a plain and a -shared
// form of the pool name and of the sequence number, and these are separate members.
constexpr Record ACLNameList({
    {"acl-name-src-nat-pool-shared", Text},
    {"shared-partition-pool-name", Int},
    {"acl-name-seq-num-shared", Int},
    {"acl-name", Text},
    {"acl-name-src-nat-pool", Text},
    {"acl-name-seq-num", Int},
});

// The counterpart of ACLNameList for rules given by number: acl-id is an Int where acl-name is
// Text. Its list is WhenSet and NotDecoded, so it is sent only when the configuration gives it,
// and a reply's logged text shows it empty even if the appliance returned entries.
constexpr Record ACLIDList({
    {"acl-id-seq-num", Int},
    {"acl-id-src-nat-pool", Text},
    {"acl-id-seq-num-shared", Int},
    {"acl-id", Int},
    {"shared-partition-pool-id", Int},
    {"acl-id-src-nat-pool-shared", Text},
});

// Holds a script name and its shared variant as two independent texts. The list around it is
// WhenSet and NotDecoded, just like the acl-id-list.
constexpr Record MerixScripts({
    {"merix", Text},
    {"merix-shared", Text},
});

// Sent whole wherever it is sent, the empty policy name included.
constexpr Record AuthCfg({{"aaa-policy", Text}}, /*sendAll=*/true);

// The flag on a member decides how it travels. One without a flag, such as protocol, port-number
// or service-group, is managed; one with WhenSet, such as syn-cookie, goes out only if the
// configuration sets it. A new member that is merely passed through therefore needs WhenSet, or
// configurations that leave it alone would no longer send exactly the managed set. Here name has
// no Key, since the port is not the object. Extra marks ipv6-acl as standing after the record's
// own members, so it stays last.
constexpr Record PortList({
    {"ha-conn-mirror", Int, WhenSet},
    {"protocol", Text},
    {"precedence", Int},
    {"port-translation", Int, WhenSet},
    {"ip-map-list", Text, WhenSet},
    {"template-reqmod-icap", Text, WhenSet},
    ListOf("acl-name-list", ACLNameList, ByMap),
    {"stats-data-action", Text},
    {"use-default-if-no-server", Int, WhenSet},
    {"template-connection-reuse", Text, WhenSet},
    {"uuid", Text, Unread},
    {"template-tcp-shared", Text, WhenSet},
    {"template-tcp", Text, WhenSet},
    {"template-persist-cookie", Text, WhenSet},
    {"shared-partition-dynamic-service-template", Int, WhenSet},
    {"shared-partition-connection-reuse-template", Int, WhenSet},
    {"when-down", Int, WhenSet},
    {"template-client-ssl-shared", Text, WhenSet},
    {"shared-partition-persist-destination-ip-template", Int, WhenSet},
    {"shared-partition-external-service-template", Int, WhenSet},
    {"persist-type", Text},
    {"shared-partition-http-policy-template", Int, WhenSet},
    {"use-rcv-hop-for-resp", Int, WhenSet},
    {"scaleout-bucket-count", Int, WhenSet},
    {"optimization-level", Text},
    {"req-fail", Int, WhenSet},
    {"no-dest-nat", Int, WhenSet},
    {"name", Text},
    {"template-smpp", Text, WhenSet},
    {"user-tag", Text, WhenSet},
    {"template-diameter", Text, WhenSet},
    ListOf("sampling-enable", SamplingEnable, WhenSet | NotDecoded),
    {"template-kvte", Text, WhenSet},
    {"shared-partition-persist-cookie-template", Int, WhenSet},
    {"shared-partition-policy-template", Int, WhenSet},
    {"template-policy", Text, WhenSet},
    {"no-logging", Int, WhenSet},
    {"reset-on-server-selection-fail", Int, WhenSet},
    {"waf-template", Text, WhenSet},
    {"ipinip", Int, WhenSet},
    {"no-auto-up-on-merix", Int, WhenSet},
    {"rate", Int, WhenSet},
    {"gslb-enable", Int, WhenSet},
    {"template-dns-shared", Text, WhenSet},
    {"template-persist-ssl-sid", Text, WhenSet},
    {"template-dns", Text, WhenSet},
    {"shared-partition-dns-template", Int, WhenSet},
    {"template-sip", Text, WhenSet},
    {"template-dblb", Text, WhenSet},
    {"shared-partition-server-ssl-template", Int, WhenSet},
    {"template-client-ssl", Text, WhenSet},
    {"support-http2", Int, WhenSet},
    {"template-client-ssh", Text, WhenSet},
    {"shared-partition-tcp-proxy-template", Int, WhenSet},
    {"enable-playerid-check", Int, WhenSet},
    {"service-group", Text},
    {"shared-partition-persist-ssl-sid-template", Int, WhenSet},
    {"def-selection-if-pref-failed", Text},
    {"shared-partition-udp", Int, WhenSet},
    {"syn-cookie", Int, WhenSet},
    {"alternate-port", Int, WhenSet},
    {"alternate-port-number", Int, WhenSet},
    {"template-persist-source-ip-shared", Text, WhenSet},
    {"template-cache", Text, WhenSet},
    {"template-persist-cookie-shared", Text, WhenSet},
    {"rtp-sip-call-id-match", Int, WhenSet},
    {"template-file-inspection", Text, WhenSet},
    {"template-ftp", Text, WhenSet},
    {"serv-sel-fail", Int, WhenSet},
    {"template-udp", Text, WhenSet},
    {"template-virtual-port-shared", Text, WhenSet},
    {"action", Text},
    {"template-http", Text, WhenSet},
    {"view", Int, WhenSet},
    {"template-persist-source-ip", Text, WhenSet},
    {"template-dynamic-service", Text, WhenSet},
    {"shared-partition-virtual-port-template", Int, WhenSet},
    {"use-cgnv6", Int, WhenSet},
    {"template-persist-destination-ip", Text, WhenSet},
    {"template-virtual-port", Text, WhenSet},
    {"conn-limit", Int, WhenSet},
    {"trunk-fwd", Int, WhenSet},
    {"template-udp-shared", Text, WhenSet},
    {"template-http-policy-shared", Text, WhenSet},
    {"pool", Text, WhenSet},
    {"snat-on-vip", Int, WhenSet},
    {"template-connection-reuse-shared", Text, WhenSet},
    {"shared-partition-tcp", Int, WhenSet},
    ListOf("acl-id-list", ACLIDList, WhenSet | NotDecoded),
    {"shared-partition-http-template", Int, WhenSet},
    {"template-external-service", Text, WhenSet},
    {"on-syn", Int, WhenSet},
    {"template-persist-ssl-sid-shared", Text, WhenSet},
    {"force-routing-mode", Int, WhenSet},
    {"template-http-policy", Text, WhenSet},
    {"template-policy-shared", Text, WhenSet},
    {"template-scaleout", Text, WhenSet},
    {"when-down-protocol2", Int, WhenSet},
    {"template-fix", Text, WhenSet},
    {"template-smtp", Text, WhenSet},
    {"redirect-to-https", Int, WhenSet},
    {"alt-protocol2", Text},
    {"alt-protocol1", Text},
    {"message-switching", Int, WhenSet},
    {"template-imap-pop3", Text, WhenSet},
    {"scaleout-device-group", Int, WhenSet},
    {"shared-partition-persist-source-ip-template", Int, WhenSet},
    {"l7-hardware-assist", Int, WhenSet},
    {"template-tcp-proxy-shared", Text, WhenSet},
    {"shared-partition-cache-template", Int, WhenSet},
    {"use-alternate-port", Int, WhenSet},
    {"template-tcp-proxy-server", Text, WhenSet},
    {"trunk-rev", Int, WhenSet},
    {"eth-fwd", Int, WhenSet},
    {"pool-shared", Text, WhenSet},
    {"template-respmod-icap", Text, WhenSet},
    {"range", Int, WhenSet},
    {"reset", Int, WhenSet},
    {"template-external-service-shared", Text, WhenSet},
    {"auto", Int},
    {"template-dynamic-service-shared", Text, WhenSet},
    {"template-server-ssh", Text, WhenSet},
    ListOf("merix-scripts", MerixScripts, WhenSet | NotDecoded),
    {"template-http-shared", Text, WhenSet},
    {"template-server-ssl", Text, WhenSet},
    {"shared-partition-diameter-template", Int, WhenSet},
    {"template-server-ssl-shared", Text, WhenSet},
    {"template-persist-destination-ip-shared", Text, WhenSet},
    {"template-cache-shared", Text, WhenSet},
    {"port-number", Int},
    {"template-tcp-proxy-client", Text, WhenSet},
    {"shared-partition-pool", Int, WhenSet},
    {"template-tcp-proxy", Text, WhenSet},
    {"extended-stats", Int, WhenSet},
    {"shared-partition-client-ssl-template", Int, WhenSet},
    {"expand", Int, WhenSet},
    {"skip-rev-hash", Int, WhenSet},
    {"template-diameter-shared", Text, WhenSet},
    {"clientip-sticky-nat", Int, WhenSet},
    {"secs", Int, WhenSet},
    BlockOf("auth-cfg", AuthCfg, WhenSet | NotDecoded),
    {"eth-rev", Int, WhenSet},
    {"ipv6-acl", Text, WhenSet | Extra},
});

// The uuid is Unread here as in a port, so it is never sent, whatever the configuration holds.
// target-floating-template-policy is Extra and has to stay behind the record's own members. The
// block that uses this record is WhenSet and NotDecoded: without a migration block in the
// configuration none of these members go out, and a reply never fills them.
constexpr Record MigrateVip({
    {"target-data-cpu", Int},
    {"uuid", Text, Unread},
    {"finish-migration", Int},
    {"target-floating-ipv6", Text, NoAttribute},
    {"target-floating-ipv4", Text},
    {"cancel-migration", Int},
    {"target-floating-template-policy", Text, Extra},
});

// Some names occur both here and in PortList with different flags: template-policy, extended-stats
// and ipv6-acl are plain at this level but WhenSet in a port, so a flag must not be copied across
// by name. The uuid is plain too, unlike those of the port and the migration block, and received()
// prints it. The three policy-template names with Extra close the table because they come after
// the record's own members.
constexpr Record VirtualServerMain({
    ListOf("port-list", PortList),
    {"stats-data-action", Text},
    {"ipv6-acl-shared", Text},
    {"acl-name", Text},
    {"enable-disable-action", Text},
    {"ha-dynamic", Int},
    {"redistribute-route-map", Text},
    {"acl-name-shared", Text},
    {"ip-address", Text},
    BlockOf("migrate-vip", MigrateVip, WhenSet | NotDecoded),
    {"use-if-ip", Int},
    {"uuid", Text},
    {"vrid", Int},
    {"disable-vip-adv", Int},
    {"template-virtual-server", Text},
    {"arp-disable", Int},
    {"description", Text},
    {"redistribution-flagged", Int},
    {"netmask", Text},
    {"acl-id", Int},
    {"ipv6-acl", Text},
    {"template-logging", Text},
    {"extended-stats", Int},
    {"name", Text, Key},
    {"template-scaleout", Text},
    {"template-policy", Text},
    {"user-tag", Text},
    {"template-policy-shared", Text},
    {"ipv6-address", Text, NoAttribute},
    {"ethernet", Int},
    {"shared-partition-policy-template", Int},
    {"acl-id-shared", Int},
    {"template-policy-acl", Text, WhenSet | Extra},
    {"template-policy-acl-shared", Text, WhenSet | Extra},
    {"template-policy-address", Text, WhenSet | Extra},
});

// Builds the line logged before both a post and a put, and so is a named function where the server
// client has a lambda for its put alone. It takes the envelope, not the virtual server itself. For
// name vip1 and uuid u1 it returns "[INFO] received V  --vip1,--u1".
std::string received(const Rec& vs) {
  // Slot 0 is the envelope's only member, the virtual-server block, and item 0 the one record in
  // it. Both have to exist when the hook runs, since the indexes are used without a test. The
  // reference avoids a copy and is used only while vs is alive.
  const Rec& r = vs.slots[0].items[0];
  // The separator is fixed, so an empty uuid leaves the line ending in ",--" and does not drop the
  // second part.
  return "[INFO] received V  --" + r.text("name") + ",--" + r.text("uuid");
}

// Only the string "virtual-server" reaches the wire; the constant's own spelling matters just to
// the .envelope line below. Keep this block first, because received() finds it by position and not
// by name.
constexpr Record VirtalServerInstanceMain({BlockOf("virtual-server", VirtualServerMain)});

// Both hooks share received(), so a post and a put log the same text for the same record, and a
// change there shows in both. The put's item URL takes the key: vip1 gives
// slb/virtual-server/vip1.
constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "slb/virtual-server", .item = "slb/virtual-server/{name}"},
                               .envelope = &VirtalServerInstanceMain,
                               .name = "VS",
                               .lines = {
                                   .beforePost = received,
                                   .beforePut = received,
                               }};

}  // namespace

namespace objects {

// Both converted lines use RecNameUuid, where the server object logs only the record's name. All
// values are joined with direct(), so spacing depends on the text: key vip1 gives
// "resourceVirtualServerCreate    vip1", while id vip1 gives "Fetching virtual server Readvip1".
// Trailing blanks in these strings are therefore part of the output and must not be trimmed. The
// .deleteFailure subject is worded separately, with capitals, and does not follow the trace texts.
extern constexpr Object virtual_server = checked({
    .type = "qbrevand_virtual_server",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace =
        {
            .create = direct("[INFO] Creating virtual server   (Inside resourceVirtualServerCreate    ", Arg::Key),
            .createConverted = direct("[INFO] received formatted data from method data to vs --", Arg::RecNameUuid),
            .read = {"[INFO] Reading virtual server (Inside resourceVirtualServerRead)"},
            .fetching = direct("[INFO] Fetching virtual server Read", Arg::Id),
            .notFound = direct("[INFO] No virtual server found ", Arg::Id),
            .update = direct("[INFO] Modifying virtual server   (Inside resourceVirtualServerUpdate    ", Arg::Key),
            .updateConverted = direct("[INFO] received formatted data from method data to vs --", Arg::RecNameUuid),
            .del = direct("[INFO] Deleting virtual server (Inside resourceVirtualServerDelete) ", Arg::Id),
        },
    // Delete says what it is about to do before it knows whether it can.
    .deleteBeforeHostCheck = true,
    .deleteFailure = {.subject = "Virtual Server"},
});

}  // namespace objects
}  // namespace qbrevand
