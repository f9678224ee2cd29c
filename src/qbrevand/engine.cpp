#include "qbrevand/engine.h"

#include "qbrevand/object_keys.h"
#include "qbrevand/qbrevand.h"
#include "util/customlogger.h"

namespace qbrevand {
namespace {

using qbrevand_client::Field;
using qbrevand_client::Target;
using tfkit::errorDiag;

const Rec* instance(const Rec* envelope) {
  if (!envelope || envelope->slots.empty() || envelope->slots[0].items.empty()) return nullptr;
  return &envelope->slots[0].items[0];
}

// The value that a line names.
std::string valueOf(Arg arg, const Object& o, const ResourceData& d, const std::string& id, const Rec* rec) {
  switch (arg) {
    case Arg::None: break;
    case Arg::Key: return keyText(o, d);
    case Arg::Id: return id;
    case Arg::IdHead: return o.key.split(id).front();
    case Arg::RecName: return rec ? rec->text("name") : "";
    case Arg::RecNameUuid: return rec ? rec->text("name") + ",--" + rec->text("uuid") : ",--";
  }
  return {};
}

void trace(const Line& line, const ResourceData& d, const Object& o, const Rec* envelope = nullptr) {
  if (line.text.empty()) return;
  const std::string text = lineText(o, line);
  if (line.arg == Arg::None) {
    util::GetLoggerInstance().Print(util::Msg(text));
    return;
  }
  std::string value = valueOf(line.arg, o, d, d.Id(), instance(envelope));
  util::GetLoggerInstance().Print(line.join == Join::Direct ? text + value : util::items({text, value}));
}

const qBrevand* handle(const Meta& m) { return std::any_cast<qBrevand>(&m); }

qbrevand_client::ObjectCalls calls(const Object& o) { return {*o.client, o.key}; }

// Which callback a write serves: Create, or the Update that sends again.
enum class Change { Create, Update };
// What a write that failed leaves of the resource: its identifier as it
// stood, or nothing.
enum class Leaves { Identifier, Nothing };

Diagnostics notConfigured(const Object& o) {
  return errorDiag("Provider not configured", "The resource " + std::string(o.type) +
                                                  " was called without the provider's client handle; "
                                                  "the provider configuration must succeed first.");
}

std::string pathOf(const std::string& url) {
  size_t scheme = url.find("://");
  size_t slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  return slash == std::string::npos ? url : url.substr(slash);
}

std::string outcome(const Result& r) {
  if (!r.replied()) return r.error.ok() ? "no reply" : r.error.message();
  std::string s = "status " + r.statusText;
  if (!r.message.empty()) s += ": " + r.message;
  return s;
}

Diagnostics callFailed(const Object& o, const char* action, const char* method, const Result& r) {
  std::string detail = method + std::string(" ") + pathOf(r.url) + " failed: " + outcome(r);
  return errorDiag(std::string("Cannot ") + action + " " + std::string(o.type), detail);
}

}  // namespace

void mapEntity(const std::map<std::string, tfkit::Datum>& item, Rec& record) {
  for (const auto& [key, value] : item) {
    const std::string json = qbrevand_client::mappedKey(key);
    Rec::Slot* slot = record.slot(json);
    if (!slot) {
      util::StdLog("[WARN] You probably weren't expecting " + key + " to be an invalid field");
      continue;
    }
    const Field* f = nullptr;
    for (const Field& x : record.type->fields)
      if (x.key == json) f = &x;
    switch (f->kind) {
      case qbrevand_client::Int: slot->i = value.integer; break;
      case qbrevand_client::Text: slot->s = value.text; break;
      case qbrevand_client::List:
      case qbrevand_client::Block:
        slot->items.clear();
        for (const tfkit::Datum& x : value.list) {
          Rec nested(*f->nested);
          mapEntity(x.map, nested);
          slot->items.push_back(std::move(nested));
        }
        break;
    }
  }
}

void fill(Rec& r, const ResourceData& d, const std::string& prefix) {
  using namespace qbrevand_client;
  for (size_t i = 0; i < r.type->fields.size(); ++i) {
    const Field& f = r.type->fields[i];
    if (f.flags & (NoAttribute | Unread)) continue;
    std::string path = prefix + attributeName(f);
    if ((f.flags & WhenSet) && !d.isSet(path)) continue;
    Rec::Slot& s = r.slots[i];
    switch (f.kind) {
      case Int: s.i = d.getInt(path); break;
      case Text: s.s = d.getString(path); break;
      case List: {
        int64_t n = d.getInt(path + ".#");
        for (int64_t k = 0; k < n; ++k) {
          Rec item(*f.nested);
          std::string at = path + "." + std::to_string(k);
          if (f.flags & ByMap)
            mapEntity(d.get(at).map, item);
          else
            fill(item, d, at + ".");
          s.items.push_back(std::move(item));
        }
        break;
      }
      case Block: {
        if ((f.flags & WhenSet) && d.getInt(path + ".#") == 0) break;
        Rec item(*f.nested);
        fill(item, d, path + ".0.");
        s.items.push_back(std::move(item));
        break;
      }
    }
  }
}

// On an update, a member that the configuration sets to 0 or "" where the
// prior state held another value is sent with it: a request that left it
// out would leave the old value on the appliance. List items pair by position;
// elsewhere, and on create, the emptiness rule stands.
void markCleared(Rec& r, const ResourceData& d, const std::string& prefix) {
  using namespace qbrevand_client;
  const ResourceData* prior = d.prior();
  if (!prior) return;
  for (size_t i = 0; i < r.type->fields.size(); ++i) {
    const Field& f = r.type->fields[i];
    if (f.flags & (NoAttribute | Unread)) continue;
    std::string path = prefix + attributeName(f);
    Rec::Slot& s = r.slots[i];
    if (f.kind == Int || f.kind == Text) {
      bool empty = f.kind == Int ? s.i == 0 : s.s.empty();
      s.sendEmpty = empty && d.isSet(path) && prior->isSet(path) && prior->getString(path) != d.getString(path);
    }
    for (size_t k = 0; k < s.items.size(); ++k) markCleared(s.items[k], d, path + "." + std::to_string(k) + ".");
  }
}

Rec convert(const Object& o, const ResourceData& d) {
  Rec env(*o.client->envelope);
  Rec rec(instanceType(o));
  fill(rec, d, "");
  markCleared(rec, d, "");
  env.slots[0].items.push_back(std::move(rec));
  return env;
}

tfkit::Block schemaOf(const RecordType& record) {
  using namespace qbrevand_client;
  tfkit::Block b;
  for (const Field& f : record.fields) {
    if (f.flags & NoAttribute) continue;
    tfkit::Attribute a;
    a.optional = !(f.flags & Required);
    a.required = (f.flags & Required) != 0;
    a.computed = (f.flags & Computed) != 0;
    // Terraform cannot hide part of a value: a URL that may carry a password is hidden whole.
    a.sensitive = (f.flags & (Sensitive | UrlUserinfo)) != 0;
    a.forceNew = (f.flags & Key) != 0;
    switch (f.kind) {
      case Int: a.kind = tfkit::Attribute::Int; break;
      case Text: a.kind = tfkit::Attribute::String; break;
      case List:
      case Block:
        a.kind = tfkit::Attribute::List;
        a.elem = std::make_shared<tfkit::Block>(schemaOf(*f.nested));
        a.maxItems = f.kind == Block && !(f.flags & AnyCount) ? 1 : 0;
        break;
    }
    b.attrs.emplace(attributeName(f), std::move(a));
  }
  return b;
}

std::string lineText(const Object& o, const Line& line) {
  std::string text(line.text);
  auto fill = [&text](std::string_view mark, std::string_view by) {
    for (size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), by);
  };
  fill("{word}", o.trace.word);
  fill("{callbacks}",
       o.trace.callbacks.empty() ? "resource" + std::string(o.trace.word) : std::string(o.trace.callbacks));
  return text;
}

