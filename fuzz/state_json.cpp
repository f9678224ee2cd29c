// The JSON form of stored state: whatever the text, decoding either fails
// with a message or yields a value that writes back and reads again as itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/types.h"
#include "tfkit/value.h"

namespace {

// Unknowns and infinities cannot be stored: encoding writes them as null.
bool storable(const tfkit::Value& v) {
  switch (v.kind()) {
    case tfkit::Value::Unknown: return false;
    case tfkit::Value::Number: return v.num().form != tfkit::Number::Float;
    case tfkit::Value::List:
      for (const tfkit::Value& x : v.items())
        if (!storable(x)) return false;
      return true;
    case tfkit::Value::Map:
    case tfkit::Value::Object:
      for (const auto& [k, x] : v.attrs())
        if (!storable(x)) return false;
      return true;
    default: return true;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const tfkit::TypePtr& type = fuzz::typeFor(data[0]);
  std::string_view in(reinterpret_cast<const char*>(data) + 1, size - 1);
  tfkit::DecodeResult r = tfkit::decodeJson(in, type);
  if (!r.ok()) return 0;
  if (!storable(r.value())) std::abort();  // JSON holds neither
  std::string out = tfkit::encodeJson(r.value(), type);
  tfkit::DecodeResult again = tfkit::decodeJson(out, type);
  if (!again.ok() || !(again.value() == r.value())) std::abort();
  if (tfkit::encodeJson(again.value(), type) != out) std::abort();
  // The same value through the host's msgpack form.
  tfkit::DecodeResult viaMsgpack = tfkit::decodeMsgpack(tfkit::encodeMsgpack(r.value(), type), type);
  if (!viaMsgpack.ok() || !(viaMsgpack.value() == r.value())) std::abort();
  return 0;
}
