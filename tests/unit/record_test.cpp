// Record tables drive the JSON encoder, the strict reply decoder, the text
// form of log lines and the masking of secrets; these tests pin each of them
// down on a small table that has every kind of field.
#include "qbrevand_client/record.h"
#include "support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace qbrevand_client;

namespace {

// The four tables nest: an item or inner block sits in an instance, and the instance in the
// envelope. This one has no sensitive field, and the raw-masking tests need that to see a body
// passed through unchanged.
constexpr Record kItem({{"counters1", Text}});
constexpr Record kInner({{"a", Int}, {"b", Text}});
// Field order matters here. The expected JSON and text strings list the members in this order, so
// adding or moving a field changes expectations throughout the tests.
constexpr Record kInst({
    {"name", Text},
    {"port", Int},
    {"secret", Text, Sensitive},
    {"pin", Int, Sensitive},
    ListOf("items", kItem),
    BlockOf("inner", kInner),
    {"local", Text, SchemaOnly},  // never read from a reply, never shown in a log line
});
// With a single field, slots[0] of a decoded envelope is "obj", which is how the decoder checks
// reach the instance.
constexpr Record kEnv({BlockOf("obj", kInst)});

// Every field sent, zeros included; one field of an ordinary record forced.
constexpr Record kAll({{"x", Int}, {"y", Text}, ListOf("l", kItem), BlockOf("blk", kInner)}, true);
// Only x is exempt from the emptiness rule. y and z stay at their zero values to show that the
// exemption does not spread to neighbouring fields.
constexpr Record kOneAlways({{"x", Int, AlwaysSent}, {"y", Text}, {"z", Int}});

// An envelope holding one (empty) instance whose inner block is present.
Rec envelope() {
  Rec inst(kInst);
  // The tests set inner fields through items[0], so the block has to exist before they run.
  inst.slot("inner")->items.emplace_back(kInner);
  Rec env(kEnv);
  env.slot("obj")->items.push_back(std::move(inst));
  return env;
}
// Returns a reference into env, so env must outlive it. at(0) throws if the envelope holds no
// instance.
Rec& inst(Rec& env) { return env.slot("obj")->items.at(0); }
// An empty argument leaves the only field empty, which gives an item that encodes as {} and reads
// as {} in the text form.
Rec item(std::string c) {
  Rec r(kItem);
  r.slot("counters1")->s = std::move(c);
  return r;
}

// ---- encoder ------------------------------------------------------------------

TEST(Encode, FollowsTheTableOrderAndTheEmptinessRule) {
  struct Case {
    const char* what;
    std::function<Rec()> make;
    std::string json;
  };
  const std::vector<Case> cases = {
      {"nothing set: the envelope key and the single block stay", [] { return envelope(); }, R"({"obj":{"inner":{}}})"},
      {"members in declared order whatever the order of setting",
       [] {
         // The members are set back to front (b, items, port, name), yet the output must still
         // follow the table: name, port, items, inner.
         Rec e = envelope();
         inst(e).slot("inner")->items[0].slot("b")->s = "bee";
         inst(e).slot("items")->items.push_back(item("c1"));
         inst(e).slot("port")->i = -8080;
         inst(e).slot("name")->s = "web";
         return e;
       },
       R"({"obj":{"name":"web","port":-8080,"items":[{"counters1":"c1"}],"inner":{"b":"bee"}}})"},
      {"empty list items are written as {}",
       [] {
         Rec e = envelope();
         // Dropping the empty first item would move "b" from index 1 to index 0, so the emptiness
         // rule must not apply to list items.
         inst(e).slot("items")->items = {item(""), item("b")};
         return e;
       },
       R"({"obj":{"items":[{},{"counters1":"b"}],"inner":{}}})"},
      {"int64 extremes in decimal",
       [] {
         Rec e = envelope();
         // Neither kind of rounding is allowed here: passed through a double, INT64_MAX would come
         // out as 9223372036854775808, one too high.
         inst(e).slot("port")->i = INT64_MIN;
         inst(e).slot("inner")->items[0].slot("a")->i = INT64_MAX;
         return e;
       },
       R"({"obj":{"port":-9223372036854775808,"inner":{"a":9223372036854775807}}})"},
      {"a send-all record keeps zeros, empty texts and empty lists",
       [] {
         Rec r(kAll);
         // The nested block uses kInner, which is not a send-all table, so its zero a and empty b
         // are left out and it encodes as {}. Send-all therefore holds for one record and not for
         // those below it.
         r.slot("blk")->items.emplace_back(kInner);
         return r;
       },
       R"({"x":0,"y":"","l":[],"blk":{}})"},
      {"one always-sent field", [] { return Rec(kOneAlways); }, R"({"x":0})"},
  };
  for (const Case& c : cases) {
    util::Result<std::string> e = encode(c.make());
    EXPECT_EQ(e.status().message(), "") << c.what;
    EXPECT_EQ(e.value(), c.json) << c.what;
  }
}

TEST(Encode, EscapesTextsAsJsonStrings) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<b>&amp;</b>", R"("\u003cb\u003e\u0026amp;\u003c/b\u003e")"},
      {"say \"hi\" \\ bye", R"("say \"hi\" \\ bye")"},
      {"a\nb\rc\td", R"("a\nb\rc\td")"},
      {std::string("\x01\x1f\0z", 4), R"("\u0001\u001f\u0000z")"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
  };
  for (const auto& [text, quoted] : cases) {
    Rec e = envelope();
    inst(e).slot("name")->s = text;
    EXPECT_EQ(encode(e).value(), R"({"obj":{"name":)" + quoted + R"(,"inner":{}}})") << text;
  }
}