tfkit::Resource resource(const Object& o) {
  tfkit::Resource r;
  r.schema = [&o]() -> std::shared_ptr<const tfkit::Block> {
    auto block = std::make_shared<tfkit::Block>(schemaOf(instanceType(o)));
    if (o.role != Role::InterfaceList) return block;
    tfkit::Attribute list;
    list.kind = tfkit::Attribute::List;
    list.optional = true;
    list.elem = block;
    auto top = std::make_shared<tfkit::Block>();
    top->attrs.emplace(std::string(o.items), std::move(list));
    return top;
  }();
  if (o.role == Role::InterfaceList) {
    // The identifier follows the first item: the plan cannot promise it when that item's key may change.
    r.idChanges = [&o](const ResourceData& prior, const ResourceData& planned) {
      std::string first = std::string(o.items) + ".0." + std::string(o.key.parts[0]);
      return !planned.isKnown(first) || std::to_string(planned.getInt(first)) != prior.Id();
    };
  }
  r.validate = [&o](const ResourceData& config) { return validateConfig(o, config); };
  r.create = [&o](ResourceData& d, const Meta& m) { return create(o, d, m); };
  r.read = [&o](ResourceData& d, const Meta& m) { return read(o, d, m); };
  r.update = [&o](ResourceData& d, const Meta& m) { return update(o, d, m); };
  r.del = [&o](ResourceData& d, const Meta& m) { return remove(o, d, m); };
  return r;
}

