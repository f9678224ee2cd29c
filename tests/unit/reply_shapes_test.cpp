// Reply shapes that once killed the plug-in or took gigabytes: nesting far
// beyond any record, and bodies whose items or members are as small as JSON
// allows. Every reader of reply bytes (the decoder, the masking of raw
// bodies, the search for the appliance's message) must end each of them with
// bounded stack and within the memory the decoder promises.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "qbrevand_client/json_bounds.h"
#include "qbrevand_client/raw_reply.h"
#include "qbrevand_client/record.h"
#include "support.h"

// The bytes held through operator new, and their peak: every container that
// a reader fills allocates through it.
namespace {
std::atomic<long long> heldBytes{0}, peakBytes{0};
}  // namespace

void* operator new(size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  long long now = heldBytes += static_cast<long long>(malloc_usable_size(p));
  for (long long peak = peakBytes.load(); now > peak && !peakBytes.compare_exchange_weak(peak, now);) {
  }
  return p;
}
void* operator new[](size_t n) { return operator new(n); }
void operator delete(void* p) noexcept {
  if (!p) return;
  heldBytes -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }

namespace {

using namespace qbrevand_client;

// The heap that body() takes beyond what was held before it.
template <typename F>
long long peakHeapOf(F body) {
  long long before = heldBytes.load();
  peakBytes = before;
  body();
  return peakBytes.load() - before;
}

std::string repeated(const std::string& item, size_t bytes) {
  std::string out;
  out.reserve(bytes + item.size());
  while (out.size() < bytes) out += item;
  out.pop_back();  // the last separator
  return out;
}

// A real object with a large list record: each empty item of its port list
// is a record of well over a hundred members.
const RecordType& kVirtualServer = *unit::clientOf("qbrevand_virtual_server").envelope;
// And a list of the smallest items.
constexpr Record kSmall({{"a", Int}});
constexpr Record kSmallList({ListOf("l", kSmall)});

struct Shape {
  const char* what;
  std::string body;
};

std::vector<Shape> worstShapes(size_t n) {
  const std::string vs = R"({"virtual-server":)";
  return {
      {"arrays nested far deeper than any record",
       vs + R"({"x":)" + std::string(n / 2, '[') + std::string(n / 2, ']') + "}}"},
      {"objects nested under an unknown member",
       [&] {
         std::string b = vs + "{";
         for (size_t i = 0; b.size() < n; ++i) b += R"("x":{)";
         return b + "1" + std::string(b.size() - vs.size(), '}');
       }()},
      {"empty list items", vs + R"({"port-list":[)" + repeated("{},", n) + "]}}"},
      {"null list items", vs + R"({"port-list":[)" + repeated("null,", n) + "]}}"},
      {"tiny members in list items", vs + R"({"port-list":[)" + repeated(R"({"range":1},)", n) + "]}}"},
      {"empty items of an unknown list", vs + R"({"x":[)" + repeated("{},", n) + "]}}"},
      {"many tiny unknown members",
       [&] {
         std::string b = vs + "{";
         for (size_t i = 0; b.size() < n; ++i) b += "\"" + std::to_string(i) + "\":1,";
         b.back() = '}';
         return b + "}";
       }()},
      {"one long string", vs + R"({"name":")" + std::string(n, 'x') + "\"}}"},
      // The library copies a number token whole (and again when it overflows
      // a double) and a malformed string into its error three times more.
      {"one integer literal alone", "1" + std::string(n, '9')},
      {"a long number in a member", vs + R"({"port":-)" + std::string(n, '1') + "e5}}"},
      {"a string that never ends", vs + R"({"name":")" + std::string(n, 'x')},
      {"a long string with a raw control character", vs + R"({"name":")" + std::string(n, 'x') + "\x01\"}}"},
      {"a long key with a bad escape", vs + "{\"" + std::string(n, 'k') + "\\q\":1}}"},
      {"many long strings under a secret's key",
       vs + "{" + repeated(R"("password":")" + std::string(4096, 'p') + "\",", n) + "}}"},
  };
}

TEST(ReplyShapes, NestingBeyondTheBoundIsADecodingFailureInEveryReader) {
  for (const Shape& s : worstShapes(200000)) {
    if (std::string(s.what).find("nested") == std::string::npos) continue;
    SCOPED_TRACE(s.what);
    util::Result<Rec> d = decode(s.body, kVirtualServer);
    EXPECT_FALSE(d.ok());
    EXPECT_EQ(d.status().message(), "json: the reply nests deeper than " + std::to_string(kMaxReplyDepth) + " levels");
    std::string shown = maskRaw(s.body, kVirtualServer);
    EXPECT_TRUE(shown == s.body || shown == "(reply body not shown)") << "not JSON to the masking";
    EXPECT_EQ(replyMessage(R"({"msg":"m","x":)" + s.body + "}", kVirtualServer), "");
  }
  // Just within the bound, the same shapes decode.
  std::string within = R"({"virtual-server":)";
  for (int i = 2; i < kMaxReplyDepth; ++i) within += R"({"x":)";
  within += "1" + std::string(kMaxReplyDepth - 1, '}');
  EXPECT_TRUE(decode(within, kVirtualServer).ok()) << decode(within, kVirtualServer).status().message();
}

