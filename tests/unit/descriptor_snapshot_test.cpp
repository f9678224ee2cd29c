// Every registered type's effective descriptor, its record rows included,
// written out and compared with the checked-in tests/unit/descriptors.txt,
// so that a change to a table, a family helper or the table types shows its
// effect on every type in one diff.
// After an intended change, rerun with QBREVAND_UPDATE_DESCRIPTORS=1 to
// rewrite the file, and review its diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "fake_appliance.h"
#include "qbrevand/engine.h"
#include "qbrevand/registry.h"
#include "support.h"

namespace {

using namespace qbrevand;
using namespace qbrevand_client;

// Turns each registered object into text and compares the whole with a checked-in file. snapshot()
// calls describe() per object, which prints the static tables and then runs the client operations
// that fit the object's role against an appliance that does not answer, so the requests and the
// log lines before them are recorded from real calls. The log is shared with the other tests, so
// operation() works by offsets into it. The path is built from the source directory, as the tests
// run in a temporary one.
const char* const kSnapshot = QBREVAND_SOURCE_DIR "/tests/unit/descriptors.txt";

// Escapes breaks, quotes and backslashes, so a text stays on one snapshot line and its ends,
// trailing blanks included, remain visible in a diff. For example, a text of a"b is written as
// "a\"b".
std::string inQuotes(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"' || c == '\\')
      out += std::string("\\") + c;
    else
      out += c;
  }
  return out + "\"";
}

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// one is added. The "?" is reached by a value without a case. The other name functions below
// follow the same scheme.
const char* argName(Arg a) {
  switch (a) {
    case Arg::None: return "";
    case Arg::Key: return "key";
    case Arg::Id: return "id";
    case Arg::IdHead: return "id's first part";
    case Arg::RecName: return "record's name";
    case Arg::RecNameUuid: return "record's name,--uuid";
  }
  return "?";
}

// A trace line: its text, and what follows it joined directly ("+") or after a blank ("_").
std::string lineOf(const Object& o, const Line& l) {
  // An empty text becomes an unquoted "-", which cannot be confused with a quoted line. A text T
  // joined directly to the identifier is written as "T" + id.
  std::string text = lineText(o, l);
  if (text.empty()) return "-";
  std::string out = inQuotes(text);
  if (l.arg != Arg::None) out += std::string(l.join == Join::Direct ? " + " : " _ ") + argName(l.arg);
  return out;
}

const char* roleName(Role r) {
  switch (r) {
    case Role::Keyed: return "keyed";
    case Role::CreateOnly: return "create-only";
    case Role::SubObject: return "sub-object";
    case Role::Settings: return "settings";
    case Role::Status: return "status";
    case Role::Action: return "action";
    case Role::InterfaceList: return "interface list";
  }
  return "?";
}

const char* missingName(Missing m) {
  switch (m) {
    case Missing::Clear: return "clear";
    case Missing::ClearSilently: return "clear silently";
    case Missing::Keep: return "keep";
  }
  return "?";
}

const char* kindName(FieldKind k) {
  switch (k) {
    case Int: return "int";
    case Text: return "text";
    case List: return "list";
    case Block: return "block";
  }
  return "?";
}

// Each name brings its own leading blank, so the result can follow the kind directly and is empty
// when no flag is set. The order is that of the table, not of the bits. A new flag needs a row
// here, or setting it leaves the snapshot unchanged.
std::string flagNames(unsigned flags) {
  static const std::pair<unsigned, const char*> kNames[] = {
      {Sensitive, "Sensitive"},
      {AlwaysSent, "AlwaysSent"},
      {WhenSet, "WhenSet"},
      {Unread, "Unread"},
      {NoAttribute, "NoAttribute"},
      {ByMap, "ByMap"},
      {Key, "Key"},
      {Required, "Required"},
      {Computed, "Computed"},
      {Extra, "Extra"},
      {NotDecoded, "NotDecoded"},
      {UrlUserinfo, "UrlUserinfo"},
      {AnyCount, "AnyCount"},
  };
  std::string out;
  for (const auto& [flag, name] : kNames)
    if (flags & flag) out += std::string(" ") + name;
  return out;
}

// A record's rows, one per JSON key in its order: kind, flags and the
// attribute it is read from, its nested record's rows below it.
void rows(const RecordType& r, const std::string& indent, std::ostringstream& out) {
  // Descends into nested records with two more blanks of indent, so the depth shows in the text.
  // Fields marked NoAttribute get no "as" part, as there is no attribute to name.
  for (const Field& f : r.fields) {
    out << indent << f.key << " " << kindName(f.kind) << flagNames(f.flags);
    if (!(f.flags & NoAttribute)) out << " as " << attributeName(f);
    if (f.nested && f.nested->sendAll) out << ", every field sent";
    out << "\n";
    if (f.nested) rows(*f.nested, indent + "  ", out);
  }
}

