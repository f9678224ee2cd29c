/*
 * Checks the value model, its types and numbers, and the msgpack and JSON codecs that carry them.
 * Most tests are tables: an input is decoded under a type, compared with a value built by hand,
 * then encoded again and compared with the expected output. Other tables hold input that must be
 * refused, and one test damages good input byte by byte. The builders and hex helpers at the top
 * keep the tables short. The constants are built from one another while the program starts, so
 * each must stay below those it uses.
 */
#include "tfkit/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>

using namespace tfkit;

namespace {

// ---- shorthands -----------------------------------------------------------

const TypePtr S = Type::string();
const TypePtr N = Type::number();
const TypePtr B = Type::boolean();
const TypePtr D = Type::dynamic();
TypePtr L(TypePtr t) { return Type::list(std::move(t)); }
TypePtr M(TypePtr t) { return Type::map(std::move(t)); }
TypePtr Obj(std::map<std::string, TypePtr> a) { return Type::object(std::move(a)); }

Value str(std::string s) { return Value::string(std::move(s)); }
Value num(int64_t i) { return Value::integer(i); }
// Keeps the number as decimal text. This differs from flt for fractions that binary cannot hold:
// dec("0.1") and flt(0.1) are unequal.
Value dec(std::string t) { return Value::number(Number::ofDecimal(std::move(t))); }
Value flt(double f) { return Value::number(Number::ofFloat(f)); }
// Stands for sets and tuples as well as lists: the value holds only the items, and the type passed
// to the codec tells the three apart.
Value lst(std::vector<Value> v) { return Value::list(std::move(v)); }
Value obj(std::map<std::string, Value> a) { return Value::object(std::move(a)); }
// A map is a different kind from an object, so mp({}) and obj({}) are unequal and a table must use
// the one its type calls for.
Value mp(std::map<std::string, Value> a) { return Value::map(std::move(a)); }
const Value nul = Value::null();
const Value unk = Value::unknown();

// Turns hex into bytes. Spaces are skipped wherever they stand, so pieces from the helpers below
// can be joined without care for spacing. hi holds the first digit of a pair, or -1 when none is
// waiting. The digits must be 0-9 or lower-case a-f, as nothing checks them, and a lone last digit
// is dropped.
std::string bytes(std::string_view hex) {
  std::string out;
  int hi = -1;
  for (char c : hex) {
    if (c == ' ') continue;
    // A digit gives 0 to 9 and a letter 10 to 15: 'c' is 2 past 'a', so 12.
    int d = c <= '9' ? c - '0' : c - 'a' + 10;
    if (hi < 0) {
      hi = d;
    } else {
      // Joins the two digits: "1f" has hi = 1 and d = 15, which makes 0x1f.
      out.push_back(static_cast<char>(hi << 4 | d));
      hi = -1;
    }
  }
  return out;
}

// Writes bytes as lower-case pairs with one space between them and none at the ends. Running hex
// through bytes() and then this gives it one spelling, so tests can compare texts that were spaced
// differently.
std::string hexOf(std::string_view b) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  // The byte must be unsigned: a negative char shifted right would give a negative index into
  // digits for values from 0x80 up.
  for (unsigned char c : b) {
    if (!out.empty()) out.push_back(' ');
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

// Hex of the raw bytes of a text, and of the same text as a fixstr.
std::string hexText(std::string_view s) { return " " + hexOf(s) + " "; }
// The length sits in the low five bits of the header, so s must be shorter than 32 bytes. "id"
// gives a2 69 64, as 0xa0 | 2 is a2.
std::string fx(std::string_view s) {
  return " " + hexOf(std::string(1, static_cast<char>(0xa0 | s.size()))) + hexText(s);
}
// A bin header with a single length byte, so s may have at most 255 bytes. The codec writes the
// type of a dynamic value in this form: "string" with its quotes is 8 bytes and starts c4 08.
std::string bin8(std::string_view s) {
  return " c4 " + hexOf(std::string(1, static_cast<char>(s.size()))) + hexText(s);
}
// Repeats a piece of hex; repeating the header of a one-item list gives lists nested n deep.
std::string rep(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s + " ";
  return out;
}

// Text for failure messages. The dynamic type is used because a wrong result may be of a kind that
// the case's own type could not print, and it shows the type beside the value.
std::string show(const Value& v) { return encodeJson(v, D); }

// Attributes are written in sorted order, so id comes before name on the wire whatever order the
// input had.
const TypePtr IdName = Obj({{"id", S}, {"name", S}});
const TypePtr Nested = Obj({{"blocks", L(Obj({{"a", S}, {"b", N}}))}, {"tags", M(S)}});

// {blocks = [{a = null, b = unknown}, null, unknown], tags = {k = unknown, n = null}}
const std::string nestedHex = "82" + fx("blocks") + "93 82" + fx("a") + "c0" + fx("b") + "d4 00 00 c0 d4 00 00" +
                              fx("tags") + "82" + fx("k") + "d4 00 00" + fx("n") + "c0";
// Must stay in step with nestedHex, which the tests decode and compare with this. The outer object
// is known while parts inside it are not, and the knownness test relies on that.
const Value nestedValue =
    obj({{"blocks", lst({obj({{"a", nul}, {"b", unk}}), nul, unk})}, {"tags", mp({{"k", unk}, {"n", nul}})}});

// ---- msgpack --------------------------------------------------------------

struct WireCase {
  TypePtr type;
  std::string in;  // hex
  Value want;
  std::string out;  // hex written back; empty when it equals the input
};

// Each input must decode to want and encode to out. The encoder picks the shortest form: cd 00 05
// is 5 in two bytes and comes back as 05. An integer above INT64_MAX becomes decimal text, so
// 18446744073709551615 is written as a string of 20 digits with header b4 (0xa0 | 20). Refinements
// on an unknown are read but not kept, so it is written as a bare d4 00 00.
TEST(Msgpack, DecodesAndWritesBack) {
  // 17 bytes long, hence the c4 11 in front of it in the table.
  const std::string listString = "[\"list\",\"string\"]";
  const WireCase cases[] = {
      // null and unknown, refined or not, in every extension header size
      {S, "c0", nul, ""},
      {S, "d4 00 00", unk, ""},
      {IdName, "d4 00 00", unk, ""},
      {D, "d4 00 00", unk, ""},
      {D, "c0", nul, ""},
      {L(S), "d6 0c 81 05 cc 03", unk, "d4 00 00"},           // length at least 3
      {S, "d7 0c 82 01 c2 02 a3 61 62 63", unk, "d4 00 00"},  // not null, prefix "abc"
      {N, "c7 03 0c 81 63 c3", unk, "d4 00 00"},              // refinement key unheard of
      {S, "c8 00 03 0c 81 01 c2", unk, "d4 00 00"},
      {D, "c9 00 00 00 03 0c 81 01 c2", unk, "d4 00 00"},
      {S, "d4 05 07", unk, "d4 00 00"},  // any short extension
      {S, "c7 00 03", unk, "d4 00 00"},
      {B, "c8 00 01 7f 00", unk, "d4 00 00"},
      // integers at every width boundary, written back in the smallest form
      {N, "00", num(0), ""},
      {N, "7f", num(127), ""},
      {N, "cc 80", num(128), ""},
      {N, "cc ff", num(255), ""},
      {N, "cd 01 00", num(256), ""},
      {N, "cd ff ff", num(65535), ""},
      {N, "ce 00 01 00 00", num(65536), ""},
      {N, "ce ff ff ff ff", num(4294967295), ""},
      {N, "cf 00 00 00 01 00 00 00 00", num(4294967296), ""},
      {N, "cf 7f ff ff ff ff ff ff ff", num(INT64_MAX), ""},
      {N, "cf 80 00 00 00 00 00 00 00", dec("9223372036854775808"), "b3" + hexText("9223372036854775808")},
      {N, "cf ff ff ff ff ff ff ff ff", dec("18446744073709551615"), "b4" + hexText("18446744073709551615")},
      {N, "ff", num(-1), ""},
      {N, "e0", num(-32), ""},
      {N, "d0 df", num(-33), ""},
      {N, "d0 80", num(-128), ""},
      {N, "d1 ff 7f", num(-129), ""},
      {N, "d1 80 00", num(-32768), ""},
      {N, "d2 ff ff 7f ff", num(-32769), ""},
      {N, "d2 80 00 00 00", num(INT32_MIN), ""},
      {N, "d3 ff ff ff ff 7f ff ff ff", num(int64_t{INT32_MIN} - 1), ""},
      {N, "d3 80 00 00 00 00 00 00 00", num(INT64_MIN), ""},
      {N, "cd 00 05", num(5), "05"},
      {N, "d0 05", num(5), "05"},
      {N, "d3 ff ff ff ff ff ff ff ff", num(-1), "ff"},
      // floats and decimal texts
      {N, "cb 3f b9 99 99 99 99 99 9a", flt(0.1), ""},
      {N, "ca 3f c0 00 00", flt(1.5), "cb 3f f8 00 00 00 00 00 00"},
      {N, "cb 40 14 00 00 00 00 00 00", num(5), "05"},
      {N, "cb 7f f0 00 00 00 00 00 00", flt(INFINITY), ""},
      {N, "be" + hexText("123456789012345678901234567890"), dec("123456789012345678901234567890"), ""},
      {N, "a4" + hexText("-1.5"), dec("-1.5"), ""},
      {N, "a2 34 32", num(42), "2a"},
      // the host's byte examples
      {IdName, "82 a2 69 64 d4 00 00 a4 6e 61 6d 65 a1 78", obj({{"id", unk}, {"name", str("x")}}), ""},
      {N, "cd 1f 90", num(8080), ""},
      {N, "ff", num(-1), ""},
      {N, "cb 3f f8 00 00 00 00 00 00", flt(1.5), ""},
      {N, "a3 30 2e 31", dec("0.1"), ""},
      {L(IdName), "90", lst({}), ""},
      {D, "92 c4 08 22 73 74 72 69 6e 67 22 a1 78", str("x"), ""},
      // strings in every header, bin too
      {S, "a0", str(""), ""},
      {S, "d9 01 78", str("x"), "a1 78"},
      {S, "da 00 01 78", str("x"), "a1 78"},
      {S, "db 00 00 00 01 78", str("x"), "a1 78"},
      {S, "c4 01 78", str("x"), "a1 78"},
      {S, "c5 00 01 78", str("x"), "a1 78"},
      {S, "c6 00 00 00 01 78", str("x"), "a1 78"},
      {B, "c2", Value::boolean(false), ""},
      {B, "c3", Value::boolean(true), ""},
      // collections; objects and maps in any key order, written sorted
      {IdName, "82" + fx("name") + fx("x") + fx("id") + "c0", obj({{"id", nul}, {"name", str("x")}}),
       "82" + fx("id") + "c0" + fx("name") + fx("x")},
      {M(S), "82" + fx("b") + fx("2") + fx("a") + fx("1"), mp({{"a", str("1")}, {"b", str("2")}}),
       "82" + fx("a") + fx("1") + fx("b") + fx("2")},
      {M(S), "de 00 01" + fx("a") + fx("1"), mp({{"a", str("1")}}), "81" + fx("a") + fx("1")},
      {L(S), "dc 00 01 a1 78", lst({str("x")}), "91 a1 78"},
      {L(S), "dd 00 00 00 01 a1 78", lst({str("x")}), "91 a1 78"},
      {Type::set(S), "92 a1 61 a1 62", lst({str("a"), str("b")}), ""},
      {Type::tuple({S, N}), "92 a1 78 01", lst({str("x"), num(1)}), ""},
      // null and unknown stay apart at every depth
      {Nested, nestedHex, nestedValue, ""},
      // dynamic values keep their type for the way back
      {D, "92 a8" + hexText("\"string\"") + "a1 78", str("x"), "92 c4 08" + hexText("\"string\"") + "a1 78"},
      {D, "92 c4 11" + hexText(listString) + "91 a1 78", lst({str("x")}), ""},
      {L(D), "92 c0 d4 00 00", lst({nul, unk}), ""},
  };
  for (const WireCase& c : cases) {
    SCOPED_TRACE(c.type->json() + " " + c.in);
    DecodeResult r = decodeMsgpack(bytes(c.in), c.type);
    // An ASSERT, since the lines below read the value; a failure here ends the whole test and
    // leaves the later rows unchecked.
    ASSERT_TRUE(r.ok()) << r.status().message();
    EXPECT_EQ(r.value(), c.want) << show(r.value());
    // Both sides go through hexOf because the helpers leave double spaces in the table's hex. An
    // empty out means that the input itself is expected back.
    EXPECT_EQ(hexOf(encodeMsgpack(r.value(), c.type)), hexOf(bytes(c.out.empty() ? c.in : c.out)));
  }
}

// Looks at what equality between values does not see: the form in which a number is held, and the
// type a dynamic value carried.
TEST(Msgpack, DecimalFormsAndDynamicTypeAreKept) {
  DecodeResult big = decodeMsgpack(bytes("cf ff ff ff ff ff ff ff ff"), N);
  ASSERT_TRUE(big.ok());
  EXPECT_EQ(big.value().num().form, Number::Decimal);
  EXPECT_EQ(big.value().num().text(), "18446744073709551615");
  EXPECT_FALSE(big.value().num().asInt64());

  // The list is empty, so its element type can come only from the type on the wire; the items
  // could not supply it.
  DecodeResult dyn = decodeMsgpack(bytes("92 c4 11" + hexText("[\"list\",\"string\"]") + "90"), D);
  ASSERT_TRUE(dyn.ok());
  ASSERT_TRUE(dyn.value().dynamicType());
  EXPECT_EQ(*dyn.value().dynamicType(), *L(S));
}

struct BadCase {
  TypePtr type;
  std::string in;  // hex
  // Part of the expected message, looked up with find, so the wording around it may change.
  std::string err;
};

// Here objects must have exactly the attributes of their type: a missing, foreign or repeated one
// is an error, unlike in stored JSON below. A one-byte extension reads as unknown whatever its
// number, so the unsupported types are tried with two bytes. Lengths beyond the input are refused
// as such: dd ff ff ff ff claims 4294967295 items where three bytes follow.
TEST(Msgpack, RejectsWhatTheHostWouldNot) {
  TypePtr deepType = S;
  // The type allows each of the 100 levels, so only a limit on depth can refuse the input that
  // goes with it.
  for (int i = 0; i < 100; ++i) deepType = L(deepType);
  // One level of a dynamic value: an 18-byte type (hex 12), then a list of one item that is
  // dynamic again. Repeated 100 times it nests in the data alone while the type stays D, so depth
  // must be counted there too.
  const std::string listDynamic = "92 c4 12" + hexText("[\"list\",\"dynamic\"]") + "91";
  const BadCase cases[] = {
      {S, "d5 00 00 00", "unsupported extension type 0"},
      {S, "d5 05 00 00", "unsupported extension type 5"},
      {N, "c7 02 01 00 00", "unsupported extension type 1"},
      {IdName, "81" + fx("id") + "c0", "an object with 2 attributes is required (1 given)"},
      {IdName, "83" + fx("id") + "c0" + fx("name") + "c0" + fx("x") + "c0", "(3 given)"},
      {IdName, "82" + fx("id") + "c0" + fx("foo") + "c0", "unsupported attribute \"foo\""},
      {IdName, "82" + fx("id") + "c0" + fx("id") + "c0", "duplicate attribute \"id\""},
      {IdName, "91 c0", "an object is required"},
      {Obj({{"blocks", L(Obj({{"a", S}}))}}), "81" + fx("blocks") + "91 81" + fx("a") + "01",
       ".blocks[0].a: a string is required"},
      {M(S), "81 01 a1 78", "a map key is required"},
      {S, "01", "a string is required"},
      {N, "a3 61 62 63", "a number is required"},
      {N, "c3", "a number is required"},
      {N, "cb 7f f8 00 00 00 00 00 01", "NaN"},
      {B, "01", "a bool is required"},
      {L(S), "81 a1 61 a1 62", "a list is required"},
      {Type::tuple({S, N}), "91 a1 78", "a tuple of length 2 is required (1 given)"},
      {D, "93 c0 c0 c0", "dynamic value"},
      {D, "92 01 c0", "type of a dynamic value"},
      {D, "92 a4" + hexText("nope") + "c0", "invalid type"},
      // malformed input
      {S, "", "unexpected end of input"},
      {S, "d9", "unexpected end of input"},
      {N, "cd 1f", "unexpected end of input"},
      {S, "a3 61", "exceeds"},
      {S, "c0 c0", "unexpected bytes after the value"},
      {S, "c1", "a string is required"},
      {L(S), "dd ff ff ff ff c0 c0 c0", "exceeds"},
      {M(S), "df ff ff ff ff c0 c0 c0", "exceeds"},
      {S, "db ff ff ff ff 61", "exceeds"},
      {S, "c9 ff ff ff ff 0c 00", "exceeds"},
      {S, "c7 05 0c 81 01", "exceeds"},
      {D, "92 c4 08" + hexText("\"string\""), "unexpected end of input"},
      {deepType, rep("91", 100) + "c0", "too deeply"},
      {D, rep(listDynamic, 100) + "c0", "too deeply"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.in);
    DecodeResult r = decodeMsgpack(bytes(c.in), c.type);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.status().message().find(c.err), std::string::npos) << r.status().message();
  }
}

// Every cut of a valid value is an error, and every single-byte change either
// fails or yields a value that survives its own round trip.
TEST(Msgpack, DamagedInputNeverCrashes) {
  // An object with a set of numbers, one a two-byte integer (8080) and one the text 0.1, so that
  // damage also reaches the embedded type and both number forms.
  const std::string dynamicObject =
      "92" + bin8("[\"object\",{\"a\":[\"set\",\"number\"]}]") + "81" + fx("a") + "92 cd 1f 90 a3 30 2e 31";
  const std::pair<TypePtr, std::string> samples[] = {{Nested, nestedHex}, {D, dynamicObject}};
  for (const auto& [type, hex] : samples) {
    const std::string good = bytes(hex);
    // The sample must be good to begin with, or the cuts below would fail for the wrong reason.
    ASSERT_TRUE(decodeMsgpack(good, type).ok()) << decodeMsgpack(good, type).status().message();
    // Runs from the empty input up to one byte short of the whole.
    for (size_t cut = 0; cut < good.size(); ++cut) EXPECT_FALSE(decodeMsgpack(good.substr(0, cut), type).ok()) << cut;
    for (size_t at = 0; at < good.size(); ++at) {
      // One of the 256 values is the byte already there, so the undamaged sample makes the round
      // trip too.
      for (int b = 0; b < 256; ++b) {
        std::string bad = good;
        bad[at] = static_cast<char>(b);
        DecodeResult r = decodeMsgpack(bad, type);
        if (!r.ok()) continue;
        // Values are compared rather than bytes, since the encoder may choose a shorter form than
        // the damaged input used.
        DecodeResult again = decodeMsgpack(encodeMsgpack(r.value(), type), type);
        ASSERT_TRUE(again.ok()) << again.status().message();
        EXPECT_EQ(again.value(), r.value()) << at << " " << b;
      }
    }
  }
  // A fixed seed gives the same inputs on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  for (int i = 0; i < 20000; ++i) {
    // Lengths run from 0 to 23. The results are dropped: these inputs may decode or fail, as long
    // as the call returns.
    std::string junk(rng() % 24, '\0');
    for (char& c : junk) c = static_cast<char>(rng());
    (void)decodeMsgpack(junk, i % 2 ? Nested : D);
  }
}

