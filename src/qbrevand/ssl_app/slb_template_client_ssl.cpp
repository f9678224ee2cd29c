// qbrevand_slb_template_client_ssl: a client-side SSL template, keyed by its name.
//
// The record is the largest of the templates: its members go out in the
// appliance's order, which interleaves the certificate, client-certificate,
// forward-proxy, matching-list and web-category settings. The four forward-
// proxy actions that take numbers stand beside text actions of similar names,
// and "kvte-logging" (a number) beside "kvtelogging" (a text): each keeps the
// kind the appliance gives it. The web-category block goes out in every body,
// as {} when no category is set. Pass phrases, plain and encrypted, are masked
// wherever the record is logged, the four of each server-name entry included.
#include "qbrevand/object.h"
#include "qbrevand/slb_core/sampling_enable.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Item records, in the order their lists first appear in the record.
constexpr Record BypassCertSubjectMultiClassList({{"bypass-cert-subject-multi-class-list-name", Text}});

// Each entry is an object holding one text, so the patterns a and b go out as
// [{"certificate-san-contains": "a"}, {"certificate-san-contains": "b"}], not as a bare array of
// strings. The other one-field records here work the same way.
constexpr Record CertificateSanContainsList({{"certificate-san-contains", Text}});

// Entries of the unprefixed "equals-list". The client-auth, issuer, subject and SAN lists need
// records of their own because the key inside each entry differs, not only the key of the list.
constexpr Record EqualsList({{"equals", Text}});

// The list's key is the longer "forward-proxy-trusted-ca-lists". The two spellings are given
// separately, here and in ListOf, so changing one does not change the other.
constexpr Record ForwardProxyTrustedCaLists({{"forward-proxy-trusted-ca", Text}});

// The bare "contains" key belongs to "contains-list" alone; the four prefixed contains lists carry
// their prefix inside the entry as well.
constexpr Record ContainsList({{"contains", Text}});

constexpr Record EndsWithList({{"ends-with", Text}});

// Entries of "ca-certs". "client-ocsp" is a number while "client-ocsp-srvr" and "client-ocsp-sg",
// which share its prefix, are texts, so the kind cannot be told from the key.
constexpr Record CaCerts2({
    {"client-ocsp-srvr", Text},
    {"ca-cert", Text},
    {"client-ocsp-sg", Text},
    {"client-ocsp", Int},
    {"ca-shared", Int},
});

// Entries of "client-auth-contains-list". The four client-auth lists repeat the full operator in
// the entry key, which two of the certificate operators' keys below do not.
constexpr Record ClientAuthContainsList({{"client-auth-contains", Text}});

constexpr Record CertificateSubjectContainsList({{"certificate-subject-contains", Text}});

// The wire spells this key with capitals; its attribute is all lower case.
constexpr Record ReqCaLists({{"client-certificate-Request-CA", Text, 0, "client_certificate_request_ca"}});

// The entry key ends in "-name" and the list key does not. The main record also has a single text,
// "bypass-cert-issuer-class-list-name", which is a setting apart from this list.
constexpr Record BypassCertIssuerMultiClassList({{"bypass-cert-issuer-multi-class-list-name", Text}});

constexpr Record ClientAuthEqualsList({{"client-auth-equals", Text}});

constexpr Record CertificateIssuerEqualsList({{"certificate-issuer-equals", Text}});

// The entry key stops at "starts" although its list is "certificate-subject-starts-with-list".
// Adding "-with" to make them match would change the key on the wire.
constexpr Record CertificateSubjectStartsWithList({{"certificate-subject-starts", Text}});

constexpr Record CertificateSanEndsWithList({{"certificate-san-ends-with", Text}});

// Entries of "crl-certs": a text and a number side by side. As in the other item records here, no
// field is marked Key; only the template's own "name" is.
constexpr Record CrlCerts2({
    {"crl-shared", Int},
    {"crl", Text},
});

// The entry key shortens "class-list" to "clist" while the list itself is "multi-class-list", so
// neither key can be worked out from the other.
constexpr Record MultiClassList({{"multi-clist-name", Text}});

