// The host's msgpack values: whatever the bytes, decoding either fails with a
// message or yields a value that writes back and reads again as itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/types.h"
#include "tfkit/value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const tfkit::TypePtr& type = fuzz::typeFor(data[0]);
  std::string_view in(reinterpret_cast<const char*>(data) + 1, size - 1);
  tfkit::DecodeResult r = tfkit::decodeMsgpack(in, type);
  if (!r.ok()) return 0;
  std::string out = tfkit::encodeMsgpack(r.value(), type);
  tfkit::DecodeResult again = tfkit::decodeMsgpack(out, type);
  if (!again.ok() || !(again.value() == r.value())) std::abort();
  if (tfkit::encodeMsgpack(again.value(), type) != out) std::abort();  // writing is stable
  return 0;
}
