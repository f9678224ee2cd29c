// Descriptors that the compiler's check must refuse, one for each refusal,
// chosen by REFUSED (cmake/descriptor_checks.cmake names the cases); without
// it, only the sound descriptors of every role that they are made from, which
// must compile, so that each case fails by its own fault alone.
#include "qbrevand/object.h"

namespace qbrevand {
namespace {

using namespace qbrevand_client;

constexpr Record Thing({{"name", Text, Key}, {"size", Int}});
constexpr Record Pair({{"name", Text, Key}, {"port", Int, Key}, {"size", Int}});
// Thing's fields without the Key flag, for the sound interface list and for the case of a key part
// that lacks the flag.
constexpr Record Unflagged({{"name", Text}, {"size", Int}});
constexpr Record Hidden({{"name", Text}, {"uuid", Text, NoAttribute}});
constexpr Record ThingEnvelope({BlockOf("thing", Thing)});
constexpr Record PairEnvelope({BlockOf("pair", Pair)});
constexpr Record UnflaggedEnvelope({BlockOf("thing", Unflagged)});
constexpr Record HiddenEnvelope({BlockOf("thing", Hidden)});

// The envelope is kept by address, so it must be a constant that outlives the client, as the ones
// above are.
constexpr ObjectClient client(Urls urls, const RecordType& envelope = ThingEnvelope) {
  return ObjectClient{.urls = urls, .envelope = &envelope, .name = "Thing"};
}

constexpr ObjectClient kItem = client({.post = "thing", .item = "thing/{name}"});
constexpr ObjectClient kSettings = client({.post = "thing", .read = "thing"});

// The client is kept by address too, which is why a case that needs other URLs declares a named
// constant first instead of passing a temporary.
constexpr Object keyed(const ObjectClient& c, ObjectKey key = {"name"}) {
  return Object{.type = "qbrevand_thing", .key = key, .client = &c};
}
constexpr Object settings(const ObjectClient& c, ObjectKey key = {}) {
  return Object{.type = "qbrevand_thing", .role = Role::Settings, .key = key, .client = &c};
}
constexpr Object interfaceList(const ObjectClient& c, ObjectKey key, std::string_view items) {
  return Object{.type = "qbrevand_thing", .role = Role::InterfaceList, .key = key, .client = &c, .items = items};
}

// The sound ones.
constexpr ObjectClient kPairJoined = client({.post = "pair", .item = "pair/{name}{port}"}, PairEnvelope);
// Differs from kPairJoined only by the slash between the parts; its sound descriptor therefore
// states a separator, where the joined one has none.
constexpr ObjectClient kPairApart = client({.post = "pair", .item = "pair/{name}/{port}"}, PairEnvelope);
constexpr ObjectClient kBlock = client({.post = "thing/{name}/block", .read = "thing/{name}/block"});
constexpr ObjectClient kList = client({.item = "thing/{size}", .read = "thing/{size}/ip"}, UnflaggedEnvelope);
// Being constexpr, the array makes the compiler evaluate each check even though nothing reads it.
[[maybe_unused]] constexpr Object kSound[] = {
    checked(keyed(kItem)),
    checked(keyed(kPairJoined, {.parts = {"name", "port"}})),
    checked(keyed(kPairApart, {.parts = {"name", "port"}, .separator = ","})),
    checked(settings(kSettings)),
    checked(settings(kSettings, {"size"})),
    checked(Object{.type = "qbrevand_thing", .role = Role::SubObject, .key = {"name"}, .client = &kBlock}),
    checked(interfaceList(kList, {"size"}, "things")),
};

// clang-format off
#if defined(REFUSED_typeNameWithoutThePrefix)
constexpr Object bad = checked([] { Object o = keyed(kItem); o.type = "thing"; return o; }());
#elif defined(REFUSED_readUrlNotStated)
// kSettings without its read URL.
constexpr ObjectClient kPostOnly = client({.post = "thing"});
constexpr Object bad = checked(settings(kPostOnly));
#elif defined(REFUSED_itemUrlNotStated)
// The read URL names the key part, so the absent item URL is the only thing wrong.
constexpr ObjectClient kReadOnly = client({.post = "thing", .read = "thing/{name}"});
constexpr Object bad = checked(keyed(kReadOnly));
#elif defined(REFUSED_templateNamesNoKeyPart)
// The key still says "name"; only the template is misspelt.
constexpr ObjectClient kMisspelt = client({.post = "thing", .item = "thing/{nmae}"});
constexpr Object bad = checked(keyed(kMisspelt));
#elif defined(REFUSED_templateBraceNotClosed)
constexpr ObjectClient kOpen = client({.post = "thing", .item = "thing/{name"});
constexpr Object bad = checked(keyed(kOpen));
#elif defined(REFUSED_keyedTemplateLacksAKeyPart)
// With this template the keys "a,1" and "a,2" would both lead to pair/a. The separator is given so
// that it is not what fails.
constexpr ObjectClient kHalf = client({.post = "pair", .item = "pair/{name}"}, PairEnvelope);
constexpr Object bad = checked(keyed(kHalf, {.parts = {"name", "port"}, .separator = ","}));
#elif defined(REFUSED_settingsKeyInAUrl)
// "name" is a flagged field of the record, so the fault is its place in the URL, not the key
// itself.
constexpr ObjectClient kKeyedRead = client({.post = "thing", .read = "thing/{name}"});
constexpr Object bad = checked(settings(kKeyedRead, {"name"}));
#elif defined(REFUSED_separatorOnASinglePartKey)
constexpr Object bad = checked(keyed(kItem, {.parts = {"name"}, .separator = ","}));
#elif defined(REFUSED_partsJoinedByNothingApartInATemplate)
// The sound kPairApart descriptor with its separator left out.
constexpr Object bad = checked(keyed(kPairApart, {.parts = {"name", "port"}}));
#elif defined(REFUSED_keyPartNamesNoField_settings)
// No URL of kSettings holds a placeholder, so the misspelt part can only fail against the record's
// fields.
constexpr Object bad = checked(settings(kSettings, {"nmae"}));
#elif defined(REFUSED_keyPartNamesNoField_action)
// The helpers take no role, so a lambda builds the settings descriptor and changes it before the
// check, still within a constant expression.
constexpr Object bad = checked([] { Object o = settings(kSettings, {"nmae"}); o.role = Role::Action; return o; }());
#elif defined(REFUSED_keyPartNamesNoField_status)
constexpr Object bad = checked([] { Object o = settings(kSettings, {"nmae"}); o.role = Role::Status; return o; }());
#elif defined(REFUSED_keyPartNamesNoField_interfaceList)
// Key and templates share the misspelling and so agree with each other, which leaves the record as
// the only place where the name is not found.
constexpr ObjectClient kMisspeltList = client({.item = "thing/{nmae}", .read = "thing/{nmae}/ip"});
constexpr Object bad = checked(interfaceList(kMisspeltList, {"nmae"}, "things"));
#elif defined(REFUSED_keyPartNamesNoField_noAttribute)
// The record does have a field "uuid", but its NoAttribute flag keeps it from serving as a key
// part.
constexpr ObjectClient kHidden = client({.post = "thing", .read = "thing"}, HiddenEnvelope);
constexpr Object bad = checked(settings(kHidden, {"uuid"}));
#elif defined(REFUSED_keyFlagOnAFieldOutsideTheKey)
// The URL and the key agree on "name" alone, while Pair also flags "port" as Key.
constexpr ObjectClient kPairByName = client({.post = "pair", .item = "pair/{name}"}, PairEnvelope);
constexpr Object bad = checked(keyed(kPairByName));
#elif defined(REFUSED_keyPartWithoutKeyFlag)
// The reverse of the case before: the key names a field that exists but carries no Key flag.
constexpr ObjectClient kUnflagged = client({.post = "thing", .item = "thing/{name}"}, UnflaggedEnvelope);
constexpr Object bad = checked(keyed(kUnflagged));
#elif defined(REFUSED_itemsOutsideTheInterfaceList)
constexpr Object bad = checked([] { Object o = keyed(kItem); o.items = "things"; return o; }());
#elif defined(REFUSED_interfaceListWithoutItems)
// The same client and key as the sound list; the empty braces make an empty items name.
constexpr Object bad = checked(interfaceList(kList, {"size"}, {}));
#elif defined(REFUSED_updateOrDeleteLineOutsideKeyed)
// A settings descriptor that is sound until it is given a trace line for deleting.
constexpr Object bad = checked([] { Object o = settings(kSettings); o.trace.del = {"[INFO] Deleting"}; return o; }());
#endif
// clang-format on

}  // namespace
}  // namespace qbrevand