constexpr Record CertificateIssuerEndsWithList({{"certificate-issuer-ends-with", Text}});

// A single block, not a list: each category is a number under its own key. With only "gambling"
// set to 1 the template carries "web-category": {"gambling": 1}. Some keys differ by little, such
// as "confirmed-spam-sources" and "unconfirmed-spam-sources", or "computer-and-internet-info" and
// "computer-and-internet-security", so check the whole key before changing one.
// "require-web-category" is not a member; it stands in the main record.
constexpr Record WebCategory({
    {"philosophy-and-politics", Int},
    {"stock-advice-and-tools", Int},
    {"news-and-media", Int},
    {"business-and-economy", Int},
    {"peer-to-peer", Int},
    {"phishing-and-other-fraud", Int},
    {"nudity", Int},
    {"weapons", Int},
    {"health-and-medicine", Int},
    {"marijuana", Int},
    {"home-and-garden", Int},
    {"cult-and-occult", Int},
    {"society", Int},
    {"personal-storage", Int},
    {"computer-and-internet-security", Int},
    {"food-and-dining", Int},
    {"motor-vehicles", Int},
    {"swimsuits-and-intimate-apparel", Int},
    {"dead-sites", Int},
    {"translation", Int},
    {"proxy-avoid-and-anonymizers", Int},
    {"financial-services", Int},
    {"gross", Int},
    {"cheating", Int},
    {"entertainment-and-arts", Int},
    {"sex-education", Int},
    {"illegal", Int},
    {"travel", Int},
    {"cdns", Int},
    {"local-information", Int},
    {"legal", Int},
    {"sports", Int},
    {"bot-nets", Int},
    {"religion", Int},
    {"private-ip-addresses", Int},
    {"music", Int},
    {"hate-and-racism", Int},
    {"open-http-proxies", Int},
    {"internet-communications", Int},
    {"shareware-and-freeware", Int},
    {"dating", Int},
    {"spyware-and-adware", Int},
    {"uncategorized", Int},
    {"questionable", Int},
    {"reference-and-research", Int},
    {"web-advertisements", Int},
    {"streaming-media", Int},
    {"social-network", Int},
    {"government", Int},
    {"drugs", Int},
    {"web-hosting-sites", Int},
    {"malware-sites", Int},
    {"pay-to-surf", Int},
    {"spam-urls", Int},
    {"kids", Int},
    {"gambling", Int},
    {"online-greeting-cards", Int},
    {"confirmed-spam-sources", Int},
    {"image-and-video-search", Int},
    {"educational-institutions", Int},
    {"keyloggers-and-monitoring", Int},
    {"hunting-and-fishing", Int},
    {"search-engines", Int},
    {"fashion-and-beauty", Int},
    {"dynamic-comment", Int},
    {"computer-and-internet-info", Int},
    {"real-estate", Int},
    {"internet-portals", Int},
    {"shopping", Int},
    {"violence", Int},
    {"abortion", Int},
    {"training-and-tools", Int},
    {"web-based-email", Int},
    {"personal-sites-and-blogs", Int},
    {"unconfirmed-spam-sources", Int},
    {"games", Int},
    {"parked-domains", Int},
    {"auctions", Int},
    {"job-search", Int},
    {"recreation-and-hobbies", Int},
    {"hacking", Int},
    {"alcohol-and-tobacco", Int},
    {"adult-and-pornography", Int},
    {"military", Int},
});

constexpr Record CertificateSanEqualsList({{"certificate-san-equals", Text}});

constexpr Record CertificateIssuerContainsList({{"certificate-issuer-contains", Text}});

// The SAN counterpart of the issuer and subject bypass lists. All three have the same shape, but
// each entry key names its own certificate field, so one record cannot serve for them all.
constexpr Record BypassCertSanMultiClassList({{"bypass-cert-san-multi-class-list-name", Text}});

// Unlike the three certificate "starts" records, this entry key keeps the full "starts-with".
constexpr Record ClientAuthStartsWithList({{"client-auth-starts-with", Text}});

constexpr Record CertificateSubjectEndsWithList({{"certificate-subject-ends-with", Text}});