// Encodes values whose kind need not match the type. They are converted where possible: the number
// 5 under a string type becomes the text "5" (a1 35), and 1e3 becomes 1000 (cd 03 e8). Text that
// is no number is written as nil, because encodeMsgpack returns plain bytes and has no way to
// report an error.
TEST(Msgpack, WritesWhatTheTypeAsks) {
  struct Case {
    Value value;
    TypePtr type;
    std::string hex;
  };
  const Case cases[] = {
      // absent attributes as nil, attributes the type lacks dropped
      {obj({{"name", str("x")}, {"extra", str("y")}}), IdName, "82" + fx("id") + "c0" + fx("name") + fx("x")},
      // a dynamic value without its type is written with the type it implies
      {lst({str("a")}), D, "92 c4 14" + hexText("[\"tuple\",[\"string\"]]") + "91 a1 61"},
      {num(5), S, "a1 35"},
      {str("5"), N, "05"},
      {str("true"), B, "c3"},
      {str("x"), N, "c0"},
      {dec("1e3"), N, "cd 03 e8"},
      {dec("1.50"), N, "a3 31 2e 35"},
      {flt(-0.0), N, "00"},
  };
  for (const Case& c : cases) EXPECT_EQ(hexOf(encodeMsgpack(c.value, c.type)), hexOf(bytes(c.hex))) << c.hex;
}