// Counts the fields that carry values: a block adds the leaves of its record but not itself, so
// two plain fields and a block of three give 5. Printed beside the field count, it makes a change
// deep in a record show in the record's header line.
size_t leaves(const RecordType& r) {
  size_t n = 0;
  for (const Field& f : r.fields) n += f.nested ? leaves(*f.nested) : 1;
  return n;
}

// A log line as the snapshot shows it: record values (after the first "{") left out.
std::string shown(const std::string& line) {
  // Cuts at the first brace, so "[INFO] input payload bytes - {...}" stands for the whole payload,
  // and the snapshot does not depend on how record values are written.
  size_t brace = line.find('{');
  return brace == std::string::npos ? line : line.substr(0, brace) + "{...}";
}

// Opened at its end, the stream's position is the size. A log that does not exist yet counts as 0.
size_t logSize() {
  std::ifstream in("qbrevand.log", std::ios::ate | std::ios::binary);
  return in ? static_cast<size_t>(in.tellg()) : 0;
}

// What one client operation sends, and the lines it logs before the request
// leaves (what follows depends on the reply, not on the descriptor).
void operation(std::ostringstream& out, const std::string& title, const std::function<void()>& call) {
  // Two offsets into the log: from is its size when the call starts, and upTo its size when the
  // first request reaches the appliance. The text between them is what gets printed.
  size_t from = 0, upTo = 0;
  unit::FakeAppliance appliance(unit::FakeAppliance::noReply("down"));
  appliance.respond = [&](const unit::FakeAppliance::Sent&) {
    // Set by the first request alone; a later one in the same call must not extend the range past
    // the first reply.
    if (!upTo) upTo = logSize();
    return unit::FakeAppliance::noReply("down");
  };
  // Both results are thrown away. captureFd keeps what the call prints out of the test's output,
  // and logDuring makes sure that the shared logger exists, and has emptied the file, before from
  // is measured inside it.
  unit::captureFd(1, [&] {
    unit::logDuring(
        [&] {
          from = logSize();
          call();
        },
        false);
  });
  out << "  " << title << ":";
  for (const std::string& s : appliance.calls()) out << " " << s;
  out << "\n";
  std::ifstream in("qbrevand.log", std::ios::binary);
  in.seekg(static_cast<std::streamoff>(from));
  // If no request was sent, upTo is still 0 and the text is empty, so no log lines are printed and
  // the size cannot wrap around below zero.
  std::string text(upTo > from ? upTo - from : 0, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  static const std::regex decoration("^My app Name [A-Za-z0-9_.+-]+:[0-9]+: ");
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);) {
    l = std::regex_replace(l, decoration, "", std::regex_constants::format_first_only);
    // rfind with position 0 tests whether the line starts with this text, without searching
    // further along.
    if (l.rfind("[INFO] inside do http", 0) == 0) continue;  // the transport's own line
    out << "    | " << inQuotes(shown(l)) << "\n";
  }
}

// Puts one empty record into the envelope's block, so that operations with a body have something
// to encode.
Rec sample(const ObjectClient& c) {
  Rec env(*c.envelope);
  env.slots[0].items.push_back(Rec(*c.envelope->fields[0].nested));
  return env;
}

