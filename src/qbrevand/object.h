// What an object's file states: its descriptor, with the record-table and
// client types it is written in. Constant data only; the engine that reads
// it is in engine.h.
#pragma once

#include <string>
#include <string_view>

#include "qbrevand_client/object_client.h"
#include "qbrevand_client/record.h"

namespace tfkit {
class ResourceData;
}

namespace qbrevand {

using qbrevand_client::ObjectKey;
using qbrevand_client::Rec;
using qbrevand_client::RecordType;
using tfkit::ResourceData;

// What an object is to the appliance, which decides its requests.
enum class Role {
  Keyed,          // an item of a collection under its key: POST, GET, PUT, DELETE
  CreateOnly,     // keyed, but never changed or deleted: Update and Delete only read
  SubObject,      // a block below an interface, POSTed on create and re-sent on update
  Settings,       // once per appliance, read without a key; POSTed on create and on update
  Status,         // a settings object that carries no setting: POSTed once, when created
  Action,         // its one POST makes the appliance act: sent once, and a refusal leaves no resource
  InterfaceList,  // one PUT per item of its list, nothing deleted
};

// Roles whose object exists once per appliance and reads without a key.
constexpr bool keyless(Role r) { return r == Role::Settings || r == Role::Status || r == Role::Action; }
// Roles whose one POST is sent on create only; a change only reads.
constexpr bool sentOnce(Role r) { return r == Role::Status || r == Role::Action; }

// What follows a trace line's text, and how it is joined to it.
// IdHead: the identifier's first part (of a composite key).
enum class Arg { None, Key, Id, IdHead, RecName, RecNameUuid };
enum class Join { Item, Direct };  // one blank between, or nothing
// A trace line's text is constant: "{word}" and "{callbacks}" in it stand for
// the trace's word and callbacks' stem, filled in when the line is written.
struct Line {
  std::string_view text;  // empty: the object writes no such line
  Arg arg = Arg::None;
  Join join = Join::Item;
};
constexpr Line direct(std::string_view text, Arg arg) { return Line{text, arg, Join::Direct}; }
constexpr Line item(std::string_view text, Arg arg) { return Line{text, arg, Join::Item}; }

// Trace lines of the callbacks, in the shared log.
struct Trace {
  // The word an object names itself by in its lines ("TemplatePort") and its
  // callbacks' stem (by default "resource" followed by the word).
  std::string_view word, callbacks;
  Line create, createConverted;
  Line read, fetching, notFound;
  Line update, updateConverted;
  Line del;
};

// The trace lines that most log-only objects write, from the word they name
// themselves by ("TemplatePort") and their callbacks' stem ("resourceTemplatePort").
// Some join the identifier to their not-found and Deleting lines directly.
constexpr Trace stemTrace(std::string_view word, std::string_view callbacks = {}, Join notFound = Join::Item,
                          Join del = Join::Item) {
  return Trace{
      .word = word,
      .callbacks = callbacks,
      .create = {"[INFO] Creating {word} (Inside {callbacks}Create) "},
      .createConverted = {"[INFO] received formatted data from method data to {word} --"},
      .read = {"[INFO] Reading {word} (Inside {callbacks}Read)"},
      .fetching = direct("[INFO] Fetching service Read", Arg::Id),
      .notFound = {"[INFO] No data found ", Arg::Id, notFound},
      .update = {"[INFO] Modifying {word}   (Inside {callbacks}Update) "},
      .updateConverted = {"[INFO] received formatted data from method data to {word} "},
      .del = {"[INFO] Deleting instance (Inside {callbacks}Delete) ", Arg::Id, del},
  };
}

// What Read does when the object is not there.
enum class Missing { Clear, ClearSilently, Keep };

// What a keyed object's Delete that got no answer writes, and where.
struct DeleteFailure {
  std::string_view subject = "resource instance";  // "[ERROR] Unable to Delete <subject>  (id) (error)"
  bool sharedLog = false;                          // the shared log rather than the standard log
  Arg names = Arg::Id;                             // what stands in the brackets: the identifier, or its first part
  // The line from the identifier and the error, where the object words it otherwise.
  std::string (*line)(const std::string& id, const std::string& error) = nullptr;
};

// An object's descriptor: constant data, like its record tables.
struct Object {
  std::string_view type;  // "qbrevand_server"
  Role role = Role::Keyed;
  ObjectKey key;                                          // a settings object may have none
  std::string_view constantId = "1";                      // the identifier of a settings object without a key
  const qbrevand_client::ObjectClient* client = nullptr;  // path, envelope, style and operations