// Tries lengths on both sides of a change of header. The first header of each kind holds the count
// in its own byte: 31 characters give bf (0xa0 | 31), while 32 need d9 and a length byte.
TEST(Msgpack, LengthHeadersAtTheirBoundaries) {
  const std::pair<size_t, std::string> strings[] = {{31, "bf"},        {32, "d9 20"},       {255, "d9 ff"},
                                                    {256, "da 01 00"}, {65535, "da ff ff"}, {65536, "db 00 01 00 00"}};
  for (const auto& [n, header] : strings) {
    Value v = str(std::string(n, 'q'));
    std::string out = encodeMsgpack(v, S);
    // Only the header is compared as hex; decoding the whole output on the next line checks the
    // rest.
    EXPECT_EQ(hexOf(out.substr(0, bytes(header).size())), hexOf(bytes(header))) << n;
    EXPECT_EQ(decodeMsgpack(out, S).value(), v) << n;
  }
  const std::pair<size_t, std::string> arrays[] = {{15, "9f"}, {16, "dc 00 10"}, {65536, "dd 00 01 00 00"}};
  for (const auto& [n, header] : arrays) {
    Value v = lst(std::vector<Value>(n, num(1)));
    std::string out = encodeMsgpack(v, L(N));
    EXPECT_EQ(hexOf(out.substr(0, bytes(header).size())), hexOf(bytes(header))) << n;
    EXPECT_EQ(decodeMsgpack(out, L(N)).value(), v) << n;
  }
  std::map<std::string, Value> entries;
  // Sixteen entries are one more than a one-byte map header can count. The keys 100 to 115 are
  // distinct, so none is lost in the map.
  for (int i = 0; i < 16; ++i) entries.emplace(std::to_string(100 + i), nul);
  EXPECT_EQ(hexOf(encodeMsgpack(mp(entries), M(S)).substr(0, 3)), "de 00 10");
}

