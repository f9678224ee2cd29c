/*
 * Builds the documentation as Markdown strings, one page per resource type and one index for the
 * provider, and leaves writing them to the caller. For a type, the key section, request table,
 * example and schema are each made by a helper from the same Type and joined in that order by
 * typePage. The identifier is worded in one place, so the key section and the schema agree on it.
 * The index is built from the settings, limits and families alone. Each section ends with a blank
 * line that the next one relies on, and the page functions trim the surplus at the end.
 */
#include "tools/docs/pages.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace docs {
namespace {

// Cut from type names to form page file names and the index's links; both must cut the same text
// or the links miss their pages.
constexpr std::string_view kPrefix = "qbrevand_";

// Nothing is escaped, so the text must not hold a backtick itself.
std::string code(std::string_view s) { return "`" + std::string(s) + "`"; }

// Uses the largest unit that divides the size exactly, so no figure is rounded: 4194304 gives "4
// MiB", 10240 gives "10 KiB" and 1536 stays "1536 bytes".
std::string sizeText(unsigned long long bytes) {
  if (bytes % (1ull << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes % (1ull << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

// Minutes are used only for whole minutes from two up, which avoids a plural "1 minutes": 60 gives
// "60 s", 90 gives "90 s" and 120 gives "2 minutes".
std::string durationText(long long seconds) {
  if (seconds % 60 == 0 && seconds >= 120) return std::to_string(seconds / 60) + " minutes";
  return std::to_string(seconds) + " s";
}

// "`a`", "`a` and `b`", "`a`, `b` and `c`".
std::string listOf(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i)
    out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + code(names[i]);
  return out;
}

// Searches one level only, not nested blocks. The pointer refers into the caller's vector, and
// null means that no attribute has the name, so callers test it first.
const Attr* findAttr(const std::vector<Attr>& attrs, const std::string& name) {
  for (const Attr& a : attrs)
    if (a.name == name) return &a;
  return nullptr;
}

// The identifier as the resource's `id` holds it.
std::string identifierText(const Type& t) {
  // A constant identifier wins over the kind and the keys, so a type that has both keys and a
  // constant shows the constant.
  if (!t.constantId.empty()) return "always \"" + t.constantId + "\"";
  if (t.kind == Kind::InterfaceList)
    return "the " + listOf(t.keys) + " of the first item of `" + t.itemsAttr +
           "`, in decimal (\"0\" for an empty list)";
  if (t.keys.empty()) return "empty";
  std::string form;
  // With keys a and b and the separator "/", this gives "<a>/<b>": the separator goes before every
  // part but the first.
  for (size_t i = 0; i < t.keys.size(); ++i) form += (i ? t.keySeparator : "") + ("<" + t.keys[i] + ">");
  std::string out = code(form);
  if (t.keys.size() > 1 && t.keySeparator.empty()) out += " (the parts joined with nothing between them)";
  // The remarks on numbers and URLs below apply to an identifier made of a single key; with
  // several keys k stays null and neither is added.
  const Attr* k = t.keys.size() == 1 ? findAttr(t.attrs, t.keys[0]) : nullptr;
  if (k && k->type == Attr::Number) out += ", the number in decimal";
  if (k && k->urlUserinfo) out += ", the URL without its user and password";
  return out;
}

// Shows only the outer member of a request body: an envelope named "x" gives {"x": {...}}.
std::string body(const Type& t) { return "`{\"" + t.envelope + "\": {...}}`"; }
std::string req(std::string_view method, const std::string& path) { return code(std::string(method) + " " + path); }

// Any method but GET counts, so a DELETE without a body is a write too. An empty list writes
// nothing. lifecycle uses this to tell steps that act from steps that only look.
bool writes(const std::vector<Request>& requests) {
  for (const Request& r : requests)
    if (r.method != "GET") return true;
  return false;
}

// One step's requests in order, with what their bodies hold.
std::string requestsText(const Type& t, const std::vector<Request>& requests, bool creating, bool once) {
  std::string out;
  // Remembers that an earlier request of this step went out once per item, which changes how a
  // following read is described.
  bool perItem = false;
  for (const Request& r : requests) {
    std::string one = req(r.method, r.path);
    // A create shows the envelope; the other steps just say "the whole record", which keeps their
    // table cells short.
    const std::string what = creating ? body(t) : "the whole record";
    if (r.perItem)
      one = "one " + one + " with " + what + " per port of `" + t.itemsAttr + "`, in ascending port order";
    else if (r.body)
      one += " with " + what + (once ? ", once" : "");
    else if (perItem)
      one += " for the first item of `" + t.itemsAttr + "` as configured, whatever its port";
    // Set after the request has been worded, so it affects only later ones. For an interface list
    // the PUT is described per port, and then the GET is described as reading the first item.
    perItem = perItem || r.perItem;
    out += (out.empty() ? "" : ", then ") + one;
  }
  return out;
}

// What the provider sends for each step of the resource's life.
std::string lifecycle(const Type& t) {
  std::string out = "## What is sent\n\n";
  // Goes into the Refresh row and says what happens to the state when the read finds no object,
  // depending on keepsMissing.
  const std::string gone = t.keepsMissing ? "an object that is not found stays in state"
                                          : "an object that is not found (404) is removed from state";
  // Adds one table row to out. The texts are not escaped, so a "|" or a line break in them would
  // break the table.
  auto row = [&](std::string_view step, const std::string& what) {
    out += "| " + std::string(step) + " | " + what + " |\n";
  };
  const Steps& s = t.steps;
  // True when a change only reads, as for status objects and actions. The create row then says ",
  // once" after the body, because no later step sends it again.
  const bool once = !writes(s.change);
  // A step that writes nothing only reads, if even that.
  auto readsOnly = [&](const std::vector<Request>& requests) {
    // Gives three wordings: the requests when the step writes, "nothing" when it has none, and
    // "only" before the requests when it just reads.
    return writes(requests)   ? requestsText(t, requests, false, false)
           : requests.empty() ? std::string("nothing")
                              : "only " + requestsText(t, requests, false, false);
  };
  std::string destroy = readsOnly(s.destroy);
  // A destroy without a write needs a word on what stays behind. Settings get "only `GET ...`: the
  // object stays on the appliance ...", while an interface list, whose destroy is empty, gets
  // "nothing: the ports keep their settings".
  if (!writes(s.destroy))
    destroy += t.kind == Kind::InterfaceList ? ": the ports keep their settings"
                                             : ": the object stays on the appliance as it is, and leaves the state";
  out += "| Step | Request |\n|---|---|\n";
  row("Create", requestsText(t, s.create, true, once));
  row("Change", readsOnly(s.change));
  row("Destroy", destroy);
  // The refresh of an interface list is a lone read with no per-item write before it, so
  // requestsText cannot say which port is read. This supplies it.
  const std::string whose =
      t.kind == Kind::InterfaceList ? " for the port of the identifier (the first item's, as last applied)" : "";
  row("Refresh", requestsText(t, s.refresh, false, false) + whose + "; " + gone);
  out += "\n";
  // The prose must agree with the requests that stepsOf gives each kind, as the table above is
  // built from those. There is no default, so a kind without a case would get a table and no
  // explanation.
  switch (t.kind) {
    case Kind::Keyed:
      out +=
          "A keyed object: it lives in a collection under its key, a change updates it in place, and a "
          "destroy deletes it. Changing the key replaces it: the old object is deleted and the new one "
          "created.\n";
      break;
    case Kind::CreateOnly:
      out +=
          "A create-only object: the provider only ever POSTs it, so a change sends the record again and a "
          "destroy sends no DELETE and leaves it in place. Changing the key replaces the resource: the new "
          "object is created and the old one stays on the appliance.\n";
      break;
    case Kind::SubObject:
      out +=
          "A block of settings below an interface, which must exist. A change sends the block again; a "
          "destroy leaves it on the interface. Changing " +
          listOf(t.keys) +
          " replaces the resource: the block is sent to the new interface and the old interface keeps its "
          "own.\n";
      break;
    case Kind::Settings:
      out +=
          "Settings that exist once per appliance: create and every change send them, and a destroy "
          "leaves them on the appliance as they are: they can only be changed.\n";
      break;
    case Kind::Status:
      out +=
          "A status object: its one request is sent when the resource is created. A later change only "
          "reads it; replace the resource (`terraform apply -replace=...`) to send it again.\n";
      break;
    case Kind::Action:
      out +=
          "An action: its one request makes the appliance act, once, when the resource is created. A "
          "later change does not act again; replace the resource (`terraform apply -replace=...`) to act "
          "anew. An action that the appliance refuses fails the apply and leaves no resource, so the "
          "next apply asks again.\n";
      break;
    case Kind::InterfaceList:
      out += "Several Ethernet ports' settings in one resource: each item of `" + t.itemsAttr +
             "` is one port's record, sent with a PUT of its own (a later item of the same port wins). "
             "Nothing is created or deleted on the appliance, and a destroy sends nothing.\n";
      break;
  }
  // Status objects and actions send no body after the create, so advice about values on a change
  // would not fit them.
  if (t.kind != Kind::Status && t.kind != Kind::Action)
    out +=
        "\nA member whose value is 0 or \"\" is left out of the body (unless the table below says it is "
        "sent even then); on a change, a value set to 0 or \"\" where it held another is sent. An "
        "attribute removed from the configuration is left out (unless the table says it is sent even when "
        "empty) and the appliance keeps its value: set 0 or \"\" to change it.\n";
  return out + "\n";
}

// Parts joined with nothing between them cannot be told apart again, so two
// keys that join to the same text are one object to the provider: the page
// shows the type's own example of such a pair and what the user does about it.
std::string sameIdentifierWarning(const Type& t, const About& about) {
  // Index 0 and 1 are the two example keys: joined holds each one's parts run together, and
  // settings holds the same parts as the reader would write them.
  std::string joined[2], settings[2];
  for (int k = 0; k < 2; ++k)
    for (size_t i = 0; i < t.keys.size() && i < 2; ++i) {
      const std::string_view value = about.sameIdentifier[k][i];
      joined[k] += value;
      // The opening backtick comes from the prefix and the closing one from the end, giving `a =
      // "ab"` with `b = "c"` for the parts "ab" and "c".
      settings[k] += (i == 0 ? "`" : " with `") + t.keys[i] + " = \"" + std::string(value) + "\"`";
    }
  // The example must prove the clash: two parts, a join that is not empty, and equal joins. The
  // first parts must also differ, since equal first parts with equal joins would be the same key
  // twice. "ab" with "c" and "a" with "bc" pass, both giving "abc". Anything else stops the page
  // with an exception.
  if (t.keys.size() != 2 || joined[0].empty() || joined[0] != joined[1] ||
      about.sameIdentifier[0][0] == about.sameIdentifier[1][0])
    throw std::runtime_error(t.name +
                             " joins its key's parts with nothing between them: its description needs two "
                             "keys that join to the same identifier");
  // The URL is built from the item path, which must hold a "<name>" mark for each key: find gives
  // npos for a missing one, and replace then throws out_of_range.
  std::string url = t.itemPath;
  for (size_t i = 0; i < t.keys.size(); ++i) {
    const std::string mark = "<" + t.keys[i] + ">";
    // The first mark takes the whole joined text and the second is erased, so "/v/<a><b>" becomes
    // "/v/abc<b>" and then "/v/abc".
    url.replace(url.find(mark), mark.size(), i == 0 ? joined[0] : "");
  }
  return "~> **Warning:** two keys whose parts join to the same text share one identifier and one URL. " + settings[0] +
         ", and " + settings[1] + ", both have the identifier " + code(joined[0]) + " and the URL " + code(url) +
         ": every read, change and delete of either goes to that one URL, and destroying one deletes the object "
         "that URL names. Do not declare two such resources: before adding one, check that no other resource of "
         "this type has a " +
         listOf(t.keys) +
         " that, written one after the other, spell the same text; where two would, keep only one of them in "
         "Terraform.\n\n";
}

// Builds the key section in one of three forms: ports named by the items of a list, an object with
// one or more key parts, or a single object without a key. All three end with the identifier,
// worded as in the schema.
std::string keys(const Type& t, const About& about) {
  std::string out = "## Key and identifier\n\n";
  if (t.kind == Kind::InterfaceList) {
    out += "Each item of `" + t.itemsAttr + "` names its port by " + listOf(t.keys) + ". ";
  } else if (!t.keys.empty()) {
    const bool many = t.keys.size() > 1;
    // The longer ending is for a keyless kind whose identifier is not constant: there the key
    // serves the identifier and does not select an object by URL.
    out += (many ? "The key is " + listOf(t.keys) + " together" : "The key is " + listOf(t.keys)) +
           (t.constantId.empty() && qbrevand::keyless(t.kind)
                ? ": it names the object in the identifier only, not in any URL, and the identifier keeps the "
                  "value it had when the resource was created. "
                : ". ");
    // One text part is enough to add the remark about empty text; a key made of numbers alone does
    // without it.
    bool text = false;
    for (const std::string& k : t.keys)
      if (const Attr* a = findAttr(t.attrs, k); a && a->type == Attr::Text) text = true;
    out += std::string(many ? "Every part" : "It") + " must be set" + (text ? " (a text not empty)" : "") +
           ": otherwise the apply stops with an error before anything is sent. ";
    // The wording follows how the parts are escaped: joined parts become one path segment
    // together, while parts with a separator are escaped one by one.
    if (t.keyInUrl)
      out += !many                    ? "It goes into the URL escaped as one path segment. "
             : t.keySeparator.empty() ? "The parts go into the URL joined, escaped as one path segment. "
                                      : "Each part goes into the URL escaped as one path segment. ";
    // Left out for keyless kinds, where a new key value does not replace the object.
    if (!qbrevand::keyless(t.kind))
      out += std::string("A change of ") + (many ? "any part" : "it") + " replaces the object. ";
  } else {
    out += "There is one such object per appliance, and it has no key. ";
  }
  out += "The identifier (`id`) is " + identifierText(t) + ".\n\n";
  // Only several parts without a separator can run into each other, so other types need no example
  // pair in their description.
  if (t.keys.size() > 1 && t.keySeparator.empty()) out += sameIdentifierWarning(t, about);
  return out;
}

// The description may give a whole resource block or just its inner lines, and either becomes one
// fenced example. The text must end with a line break, as none is added before the closing brace
// or fence.
std::string example(const Type& t, const About& about) {
  std::string out = "## Example Usage\n\n```terraform\n";
  std::string_view ex = about.example;
  while (!ex.empty() && ex.front() == '\n') ex.remove_prefix(1);
  // Text that already starts with a resource block is used as it stands, which lets an example
  // hold several blocks or choose its own label.
  if (ex.starts_with("resource ")) {
    out += ex;
  } else {
    out += "resource \"" + t.name + "\" \"example\" {\n" + std::string(ex) + "}\n";
  }
  return out + "```\n\n";
}

// Turns a dotted path into a link target: "a.b" gives "nestedblock--a-b". attrLine links to it and
// schema writes it, so both must pass the same path.
std::string anchor(const std::string& path) {
  std::string a = "nestedblock--";
  for (char c : path) a += c == '.' ? '-' : c;
  return a;
}

// A Block is shown as a list of at most one, while a List has no limit in this text even if the
// model gives it one.
std::string typeText(const Attr& a) {
  std::string s;
  switch (a.type) {
    case Attr::Text: s = "String"; break;
    case Attr::Number: s = "Number"; break;
    case Attr::List: s = "Block List"; break;
    case Attr::Block: s = "Block List, Max: 1"; break;
  }
  if (a.sensitive) s += ", Sensitive";
  if (a.computed) s += ", Computed";
  return "(" + s + ")";
}

// Writes one bullet. The path is used only for the link to a nested schema, and inUrl matters only
// when the attribute has no body member. The first matching case decides the opening words, so the
// list of items comes before the test for a missing member.
std::string attrLine(const Attr& a, const std::string& path, bool inUrl, bool itemsList) {
  std::string line = "- " + code(a.name) + " " + typeText(a) + " ";
  if (itemsList)
    line += "Each item is one request body.";
  else if (a.json.empty())
    line += inUrl ? "Not in the body: it names the object in the URL." : "Not sent to the appliance.";
  else if (a.alwaysEmpty)
    line += "Sent as " + code("\"" + a.json + "\"") + ", but always empty: its value is never read.";
  else
    line += "Sent as " + code("\"" + a.json + "\"") + ".";
  if (a.type == Attr::Block) line += " A single block.";
  if (a.type == Attr::List)
    line +=
        a.firstItemOnly ? " A list of blocks of which only the first is sent, as one object." : " A list of blocks.";
  // Skipped where no value is sent. A block is told either way whether it is sent when left out;
  // for the others only the exception is noted, because lifecycle already states that 0 and empty
  // values are omitted.
  if (!a.json.empty() && !a.alwaysEmpty) {
    if (a.type == Attr::Block)
      line +=
          a.sentWhenEmpty
              ? " Sent even when left out: then as `{}`, or with those of its members that are sent even when empty."
              : " Sent only when the configuration sets it.";
    else if (a.sentWhenEmpty)
      line += a.type == Attr::List ? " Sent even when empty." : " Sent even when 0 or empty.";
  }
  if (a.urlUserinfo) line += " Its user and password are masked in logs and in the identifier.";
  if (a.replaces) line += " Changing it replaces the object.";
  // An identifier in Terraform's native syntax cannot begin with a digit, but a JSON key can.
  if (!a.name.empty() && a.name[0] >= '0' && a.name[0] <= '9')
    line += " The native syntax cannot name it, as it starts with a digit: set it from a `.tf.json` file.";
  if (!a.nested.empty()) line += " See [below for nested schema](#" + anchor(path) + ").";
  return line + "\n";
}

// One group of attributes ("Required", "Optional", "Read-Only") and then the
// nested blocks of every depth, each under a heading of its own.
void attrSections(const std::vector<Attr>& attrs, const std::string& prefix, std::string& out,
                  std::vector<std::pair<std::string, const Attr*>>& nested, const Type* top) {
  // By name within each group, as the registry's pages list them.
  std::vector<const Attr*> byName;
  // Attributes without a name are dropped here. This also means that an empty itemsAttr can never
  // match one in the comparison further down.
  for (const Attr& a : attrs)
    if (!a.name.empty()) byName.push_back(&a);
  // Compares bytes, so capitals sort before small letters. Attributes with equal names keep the
  // model's order.
  std::stable_sort(byName.begin(), byName.end(), [](const Attr* x, const Attr* y) { return x->name < y->name; });
  auto group = [&](std::string_view title, auto pick) {
    bool any = false;
    for (const Attr* p : byName) {
      const Attr& a = *p;
      if (!pick(a)) continue;
      // The heading is written at the first match, so a group without attributes leaves no empty
      // section.
      if (!any) out += "### " + std::string(title) + "\n\n";
      any = true;
      const std::string path = prefix.empty() ? a.name : prefix + "." + a.name;
      // The angle brackets make the match exact: an attribute "id" is not found in a path that
      // holds "<vrid>".
      const std::string mark = "<" + a.name + ">";
      // Tested only at the top level, where top is set. A nested attribute that happens to share a
      // key's name is thus not described as part of the URL.
      const bool inUrl =
          top && (top->postPath.find(mark) != std::string::npos || top->itemPath.find(mark) != std::string::npos ||
                  top->readPath.find(mark) != std::string::npos);
      out += attrLine(a, path, inUrl, top && a.name == top->itemsAttr);
      // Only queued here, and written by schema once both groups are done. The pointer refers into
      // attrs, which must outlive the list.
      if (!a.nested.empty()) nested.emplace_back(path, &a);
    }
    if (any) out += "\n";
  };
  group("Required", [](const Attr& a) { return a.required; });
  // Takes everything that is not required, so a computed attribute also lands here and is marked
  // by typeText.
  group("Optional", [](const Attr& a) { return !a.required; });
}

// Writes the top level first and then works through a list of nested blocks that grows as each one
// reveals its own, so any depth is covered without recursion.
std::string schema(const Type& t) {
  std::string out = "## Schema\n\n";
  std::vector<std::pair<std::string, const Attr*>> nested;
  attrSections(t.attrs, "", out, nested, &t);
  // The identifier is added by hand for every type, after the groups that come from the model.
  out += "### Read-Only\n\n- `id` (String) The identifier: " + identifierText(t) + ".\n\n";
  for (size_t i = 0; i < nested.size(); ++i) {
    // A copy and not a reference, because the insert below can move the list's elements while path
    // and a are in use. The Attr itself lies in the type's model and does not move.
    auto [path, a] = nested[i];
    out += "<a id=\"" + anchor(path) + "\"></a>\n### Nested Schema for `" + path + "`\n\n";
    std::vector<std::pair<std::string, const Attr*>> inner;
    attrSections(a->nested, path, out, inner, nullptr);
    // Puts a block's children right after it and before its siblings. With x and y queued and z
    // inside x, the order becomes x, x.z, y.
    nested.insert(nested.begin() + static_cast<long>(i) + 1, inner.begin(), inner.end());
  }
  return out;
}

std::string kindWord(Kind k) {
  switch (k) {
    case Kind::Keyed: return "keyed object";
    case Kind::CreateOnly: return "create-only object";
    case Kind::SubObject: return "interface sub-object";
    case Kind::Settings: return "settings";
    case Kind::Status: return "status object";
    case Kind::Action: return "action";
    case Kind::InterfaceList: return "interface list";
  }
  return {};
}

}  // namespace

// "qbrevand_x" gives "x.md". A name without the prefix is kept whole.
std::string pageName(const Type& t) {
  std::string_view n = t.name;
  if (n.starts_with(kPrefix)) n.remove_prefix(kPrefix.size());
  return std::string(n) + ".md";
}

std::string typePage(const Type& t, const About& about, const Family& family) {
  // The summary is indented by two spaces as the content of a YAML block, so it must be a single
  // line: a second one would lack the indent and end the block early.
  std::string out = "---\npage_title: \"" + t.name + " Resource - qbrevand\"\nsubcategory: \"" +
                    std::string(family.title) + "\"\ndescription: |-\n  " + std::string(about.summary) + "\n---\n\n# " +
                    t.name + " (Resource)\n\n" + std::string(about.summary) + " Kind: " + kindWord(t.kind) + ".\n\n";
  out += keys(t, about);
  out += lifecycle(t);
  out += example(t, about);
  out += schema(t);
  while (out.ends_with("\n\n")) out.pop_back();  // one line break at the end, as Markdown tools expect
  return out;
}

namespace {

// What each provider setting is, in the pages' words.
std::string settingText(const Setting& s) {
  // Matched by name, so a new provider setting needs its text here; until then its line on the
  // index shows no description.
  if (s.name == "address")
    return "The appliance: a host name or IP address (IPv6 in brackets), optionally followed by \":\" and a "
           "port, as `192.0.2.10`, `adc.example.net:8443` or `[2001:db8::1]:443`. User information, a scheme, "
           "a path and blanks are refused before anything is sent.";
  if (s.name == "username") return "The user that logs in to the appliance's management API.";
  if (s.name == "password") return "That user's password. It never appears in a log, an output or a diagnostic.";
  return {};
}

}  // namespace

// Most of the page is fixed text that must be kept in step with the provider by hand. Only the
// settings, the limits' figures and the families' lists come from the arguments.
std::string indexPage(const std::vector<Setting>& settings, const Limits& limits, std::span<const Family> families) {
  std::string out =
      "---\npage_title: \"Provider: qbrevand\"\ndescription: |-\n"
      "  Declares the configuration of a QBREVAND application delivery controller and sends it to the "
      "appliance's management API.\n---\n\n"
      "# qbrevand Provider\n\n"
      "The provider declares the configuration of one QBREVAND application delivery controller and sends it "
      "to the appliance's JSON management API over HTTPS (`https://<address>/zelto/v3/...`). Each resource "
      "type is one kind of appliance object; its page says what a create, a change and a destroy send.\n\n"
      "## Example Usage\n\n```terraform\n"
      "terraform {\n  required_providers {\n    qbrevand = {\n      source = \"qbrevand/qbrevand\"\n    }\n  }\n}\n\n"
      "variable \"qbrevand_password\" {\n  type      = string\n  sensitive = true\n}\n\n"
      "provider \"qbrevand\" {\n  address  = \"192.0.2.10\"\n  username = \"admin\"\n"
      "  password = var.qbrevand_password\n}\n```\n\n"
      "## Schema\n\n";
  // Works like the grouping in attrSections but keeps the order of the settings as given. Each
  // setting is shown as a String.
  auto group = [&](std::string_view title, bool required) {
    bool any = false;
    for (const Setting& s : settings) {
      if (s.required != required) continue;
      if (!any) out += "### " + std::string(title) + "\n\n";
      any = true;
      out += "- `" + s.name + "` (String" + (s.sensitive ? ", Sensitive" : "") + ") " + settingText(s);
      // A setting without an environment variable gets no sentence about a fallback.
      if (!s.env.empty())
        out += " When the configuration leaves it out, it is taken from the environment variable `" + s.env +
               "`; with neither, the provider stops with an error before anything is sent.";
      out += "\n";
    }
    if (any) out += "\n";
  };
  group("Required", true);
  group("Optional", false);
  // The text so far ends with a blank line and the next part opens with a line break of its own;
  // dropping one keeps a single blank line between them.
  out.pop_back();
  // The default times and sizes are formatted from limits, but the ranges beside the environment
  // variables are typed into the text and do not follow a change in code.
  out +=
      "\n## Trusting the appliance's certificate\n\n"
      "The provider verifies the appliance's certificate, and that it names the host of `address`, against "
      "the system's trusted roots (in `/etc/ssl/certs`, or in the bundle of a system that keeps them so, such as "
      "Fedora's, RHEL's and SUSE's) and the certificates in the PEM file that the environment variable "
      "`SSL_CERT_FILE` names. An appliance whose certificate is self-signed or issued by a private CA is "
      "trusted by putting that CA's certificate (or the self-signed certificate) in a file and naming it:\n\n"
      "```sh\nexport SSL_CERT_FILE=$PWD/appliance-ca.pem\nterraform apply\n```\n\n"
      "There is no setting that turns verification off. Only TLS 1.2 and later are used.\n\n"
      "## Logs\n\n"
      "The provider writes its trace to `qbrevand.log` in the directory where Terraform runs: created with mode "
      "0600, never through a symbolic link, and emptied by each launch of the provider that writes to it "
      "(Terraform launches the provider several times in one command, so the file holds the latest launch's "
      "lines). A few lines, such as a failed delete, go to the provider's standard error instead. Terraform "
      "logs each of them at its own DEBUG level, whatever level the line names, so they reach Terraform's log "
      "(its standard error, or the file that `TF_LOG_PATH` names) only with `TF_LOG=DEBUG` or `TF_LOG=TRACE` "
      "(or `TF_LOG_PROVIDER` at one of those levels); at INFO, WARN or ERROR, and without `TF_LOG`, they are not "
      "shown. Passwords, the session "
      "signature and sensitive attributes are masked in every log line, output and diagnostic, as is the user "
      "and password part of a URL.\n\n"
      "## Limits\n\n"
      "- Each request to the appliance has a connection of its own (TLS sessions are resumed): " +
      durationText(limits.connectSeconds) + " to connect, at most " + durationText(limits.idleSeconds) +
      " without a byte moving, and " + durationText(limits.requestSeconds) +
      " for the whole request, redirects included (`QBREVAND_REQUEST_TIMEOUT`, in seconds, 1 to 86400).\n"
      "- A reply body may hold at most " +
      sizeText(limits.replyBytes) +
      " (`QBREVAND_MAX_REPLY_BYTES`, in bytes, 1 to 1073741824); a larger one ends the request with an error.\n"
      "- A value of either setting that is not a whole number in its range fails the configuration, naming it.\n"
      "- Redirects are followed only over https to the same host and port.\n"
      "- The configuration, plan or stored state of one resource may hold at most " +
      sizeText(limits.valueBytes) +
      " as Terraform encodes it; a larger one is refused with an error.\n"
      "- A request that fails (no reply, a status outside 2xx) fails the apply with the method, the URL path "
      "and the appliance's status and message; a failed read keeps the resource in state.\n\n"
      "## What the provider does not do\n\n"
      "- A destroy deletes nothing but keyed objects (servers, groups, templates, routes, interfaces, VRIDs, "
      "partitions ...); everything else stays on the appliance as it was last sent. Settings and statistics "
      "objects exist once per appliance and can only be changed; status and action objects are one-time "
      "requests that leave nothing to delete; interface sub-objects and the interface list set blocks and "
      "ports of interfaces that go on existing; and the create-only objects send no DELETE. Remove what is no "
      "longer wanted on the appliance itself.\n"
      "- Actions do not act again on a later change: they act once, when created (replace the resource to act "
      "anew).\n"
      "- No import and no data sources: this provider's resources do not offer them. A refresh only checks "
      "that an object exists and copies none of its values back, so there is nothing from which to build an "
      "imported state or a data source's result.\n"
      "- Changes made on the appliance outside Terraform are not detected (only an object that is gone is), "
      "for the same reason.\n"
      "- An attribute removed from the configuration is left out of the next request (unless its page says it "
      "is sent even when empty) and the appliance keeps its value; setting it to 0 or \"\" is how to change "
      "it.\n"
      "- A security update of the system's OpenSSL does not reach the provider without a rebuild: the binary "
      "links gRPC, protobuf and OpenSSL statically, so that the host, which starts it for nearly every "
      "command, waits for it far less (configure with `-DQBREVAND_STATIC_OPENSSL=OFF` to use the system's "
      "OpenSSL).\n\n"
      "## Resource types\n\n";
  for (const Family& f : families) {
    out += "### " + std::string(f.title) + "\n\n" + std::string(f.intro) + "\n\n";
    for (const About& a : f.types) {
      std::string_view n = a.type;
      // Cuts without testing, unlike pageName, so every type listed in a family must begin with
      // the prefix. "qbrevand_x" then links to "resources/x.md", the same file name that pageName
      // gives.
      n.remove_prefix(kPrefix.size());
      out += "- [" + std::string(a.type) + "](resources/" + std::string(n) + ".md): " + std::string(a.summary) + "\n";
    }
    out += "\n";
  }
  // Drops the blank line left after the last family, so that the page ends with one line break
  // after its last type.
  out.pop_back();
  return out;
}

}  // namespace docs