  Trace trace;
  bool createBeforeHostCheck = false;
  bool deleteBeforeHostCheck = false;
  Missing missing = Missing::Clear;
  DeleteFailure deleteFailure;
  // The identifier is set once the POST succeeded rather than before it is sent.
  bool idAfterPost = false;
  // Lines of an object's own: before anything else in Create, and as the
  // converter reads the resource data.
  void (*beforeCreate)(const ResourceData&) = nullptr;
  void (*whileConverting)(const ResourceData&) = nullptr;
  // The interface list: the list attribute whose items are each one object
  // record, keyed by `key`; the first item's key is the identifier.
  std::string_view items;
};

// The compiler's check of a descriptor: an object file defines its
// descriptor as checked({...}), so that a table that contradicts itself
// fails the build at that file, naming what is wrong. (Each refusal is a
// function that is never defined: calling it cannot be a constant.)
namespace refused {
void typeNameWithoutThePrefix();
void readUrlNotStated();
void itemUrlNotStated();
void templateNamesNoKeyPart();
void templateBraceNotClosed();
void keyedTemplateLacksAKeyPart();
void settingsKeyInAUrl();
void separatorOnASinglePartKey();
void partsJoinedByNothingApartInATemplate();
void keyPartNamesNoField();
void keyFlagOnAFieldOutsideTheKey();
void keyPartWithoutKeyFlag();
void itemsOutsideTheInterfaceList();
void interfaceListWithoutItems();
void updateOrDeleteLineOutsideKeyed();
}  // namespace refused

namespace checks {

// A URL template names key parts only, and a keyed object's names every
// part; parts joined with nothing between stand together, in order.
consteval void checkTemplate(std::string_view t, const ObjectKey& key, bool keyless, bool needsEveryPart) {
  bool named[ObjectKey::kMaxParts] = {};
  std::size_t previous = ObjectKey::kMaxParts, previousEnd = 0;
  for (std::size_t at = 0; (at = t.find('{', at)) != std::string_view::npos;) {
    std::size_t close = t.find('}', at);
    // The client would send the rest of the template as it stands, brace and all.
    if (close == std::string_view::npos) {
      refused::templateBraceNotClosed();
      return;
    }
    std::size_t part = key.indexOf(t.substr(at + 1, close - at - 1));
    if (keyless) refused::settingsKeyInAUrl();
    if (part >= key.size()) {
      refused::templateNamesNoKeyPart();
      return;
    }
    if (key.composite() && key.separator.empty() && part > 0 && (previous != part - 1 || previousEnd != at))
      refused::partsJoinedByNothingApartInATemplate();
    named[part] = true;
    previous = part;
    previousEnd = at = close + 1;
  }
  if (needsEveryPart)
    for (std::size_t i = 0; i < key.size(); ++i)
      if (!named[i]) refused::keyedTemplateLacksAKeyPart();
}

}  // namespace checks

consteval Object checked(Object o) {
  using namespace qbrevand_client;
  if (!o.type.starts_with("qbrevand_")) refused::typeNameWithoutThePrefix();
  const Urls& urls = o.client->urls;
  const bool noKeyInUrl = keyless(o.role);
  const bool hasItem = o.role == Role::Keyed || o.role == Role::CreateOnly || o.role == Role::InterfaceList;
  if (hasItem && urls.item.empty()) refused::itemUrlNotStated();
  if (urls.read.empty() && (!hasItem || urls.item.empty())) refused::readUrlNotStated();
  if (!o.key.composite() && !o.key.separator.empty()) refused::separatorOnASinglePartKey();
  checks::checkTemplate(urls.post, o.key, noKeyInUrl, o.role == Role::SubObject);
  checks::checkTemplate(urls.item, o.key, noKeyInUrl, hasItem);
  checks::checkTemplate(urls.read, o.key, noKeyInUrl, !urls.read.empty() && !noKeyInUrl);
  if (o.role == Role::InterfaceList && o.items.empty()) refused::interfaceListWithoutItems();
  if (o.role != Role::InterfaceList && !o.items.empty()) refused::itemsOutsideTheInterfaceList();
  // Only a keyed object's Update and Delete are callbacks of their own: the
  // others re-send or only read, with the client's and Read's lines alone.
  if (o.role != Role::Keyed &&
      !(o.trace.update.text.empty() && o.trace.updateConverted.text.empty() && o.trace.del.text.empty()))
    refused::updateOrDeleteLineOutsideKeyed();
  // Whatever the role, the identifier is made of the key parts' values: a
  // part that names no attribute of the record would leave it empty.
  const RecordType& record = *o.client->envelope->fields[0].nested;
  for (std::string_view part : o.key.attributes()) {
    bool named = false;
    for (const Field& f : record.fields) named = named || (!(f.flags & NoAttribute) && attributeName(f) == part);
    if (!named) refused::keyPartNamesNoField();
  }
  // Outside settings, the record's Key fields are the key's parts, each of them.
  if (!noKeyInUrl) {
    for (const Field& f : record.fields) {
      if (!(f.flags & Key)) continue;
      bool isPart = false;
      for (std::string_view part : o.key.attributes()) isPart = isPart || attributeName(f) == part;
      if (!isPart) refused::keyFlagOnAFieldOutsideTheKey();
    }
    // The interface list's items keep their place when their key changes.
    for (std::string_view part : o.key.attributes()) {
      if (o.role == Role::InterfaceList) break;
      bool flagged = false;
      for (const Field& f : record.fields) flagged = flagged || ((f.flags & Key) && attributeName(f) == part);
      if (!flagged) refused::keyPartWithoutKeyFlag();
    }
  }
  return o;
}

}  // namespace qbrevand
