// qbrevand_slb_template_cipher: a cipher template, keyed by its name.
//
// Its envelope key is capitalised, unlike every other template's; replies are
// matched without regard to case, so either spelling reads back.
#include "qbrevand/object.h"
#include "qbrevand/ssl_app/template_trace.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

// Entries go out as configured: neither sorted by priority nor merged.
constexpr Record CipherCfg({
    {"priority", Int},
    {"cipher-suite", Text},
});

constexpr Record CipherInstance({
    ListOf("cipher-cfg", CipherCfg),
    {"name", Text, Key},
    {"user-tag", Text},
    {"uuid", Text, Unread},
});

constexpr Record Cipher({BlockOf("Cipher", CipherInstance)});

constexpr ObjectClient kClient{.style = Style::LogOnly,
                               .urls = {.post = "slb/template/cipher", .item = "slb/template/cipher/{name}"},
                               .envelope = &Cipher,
                               .name = "TemplateCipher"};

}  // namespace

namespace objects {

extern constexpr Object slb_template_cipher = checked({
    .type = "qbrevand_slb_template_cipher",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &kClient,
    .trace = stemTraceReceivedV("TemplateCipher"),
});

}  // namespace objects
}  // namespace qbrevand