// ---- JSON -----------------------------------------------------------------

struct JsonCase {
  TypePtr type;
  std::string in;
  Value want;
  std::string out;  // written back; empty when it equals the input
};

// Stored state is read more loosely than msgpack: a missing attribute becomes null, one the type
// lacks is skipped, and "8080" serves as a number. Numbers read under a string type keep their
// spelling, so 1.50 becomes "1.50", while under a number type -1.50 is written back as -1.5.
TEST(Json, DecodesStoredStateAndWritesItBack) {
  // Shows that a null list stays null, whereas an empty object inside the list gains its missing
  // attribute as null.
  const TypePtr withBlocks = Obj({{"blocks", L(Obj({{"a", S}}))}});
  const JsonCase cases[] = {
      {IdName, R"({"id":"x"})", obj({{"id", str("x")}, {"name", nul}}), R"({"id":"x","name":null})"},
      {IdName, R"({"name":"n","old":{"deep":[1]},"id":"x"})", obj({{"id", str("x")}, {"name", str("n")}}),
       R"({"id":"x","name":"n"})"},
      {IdName, "null", nul, ""},
      {Obj({{"port", N}}), R"({"port":"8080"})", obj({{"port", num(8080)}}), R"({"port":8080})"},
      {N, "123456789012345678901234567890", dec("123456789012345678901234567890"), ""},
      {N, "9223372036854775808", dec("9223372036854775808"), ""},
      {N, "-9223372036854775808", num(INT64_MIN), ""},
      {N, "0.1", dec("0.1"), ""},
      {N, "1e3", num(1000), "1000"},
      {N, "-1.50", dec("-1.5"), "-1.5"},
      {N, "2.5E-3", dec("0.0025"), "0.0025"},
      {B, R"("true")", Value::boolean(true), "true"},
      {S, "42", str("42"), R"("42")"},
      {S, "1.50", str("1.50"), R"("1.50")"},
      {S, "false", str("false"), R"("false")"},
      {withBlocks, R"({"blocks":null})", obj({{"blocks", nul}}), ""},
      {withBlocks, R"({"blocks":[{}]})", obj({{"blocks", lst({obj({{"a", nul}})})}}), R"({"blocks":[{"a":null}]})"},
      {M(S), R"( { "b" : "2" , "a":"1" } )", mp({{"a", str("1")}, {"b", str("2")}}), R"({"a":"1","b":"2"})"},
      {Type::tuple({S, N}), R"(["a",1])", lst({str("a"), num(1)}), ""},
      {S, R"("a\"b\\c\n\u00e9\ud83d\ude00\u0001\/")", str("a\"b\\c\n\xc3\xa9\xf0\x9f\x98\x80\x01/"),
       "\"a\\\"b\\\\c\\n\xc3\xa9\xf0\x9f\x98\x80\\u0001/\""},
      {D, R"({"value":"x","type":"string"})", str("x"), ""},
      {D, R"({"type":["list","number"],"value":[1,2]})", lst({num(1), num(2)}),
       R"({"value":[1,2],"type":["list","number"]})"},
  };
  for (const JsonCase& c : cases) {
    SCOPED_TRACE(c.in);
    DecodeResult r = decodeJson(c.in, c.type);
    ASSERT_TRUE(r.ok()) << r.status().message();
    EXPECT_EQ(r.value(), c.want) << show(r.value());
    // The text is compared exactly, so spacing, key order and escapes count as well.
    EXPECT_EQ(encodeJson(r.value(), c.type), c.out.empty() ? c.in : c.out);
  }
}

