// Appliance replies: whatever the body, decoding never throws, the record it
// yields writes back and decodes as itself, and no rendering of a reply (the
// text form of the record, the masked raw body) shows a secret's value.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "qbrevand_client/record.h"

namespace {

using namespace qbrevand_client;

constexpr Record kItem({{"counters1", Text}, {"key", Text, Sensitive}});
constexpr Record kInner({{"a", Int}, {"b", Text}});
constexpr Record kInst({
    {"name", Text},
    {"port", Int},
    {"password", Text, Sensitive},
    {"pin", Int, Sensitive},
    ListOf("items", kItem),
    BlockOf("inner", kInner),
    ListOf("skipped", kItem, NotDecoded),
    {"local", Text, SchemaOnly},
});
constexpr Record kEnv({BlockOf("obj", kInst)});

bool isSecretKey(std::string key) {
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key == "password" || key == "pin" || key == "key";
}

// Every value under a secret's key, at any depth, is the mask (or null).
void checkMasked(const nlohmann::json& j) {
  if (j.is_object()) {
    for (const auto& [k, v] : j.items()) {
      if (isSecretKey(k) && !v.is_null() && !(v.is_string() && v.get<std::string>() == kMask)) std::abort();
      checkMasked(v);
    }
  } else if (j.is_array()) {
    for (const auto& v : j) checkMasked(v);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  util::Result<Rec> d = decode(body, kEnv);  // an exception here ends the run: none may leave
  if (d.ok()) {
    util::Result<std::string> e = encode(d.value());
    if (!e.status().message().empty()) std::abort();  // what was read as UTF-8 writes as UTF-8
    util::Result<Rec> again = decode(e.value(), kEnv);
    if (!again.ok() || textForm(again.value()) != textForm(d.value())) std::abort();
    if (encode(again.value()).value() != e.value()) std::abort();
    // The text form does not depend on the secrets' values, only on whether
    // they are set.
    Rec other = d.value();
    if (!other.slots[0].items.empty()) {
      Rec& inst = other.slots[0].items[0];
      if (!inst.slot("password")->s.empty()) inst.slot("password")->s = "x";
      if (inst.slot("pin")->i != 0) inst.slot("pin")->i = 1;
      for (Rec& it : inst.slot("items")->items)
        if (!it.slot("key")->s.empty()) it.slot("key")->s = "x";
      if (!inst.slot("skipped")->items.empty()) std::abort();  // never filled from a reply
    }
    if (textForm(other) != textForm(d.value())) std::abort();
  }
  std::string masked = maskRaw(body, kEnv);
  nlohmann::json j = nlohmann::json::parse(masked, nullptr, false);
  if (!j.is_discarded()) checkMasked(j);
  return 0;
}