TEST(ReplyShapes, EveryReaderStaysWithinEightBytesOfHeapPerByteOfReply) {
  for (const Shape& s : worstShapes(512 << 10)) {
    SCOPED_TRACE(s.what);
    const long long perByte = static_cast<long long>(kDecodeBytesPerByte * s.body.size());
    util::Result<Rec> d = Rec(kVirtualServer);
    // Below the floor, the record may take the floor.
    EXPECT_LE(peakHeapOf([&] { d = decode(s.body, kVirtualServer); }),
              static_cast<long long>(kRecordFloor + kParserBytesPerByte * s.body.size()));
    EXPECT_LE(peakHeapOf([&] { maskRaw(s.body, kVirtualServer); }), perByte);
    EXPECT_LE(peakHeapOf([&] { replyMessage(s.body, kVirtualServer); }), perByte);
  }
  // Beyond the floor, eight bytes per byte in all: a record of big items, and
  // one of small items, in a body of brackets that the parser keeps whole.
  const size_t n = kRecordFloor / kDecodeBytesPerByte * 5 / 4;
  for (const auto& [type, body] :
       {std::pair<const RecordType*, std::string>{&kVirtualServer,
                                                  R"({"virtual-server":{"port-list":[)" + repeated("{},", n) + "]}}"},
        {&kSmallList, R"({"l":[)" + repeated("{},", n) + "]}"},
        {&kSmallList, R"({"l":[)" + repeated("{}, ", n) + "]}"}}) {
    EXPECT_LE(peakHeapOf([&] { (void)decode(body, *type); }),
              static_cast<long long>(kDecodeBytesPerByte * body.size()));
  }
}

// Tokens the library would copy at length are refused before it reads the
// reply, with an error that quotes none of it; the same tokens at the bound,
// and long strings that are well formed, decode as ever.
TEST(ReplyShapes, CostlyTokensAreRefusedUnreadAndTheirKinAtTheBoundAreNot) {
  const std::string vs = R"({"virtual-server":)";
  const std::string bound = std::to_string(kMaxNumberChars);
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"7" + std::string(kMaxNumberChars, '1'),
       "json: the reply body holds a number of more than " + bound + " bytes at byte 0"},
      {vs + R"({"port":0.)" + std::string(kMaxNumberChars, '5') + "}}",
       "json: the reply body holds a number of more than " + bound + " bytes at byte 26"},
      {vs + R"({"name":")" + std::string(kMaxNumberChars, 'x') + "\x01\"}}",
       "json: the reply body holds a malformed string of more than " + bound + " bytes at byte 26"},
      {vs + R"({"name":")" + std::string(kMaxNumberChars, 'x') + "\xff\"}}",
       "json: the reply body holds a malformed string of more than " + bound + " bytes at byte 26"},
  };
  for (const auto& [body, error] : refused) {
    util::Result<Rec> d = decode(body, kVirtualServer);
    EXPECT_FALSE(d.ok());
    EXPECT_EQ(d.status().message(), error);
    EXPECT_EQ(replyMessage(body, kVirtualServer), "");
  }
  const std::string digits(kMaxNumberChars - 2, '0');
  util::Result<Rec> d =
      decode(vs + R"({"port":-1)" + digits + R"(,"name":")" + std::string(1 << 20, 'y') + R"(\"é"}})", kVirtualServer);
  EXPECT_FALSE(d.ok());  // the number is far beyond 64 bits, and said so by the library's own path
  EXPECT_EQ(d.status().message().find("holds a number"), std::string::npos) << d.status().message();
  d = decode(vs + R"({"name":")" + std::string(1 << 20, 'y') + R"(\"é","port":1)" + std::string(20, ' ') + "}}",
             kVirtualServer);
  ASSERT_TRUE(d.ok()) << d.status().message();
  EXPECT_EQ(d.value().slots[0].items.at(0).text("name"), std::string(1 << 20, 'y') + "\"é");
}

TEST(ReplyShapes, ARecordTooLargeForItsReplyIsRefusedAndARealOneIsNot) {
  const std::string empties = R"({"virtual-server":{"port-list":[)" + repeated("{},", 1 << 20) + "]}}";
  util::Result<Rec> d = decode(empties, kVirtualServer);
  EXPECT_FALSE(d.ok());
  EXPECT_EQ(d.status().message(),
            "json: the reply's record would take more than " + std::to_string(kRecordFloor >> 20) + " MiB of memory");

  // Hundreds of ports, each with members set, are far within the floor.
  std::string ports;
  for (int i = 1; i <= 500; ++i)
    ports += (i > 1 ? "," : "") + std::string(R"({"port-number":)") + std::to_string(i) +
             R"(,"protocol":"tcp","name":"p)" + std::to_string(i) + R"("})";
  d = decode(R"({"virtual-server":{"name":"vs","port-list":[)" + ports + "]}}", kVirtualServer);
  ASSERT_TRUE(d.ok()) << d.status().message();
  EXPECT_EQ(d.value().slots[0].items.at(0).slot("port-list")->items.size(), 500u);
}

}  // namespace