namespace {

bool keyless(const Object& o) { return keyless(o.role); }

// Read, with what its GET got in r.
Diagnostics fetch(const Object& o, ResourceData& d, const Meta& m, Result& r) {
  trace(o.trace.read, d, o);
  const qBrevand* h = handle(m);
  if (!h) return notConfigured(o);
  if (h->Host.empty()) return {};
  trace(o.trace.fetching, d, o);
  std::string id = d.Id();
  if (!keyless(o) && !refusedIdentifier(o, id).empty()) {
    d.SetId("");  // an identifier that cannot name an item names nothing
    return {};
  }
  r = calls(o).get(h->target(), id);
  if (r.ok()) return {};  // there, whether or not the body said more
  // An error reply that decoded brought a record back, for which the read
  // writes no not-found line.
  bool decodedError = r.envelope && !(r.replied() && r.status == 404);
  if (o.missing != Missing::ClearSilently && !decodedError) trace(o.trace.notFound, d, o);
  if (r.replied() && r.status == 404) {
    if (o.missing != Missing::Keep) d.SetId("");
    return {};
  }
  // A network fault or an appliance error says nothing about existence:
  // the resource stays in state and Terraform hears of the failure.
  return callFailed(o, "read", "GET", r);
}

// The Read that ends a Create or an Update. An object that the appliance took
// but the read then finds nothing of would vanish from state while it may be
// there (and the host takes an object gone after its apply for a provider
// fault): the identifier stays with an error, so that a create is tainted and
// made again, and an update keeps the prior state for the next refresh to judge.
Diagnostics readBack(const Object& o, ResourceData& d, const Meta& m, Change change) {
  const bool creating = change == Change::Create;
  std::string id = d.Id();
  Result r;
  Diagnostics diags = fetch(o, d, m, r);
  if (!r.replied() || r.status != 404 || o.missing == Missing::Keep) return diags;
  d.SetId(id);
  return errorDiag(std::string(creating ? "Cannot create " : "Cannot update ") + std::string(o.type),
                   "The appliance took the request, but the read that follows found nothing: GET " + pathOf(r.url) +
                       " answered " + outcome(r) + "." +
                       (creating ? " The resource is kept as tainted; the next apply creates it again." : ""));
}

// A write that failed is still followed by its Read, lines and request alike;
// whatever the Read finds, the write's error is what the host hears, with the
// identifier as it stood (a refused action leaves none).
Diagnostics readAfterFailure(const Object& o, ResourceData& d, const Meta& m, Diagnostics failed, Leaves leaves) {
  std::string id = d.Id();
  Result ignored;
  fetch(o, d, m, ignored);
  d.SetId(leaves == Leaves::Nothing ? "" : id);
  return failed;
}

// The request that Create sends; settings, create-only objects and their
// kin send it again on Update so that a changed configuration arrives.
Diagnostics send(const Object& o, ResourceData& d, const Target& at, const Meta& m, Change change) {
  const bool creating = change == Change::Create;
  const bool put = !creating && o.role == Role::Keyed;
  std::string key = keyless(o) && o.key.empty() ? std::string(o.constantId) : keyText(o, d);
  if (Diagnostics bad = refusedKeys(o, d); !bad.empty()) return bad;
  const Line& before = creating ? o.trace.create : o.trace.update;
  const Line& after = creating ? o.trace.createConverted : o.trace.updateConverted;
  if (!(creating && o.createBeforeHostCheck)) trace(before, d, o);
  if (o.whileConverting) o.whileConverting(d);
  Rec env = convert(o, d);
  trace(after, d, o, &env);
  // A value that does not fit its kind reads as 0, which the request would
  // silently leave out: nothing is sent.
  if (!d.readErrors().empty()) return d.readErrors();
  // A settings object keeps its identifier through a change of the attribute it came from.
  const bool setsId = creating || !keyless(o);
  if (setsId && !o.idAfterPost) d.SetId(key);
  Result r = put ? calls(o).put(at, key, env) : calls(o).post(at, key, env);
  if (!r.ok()) {
    Diagnostics failed = callFailed(o, creating ? "create" : "update", put ? "PUT" : "POST", r);
    // An action the appliance refused did not happen: it leaves no resource
    // in state, so that the next apply asks again. One left unanswered may
    // have happened, which the error says.
    const bool refusedAction = creating && o.role == Role::Action;
    if (refusedAction && r.sent() && !r.replied())
      failed[0].detail +=
          ". The appliance may have acted on the request before the connection failed; the next apply sends it again.";
    return readAfterFailure(o, d, m, std::move(failed), refusedAction ? Leaves::Nothing : Leaves::Identifier);
  }
  if (setsId && o.idAfterPost) d.SetId(key);
  return readBack(o, d, m, change);
}

// The interface list: one PUT per distinct item key, in ascending key order
// so that runs repeat; a later item of the same key replaces an earlier one.
// A failed PUT does not keep the others from being sent.
Diagnostics sendItems(const Object& o, ResourceData& d, const Target& at, const Meta& m, Change change) {
  const bool creating = change == Change::Create;
  if (Diagnostics bad = refusedKeys(o, d); !bad.empty()) return bad;  // nothing is sent, nothing said taken
  if (creating) trace(o.trace.create, d, o);
  const std::string items(o.items), key(o.key.parts[0]);
  std::string id = std::to_string(d.getInt(items + ".0." + key));
  std::map<int64_t, Rec> byKey;
  for (int64_t k = 0, n = d.getInt(items + ".#"); k < n; ++k) {
    std::string at = items + "." + std::to_string(k) + ".";
    Rec rec(instanceType(o));
    fill(rec, d, at);
    markCleared(rec, d, at);
    Rec env(*o.client->envelope);
    env.slots[0].items.push_back(std::move(rec));
    byKey.insert_or_assign(d.getInt(at + key), std::move(env));
  }
  if (!d.readErrors().empty()) return d.readErrors();
  d.SetId(id);
  if (creating) trace(o.trace.createConverted, d, o);
  Diagnostics failed;
  for (const auto& [key, env] : byKey) {
    Result r = calls(o).put(at, std::to_string(key), env);
    if (!r.ok())
      for (tfkit::Diagnostic& x : callFailed(o, creating ? "create" : "update", "PUT", r))
        failed.push_back(std::move(x));
  }
  if (!failed.empty()) return readAfterFailure(o, d, m, std::move(failed), Leaves::Identifier);
  return readBack(o, d, m, change);
}

}  // namespace