TEST(Encode, InvalidUtf8IsAnEncodingErrorThatQuotesNothing) {
  // In order: a byte that never occurs in UTF-8, a continuation byte with no lead, then two-,
  // three- and four-byte sequences that each lack their last byte.
  const std::vector<std::string> bad = {"\xff", "ok\x80", "\xc3", "\xe2\x82", "\xf0\x9f\x98"};
  for (const std::string& text : bad) {
    // The bad text is tried both directly in the instance and one level down in a list item, so an
    // error raised in a nested record must also reach the caller.
    for (bool inList : {false, true}) {
      Rec e = envelope();
      if (inList)
        inst(e).slot("items")->items.push_back(item("SECRETISH" + text));
      else
        inst(e).slot("name")->s = "SECRETISH" + text;
      util::Result<std::string> out = encode(e);
      ASSERT_FALSE(out.ok());
      EXPECT_NE(out.status().message(), "");
      // The marker is valid text standing before the bad bytes, so an error that quoted the value
      // up to the fault would be caught here.
      EXPECT_EQ(out.status().message().find("SECRETISH"), std::string::npos) << out.status().message();
    }
  }
}

// Byte sequences that follow the lead/continuation pattern but are still not
// UTF-8: overlong forms (C0 BC would read as "<" in a lax reader and slip past
// the escaping), UTF-16 surrogates and code points beyond U+10FFFF. The reply
// decoder refuses all of them, so the encoder should as well.
TEST(Encode, RefusesOverlongFormsSurrogatesAndOutOfRangeCodePoints) {
  // E0 80 BC is a three-byte overlong form of "<", ED A0 80 is the surrogate U+D800, F4 90 80 80
  // is U+110000, one past the limit, and F5 can only lead values above it.
  for (std::string text : {"\xc0\xbc", "\xe0\x80\xbc", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf5\x80\x80\x80"}) {
    Rec e = envelope();
    inst(e).slot("name")->s = text;
    EXPECT_NE(encode(e).status().message(), "");
  }
}

TEST(Encode, MasksSensitiveValuesOnlyWhenAsked) {
  Rec e = envelope();
  inst(e).slot("name")->s = "web";
  inst(e).slot("secret")->s = "hunter2";
  inst(e).slot("pin")->i = 4321;
  EXPECT_EQ(encode(e).value(), R"({"obj":{"name":"web","secret":"hunter2","pin":4321,"inner":{}}})");
  // The mask is a JSON string even for the integer pin, and always eight asterisks, so "hunter2"
  // with seven characters does not give away its length.
  EXPECT_EQ(encode(e, true).value(), R"({"obj":{"name":"web","secret":"********","pin":"********","inner":{}}})");

  // An empty secret is left out either way; nothing to mask.
  inst(e).slot("secret")->s.clear();
  EXPECT_EQ(encode(e, true).value(), R"({"obj":{"name":"web","pin":"********","inner":{}}})");
}

// ---- decoder ------------------------------------------------------------------

TEST(Decode, MatchesMembersByKeyThenWithoutCase) {
  struct Case {
    const char* body;
    std::function<void(const Rec&)> check;
  };
  const std::vector<Case> cases = {
      {R"({"obj":{"name":"n","port":7,"items":[{"counters1":"c"}],"inner":{"a":-1,"b":"x"}}})",
       [](const Rec& r) {
         // The block is read with at(0), so a decoder that failed to create the instance makes the
         // test throw instead of reading past the end.
         const Rec& i = r.slots[0].items.at(0);
         EXPECT_EQ(i.text("name"), "n");
         EXPECT_EQ(i.integer("port"), 7);
         ASSERT_EQ(i.slot("items")->items.size(), 1u);
         EXPECT_EQ(i.slot("items")->items[0].text("counters1"), "c");
         EXPECT_EQ(i.slot("inner")->items.at(0).integer("a"), -1);
         EXPECT_EQ(i.slot("inner")->items.at(0).text("b"), "x");
       }},
      {R"({"OBJ":{"Name":"n","PORT":8,"Inner":{"B":"y"}}})",
       [](const Rec& r) {
         const Rec& i = r.slots[0].items.at(0);
         EXPECT_EQ(i.text("name"), "n");
         EXPECT_EQ(i.integer("port"), 8);
         EXPECT_EQ(i.slot("inner")->items.at(0).text("b"), "y");
       }},
      {R"({"zz":[1,{"obj":5}],"obj":{"what":{"deep":[true,null]},"items":[{"counters1":"c","x":[1]}],
           "inner":{"q":{}}, "local":"never read"}})",
       [](const Rec& r) {
         // Unknown members are skipped with everything below them, so the "obj":5 buried in "zz"
         // is not mistaken for the envelope's own member. "local" is in the table but is
         // schema-only, so its text is dropped too.
         const Rec& i = r.slots[0].items.at(0);
         EXPECT_EQ(i.slot("items")->items.at(0).text("counters1"), "c");
         EXPECT_EQ(i.slot("inner")->items.size(), 1u);
         EXPECT_EQ(i.text("local"), "");
       }},
      {R"({"obj":{"name":null,"port":null,"items":null,"inner":null}})",
       [](const Rec& r) {
         // A null member counts as absent: texts and integers stay at zero, and a null block gets
         // no item, unlike {} which would create one.
         const Rec& i = r.slots[0].items.at(0);
         EXPECT_EQ(i.text("name"), "");
         EXPECT_EQ(i.integer("port"), 0);
         EXPECT_TRUE(i.slot("items")->items.empty());
         EXPECT_TRUE(i.slot("inner")->items.empty());
       }},
      {R"({"obj":{"items":[null,{"counters1":"b"},null]}})",
       [](const Rec& r) {
         // A null inside a list still takes a place as an empty record, so "b" keeps index 1 and
         // the list has three items.
         const auto& items = r.slots[0].items.at(0).slot("items")->items;
         ASSERT_EQ(items.size(), 3u);
         EXPECT_EQ(items[0].text("counters1"), "");
         EXPECT_EQ(items[1].text("counters1"), "b");
         EXPECT_EQ(items[2].text("counters1"), "");
       }},
      {R"({"obj":{"port":9223372036854775807,"inner":{"a":-9223372036854775808}}})",
       [](const Rec& r) {
         const Rec& i = r.slots[0].items.at(0);
         EXPECT_EQ(i.integer("port"), INT64_MAX);
         EXPECT_EQ(i.slot("inner")->items.at(0).integer("a"), INT64_MIN);
       }},
      {" \n\t null \r\n", [](const Rec& r) { EXPECT_TRUE(r.slots[0].items.empty()); }},
      {R"({"error":{"code":404,"msg":"no such object"}})", [](const Rec& r) { EXPECT_TRUE(r.slots[0].items.empty()); }},
      {"  {}  ", [](const Rec& r) { EXPECT_TRUE(r.slots[0].items.empty()); }},
  };
  // Success does not mean that an instance arrived: null, {} and an error object all decode with
  // slots[0].items empty, so callers have to check that list before using it.
  for (const Case& c : cases) {
    // The lambdas' own expectations print no context, so the trace is what ties a failure to its
    // body.
    SCOPED_TRACE(c.body);
    util::Result<Rec> d = decode(c.body, kEnv);
    ASSERT_TRUE(d.ok()) << d.status().message();
    EXPECT_EQ(d.status().message(), "");
    c.check(d.value());
  }
}

