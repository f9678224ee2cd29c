// qbrevand_slb_template_cipher: a cipher template, keyed by its name.
#include "qbrevand_client/ssl_app/slb_template_cipher.h"
#include "qbrevand/engine.h"
#include "qbrevand/ssl_app/template_trace.h"

namespace qbrevand {
namespace {

constexpr Object kSlbTemplateCipher{
    .type = "qbrevand_slb_template_cipher",
    .role = Role::Keyed,
    .key = {"name"},
    .client = &qbrevand_client::SlbTemplateCipherClient,
    .trace = stemTraceReceivedV("TemplateCipher"),
};

}  // namespace

const Object& resourceTemplateCipher() { return kSlbTemplateCipher; }

}  // namespace qbrevand
