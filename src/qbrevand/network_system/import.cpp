// qbrevand_import: makes the appliance fetch a remote file, once, on create; named by
// that file, whose URL is shown without its user and password.
//
// The file-import action (echoing style); an undecodable reply to a read is also
// logged as such.
#include "qbrevand/network_system/network_system.h"
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record HealthPostfile({
    {"use-mgmt-port", Int},
    {"postfilename", Text},
    {"password", Text, Sensitive},
    {"overwrite", Int},
    {"remote-file", Text, UrlUserinfo},
});

constexpr Record AuthSamlIdp({
    {"use-mgmt-port", Int},
    {"password", Text, Sensitive},
    {"saml-idp-name", Text},
    {"verify-xml-signature", Int},
    {"overwrite", Int},
    {"remote-file", Text, UrlUserinfo},
});

constexpr Record Store({
    {"name", Text},
    {"create", Int},
    {"delete", Int},
    {"remote-file", Text, UrlUserinfo},
});

constexpr Record HealthExternal({
    {"use-mgmt-port", Int},
    {"password", Text, Sensitive},
    {"description", Text},
    {"externalfilename", Text},
    {"overwrite", Int},
    {"remote-file", Text, UrlUserinfo},
});

// The seven members that say what to fetch and how are computed as well as
// optional; the others, and the four blocks that the appliance's record has
// no member for, go out only when the configuration sets them. The remote
// file may carry a user and password in its URL.
constexpr Record ImportInstance({
    {"geo-location", Text, WhenSet},
    {"ssl-cert-key", Text, WhenSet},
    {"class-list-convert", Text, WhenSet},
    {"bw-list", Text, WhenSet},
    {"ip-map-list", Text, WhenSet},
    {"auth-portal", Text, WhenSet},
    {"local-uri-file", Text, WhenSet},
    {"merix", Text, WhenSet},
    {"overwrite", Int, Computed},
    {"class-list-type", Text, WhenSet},
    {"pfx-password", Text, Sensitive | WhenSet},
    {"thales-kmdata", Text, WhenSet},
    {"secured", Int, WhenSet},
    {"ssl-crl", Text, WhenSet},
    {"terminal", Int, WhenSet},
    {"policy", Text, WhenSet},
    {"file-inspection-bw-list", Text, WhenSet},
    {"thales-secworld", Text, WhenSet},
    {"lw-4o6", Text, WhenSet},
    {"auth-portal-image", Text, WhenSet},
    {"class-list", Text, WhenSet},
    {"dnssec-ds", Text, WhenSet},
    {"cloud-creds", Text, Computed},
    {"auth-jwks", Text, WhenSet},
    {"wsdl", Text, WhenSet},
    {"password", Text, Sensitive | Computed},
    {"ssl-key", Text, Computed},
    {"use-mgmt-port", Int, Computed},
    {"remote-file", Text, UrlUserinfo | Computed},
    {"cloud-config", Text, Computed},
    {"user-tag", Text, WhenSet},
    {"store-name", Text, WhenSet},
    {"ca-cert", Text, WhenSet},
    {"xml-schema", Text, WhenSet},
    {"certificate-type", Text, WhenSet},
    {"ssl-cert", Text, WhenSet},
    {"dnssec-dnskey", Text, WhenSet},
    BlockOf("health-postfile", HealthPostfile, Extra | WhenSet),
    BlockOf("auth-saml-idp", AuthSamlIdp, Extra | WhenSet),
    BlockOf("store", Store, Extra | WhenSet),
    BlockOf("health-external", HealthExternal, Extra | WhenSet),
});

constexpr Record Import({BlockOf("import", ImportInstance)});

constexpr ObjectClient kClient{.style = Style::Echoing,
                               .urls = {.post = "import", .read = "import"},
                               .envelope = &Import,
                               .name = "Import",
                               .lines = {
                                   .readUndecoded = "[INFO] Unmarshal error- ",
                               }};

}  // namespace

namespace objects {

// Named by the file it fetches, which no URL of ours carries.
extern constexpr Object import = checked([] {
  Object o = keptSettings("qbrevand_import", kClient, "Import", "resourceImport");
  o.role = Role::Action;
  o.key = {"remote_file"};
  o.trace.fetching = direct("[INFO] Fetching Import Read - ", Arg::Id);
  return o;
}());

}  // namespace objects
}  // namespace qbrevand