// Some rows break the JSON grammar; others are well formed but do not fit the type, such as 1 for
// a bool or 1e99999 for a number. A repeated key is refused, and so is an extra key beside the
// value and type of a dynamic value. Only the failure is checked, not its message.
TEST(Json, RejectsMalformedOrMistypedText) {
  const std::pair<TypePtr, std::string> cases[] = {
      {S, ""},
      {IdName, "{"},
      {IdName, R"({"id":})"},
      {IdName, R"({"id":"x",})"},
      {IdName, R"({"id" "x"})"},
      {L(N), "[1,]"},
      {N, "01"},
      {N, "1."},
      {N, "-"},
      {N, ".5"},
      {B, "tru"},
      {S, R"("abc)"},
      {S, R"("\x")"},
      {S, R"("\ud800")"},
      {S, R"("\udc00x")"},
      {S, "\"\x01\""},
      {IdName, "{} x"},
      {D, std::string(1000, '[')},
      {IdName, R"({"id":"x","id":"y"})"},
      {IdName, "[1]"},
      {N, R"("abc")"},
      {N, "1e99999"},
      {B, "1"},
      {L(S), R"({"a":1})"},
      {Type::tuple({S, N}), R"(["a"])"},
      {D, R"({"value":1})"},
      {D, R"({"value":1,"type":"nope"})"},
      {D, R"({"value":"x","type":"string","extra":1})"},
  };
  for (const auto& [type, text] : cases) {
    DecodeResult r = decodeJson(text, type);
    EXPECT_FALSE(r.ok()) << text;
  }
}