TEST(Decode, AnExactKeyWinsOverOneThatDiffersInCase) {
  // The two keys differ only in case. For "Mode" the first field would already match without case,
  // so an exact match has to be sought over the whole table before case is ignored.
  const Record twins({{"mode", Text}, {"Mode", Text}});
  util::Result<Rec> d = decode(R"({"Mode":"upper"})", twins);
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.value().slots[0].s, "");
  EXPECT_EQ(d.value().slots[1].s, "upper");

  d = decode(R"({"MODE":"folded"})", twins);
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.value().slots[0].s, "folded");  // the first field that matches without case
}

// Every refused body carries a secret-looking text; the error must never
// repeat reply bytes, so it cannot carry it into a log line.
TEST(Decode, RefusesWhatIsNotOneObjectOfTheRightKindsWithoutQuotingIt) {
  const std::string secret = "S3CRET-TOKEN-9f2b";
  // The bodies cover input that is not an object, content after the object, truncation, invalid
  // UTF-8 and members of the wrong kind. An integer field takes only integer literals, so 2.0 and
  // 1e3 are refused although they are whole numbers, and 9223372036854775808 is one above
  // INT64_MAX. One wrong member deep in a list refuses the whole reply.
  const std::vector<std::string> bodies = {
      "",
      "   \n",
      secret,
      "<html>" + secret + "</html>",
      "[\"" + secret + "\"]",
      "\"" + secret + "\"",
      "42",
      "true",
      R"({"obj":{"name":")" + secret + R"("}} {})",
      R"({"obj":{"name":")" + secret + R"("}} trailing)",
      R"({"obj":{"name":")" + secret,
      R"({"obj":{"port":")" + secret + R"("}})",
      R"({"obj":{"port":1.5,"name":")" + secret + R"("}})",
      R"({"obj":{"port":1e3,"name":")" + secret + R"("}})",
      R"({"obj":{"port":2.0,"name":")" + secret + R"("}})",
      R"({"obj":{"port":9223372036854775808,"name":")" + secret + R"("}})",
      R"({"obj":{"port":-9223372036854775809,"name":")" + secret + R"("}})",
      R"({"obj":{"port":true,"name":")" + secret + R"("}})",
      R"({"obj":{"name":{")" + secret + R"(":1}}})",
      R"({"obj":{"inner":[")" + secret + R"("]}})",
      R"({"obj":{"items":{"counters1":")" + secret + R"("}}})",
      R"({"obj":{"items":[")" + secret + R"("]}})",
      R"({"obj":{"items":[{"counters1":7}]},"x":")" + secret + R"("})",
      R"({"obj":")" + secret + R"("})",
      R"({"obj":{"name":")" + secret + "\xff\"}}",
      R"({")" + secret + R"(":1,"obj":[]})",
      // numbers beyond a double: the parser reports them as out of range
      "1e999",
      "-1e400",
      R"({"obj":{"port":1e309,"name":")" + secret + R"("}})",
      R"({"obj":{"name":")" + secret + R"(","items":[{"counters1":-1e400}]}})",
  };
  for (const std::string& body : bodies) {
    util::Result<Rec> d = decode(body, kEnv);
    EXPECT_FALSE(d.ok()) << body;
    EXPECT_NE(d.status().message(), "") << body;
    EXPECT_EQ(d.status().message().find(secret), std::string::npos) << d.status().message();
    // The shorter search catches an error that repeats only the start of the secret, which the
    // full comparison above would miss.
    EXPECT_EQ(d.status().message().find("S3CRET"), std::string::npos) << d.status().message();
  }
}