// Entries of "ec-list", each holding a text under the short key "ec".
constexpr Record EcList2({{"ec", Text}});

// The sixteen fields form eight pairs, one plain and one with "regex" in its key, such as
// "server-cert" and "server-cert-regex". They are not listed pair by pair, so a change to one half
// means looking for the other further up or down. The odd pair is "server-name-alternate" and
// "server-name-regex-alternate", where "regex" stands in the middle. Both halves of a pair have
// the same kind and the same flags, which is why the pass phrase and encrypted pairs give four
// Sensitive fields.
constexpr Record ServerNameList({
    {"server-shared", Int},
    {"server-passphrase-regex", Text, Sensitive},
    {"server-chain", Text},
    {"server-cert-regex", Text},
    {"server-name", Text},
    {"server-key-regex", Text},
    {"server-name-regex-alternate", Int},
    {"server-encrypted-regex", Text, Sensitive},
    {"server-shared-regex", Int},
    {"server-name-regex", Text},
    {"server-passphrase", Text, Sensitive},
    {"server-key", Text},
    {"server-chain-regex", Text},
    {"server-name-alternate", Int},
    {"server-encrypted", Text, Sensitive},
    {"server-cert", Text},
});

// Shortened like the subject record: the entry key ends at "starts", the list key at
// "starts-with-list".
constexpr Record CertificateIssuerStartsWithList({{"certificate-issuer-starts", Text}});

// The third shortened key; its list is "certificate-san-starts-with-list".
constexpr Record CertificateSanStartsWithList({{"certificate-san-starts", Text}});

constexpr Record ClientAuthEndsWithList({{"client-auth-ends-with", Text}});

constexpr Record CertificateSubjectEqualsList({{"certificate-subject-equals", Text}});

// The entry key abbreviates "without" to "wo", while the list is "cipher-without-prio-list". An
// entry is a text alone, with no priority beside it.
constexpr Record CipherWithoutPrioList2({{"cipher-wo-prio", Text}});

constexpr Record StartsWithList({{"starts-with", Text}});