// JSON has no form for an unknown value or an infinity, and encodeJson returns plain text with no
// way to fail, so null stands in. A large finite number is still written out: 1e21 becomes a 1 and
// 21 zeros.
TEST(Json, WritesWhatCannotBeStoredAsNull) {
  EXPECT_EQ(encodeJson(unk, S), "null");
  EXPECT_EQ(encodeJson(obj({{"id", unk}}), IdName), R"({"id":null,"name":null})");
  EXPECT_EQ(encodeJson(flt(INFINITY), N), "null");
  EXPECT_EQ(encodeJson(dec("garbage"), N), "null");
  EXPECT_EQ(encodeJson(flt(1e21), N), "1000000000000000000000");
}

// ---- types ----------------------------------------------------------------

TEST(TypeJson, RoundTripsAndRejectsMalformed) {
  // Texts exactly as json() writes them, without spaces and with attribute names sorted, so that
  // they must come back unchanged.
  const char* canonical[] = {
      R"("string")",
      R"("number")",
      R"("bool")",
      R"("dynamic")",
      R"(["list","string"])",
      R"(["set",["map","number"]])",
      R"(["object",{"a":"string","b":["list","bool"]}])",
      R"(["object",{}])",
      R"(["tuple",["string","number"]])",
      R"(["tuple",[]])",
      R"(["object",{"a\"b":"dynamic"}])",
  };
  for (const char* text : canonical) {
    TypePtr t = Type::fromJson(text);
    ASSERT_TRUE(t) << text;
    EXPECT_EQ(t->json(), text);
    EXPECT_EQ(*Type::fromJson(t->json()), *t);
  }
  // Accepted, but written back differently: spaces go, attributes are sorted, and the third
  // element of an object, a list of attribute names, is dropped. Such a name must belong to the
  // object, which is why the same form with "b" is among the invalid texts below.
  const std::pair<const char*, const char*> accepted[] = {
      {R"( [ "list" , "string" ] )", R"(["list","string"])"},
      {R"(["object",{"b":"number","a":"string"},["a"]])", R"(["object",{"a":"string","b":"number"}])"},
  };
  for (const auto& [text, want] : accepted) {
    TypePtr t = Type::fromJson(text);
    ASSERT_TRUE(t) << text;
    EXPECT_EQ(t->json(), want);
  }
  const char* invalid[] = {
      "",
      "string",
      R"("strin")",
      R"(["list"])",
      R"(["list","string","x"])",
      R"(["object",{"a":"nope"}])",
      R"(["object",{"a":"string"},["b"]])",
      R"(["object",{"a":"string","a":"number"}])",
      R"(["tuple","string"])",
      "5",
      "null",
      R"(["map"])",
      R"("string" x)",
      R"(["object",["a"]])",
      R"(["nope","string"])",
  };
  for (const char* text : invalid) EXPECT_FALSE(Type::fromJson(text)) << text;

  // The pointers are dereferenced so that the structure of the types is compared and not their
  // addresses.
  EXPECT_EQ(*L(S), *Type::fromJson(R"(["list","string"])"));
  EXPECT_FALSE(*L(S) == *Type::set(S));
  EXPECT_FALSE(*Obj({{"a", S}}) == *Obj({{"a", N}}));
}

