#include "tfkit/wire.h"

#include <algorithm>

#include "util/utf8.h"

namespace tfkit {

void toProto(const Block& block, tfplugin5::Schema::Block* out) {
  for (const auto& [name, attr] : block.attrs) {
    if (attr.kind == Attribute::List) {
      auto* nb = out->add_block_types();
      nb->set_type_name(name);
      nb->set_nesting(tfplugin5::Schema::NestedBlock::LIST);
      nb->set_max_items(attr.maxItems);
      nb->set_min_items(attr.required ? 1 : 0);
      toProto(attr.elem ? *attr.elem : Block{}, nb->mutable_block());
      continue;
    }
    auto* a = out->add_attributes();
    a->set_name(name);
    a->set_type(attr.kind == Attribute::Int ? "\"number\"" : "\"string\"");
    a->set_description(attr.description);
    // A required setting with an environment default may be left out of the
    // configuration; the kit itself checks it once the default is applied.
    bool required = attr.required && attr.envDefault.empty();
    a->set_required(required);
    a->set_optional(!required && (attr.optional || attr.required || !attr.computed));
    a->set_computed(attr.computed);
    a->set_sensitive(attr.sensitive);
  }
}

tfplugin5::Schema toProtoSchema(const Block& block, int version) {
  tfplugin5::Schema s;
  s.set_version(version);
  toProto(block, s.mutable_block());
  return s;
}

void addDiagnostics(const Diagnostics& diags, google::protobuf::RepeatedPtrField<tfplugin5::Diagnostic>* out) {
  for (const Diagnostic& d : diags) {
    auto* p = out->Add();
    p->set_severity(d.severity == Diagnostic::Error ? tfplugin5::Diagnostic::ERROR : tfplugin5::Diagnostic::WARNING);
    // The host refuses a message whose texts are not UTF-8; a diagnostic may
    // quote bytes that came from the host or the appliance.
    p->set_summary(util::utf8Escaped(d.summary));
    p->set_detail(util::utf8Escaped(d.detail));
    if (d.path.empty()) continue;
    auto* path = p->mutable_attribute();
    for (const std::string& step : d.path) {
      bool index = !step.empty() && step.size() < 19 && step.find_first_not_of("0123456789") == std::string::npos;
      auto* s = path->add_steps();
      if (index)
        s->set_element_key_int(std::stoll(step));
      else
        s->set_attribute_name(util::utf8Escaped(step));
    }
  }
}

DecodeResult fromDynamic(const tfplugin5::DynamicValue& dv, const TypePtr& type) {
  // Decoding holds every value in memory, up to 16 bytes for each byte that
  // the host sent; a value beyond the limit is refused rather than grown into.
  if (size_t n = std::max(dv.msgpack().size(), dv.json().size()); n > kMaxDynamicValueBytes)
    return util::Status::Error("it holds " + std::to_string(n) + " bytes, more than the " +
                               std::to_string(kMaxDynamicValueBytes >> 20) + " MiB that the provider reads");
  if (!dv.msgpack().empty()) return decodeMsgpack(dv.msgpack(), type);
  if (!dv.json().empty()) return decodeJson(dv.json(), type);
  return Value::null();
}

void toDynamic(const Value& v, const TypePtr& type, tfplugin5::DynamicValue* out) {
  out->set_msgpack(encodeMsgpack(v, type));
}

}  // namespace tfkit