Diagnostics read(const Object& o, ResourceData& d, const Meta& m) {
  Result r;
  return fetch(o, d, m, r);
}

Diagnostics create(const Object& o, ResourceData& d, const Meta& m) {
  if (o.beforeCreate) o.beforeCreate(d);
  if (o.createBeforeHostCheck) trace(o.trace.create, d, o);
  const qBrevand* h = handle(m);
  if (!h) return notConfigured(o);
  if (h->Host.empty()) return {};
  if (o.role == Role::InterfaceList) return sendItems(o, d, h->target(), m, Change::Create);
  return send(o, d, h->target(), m, Change::Create);
}

Diagnostics update(const Object& o, ResourceData& d, const Meta& m) {
  if (sentOnce(o.role)) return read(o, d, m);
  const qBrevand* h = handle(m);
  if (!h) return notConfigured(o);
  if (h->Host.empty()) return {};
  if (o.role == Role::InterfaceList) return sendItems(o, d, h->target(), m, Change::Update);
  return send(o, d, h->target(), m, Change::Update);
}

Diagnostics remove(const Object& o, ResourceData& d, const Meta& m) {
  // Only keyed objects are deleted; destroying any other leaves the
  // appliance's settings in place and only reads, the interface list not even that.
  if (o.role == Role::InterfaceList) return {};
  if (o.role != Role::Keyed) return read(o, d, m);
  if (o.deleteBeforeHostCheck) trace(o.trace.del, d, o);
  const qBrevand* h = handle(m);
  if (!h) return notConfigured(o);
  if (h->Host.empty()) return {};
  if (!o.deleteBeforeHostCheck) trace(o.trace.del, d, o);
  std::string id = d.Id();
  if (Diagnostics bad = refusedIdentifier(o, id); !bad.empty()) {
    d.SetId("");
    return {};
  }
  Result r = calls(o).del(h->target(), id);
  if (r.replied() && (r.ok() || r.status == 404)) {
    d.SetId("");
    return {};
  }
  std::string failure = o.deleteFailure.line
                            ? o.deleteFailure.line(id, outcome(r))
                            : "[ERROR] Unable to Delete " + std::string(o.deleteFailure.subject) + "  (" +
                                  valueOf(o.deleteFailure.names, o, d, id, nullptr) + ") (" + outcome(r) + ")";
  if (o.deleteFailure.sharedLog)
    util::GetLoggerInstance().Print(failure);
  else
    util::StdLog(failure);
  return callFailed(o, "delete", "DELETE", r);
}

}  // namespace qbrevand