// ---- numbers and values ---------------------------------------------------

TEST(Number, AsInt64NeverWraps) {
  // A result is expected only for a whole number within range: 1.5e1 is 15, but 12e-1 is 1.2 and
  // gives none. The double 9223372036854775808.0 is one above INT64_MAX, yet INT64_MAX itself
  // rounds to it as a double, so a range check done in doubles must exclude that bound. The
  // negative bound is exact and allowed.
  const std::pair<Number, std::optional<int64_t>> cases[] = {
      {Number::ofInt(-5), -5},
      {Number::ofFloat(3.0), 3},
      {Number::ofFloat(1.5), std::nullopt},
      {Number::ofFloat(9223372036854775808.0), std::nullopt},
      {Number::ofFloat(-9223372036854775808.0), INT64_MIN},
      {Number::ofFloat(INFINITY), std::nullopt},
      {Number::ofFloat(NAN), std::nullopt},
      {Number::ofDecimal("9223372036854775807"), INT64_MAX},
      {Number::ofDecimal("9223372036854775808"), std::nullopt},
      {Number::ofDecimal("-9223372036854775808"), INT64_MIN},
      {Number::ofDecimal("-9223372036854775809"), std::nullopt},
      {Number::ofDecimal("1.5"), std::nullopt},
      {Number::ofDecimal("1.0"), 1},
      {Number::ofDecimal("007"), 7},
      {Number::ofDecimal("-0"), 0},
      {Number::ofDecimal("1e3"), 1000},
      {Number::ofDecimal("1.5e1"), 15},
      {Number::ofDecimal("12e-1"), std::nullopt},
      {Number::ofDecimal("1e999999999999"), std::nullopt},
      {Number::ofDecimal("abc"), std::nullopt},
      {Number::ofDecimal(""), std::nullopt},
  };
  for (const auto& [n, want] : cases) EXPECT_EQ(n.asInt64(), want) << n.text();
}

