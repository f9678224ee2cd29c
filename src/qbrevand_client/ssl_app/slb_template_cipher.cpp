// The cipher template: record and client operations (log-only style). Its
// envelope key is capitalised, unlike every other template's; replies are
// matched without regard to case, so either spelling reads back.
#include "qbrevand_client/ssl_app/slb_template_cipher.h"

#include "qbrevand_client/object_client.h"

namespace qbrevand_client {
namespace {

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

}  // namespace

constexpr ObjectClient SlbTemplateCipherClient{
    .style = Style::LogOnly,
    .urls = {.post = "slb/template/cipher", .item = "slb/template/cipher/{name}"},
    .envelope = &Cipher,
    .name = "TemplateCipher"};

}  // namespace qbrevand_client