// ---- text form ----------------------------------------------------------------

TEST(TextForm, BracesBlanksBracketsAndMasks) {
  const Record sampled({ListOf("sampling-enable", kItem), {"uuid", Text}});
  const Record sampledEnv({BlockOf("x", sampled)});

  struct Case {
    const char* what;
    std::function<Rec()> make;
    std::string text;
  };
  // The first result, {{web 0  0 [] {0 }}}, reads from the outside in: envelope, instance, name,
  // port 0, an empty secret between two blanks, pin 0, no items, then the inner block with a at 0
  // and b empty. "local" has no place in it.
  const std::vector<Case> cases = {
      {"fields in order; an empty text leaves two blanks; a list [] ; a block its braces",
       [] {
         Rec e = envelope();
         inst(e).slot("name")->s = "web";
         return e;
       },
       "{{web 0  0 [] {0 }}}"},
      {"an absent block reads as an empty one", [] { return Rec(kEnv); }, "{{ 0  0 [] {0 }}}"},
      {"secrets masked, list items in their own braces",
       [] {
         // A mask appears only for a value that is set: here both secrets show asterisks, while in
         // the cases above the empty secret is a blank and the zero pin is 0.
         Rec e = envelope();
         inst(e).slot("secret")->s = "hunter2";
         inst(e).slot("pin")->i = -77;
         inst(e).slot("items")->items = {item("a"), item("")};
         inst(e).slot("inner")->items[0].slot("a")->i = 3;
         inst(e).slot("local")->s = "not shown";
         return e;
       },
       "{{ 0 ******** ******** [{a} {}] {3 }}}"},
      {"the sampling example",
       [&] {
         Rec r(sampled);
         r.slot("sampling-enable")->items = {item("a"), item("b")};
         r.slot("uuid")->s = "u1";
         Rec e(sampledEnv);
         // A new envelope has no instance, so the filled record is appended rather than assigned
         // to items[0].
         e.slots[0].items.push_back(std::move(r));
         return e;
       },
       "{{[{a} {b}] u1}}"},
  };
  for (const Case& c : cases) EXPECT_EQ(textForm(c.make()), c.text) << c.what;
}