// Relies on each object having a client whose envelope's first field is a block: o.client and
// fields[0].nested are dereferenced without a check.
std::string describe(const char* name, const Object& o) {
  std::ostringstream out;
  const ObjectClient& c = *o.client;
  out << name << "\n";
  out << "  type " << o.type << ", " << roleName(o.role);
  if (o.key.size() == 1) out << ", key " << o.key.parts[0];
  if (o.key.composite()) {
    out << ", key parts";
    for (const auto& p : o.key.attributes()) out << " " << p;
    out << " joined by " << inQuotes(o.key.separator);
  }
  if (keyless(o.role) && o.key.empty()) out << ", identifier " << inQuotes(o.constantId);
  if (!o.items.empty()) out << ", items " << o.items;
  out << "\n";
  out << "  client " << (c.style == Style::LogOnly ? "log-only" : "echoing") << ", name " << c.name << ", envelope "
      << c.envelope->fields[0].key << (c.bareReply ? " (replies bare)" : "") << "\n";
  if (!c.lines.readRawTitle.empty())
    out << "  read logs the raw reply after " << inQuotes(c.lines.readRawTitle) << "\n";
  if (!c.lines.readUndecoded.empty()) out << "  read undecoded also logs " << inQuotes(c.lines.readUndecoded) << "\n";
  if (!c.lines.putRawReply.empty())
    out << "  put logs the raw reply after " << inQuotes(c.lines.putRawReply)
        << (c.lines.putRawMask ? ", masked by " + std::string(c.lines.putRawMask->fields[0].key) : "") << "\n";
  const RecordType& rec = *c.envelope->fields[0].nested;
  out << "  record " << rec.fields.size() << " fields, " << leaves(rec) << " leaves"
      << (rec.sendAll ? ", every field sent" : "") << "\n";
  rows(rec, "    ", out);

  const Target at{.host = "HOST", .token = "QZ7 T"};
  // Placeholders make the key's place in a URL recognisable. A key of two parts joined by "+/"
  // gives "ID1+/ID2", which the client splits and escapes part by part. Keyless objects without a
  // key use their constant identifier instead.
  std::string id = "ID";
  if (o.key.composite()) {
    id = "ID1";
    for (size_t i = 1; i < o.key.size(); ++i) id += std::string(o.key.separator) + "ID" + std::to_string(i + 1);
  }
  if (keyless(o.role) && o.key.empty()) id = std::string(o.constantId);
  Rec env = sample(c);
  const ObjectCalls calls(c, o.key);
  // The role decides which operations are run: keyed objects have the full set, interface lists
  // use PUT and GET, and the remaining roles POST and GET. There is no default, so a new role
  // needs a case here to show any operation.
  switch (o.role) {
    case Role::Keyed:
      operation(out, "post", [&] { calls.post(at, id, env); });
      operation(out, "get", [&] { calls.get(at, id); });
      operation(out, "put", [&] { calls.put(at, id, env); });
      operation(out, "delete", [&] { calls.del(at, id); });
      break;
    case Role::CreateOnly:
    case Role::SubObject:
    case Role::Settings:
    case Role::Status:
    case Role::Action:
      operation(out, "post", [&] { calls.post(at, id, env); });
      operation(out, "get", [&] { calls.get(at, id); });
      break;
    case Role::InterfaceList:
      operation(out, "put", [&] { calls.put(at, id, env); });
      operation(out, "get", [&] { calls.get(at, id); });
      break;
  }

  const Trace& t = o.trace;
  out << "  create " << lineOf(o, t.create) << (o.createBeforeHostCheck ? " (before the host check)" : "") << "\n";
  out << "  create converted " << lineOf(o, t.createConverted) << "\n";
  out << "  read " << lineOf(o, t.read) << "\n";
  out << "  fetching " << lineOf(o, t.fetching) << "\n";
  out << "  not found " << lineOf(o, t.notFound) << ", then " << missingName(o.missing) << "\n";
  out << "  update " << lineOf(o, t.update) << "\n";
  out << "  update converted " << lineOf(o, t.updateConverted) << "\n";
  out << "  delete " << lineOf(o, t.del) << (o.deleteBeforeHostCheck ? " (before the host check)" : "") << "\n";
  if (o.role == Role::Keyed) {
    out << "  delete failure ";
    // A line function takes precedence over the subject. Calling it with "ID" and "ERR" shows
    // where the identifier and the error end up in its text. Below, the argument is mentioned when
    // it differs from Arg::Id.
    if (o.deleteFailure.line)
      out << inQuotes(o.deleteFailure.line("ID", "ERR"));
    else
      out << "subject " << inQuotes(o.deleteFailure.subject);
    if (o.deleteFailure.names != Arg::Id) out << " with the " << argName(o.deleteFailure.names);
    out << (o.deleteFailure.sharedLog ? " in the shared log" : " in the standard log") << "\n";
  }
  std::string flags;
  if (o.idAfterPost) flags += " id-after-post";
  if (o.beforeCreate) flags += " before-create-hook";
  if (o.whileConverting) flags += " while-converting-hook";
  if (!flags.empty()) out << "  flags" << flags << "\n";
  return out.str();
}

std::string snapshot() {
  std::string out;
  // The temporary string lives until the end of this statement, long enough for describe() to use
  // the pointer. Objects appear in the registry's order, so reordering the registry changes the
  // snapshot too.
  for (const Object* o : registry()) out += describe(std::string(o->type).c_str(), *o) + "\n";
  return out;
}

TEST(Descriptors, EveryTypeAsCheckedIn) {
  const std::string now = snapshot();
  // The variable's presence is what counts, so setting it to 0 rewrites the file as well.
  // GTEST_SKIP returns from the test, so a rewrite is reported as skipped and not as a passed
  // comparison.
  if (std::getenv("QBREVAND_UPDATE_DESCRIPTORS")) {
    std::ofstream(kSnapshot) << now;
    GTEST_SKIP() << "rewrote " << kSnapshot;
  }
  std::ifstream in(kSnapshot);
  ASSERT_TRUE(in) << kSnapshot << " is missing; run with QBREVAND_UPDATE_DESCRIPTORS=1 to write it";
  std::stringstream was;
  was << in.rdbuf();
  if (was.str() == now) return;
  // The first differing type, and the whole new text beside the checked-in one.
  const std::string fresh = std::filesystem::absolute("descriptors.txt.new").string();
  std::ofstream(fresh) << now;
  std::istringstream a(was.str()), b(now);
  std::string la, lb;
  // Starts at 1 and advances for each equal pair of lines, so it ends as the number of the first
  // line that differs, counted as editors do.
  int n = 1;
  while (std::getline(a, la) && std::getline(b, lb) && la == lb) ++n;
  FAIL() << "descriptors differ from " << kSnapshot << " at line " << n << ":\n  was: " << la << "\n  now: " << lb
         << "\nthe new text is in " << fresh << " (diff the two, or rerun with QBREVAND_UPDATE_DESCRIPTORS=1)";
}

}  // namespace
