// Each template's record table against the appliance's record: every
// attribute of the schema set, converted and encoded, gives one whole body
// with every member in its place and of its kind, and none of the "uuid"s
// that the converter never reads. Masking then hides exactly the secrets, in
// the body logged, the decoded record's text form and a raw reply alike.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "qbrevand/engine.h"
#include "support.h"

namespace {

using namespace qbrevand;
using namespace qbrevand_client;

// Every attribute set: texts to their own name, integers to 1, each list and
// block to one item holding everything in turn.
tfkit::Value everything(const tfkit::Block& b) {
  // Filled by name and handed back as one object value. The recursion follows the schema's own
  // nesting, so it ends at the blocks that hold no further lists, and an attribute nested at any
  // depth gets a value just as one at the top does.
  std::map<std::string, tfkit::Value> attrs;
  // The attributes come in the order of their container, which has no bearing on the expected
  // bodies: those follow an order of their own, as client-ssl shows by placing
  // "verify-cert-fail-action" before "certificate-san-contains-list". The converter has to restore
  // that order from values looked up by name.
  for (const auto& [name, a] : b.attrs) {
    // There is no default branch, so an attribute of a further kind would stay unset and its
    // member would be absent from the encoded body. A new kind therefore needs a case here before
    // the expected bodies can include it.
    switch (a.kind) {
      // Using the attribute's own name as its text makes each text traceable. In
      // "ca-cert":"ca_cert" the left side is the member and the right side the attribute it was
      // read from, so two texts that changed places would show. The search for unmasked secrets at
      // the end of the test relies on this same choice.
      case tfkit::Attribute::String: attrs[name] = tfkit::Value::string(name); break;
      // An integer has to appear in the body as a bare 1, so one that was encoded as text, "1" in
      // quotes, fails the comparison. Since integers share this value, the body shows their member
      // name, place and kind, but not which attribute supplied them.
      case tfkit::Attribute::Int: attrs[name] = tfkit::Value::integer(1); break;
      // Both lists and single blocks arrive here as a list with one item. The converter tells them
      // apart: "crl-certs" is encoded as an array holding one object, while "web-category" becomes
      // the object itself. One item per list also keeps the number of secret values equal to the
      // number of sensitive attributes, which the mask counts below depend on.
      case tfkit::Attribute::List: attrs[name] = tfkit::Value::list({everything(*a.elem)}); break;
    }
  }
  // A block without attributes gives an empty object rather than a missing value, so its parent
  // list still holds one item.
  return tfkit::Value::object(attrs);
}

// Counts occurrences that do not overlap, from left to right. The text searched for must not be
// empty, because the position would then never move forward and the loop would not end.
size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The next search starts behind the whole match, not one character further on. In "aaaa" the
  // text "aa" is found at 0 and then at 2, and the search from 4 finds nothing, which gives 2 and
  // not 3. A mask made of one repeated character is thus counted once, and two masks side by side
  // count as two.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// One template with the values expected of it. The strings and numbers are written out by hand
// instead of being derived from the record tables, so a change in a table shows up as a difference
// here.
struct Case {
  // Becomes the type of the Object under test and also labels the failures, which is the only way
  // to tell the cases apart in the output, as they share one loop.
  const char* object;
  // Borrowed, not owned: it points at the client that the lookup by resource type returns. Besides
  // being part of the Object, it supplies the envelope record by which a raw reply is masked.
  const ObjectClient* client;
  // The number of sensitive attributes at all depths, nested lists included. It is compared four
  // times: with the masks in the encoded body, in the text form and in the masked raw text, and
  // with the flags found in the schema. With 0 the same checks require that nothing at all is
  // masked.
  size_t secrets;
  // The complete unmasked encoding, compared character by character, so the order of members, the
  // quotes and the brackets all count. The pieces in the cases are adjacent raw literals that join
  // without a separator, which is why most of the continued pieces start with their own comma.
  std::string body;
};

// Each case takes one path: an Object is built around the client, its resource gives the schema,
// the schema is filled with values, and convert turns those into a record. That record is then
// rendered in several ways, and the schema is walked once more to confirm which values had to be
// hidden.
TEST(SslAppTemplates, EveryAttributeReachesItsMemberInOrder) {
  // When a record table gains a member, its body here needs the same member at the same position,
  // and secrets must grow by one if the member is sensitive. Attribute names appear in the values
  // with underscores and in lower case, as in
  // "client-certificate-Request-CA":"client_certificate_request_ca". The http-policy body does
  // contain a "uuid", because there it is an attribute that gets a value like the others.
  const std::vector<Case> cases = {
      {"SlbTemplateClientSSL", &unit::clientOf("qbrevand_slb_template_client_ssl"), 14,
       R"({"client-ssl":{"bypass-cert-subject-multi-class-list":[{"bypass-cert-subject-multi-class-list-name":"bypass_cert_subject_multi_class_list_name"}])"
       R"(,"verify-cert-fail-action":"verify_cert_fail_action")"
       R"(,"inspect-certificate-issuer-cl-name":"inspect_certificate_issuer_cl_name")"
       R"(,"certificate-san-contains-list":[{"certificate-san-contains":"certificate_san_contains"}])"
       R"(,"forward-proxy-block-message":"forward_proxy_block_message","direct-client-server-auth":1)"
       R"(,"ocspst-sg-hours":1,"no-shared-cipher-action":"no_shared_cipher_action")"
       R"(,"fp-cert-fetch-autonat":"fp_cert_fetch_autonat","equals-list":[{"equals":"equals"}])"
       R"(,"exception-certificate-subject-cl-name":"exception_certificate_subject_cl_name")"
       R"(,"forward-proxy-trusted-ca-lists":[{"forward-proxy-trusted-ca":"forward_proxy_trusted_ca"}])"
       R"(,"template-cipher-shared":"template_cipher_shared")"
       R"(,"forward-proxy-ca-cert":"forward_proxy_ca_cert","ssl-false-start-disable":1,"dgversion":1)"
       R"(,"client-auth-class-list":"client_auth_class_list","key-encrypted":"key_encrypted")"
       R"(,"notafteryear":1,"forward-proxy-alt-sign":1,"template-hsm":"template_hsm")"
       R"(,"forward-passphrase":"forward_passphrase")"
       R"(,"exception-certificate-issuer-cl-name":"exception_certificate_issuer_cl_name")"
       R"(,"contains-list":[{"contains":"contains"}],"forward-proxy-ca-key":"forward_proxy_ca_key")"
       R"(,"notbefore":1,"ends-with-list":[{"ends-with":"ends_with"}])"
       R"(,"bypass-cert-subject-class-list-name":"bypass_cert_subject_class_list_name","notafter":1)"
       R"(,"class-list-name":"class_list_name","ocspst-ocsp":1,"notbeforeday":1)"
       R"(,"key-alt-passphrase":"key_alt_passphrase","forward-proxy-ssl-version":1)"
       R"(,"ca-certs":[{"client-ocsp-srvr":"client_ocsp_srvr","ca-cert":"ca_cert")"
       R"(,"client-ocsp-sg":"client_ocsp_sg","client-ocsp":1,"ca-shared":1}],"forward-proxy-crl-disable":1)"
       R"(,"client-auth-contains-list":[{"client-auth-contains":"client_auth_contains"}])"
       R"(,"certificate-subject-contains-list":[{"certificate-subject-contains":"certificate_subject_contains"}])"
       R"(,"name":"name","forward-proxy-cert-revoke-action":1)"
       R"(,"fp-cert-ext-aia-ocsp":"fp_cert_ext_aia_ocsp")"
       R"(,"req-ca-lists":[{"client-certificate-Request-CA":"client_certificate_request_ca"}])"
       R"(,"user-tag":"user_tag","cert-unknown-action":"cert_unknown_action")"
       R"(,"sampling-enable":[{"counters1":"counters1"}],"renegotiation-disable":1)"
       R"(,"exception-ad-group-list":"exception_ad_group_list","key-alternate":"key_alternate")"
       R"(,"fp-alt-key":"fp_alt_key","server-name-auto-map":1,"disable-sslv3":1)"
       R"(,"bypass-cert-issuer-multi-class-list":[{"bypass-cert-issuer-multi-class-list-name":"bypass_cert_issuer_multi_class_list_name"}])"
       R"(,"client-auth-equals-list":[{"client-auth-equals":"client_auth_equals"}])"
       R"(,"forward-proxy-no-sni-action":"forward_proxy_no_sni_action")"
       R"(,"certificate-issuer-equals-list":[{"certificate-issuer-equals":"certificate_issuer_equals"}])"
       R"(,"fp-alt-passphrase":"fp_alt_passphrase")"
       R"(,"certificate-subject-starts-with-list":[{"certificate-subject-starts":"certificate_subject_starts"}])"
       R"(,"certificate-san-ends-with-list":[{"certificate-san-ends-with":"certificate_san_ends_with"}])"
       R"(,"forward-proxy-cert-cache-timeout":1)"
       R"(,"fp-cert-fetch-natpool-name-shared":"fp_cert_fetch_natpool_name_shared")"
       R"(,"crl-certs":[{"crl-shared":1,"crl":"crl"}],"notafterday":1,"ocspst-srvr-hours":1)"
       R"(,"local-logging":1,"fp-cert-fetch-autonat-precedence":1,"cert-str":"cert_str")"
       R"(,"cert-shared-str":"cert_shared_str","cert-revoke-action":"cert_revoke_action","version":1)"
       R"(,"multi-class-list":[{"multi-clist-name":"multi_clist_name"}],"user-name-list":"user_name_list")"
       R"(,"session-ticket-lifetime":1)"
       R"(,"certificate-issuer-ends-with-list":[{"certificate-issuer-ends-with":"certificate_issuer_ends_with"}])"
       R"(,"kvte-logging":1,"session-cache-size":1,"handshake-logging-enable":1)"
       R"(,"non-ssl-bypass-service-group":"non_ssl_bypass_service_group")"
       R"(,"forward-proxy-failsafe-disable":1,"session-cache-timeout":1)"
       R"(,"sslv2-bypass-service-group":"sslv2_bypass_service_group","forward-proxy-decrypted-dscp":1)"
       R"(,"auth-sg":"auth_sg","ocspst-ca-cert":"ocspst_ca_cert","forward-proxy-selfsign-redir":1)"
       R"(,"auth-sg-dn":1,"hsm-type":"hsm_type","forward-proxy-log-disable":1)"
       R"(,"fp-alt-encrypted":"fp_alt_encrypted")"
       R"(,"inspect-certificate-san-cl-name":"inspect_certificate_san_cl_name")"
       R"(,"web-category":{"philosophy-and-politics":1,"stock-advice-and-tools":1,"news-and-media":1)"
       R"(,"business-and-economy":1,"peer-to-peer":1,"phishing-and-other-fraud":1,"nudity":1,"weapons":1)"
       R"(,"health-and-medicine":1,"marijuana":1,"home-and-garden":1,"cult-and-occult":1,"society":1)"
       R"(,"personal-storage":1,"computer-and-internet-security":1,"food-and-dining":1,"motor-vehicles":1)"
       R"(,"swimsuits-and-intimate-apparel":1,"dead-sites":1,"translation":1)"
       R"(,"proxy-avoid-and-anonymizers":1,"financial-services":1,"gross":1,"cheating":1)"
       R"(,"entertainment-and-arts":1,"sex-education":1,"illegal":1,"travel":1,"cdns":1)"
       R"(,"local-information":1,"legal":1,"sports":1,"bot-nets":1,"religion":1,"private-ip-addresses":1)"
       R"(,"music":1,"hate-and-racism":1,"open-http-proxies":1,"internet-communications":1)"
       R"(,"shareware-and-freeware":1,"dating":1,"spyware-and-adware":1,"uncategorized":1,"questionable":1)"
       R"(,"reference-and-research":1,"web-advertisements":1,"streaming-media":1,"social-network":1)"
       R"(,"government":1,"drugs":1,"web-hosting-sites":1,"malware-sites":1,"pay-to-surf":1,"spam-urls":1)"
       R"(,"kids":1,"gambling":1,"online-greeting-cards":1,"confirmed-spam-sources":1)"
       R"(,"image-and-video-search":1,"educational-institutions":1,"keyloggers-and-monitoring":1)"
       R"(,"hunting-and-fishing":1,"search-engines":1,"fashion-and-beauty":1,"dynamic-comment":1)"
       R"(,"computer-and-internet-info":1,"real-estate":1,"internet-portals":1,"shopping":1,"violence":1)"
       R"(,"abortion":1,"training-and-tools":1,"web-based-email":1,"personal-sites-and-blogs":1)"
       R"(,"unconfirmed-spam-sources":1,"games":1,"parked-domains":1,"auctions":1,"job-search":1)"
       R"(,"recreation-and-hobbies":1,"hacking":1,"alcohol-and-tobacco":1,"adult-and-pornography":1)"
       R"(,"military":1})"
       R"(,"certificate-san-equals-list":[{"certificate-san-equals":"certificate_san_equals"}])"
       R"(,"template-cipher":"template_cipher","notbeforemonth":1)"
       R"(,"bypass-cert-san-class-list-name":"bypass_cert_san_class_list_name","chain-cert":"chain_cert")"
       R"(,"forward-proxy-cert-unknown-action":1)"
       R"(,"exception-certificate-san-cl-name":"exception_certificate_san_cl_name","ocspst-sg":"ocspst_sg")"
       R"(,"key-alt-encrypted":"key_alt_encrypted")"
       R"(,"fp-cert-ext-aia-ca-issuers":"fp_cert_ext_aia_ca_issuers","authen-name":"authen_name")"
       R"(,"expire-hours":1,"client-auth-case-insensitive":1,"ocsp-stapling":1,"notbeforeyear":1)"
       R"(,"forward-encrypted":"forward_encrypted","sni-enable-log":1,"key-shared-str":"key_shared_str")"
       R"(,"notaftermonth":1,"cache-persistence-list-name":"cache_persistence_list_name")"
       R"(,"ocspst-sg-timeout":1,"key-passphrase":"key_passphrase","ocspst-srvr":"ocspst_srvr")"
       R"(,"ocspst-srvr-minutes":1)"
       R"(,"certificate-issuer-contains-list":[{"certificate-issuer-contains":"certificate_issuer_contains"}])"
       R"(,"require-web-category":1)"
       R"(,"bypass-cert-san-multi-class-list":[{"bypass-cert-san-multi-class-list-name":"bypass_cert_san_multi_class_list_name"}])"
       R"(,"client-auth-starts-with-list":[{"client-auth-starts-with":"client_auth_starts_with"}])"
       R"(,"certificate-subject-ends-with-list":[{"certificate-subject-ends-with":"certificate_subject_ends_with"}])"
       R"(,"authorization":1,"forward-proxy-verify-cert-fail-action":1,"ocspst-srvr-days":1)"
       R"(,"ec-list":[{"ec":"ec"}],"forward-proxy-decrypted-dscp-bypass":1,"alert-type":"alert_type")"
       R"(,"forward-proxy-cert-not-ready-action":"forward_proxy_cert_not_ready_action")"
       R"(,"server-name-list":[{"server-shared":1,"server-passphrase-regex":"server_passphrase_regex")"
       R"(,"server-chain":"server_chain","server-cert-regex":"server_cert_regex")"
       R"(,"server-name":"server_name","server-key-regex":"server_key_regex")"
       R"(,"server-name-regex-alternate":1,"server-encrypted-regex":"server_encrypted_regex")"
       R"(,"server-shared-regex":1,"server-name-regex":"server_name_regex")"
       R"(,"server-passphrase":"server_passphrase","server-key":"server_key")"
       R"(,"server-chain-regex":"server_chain_regex","server-name-alternate":1)"
       R"(,"server-encrypted":"server_encrypted","server-cert":"server_cert"}])"
       R"(,"bypass-cert-issuer-class-list-name":"bypass_cert_issuer_class_list_name")"
       R"(,"fp-cert-ext-crldp":"fp_cert_ext_crldp","shared-partition-cipher-template":1)"
       R"(,"fp-cert-fetch-natpool-precedence":1,"cert-alternate":"cert_alternate")"
       R"(,"forward-proxy-cert-cache-limit":1,"non-ssl-bypass-l4session":1)"
       R"(,"certificate-issuer-starts-with-list":[{"certificate-issuer-starts":"certificate_issuer_starts"}])"
       R"(,"certificate-san-starts-with-list":[{"certificate-san-starts":"certificate_san_starts"}])"
       R"(,"client-auth-ends-with-list":[{"client-auth-ends-with":"client_auth_ends_with"}])"
       R"(,"close-notify":1,"forward-proxy-no-shared-cipher-action":1,"forward-proxy-ocsp-disable":1)"
       R"(,"kvtelogging":"kvtelogging","auth-username":"auth_username")"
       R"(,"exception-user-name-list":"exception_user_name_list","ocspst-sg-days":1,"key-str":"key_str")"
       R"(,"inspect-list-name":"inspect_list_name","auth-username-attribute":"auth_username_attribute")"
       R"(,"fp-cert-fetch-natpool-name":"fp_cert_fetch_natpool_name")"
       R"(,"exception-sni-cl-name":"exception_sni_cl_name")"
       R"(,"inspect-certificate-subject-cl-name":"inspect_certificate_subject_cl_name")"
       R"(,"ldap-base-dn-from-cert":1,"ad-group-list":"ad_group_list")"
       R"(,"client-certificate":"client_certificate","forward-proxy-cert-expiry":1)"
       R"(,"forward-proxy-enable":1,"shared-partition-pool":1,"ldap-search-filter":"ldap_search_filter")"
       R"(,"key-shared-encrypted":"key_shared_encrypted","auth-sg-filter":"auth_sg_filter")"
       R"(,"ocspst-srvr-timeout":1)"
       R"(,"certificate-subject-equals-list":[{"certificate-subject-equals":"certificate_subject_equals"}])"
       R"(,"chain-cert-shared-str":"chain_cert_shared_str","enable-tls-alert-logging":1)"
       R"(,"dh-type":"dh_type","fp-alt-cert":"fp_alt_cert","case-insensitive":1)"
       R"(,"cipher-without-prio-list":[{"cipher-wo-prio":"cipher_wo_prio"}],"ocspst-sg-minutes":1)"
       R"(,"starts-with-list":[{"starts-with":"starts_with"}])"
       R"(,"key-shared-passphrase":"key_shared_passphrase"}})"},
      {"SlbTemplateServerSSL", &unit::clientOf("qbrevand_slb_template_server_ssl"), 4,
       R"({"server-ssl":{"session-cache-timeout":1,"cipher-template":"cipher_template")"
       R"(,"kvtelogging":"kvtelogging","user-tag":"user_tag","passphrase":"passphrase","ocsp-stapling":1)"
       R"(,"crl-certs":[{"crl":"crl"}],"key-shared-str":"key_shared_str")"
       R"(,"template-cipher-shared":"template_cipher_shared","dgversion":1)"
       R"(,"cert-shared-str":"cert_shared_str","version":1,"ec-list":[{"ec":"ec"}],"encrypted":"encrypted")"
       R"(,"kvte-logging":1,"session-cache-size":1,"dh-type":"dh_type","use-client-sni":1)"
       R"(,"forward-proxy-enable":1,"key":"key","key-shared-encrypted":"key_shared_encrypted")"
       R"(,"cipher-without-prio-list":[{"cipher-wo-prio":"cipher_wo_prio"}])"
       R"(,"ca-certs":[{"ca-cert":"ca_cert","ca-cert-partition-shared":1,"server-ocsp-sg":"server_ocsp_sg")"
       R"(,"server-ocsp-srvr":"server_ocsp_srvr"}],"name":"name","shared-partition-cipher-template":1)"
       R"(,"enable-tls-alert-logging":1,"session-ticket-enable":1,"alert-type":"alert_type","cert":"cert")"
       R"(,"handshake-logging-enable":1,"renegotiation-disable":1)"
       R"(,"server-certificate-error":[{"error-type":"error_type"}],"close-notify":1)"
       R"(,"key-shared-passphrase":"key_shared_passphrase"}})"},
      {"SlbTemplateCipher", &unit::clientOf("qbrevand_slb_template_cipher"), 0,
       R"({"Cipher":{"cipher-cfg":[{"priority":1,"cipher-suite":"cipher_suite"}],"name":"name")"
       R"(,"user-tag":"user_tag"}})"},
      {"SlbTemplateClientSsh", &unit::clientOf("qbrevand_slb_template_client_ssh"), 2,
       R"({"client-ssh":{"encrypted":"encrypted","user-tag":"user_tag","forward-proxy-enable":1)"
       R"(,"passphrase":"passphrase","forward-proxy-hostkey":"forward_proxy_hostkey","name":"name"}})"},
      {"SlbTemplateServerSSH", &unit::clientOf("qbrevand_slb_template_server_ssh"), 0,
       R"({"server-ssh":{"sampling-enable":[{"counters1":"counters1"}],"forward-proxy-enable":1)"
       R"(,"name":"name","user-tag":"user_tag"}})"},
      {"SlbTemplateKVTE", &unit::clientOf("qbrevand_slb_template_kvte"), 0,
       R"({"kvte":{"type":"type","name":"name","user-tag":"user_tag"}})"},
      {"SlbTemplatePolicy", &unit::clientOf("qbrevand_slb_template_policy"), 0,
       R"({"policy":{"forward-policy":{"filtering":[{"kvte-url-filtering":"kvte_url_filtering"}])"
       R"(,"local-logging":1,"san-filtering":[{"kvte-url-filtering-san":"kvte_url_filtering_san"}])"
       R"(,"action-list":[{"log":1,"http-status-code":"http_status_code","forward-snat":"forward_snat")"
       R"(,"drop-response-code":1,"action1":"action1","fake-sg":"fake_sg","user-tag":"user_tag")"
       R"(,"real-sg":"real_sg","drop-message":"drop_message","sampling-enable":[{"counters1":"counters1"}])"
       R"(,"fall-back":"fall_back","fall-back-snat":"fall_back_snat")"
       R"(,"drop-redirect-url":"drop_redirect_url","name":"name"}],"no-client-conn-reuse":1)"
       R"(,"require-web-category":1,"ruvo-event-log":1,"source-list":[{"match-any":1,"name":"name")"
       R"(,"match-authorize-policy":"match_authorize_policy")"
       R"(,"destination":{"class-list-list":[{"dest-class-list":"dest_class_list","priority":1)"
       R"(,"sampling-enable":[{"counters1":"counters1"}],"action":"action","type":"type"}])"
       R"(,"web-category-list-list":[{"web-category-list":"web_category_list","priority":1)"
       R"(,"sampling-enable":[{"counters1":"counters1"}],"action":"action","type":"type"}])"
       R"(,"any":{"action":"action","sampling-enable":[{"counters1":"counters1"}]}},"user-tag":"user_tag")"
       R"(,"priority":1,"sampling-enable":[{"counters1":"counters1"}])"
       R"(,"match-class-list":"match_class_list"}]},"use-destination-ip":1,"name":"name","over-limit":1)"
       R"(,"class-list":{"header-name":"header_name","lid-list":[{"request-rate-limit":1)"
       R"(,"action-value":"action_value","request-per":1,"bw-rate-limit":1,"conn-limit":1,"log":1)"
       R"(,"direct-action-value":"direct_action_value","conn-per":1,"direct-fail":1,"conn-rate-limit":1)"
       R"(,"direct-pbslb-logging":1,"dns64":{"prefix":"prefix","exclusive-answer":1,"disable":1})"
       R"(,"lidnum":1,"over-limit-action":1,"response-code-rate-limit":[{"threshold":1,"code-range-end":1)"
       R"(,"code-range-start":1,"period":1}],"direct-service-group":"direct_service_group")"
       R"(,"request-limit":1,"direct-action-interval":1,"bw-per":1,"interval":1,"user-tag":"user_tag")"
       R"(,"direct-action":1,"lockout":1,"direct-logging-drp-rst":1,"direct-pbslb-interval":1}])"
       R"(,"name":"name","client-ip-l3-dest":1,"client-ip-l7-header":1},"interval":1,"share":1)"
       R"(,"full-domain-tree":1,"over-limit-logging":1,"bw-list-name":"bw_list_name","timeout":1)"
       R"(,"sampling-enable":[{"counters1":"counters1"}],"user-tag":"user_tag")"
       R"(,"bw-list-id":[{"pbslb-interval":1,"action-interval":1,"service-group":"service_group")"
       R"(,"logging-drp-rst":1,"fail":1,"pbslb-logging":1,"id":1,"bw-list-action":"bw_list_action"}])"
       R"(,"over-limit-lockup":1,"over-limit-reset":1,"overlap":1}})"},
      {"SlbTemplateHTTP", &unit::clientOf("qbrevand_slb_template_http"), 0,
       R"({"http":{"keep-client-alive":1,"compression-auto-disable-on-high-cpu":1,"req-hdr-wait-time":1)"
       R"(,"compression-exclude-uri":[{"exclude-uri":"exclude_uri"}],"compression-enable":1)"
       R"(,"compression-keep-accept-encoding":1,"failover-url":"failover_url")"
       R"(,"redirect-rewrite":{"redirect-secure-port":1,"redirect-secure":1)"
       R"(,"match-list":[{"rewrite-to":"rewrite_to","redirect-match":"redirect_match"}]})"
       R"(,"request-header-erase-list":[{"request-header-erase":"request_header_erase"}],"rd-port":1)"
       R"(,"host-switching":[{"host-switching-type":"host_switching_type")"
       R"(,"host-service-group":"host_service_group","host-match-string":"host_match_string"}])"
       R"(,"url-hash-last":1,"client-ip-hdr-replace":1,"use-server-status":1,"req-hdr-wait-time-val":1)"
       R"(,"response-header-insert-list":[{"response-header-insert-type":"response_header_insert_type")"
       R"(,"response-header-insert":"response_header_insert"}],"persist-on-401":1,"redirect":1)"
       R"(,"insert-client-port":1,"retry-on-5xx-per-req-val":1,"url-hash-offset":1)"
       R"(,"rd-simple-loc":"rd_simple_loc","log-retry":1,"non-http-bypass":1,"retry-on-5xx-per-req":1)"
       R"(,"insert-client-ip":1,"template":{"logging":"logging"},"request-timeout":1)"
       R"(,"url-switching":[{"url-service-group":"url_service_group","url-match-string":"url_match_string")"
       R"(,"url-switching-type":"url_switching_type"}])"
       R"(,"insert-client-port-header-name":"insert_client_port_header_name","strict-transaction-switch":1)"
       R"(,"response-content-replace-list":[{"response-new-string":"response_new_string")"
       R"(,"response-content-replace":"response_content_replace"}],"100-cont-wait-for-req-complete":1)"
       R"(,"max-concurrent-streams":1)"
       R"(,"request-header-insert-list":[{"request-header-insert":"request_header_insert")"
       R"(,"request-header-insert-type":"request_header_insert_type"}])"
       R"(,"compression-minimum-content-length":1,"compression-level":1,"request-line-case-insensitive":1)"
       R"(,"url-hash-persist":1)"
       R"(,"response-header-erase-list":[{"response-header-erase":"response_header_erase"}])"
       R"(,"bypass-sg":"bypass_sg","name":"name","retry-on-5xx-val":1,"url-hash-first":1)"
       R"(,"compression-keep-accept-encoding-enable":1,"user-tag":"user_tag")"
       R"(,"compression-content-type":[{"content-type":"content_type"}],"client-port-hdr-replace":1)"
       R"(,"insert-client-ip-header-name":"insert_client_ip_header_name","rd-secure":1,"retry-on-5xx":1)"
       R"(,"cookie-format":"cookie_format","term-11client-hdr-conn-close":1)"
       R"(,"compression-exclude-content-type":[{"exclude-content-type":"exclude_content_type"}])"
       R"(,"rd-resp-code":"rd_resp_code"}})"},
      {"SlbTemplateHttpPolicy", &unit::clientOf("qbrevand_slb_template_http_policy"), 0,
       R"({"http-policy":{"cookie-name":"cookie_name","name":"name","http-policy-match":[{"type":"type")"
       R"(,"match-string":"match_string","template-name":"template_name","service-group":"service_group")"
       R"(,"url-under-host":"url_under_host","other-match-string":"other_match_string")"
       R"(,"template":"template","other-match-type":"other_match_type","match-type":"match_type"}])"
       R"(,"uuid":"uuid","user-tag":"user_tag","geo-location-match":[{"geo-location":"geo_location")"
       R"(,"geo-location-service-group":"geo_location_service_group")"
       R"(,"geo-location-template":"geo_location_template")"
       R"(,"geo-location-template-name":"geo_location_template_name"}]}})"},
      {"SlbTemplateReqmodIcap", &unit::clientOf("qbrevand_slb_template_reqmod_icap"), 0,
       R"({"reqmod-icap":{"min-payload-size":1,"shared-partition-persist-source-ip-template":1)"
       R"(,"template-tcp-proxy-shared":"template_tcp_proxy_shared")"
       R"(,"allowed-http-methods":"allowed_http_methods","service-url":"service_url")"
       R"(,"shared-partition-tcp-proxy-template":1,"service-group":"service_group","tcp-proxy":"tcp_proxy")"
       R"(,"preview":1,"disable-http-server-reset":1,"server-ssl":"server_ssl","fail-close":1)"
       R"(,"bypass-ip-cfg":[{"mask":"mask","bypass-ip":"bypass_ip"}])"
       R"(,"template-persist-source-ip-shared":"template_persist_source_ip_shared")"
       R"(,"include-protocol-in-uri":1,"logging":"logging","name":"name","user-tag":"user_tag")"
       R"(,"log-only-allowed-method":1,"action":"action","cylance":1,"source-ip":"source_ip"}})"},
      {"SlbTemplateRespmodIcap", &unit::clientOf("qbrevand_slb_template_respmod_icap"), 0,
       R"({"respmod-icap":{"min-payload-size":1,"shared-partition-persist-source-ip-template":1)"
       R"(,"template-tcp-proxy-shared":"template_tcp_proxy_shared","service-url":"service_url")"
       R"(,"shared-partition-tcp-proxy-template":1,"service-group":"service_group","tcp-proxy":"tcp_proxy")"
       R"(,"preview":1,"disable-http-server-reset":1,"server-ssl":"server_ssl","fail-close":1)"
       R"(,"bypass-ip-cfg":[{"mask":"mask","bypass-ip":"bypass_ip"}])"
       R"(,"template-persist-source-ip-shared":"template_persist_source_ip_shared")"
       R"(,"include-protocol-in-uri":1,"logging":"logging","name":"name","user-tag":"user_tag")"
       R"(,"log-only-allowed-method":1,"action":"action","cylance":1,"source-ip":"source_ip"}})"},
      {"SlbTemplateExternalService", &unit::clientOf("qbrevand_slb_template_external_service"), 0,
       R"({"external-service":{"name":"name","shared-partition-persist-source-ip-template":1,"type":"type")"
       R"(,"source-ip":"source_ip")"
       R"(,"request-header-forward-list":[{"request-header-forward":"request_header_forward"}])"
       R"(,"template-tcp-proxy-shared":"template_tcp_proxy_shared","user-tag":"user_tag")"
       R"(,"shared-partition-tcp-proxy-template":1,"action":"action","service-group":"service_group")"
       R"(,"failure-action":"failure_action","timeout":1,"tcp-proxy":"tcp_proxy")"
       R"(,"template-persist-source-ip-shared":"template_persist_source_ip_shared")"
       R"(,"bypass-ip-cfg":[{"mask":"mask","bypass-ip":"bypass_ip"}]}})"},
      {"SlbTemplateCache", &unit::clientOf("qbrevand_slb_template_cache"), 0,
       R"({"cache":{"accept-reload-req":1,"name":"name","default-policy-nocache":1,"age":1)"
       R"(,"disable-insert-via":1,"user-tag":"user_tag","local-uri-policy":[{"local-uri":"local_uri"}])"
       R"(,"sampling-enable":[{"counters1":"counters1"}],"replacement-policy":"replacement_policy")"
       R"(,"disable-insert-age":1,"max-content-size":1,"max-cache-size":1,"logging":"logging")"
       R"(,"uri-policy":[{"cache-action":"cache_action","cache-value":1,"uri":"uri")"
       R"(,"invalidate":"invalidate"}],"remove-cookies":1,"verify-host":1,"min-content-size":1}})"},
      {"SlbTemplateDynamicService", &unit::clientOf("qbrevand_slb_template_dynamic_service"), 0,
       R"({"dynamic-service":{"dns-server":[{"ipv6-dns-server":"ipv6_dns_server")"
       R"(,"ipv4-dns-server":"ipv4_dns_server"}],"name":"name","user-tag":"user_tag"}})"},
      {"SlbTemplateSMTP", &unit::clientOf("qbrevand_slb_template_smtp"), 0,
       R"({"smtp":{"name":"name","user-tag":"user_tag","server-domain":"server_domain")"
       R"(,"client-domain-switching":[{"service-group":"service_group","match-string":"match_string")"
       R"(,"switching-type":"switching_type"}],"client-starttls-type":"client_starttls_type")"
       R"(,"template":{"logging":"logging"},"command-disable":[{"disable-type":"disable_type"}])"
       R"(,"server-starttls-type":"server_starttls_type","service-ready-msg":"service_ready_msg"}})"},
      {"SlbTemplateConnectionReuse", &unit::clientOf("qbrevand_slb_template_connection_reuse"), 0,
       R"({"connection-reuse":{"preopen":1,"keep-alive-conn":1,"user-tag":"user_tag","limit-per-server":1)"
       R"(,"timeout":1,"num-conn-per-port":1,"name":"name"}})"},
      {"SlbTemplateFTP", &unit::clientOf("qbrevand_slb_template_ftp"), 0,
       R"({"ftp":{"user-tag":"user_tag","to":1,"active-mode-port":1,"active-mode-port-val":1,"any":1)"
       R"(,"name":"name"}})"},
      {"SlbTemplateImapPOP3", &unit::clientOf("qbrevand_slb_template_imap_pop3"), 0,
       R"({"imap-pop3":{"logindisabled":1,"starttls":"starttls","user-tag":"user_tag","name":"name"}})"},
  };
  // The checks in the loop do not stop it, so one run reports the differing templates together.
  // Object, resource and data are built anew for each case, and no values carry over from one
  // template to the next.
  for (const Case& c : cases) {
    // Only type, key and client are set, and the other members keep their defaults. That is enough
    // here, since the test builds a schema and converts data but never calls create, read, update
    // or delete.
    Object o;
    o.type = c.object;
    // Each of the templates has a "name" member directly inside its envelope, so one key fits the
    // whole table. A template identified by something else could not join these cases without a
    // key of its own in Case.
    o.key = {"name"};
    o.client = c.client;
    // The schema comes from the same Object that convert receives below, so the attributes that
    // get values and the members that are read from them go back to one definition.
    tfkit::Resource r = resource(o);
    // The two arguments differ on purpose. The data is described by the schema with the resource
    // identifier added, but the values are built from the schema before that addition, so the
    // added identifier gets no value and the expected bodies need no place for it.
    ResourceData d(tfkit::withIdAttribute(*r.schema), everything(*r.schema));
    // The result is the whole envelope, including the outer member such as "client-ssl", and not
    // just the template inside it. It is converted once and then shared by the checks below, so
    // they all judge the same record.
    Rec env = convert(o, d);
    // This comes before the masking checks because it shows that the secrets did reach the record
    // in clear. If a sensitive member were missing here, its absence from the masked text would
    // prove nothing.
    EXPECT_EQ(encode(env).value(), c.body) << c.object;
    // The second argument asks for the masked form, the one meant for the log. The text is kept in
    // a variable because it is used twice, for the count right below and for the search by name
    // during the walk.
    std::string masked = encode(env, true).value();
    // The count works in both directions: too few masks mean a secret was left readable, too many
    // mean an ordinary value was hidden. It cannot tell whether the right values were chosen,
    // since one missed secret and one wrongly masked value would cancel out. The walk below
    // settles that.
    EXPECT_EQ(count(masked, kMask), c.secrets) << c.object;
    // The text form takes no flag, so it has to mask by itself. It is a separate rendering of the
    // same record, and a sensitive member must be hidden there as well, at whatever depth it lies.
    EXPECT_EQ(count(textForm(env), kMask), c.secrets) << c.object;
    // The input is encoded without masking on purpose. Text that already held masks would reach
    // the expected count even if maskRaw did nothing. Here it gets plain JSON, as a reply would
    // bring it, and has only the envelope's table to find the sensitive members by.
    EXPECT_EQ(count(maskRaw(encode(env).value(), *c.client->envelope), kMask), c.secrets) << c.object;
    // Counted from the schema, independently of the masks, so that the number written in the case
    // is checked against the flags as well as against the output.
    size_t sensitive = 0;
    // A std::function is needed because the lambda calls itself, and a lambda declared with auto
    // cannot be named in its own initializer. It captures by reference, which holds because the
    // walk finishes within this pass of the loop, while masked, sensitive and c still exist.
    std::function<void(const tfkit::Block&)> walk = [&](const tfkit::Block& b) {
      for (const auto& [name, a] : b.attrs) {
        if (a.sensitive) {
          ++sensitive;
          // The colon limits the search to values. In server-ssl the member "passphrase" has the
          // same name as its attribute, so a search for the quoted name alone would hit the
          // member, which rightly stays visible. With the colon, only an unmasked :"passphrase"
          // matches. An ordinary text attribute of the same name elsewhere in the template would
          // match too, so a sensitive name must not be shared with one.
          EXPECT_EQ(masked.find(":\"" + name + '"'), std::string::npos) << c.object << ": " << name;
        }
        // Lists and single blocks carry the schema of their item in elem, and other attributes
        // leave it null. Without this step, sensitive attributes inside an item would be neither
        // counted nor searched for.
        if (a.elem) walk(*a.elem);
      }
    };
    // The walk starts from the schema without the added identifier, the same one that the values
    // were made from, so each name it looks for is one that was really given a value.
    walk(*r.schema);
    // Closes the circle: flags in the schema, masks in the output and the number in the case must
    // all agree. Dropping the sensitive flag from a table row lowers the first below the written
    // number, so a secret cannot lose its protection unnoticed.
    EXPECT_EQ(sensitive, c.secrets) << c.object;
  }
}

}  // namespace