// ---- masking raw bodies -------------------------------------------------------

TEST(MaskRaw, MasksSensitiveKeysAtAnyDepthWithoutRegardToCase) {
  // Keys are matched by name wherever they stand, so "secret" is masked even below "a", which the
  // table does not know. Strings, numbers, booleans and objects all become the same string, null
  // stays null, and unlike the encoder's output "<&>" is not escaped.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"obj":{"name":"n","secret":"hunter2"}})", R"({"obj":{"name":"n","secret":"********"}})"},
      {R"({"OBJ":{"SeCrEt":"hunter2","PIN":1234}})", R"({"OBJ":{"SeCrEt":"********","PIN":"********"}})"},
      {R"({"a":[{"b":{"secret":"x"}},{"pin":true}],"secret":null})",
       R"({"a":[{"b":{"secret":"********"}},{"pin":"********"}],"secret":null})"},
      // whatever stands under a secret's key is masked whole
      {R"({"secret":{"secret":"inner","other":"o"}})", R"({"secret":"********"})"},
      {R"({"obj":{"name":"<&>"}})", R"({"obj":{"name":"<&>"}})"},
      {"null", "null"},
  };
  for (const auto& [body, masked] : cases) EXPECT_EQ(maskRaw(body, kEnv), masked) << body;

  // A body that is not JSON is not shown at all rather than shown unmasked.
  std::string shown = maskRaw(R"(<p>{"secret":"hunter2"</p>)", kEnv);
  EXPECT_EQ(shown.find("hunter2"), std::string::npos) << shown;

  // Without sensitive fields the body is passed through byte for byte,
  // unless a control character stands before its final line break.
  const std::string raw = "{ \"counters1\" : \"x\" }\n";
  EXPECT_EQ(maskRaw(raw, kItem), raw);
  EXPECT_EQ(maskRaw("{\"counters1\":\r\"x\\u001b[2J\"}", kItem), R"({"counters1":"x\u001b[2J"})");
  EXPECT_EQ(maskRaw("<p>\x1b[2J\r</p>", kItem), R"(<p>\x1B[2J\x0D</p>)");  // not JSON: raw bytes escaped
}

