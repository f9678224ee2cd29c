// qbrevand_slb_template_server_ssl: a server-side SSL template, keyed by its name.
// "kvtelogging" (a text) and "kvte-logging" (a number) are two members of
// their own.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// A record of one member, since a list holds records and not bare texts: two entries go out as
// [{"crl": "a"}, {"crl": "b"}].
constexpr Record CrlCerts({{"crl", Text}});
constexpr Record EcList({{"ec", Text}});
constexpr Record CipherWithoutPrioList({{"cipher-wo-prio", Text}});
// The certificate and its OCSP settings share one entry, so CA certificates in the same list can
// name different OCSP servers or groups.
constexpr Record CaCerts({
    {"ca-cert", Text},
    {"ca-cert-partition-shared", Int},
    {"server-ocsp-sg", Text},
    {"server-ocsp-srvr", Text},
});
constexpr Record ServerCertificateError({{"error-type", Text}});

// The passphrases and the encrypted forms are flagged Sensitive, which masks them in logged
// records; a new member that holds a secret needs the same flag. The "-shared" members are fields
// of their own beside "key", "cert" and "cipher-template", not other spellings of them.
constexpr Record ServerSSLInstance({
    {"session-cache-timeout", Int},
    {"cipher-template", Text},
    {"kvtelogging", Text},
    {"user-tag", Text},
    {"passphrase", Text, Sensitive},
    {"ocsp-stapling", Int},
    ListOf("crl-certs", CrlCerts),
    {"uuid", Text, Unread},
    {"key-shared-str", Text},
    {"template-cipher-shared", Text},
    {"dgversion", Int},
    {"cert-shared-str", Text},
    {"version", Int},
    ListOf("ec-list", EcList),
    {"encrypted", Text, Sensitive},
    {"kvte-logging", Int},
    {"session-cache-size", Int},
    {"dh-type", Text},
    {"use-client-sni", Int},
    {"forward-proxy-enable", Int},
    {"key", Text},
    {"key-shared-encrypted", Text, Sensitive},
    ListOf("cipher-without-prio-list", CipherWithoutPrioList),
    ListOf("ca-certs", CaCerts),
    {"name", Text, Key},
    {"shared-partition-cipher-template", Int},
    {"enable-tls-alert-logging", Int},
    {"session-ticket-enable", Int},
    {"alert-type", Text},
    {"cert", Text},
    {"handshake-logging-enable", Int},
    {"renegotiation-disable", Int},
    ListOf("server-certificate-error", ServerCertificateError),
    {"close-notify", Int},
    {"key-shared-passphrase", Text, Sensitive},
});

// The member name here must stay "server-ssl": it wraps the whole instance in the body.
constexpr Record ServerSSL({BlockOf("server-ssl", ServerSSLInstance)});

// Only the item URL holds {name}, which the record's Key member supplies; the post URL stops at
// the collection.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/server-ssl", .item = "slb/template/server-ssl/{name}"},
                               .envelope = &ServerSSL,
                               .name = "SlbTemplateServerSSL"};

}  // namespace

namespace objects {

// Being constexpr, the checked() call runs while compiling; extern gives the constant external
// linkage, which constexpr alone would not.
extern constexpr Object slb_template_server_ssl = checked({
    .type = "qbrevand_slb_template_server_ssl",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateServerSSL", "resourceSlbTemplateServerSSL"),
});

}  // namespace objects
}  // namespace qbrevand