// The item records stand above this one because a constexpr initializer can only use names already
// declared; a new list needs its record placed before this point. SamplingEnable is the exception,
// as it is supplied by an included header. "uuid" is marked Unread, so a configured value stays
// out of the body. Kinds do not follow names: "cert-revoke-action" is a text but
// "forward-proxy-cert-revoke-action" a number, and "forward-proxy-no-sni-action" is a text
// although "forward-proxy-no-shared-cipher-action" is a number. A new field that holds a pass
// phrase needs Sensitive, since the flag is set field by field.
constexpr Record ClientSSLInstance({
    ListOf("bypass-cert-subject-multi-class-list", BypassCertSubjectMultiClassList),
    {"verify-cert-fail-action", Text},
    {"inspect-certificate-issuer-cl-name", Text},
    ListOf("certificate-san-contains-list", CertificateSanContainsList),
    {"forward-proxy-block-message", Text},
    {"direct-client-server-auth", Int},
    {"ocspst-sg-hours", Int},
    {"no-shared-cipher-action", Text},
    {"fp-cert-fetch-autonat", Text},
    ListOf("equals-list", EqualsList),
    {"exception-certificate-subject-cl-name", Text},
    {"uuid", Text, Unread},
    ListOf("forward-proxy-trusted-ca-lists", ForwardProxyTrustedCaLists),
    {"template-cipher-shared", Text},
    {"forward-proxy-ca-cert", Text},
    {"ssl-false-start-disable", Int},
    {"dgversion", Int},
    {"client-auth-class-list", Text},
    {"key-encrypted", Text, Sensitive},
    {"notafteryear", Int},
    {"forward-proxy-alt-sign", Int},
    {"template-hsm", Text},
    {"forward-passphrase", Text, Sensitive},
    {"exception-certificate-issuer-cl-name", Text},
    ListOf("contains-list", ContainsList),
    {"forward-proxy-ca-key", Text},
    {"notbefore", Int},
    ListOf("ends-with-list", EndsWithList),
    {"bypass-cert-subject-class-list-name", Text},
    {"notafter", Int},
    {"class-list-name", Text},
    {"ocspst-ocsp", Int},
    {"notbeforeday", Int},
    {"key-alt-passphrase", Text, Sensitive},
    {"forward-proxy-ssl-version", Int},
    ListOf("ca-certs", CaCerts2),
    {"forward-proxy-crl-disable", Int},
    ListOf("client-auth-contains-list", ClientAuthContainsList),
    ListOf("certificate-subject-contains-list", CertificateSubjectContainsList),
    {"name", Text, Key},
    {"forward-proxy-cert-revoke-action", Int},
    {"fp-cert-ext-aia-ocsp", Text},
    ListOf("req-ca-lists", ReqCaLists),
    {"user-tag", Text},
    {"cert-unknown-action", Text},
    ListOf("sampling-enable", SamplingEnable),
    {"renegotiation-disable", Int},
    {"exception-ad-group-list", Text},
    {"key-alternate", Text},
    {"fp-alt-key", Text},
    {"server-name-auto-map", Int},
    {"disable-sslv3", Int},
    ListOf("bypass-cert-issuer-multi-class-list", BypassCertIssuerMultiClassList),
    ListOf("client-auth-equals-list", ClientAuthEqualsList),
    {"forward-proxy-no-sni-action", Text},
    ListOf("certificate-issuer-equals-list", CertificateIssuerEqualsList),
    {"fp-alt-passphrase", Text, Sensitive},
    ListOf("certificate-subject-starts-with-list", CertificateSubjectStartsWithList),
    ListOf("certificate-san-ends-with-list", CertificateSanEndsWithList),
    {"forward-proxy-cert-cache-timeout", Int},
    {"fp-cert-fetch-natpool-name-shared", Text},
    ListOf("crl-certs", CrlCerts2),
    {"notafterday", Int},
    {"ocspst-srvr-hours", Int},
    {"local-logging", Int},
    {"fp-cert-fetch-autonat-precedence", Int},
    {"cert-str", Text},
    {"cert-shared-str", Text},
    {"cert-revoke-action", Text},
    {"version", Int},
    ListOf("multi-class-list", MultiClassList),
    {"user-name-list", Text},
    {"session-ticket-lifetime", Int},
    ListOf("certificate-issuer-ends-with-list", CertificateIssuerEndsWithList),
    {"kvte-logging", Int},
    {"session-cache-size", Int},
    {"handshake-logging-enable", Int},
    {"non-ssl-bypass-service-group", Text},
    {"forward-proxy-failsafe-disable", Int},
    {"session-cache-timeout", Int},
    {"sslv2-bypass-service-group", Text},
    {"forward-proxy-decrypted-dscp", Int},
    {"auth-sg", Text},
    {"ocspst-ca-cert", Text},
    {"forward-proxy-selfsign-redir", Int},
    {"auth-sg-dn", Int},
    {"hsm-type", Text},
    {"forward-proxy-log-disable", Int},
    {"fp-alt-encrypted", Text, Sensitive},
    {"inspect-certificate-san-cl-name", Text},
    BlockOf("web-category", WebCategory),
    ListOf("certificate-san-equals-list", CertificateSanEqualsList),
    {"template-cipher", Text},
    {"notbeforemonth", Int},
    {"bypass-cert-san-class-list-name", Text},
    {"chain-cert", Text},
    {"forward-proxy-cert-unknown-action", Int},
    {"exception-certificate-san-cl-name", Text},
    {"ocspst-sg", Text},
    {"key-alt-encrypted", Text, Sensitive},
    {"fp-cert-ext-aia-ca-issuers", Text},
    {"authen-name", Text},
    {"expire-hours", Int},
    {"client-auth-case-insensitive", Int},
    {"ocsp-stapling", Int},
    {"notbeforeyear", Int},
    {"forward-encrypted", Text, Sensitive},
    {"sni-enable-log", Int},
    {"key-shared-str", Text},
    {"notaftermonth", Int},
    {"cache-persistence-list-name", Text},
    {"ocspst-sg-timeout", Int},
    {"key-passphrase", Text, Sensitive},
    {"ocspst-srvr", Text},
    {"ocspst-srvr-minutes", Int},
    ListOf("certificate-issuer-contains-list", CertificateIssuerContainsList),
    {"require-web-category", Int},
    ListOf("bypass-cert-san-multi-class-list", BypassCertSanMultiClassList),
    ListOf("client-auth-starts-with-list", ClientAuthStartsWithList),
    ListOf("certificate-subject-ends-with-list", CertificateSubjectEndsWithList),
    {"authorization", Int},
    {"forward-proxy-verify-cert-fail-action", Int},
    {"ocspst-srvr-days", Int},
    ListOf("ec-list", EcList2),
    {"forward-proxy-decrypted-dscp-bypass", Int},
    {"alert-type", Text},
    {"forward-proxy-cert-not-ready-action", Text},
    ListOf("server-name-list", ServerNameList),
    {"bypass-cert-issuer-class-list-name", Text},
    {"fp-cert-ext-crldp", Text},
    {"shared-partition-cipher-template", Int},
    {"fp-cert-fetch-natpool-precedence", Int},
    {"cert-alternate", Text},
    {"forward-proxy-cert-cache-limit", Int},
    {"non-ssl-bypass-l4session", Int},
    ListOf("certificate-issuer-starts-with-list", CertificateIssuerStartsWithList),
    ListOf("certificate-san-starts-with-list", CertificateSanStartsWithList),
    ListOf("client-auth-ends-with-list", ClientAuthEndsWithList),
    {"close-notify", Int},
    {"forward-proxy-no-shared-cipher-action", Int},
    {"forward-proxy-ocsp-disable", Int},
    {"kvtelogging", Text},
    {"auth-username", Text},
    {"exception-user-name-list", Text},
    {"ocspst-sg-days", Int},
    {"key-str", Text},
    {"inspect-list-name", Text},
    {"auth-username-attribute", Text},
    {"fp-cert-fetch-natpool-name", Text},
    {"exception-sni-cl-name", Text},
    {"inspect-certificate-subject-cl-name", Text},
    {"ldap-base-dn-from-cert", Int},
    {"ad-group-list", Text},
    {"client-certificate", Text},
    {"forward-proxy-cert-expiry", Int},
    {"forward-proxy-enable", Int},
    {"shared-partition-pool", Int},
    {"ldap-search-filter", Text},
    {"key-shared-encrypted", Text, Sensitive},
    {"auth-sg-filter", Text},
    {"ocspst-srvr-timeout", Int},
    ListOf("certificate-subject-equals-list", CertificateSubjectEqualsList),
    {"chain-cert-shared-str", Text},
    {"enable-tls-alert-logging", Int},
    {"dh-type", Text},
    {"fp-alt-cert", Text},
    {"case-insensitive", Int},
    ListOf("cipher-without-prio-list", CipherWithoutPrioList2),
    {"ocspst-sg-minutes", Int},
    ListOf("starts-with-list", StartsWithList),
    {"key-shared-passphrase", Text, Sensitive},
});

// Nests the whole record under one key, so a template named web goes out as {"client-ssl": {...}}
// with "name": "web" inside, and with "web-category": {} there too when no category is set.
constexpr Record ClientSSL({BlockOf("client-ssl", ClientSSLInstance)});

// The unnamed namespace gives kClient internal linkage, so each template's source can use the same
// name without a clash at link time. The envelope is held by address, which works in a constant
// because the record has static storage. The item path's {name} corresponds to the object's key: a
// template named web is at slb/template/client-ssl/web.
constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/client-ssl", .item = "slb/template/client-ssl/{name}"},
                               .envelope = &ClientSSL,
                               .name = "SlbTemplateClientSSL"};

}  // namespace

namespace objects {

// A namespace-scope constexpr has internal linkage by default; extern makes the object visible to
// other sources. Being constexpr, it also forces checked() to run during compilation. The trace
// stem repeats the client's name as a separate literal, so a rename has to touch both.
extern constexpr Object slb_template_client_ssl = checked({
    .type = "qbrevand_slb_template_client_ssl",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTrace("SlbTemplateClientSSL", "resourceSlbTemplateClientSSL"),
});

}  // namespace objects
}  // namespace qbrevand