TEST(MaskRaw, MasksScalarsInsideAnArrayUnderASensitiveKey) {
  // Only the absence of both values is checked, not the exact shape of the masked array.
  std::string shown = maskRaw(R"({"obj":{"secret":["hunter2",42]}})", kEnv);
  EXPECT_EQ(shown.find("hunter2"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("42"), std::string::npos) << shown;
}

TEST(MaskRaw, NumbersBeyondADoubleHideTheBody) {
  // A number that overflows a double makes the parse fail, so the whole body gives way to a fixed
  // notice, including members that could have been masked.
  EXPECT_EQ(maskRaw(R"({"obj":{"secret":"x","port":1e999}})", kEnv), "(reply body not shown)");
}

TEST(MaskRaw, DeeplyNestedBodiesDoNotCrash) {
  const int depth = 100000;
  // The secret sits under 100000 arrays, where one stack frame per level could exhaust the stack.
  // The search includes the quotes, so only the secret's own string can match.
  std::string body = std::string(depth, '[') + R"({"secret":"x"})" + std::string(depth, ']');
  EXPECT_EQ(maskRaw(body, kEnv).find("\"x\""), std::string::npos);
}

}  // namespace

namespace {

// Members a reply never fills stay empty, whatever the reply holds under their keys.
TEST(Decode, MembersNeverReadFromAReplyStayEmpty) {
  const Record inner({{"a", Int}});
  // "kept" and "skipped" share the same item table, so the NotDecoded mark alone accounts for
  // their different results.
  const Record rec(
      {{"name", Text}, ListOf("kept", inner), ListOf("skipped", inner, NotDecoded), BlockOf("blk", inner, NotDecoded)});
  const Record env({BlockOf("obj", rec)});
  // "Skipped" differs in case from its field, so the mark must also hold when a key is matched
  // without case.
  util::Result<Rec> d = decode(R"({"obj":{"name":"n","kept":[{"a":1}],"Skipped":[{"a":2}],"blk":{"a":3}}})", env);
  ASSERT_TRUE(d.ok()) << d.status().message();
  // The block's 3 is ignored, so it prints as {0}, the same as an absent block, while the kept
  // list shows its 1.
  EXPECT_EQ(textForm(d.value()), "{{n [{1}] [] {0}}}");
}

}  // namespace

namespace {

TEST(Decode, TheVirtualServerReplyLeavesItsUnreadMembersEmpty) {
  util::Result<Rec> d =
      decode(R"({"virtual-server":{"name":"vs-web","migrate-vip":{"target-floating-ipv4":"198.51.100.7"},
      "port-list":[{"port-number":8080,"sampling-enable":[{"counters1":"curr_conn"}],
                    "acl-id-list":[{"acl-id-src-nat-pool":"pool-x"}],"merix-scripts":[{"merix":"script-y"}],
                    "auth-cfg":{"aaa-policy":"policy-z"}}]}})",
             *unit::clientOf("qbrevand_virtual_server").envelope);
  ASSERT_TRUE(d.ok()) << d.status().message();
  std::string text = textForm(d.value());
  // Finding these two values proves that both the server and its port item were read, so the
  // missing texts below are not just the result of an empty record.
  EXPECT_NE(text.find("vs-web"), std::string::npos) << text;
  EXPECT_NE(text.find("8080"), std::string::npos) << text;
  // The address belongs to a block of the server itself, while the other four sit in lists and a
  // block inside the port item, so both levels are covered.
  for (const char* unread : {"198.51.100.7", "curr_conn", "pool-x", "script-y", "policy-z"})
    EXPECT_EQ(text.find(unread), std::string::npos) << unread << " in " << text;
}

}  // namespace