TEST(Number, ComparesByValueAndPrintsPlainDecimals) {
  const Number five[] = {Number::ofInt(5), Number::ofFloat(5.0), Number::ofDecimal("5"), Number::ofDecimal("5.00"),
                         Number::ofDecimal("0.5e1")};
  // Goes through all 25 pairs, so each form is compared with each other one in both orders.
  for (const Number& a : five)
    for (const Number& b : five) EXPECT_TRUE(a == b) << a.text() << " " << b.text();
  EXPECT_TRUE(Number::ofFloat(1.5) == Number::ofDecimal("1.5"));
  EXPECT_TRUE(Number::ofFloat(-0.0) == Number::ofInt(0));
  EXPECT_FALSE(Number::ofFloat(0.1) == Number::ofDecimal("0.1"));  // the double is not exactly 0.1
  EXPECT_FALSE(Number::ofInt(5) == Number::ofInt(6));
  // 1e400 is beyond the range of a double; comparing through doubles would turn it into infinity
  // and call the two equal.
  EXPECT_FALSE(Number::ofDecimal("1e400") == Number::ofFloat(INFINITY));
  // These differ by one but round to the same double, so they must be compared exactly.
  EXPECT_FALSE(Number::ofDecimal("9223372036854775808") == Number::ofInt(INT64_MAX));

  // Texts have no exponent and no trailing zeros: -2.5e-5 is -0.000025. A double prints as the
  // short decimal that stands for it, so 0.1 does not show its full binary expansion.
  const std::pair<Number, std::string> texts[] = {
      {Number::ofFloat(1.5), "1.5"},
      {Number::ofFloat(0.1), "0.1"},
      {Number::ofFloat(1e21), "1000000000000000000000"},
      {Number::ofFloat(-2.5e-5), "-0.000025"},
      {Number::ofDecimal("1e3"), "1000"},
      {Number::ofDecimal("-1.50"), "-1.5"},
      {Number::ofDecimal("1.5e-3"), "0.0015"},
      {Number::ofInt(INT64_MIN), "-9223372036854775808"},
  };
  for (const auto& [n, want] : texts) EXPECT_EQ(n.text(), want);
}

TEST(Value, EqualityKnownnessAndNullOf) {
  EXPECT_NE(nul, unk);
  EXPECT_NE(mp({}), obj({}));
  EXPECT_NE(lst({nul}), lst({unk}));
  Value typed = str("x");
  // Equality ignores the dynamic type, so a codec test that cares about it has to look at
  // dynamicType() itself.
  typed.setDynamicType(S);
  EXPECT_EQ(typed, str("x"));

  // isKnown looks at the value alone, while whollyKnown also searches what it contains, here down
  // to an unknown inside a list inside a map. Null counts as known.
  EXPECT_TRUE(nestedValue.isKnown());
  EXPECT_FALSE(nestedValue.whollyKnown());
  EXPECT_FALSE(obj({{"m", mp({{"k", lst({unk})}})}}).whollyKnown());
  EXPECT_TRUE(obj({{"a", nul}, {"b", lst({str("x")})}}).whollyKnown());

  const TypePtr block = Obj({{"id", S},
                             {"port", N},
                             {"names", L(S)},
                             {"items", L(Obj({{"a", S}}))},
                             {"members", Type::set(Obj({{"a", S}}))},
                             {"by_name", M(Obj({{"a", S}}))},
                             {"single", Obj({{"a", S}})}});
  // An attribute that is a list, set or map of objects becomes an empty collection. The others
  // become null, including a list of plain strings and a single object.
  EXPECT_EQ(nullOf(block), obj({{"id", nul},
                                {"port", nul},
                                {"names", nul},
                                {"items", lst({})},
                                {"members", lst({})},
                                {"by_name", mp({})},
                                {"single", nul}}));
  // The same rule holds at the top level, and an element type without attributes is still an
  // object.
  EXPECT_EQ(nullOf(L(Obj({}))), lst({}));
  EXPECT_EQ(nullOf(S), nul);

  Value v = obj({{"a", str("1")}});
  ASSERT_TRUE(v.get("a"));
  EXPECT_EQ(*v.get("a"), str("1"));
  // Asking for an absent name, or asking a value that is not an object, gives an empty result
  // instead of an error.
  EXPECT_FALSE(v.get("b"));
  EXPECT_FALSE(str("a").get("a"));
}

TEST(Value, WritesThroughTheWrongKindAreRefusedNotLost) {
  Value typedList = lst({num(1)});
  typedList.setDynamicType(L(N));
  typedList.items().push_back(num(2));  // a dynamic value's collection is writable
  EXPECT_EQ(typedList.items().size(), 2u);

  // Each value is copied into v because the elements of the braced list are const, and a const
  // value would select the read-only items().
  for (Value v : {nul, unk, str("a"), num(1), Value::boolean(true), obj({})}) {
    // A write to a value that has no items must throw, or the pushed element would vanish
    // unnoticed. Reading through a const reference is harmless and gives an empty list.
    EXPECT_THROW(v.items().push_back(num(1)), std::logic_error) << v.kind();
    EXPECT_TRUE(std::as_const(v).items().empty());
  }
  // The same rule for attributes; the empty list takes the place of the empty object, as a list
  // has items but no attributes.
  for (Value v : {nul, unk, str("a"), num(1), Value::boolean(true), lst({})}) {
    EXPECT_THROW(v.attrs()["a"] = num(1), std::logic_error) << v.kind();
    EXPECT_TRUE(std::as_const(v).attrs().empty());
  }
}

}  // namespace
