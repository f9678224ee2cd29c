/*
 * Answers the host's calls of the tfplugin5.Provider service. A typical handler finds the entry of
 * the resource type, decodes the host's values against that entry's type, asks the rules in
 * lifecycle.h and encodes their answer. The provider, each resource type and the schema reply are
 * built on first need behind once flags, so parallel calls share one result. Configure leaves its
 * outcome in meta_ under a mutex, and reads and applies take it from there. Failures travel as
 * diagnostics inside a reply whose gRPC status is OK.
 */
#include "tfkit/provider_service.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <cstdlib>
#include <tuple>
#include <utility>

#include "tfkit/lifecycle.h"
#include "tfkit/resource_data.h"
#include "tfkit/wire.h"

namespace tfkit {
namespace {

// Nested block lists are never null: stored states written by older kits may
// hold null where the host now expects an empty list.
Value normalizeBlocks(const Block& block, Value v) {
  if (v.kind() != Value::Object) return v;
  for (const auto& [name, attr] : block.attrs) {
    // Only nested blocks are touched; a list attribute without an inner block may stay null, since
    // there null and empty are different statements.
    if (attr.kind != Attribute::List || !attr.elem) continue;
    Value* item = v.get(name);
    if (!item) continue;
    if (item->isNull()) {
      *item = Value::list({});
    } else if (item->kind() == Value::List) {
      // Blocks nest, so each item is moved out, repaired by the same rule and put back in its
      // place.
      for (Value& x : item->items()) x = normalizeBlocks(*attr.elem, std::move(x));
    }
  }
  return v;
}

// Fills arguments that the configuration leaves missing or null; a value that is set wins over the
// environment. A variable that exists but is empty counts as not set, so requiredCheck() still
// reports the argument.
Value applyEnvDefaults(const Block& block, Value v) {
  for (const auto& [name, attr] : block.attrs) {
    if (attr.envDefault.empty()) continue;
    Value* cur = v.get(name);
    if (cur && !cur->isNull()) continue;
    const char* env = std::getenv(attr.envDefault.c_str());
    if (env && *env) v.attrs()[name] = Value::string(env);
  }
  return v;
}

// Runs after applyEnvDefaults(), so a variable can satisfy a required argument. All missing
// arguments are collected, each with its name as the path, and the host can show them together.
Diagnostics requiredCheck(const Block& block, const Value& v) {
  Diagnostics d;
  for (const auto& [name, attr] : block.attrs) {
    if (!attr.required) continue;
    const Value* cur = v.get(name);
    if (cur && !cur->isNull()) continue;
    std::string detail = "The argument \"" + name + "\" is required, but no definition was found.";
    if (!attr.envDefault.empty())
      detail += " Set it in the provider block or in the environment variable " + attr.envDefault + ".";
    d.push_back({Diagnostic::Error, "Missing required argument", detail, {name}});
  }
  return d;
}

// An exception that reached gRPC would become the host's "Unexpected error
// in RPC handling", and the host would record nothing of what the call had
// done: whatever escapes the kit is told as a diagnostic instead. keep() puts
// back what the host must not lose when the call fails midway.
template <class Resp, class Body, class Keep>
grpc::Status guarded(Resp* resp, const char* rpc, Body&& body, Keep&& keep) {
  // The status is OK even after an exception, because gRPC drops the reply message when the status
  // is an error, and the diagnostics and the kept state would go with it.
  try {
    return body();
  } catch (...) {
    // keep() gets its own try: if it throws as well, the diagnostic below must still be added.
    try {
      keep();
    } catch (...) {
    }
    addDiagnostics(internalError(std::string("the host's ") + rpc + " request"), resp->mutable_diagnostics());
    return grpc::Status::OK;
  }
}

// For calls that change nothing the host would have to get back: only the diagnostic is added.
template <class Resp, class Body>
grpc::Status guarded(Resp* resp, const char* rpc, Body&& body) {
  return guarded(resp, rpc, std::forward<Body>(body), [] {});
}

Diagnostics badValue(const std::string& what, const std::string& error) {
  return errorDiag("Invalid " + what, "The " + what + " received from the host could not be read: " + error);
}

template <class Req, class Resp>
grpc::internal::RpcServiceMethod* unary(const char* name, ProviderService* self,
                                        grpc::Status (ProviderService::*fn)(ProviderService::Ctx*, const Req*, Resp*)) {
  // Ownership passes along: the method object owns its handler, and AddMethod() takes the method
  // object. The name is kept as a bare pointer, so it must outlive the service, as a string
  // literal does.
  return new grpc::internal::RpcServiceMethod(name, grpc::internal::RpcMethod::NORMAL_RPC,
                                              new grpc::internal::RpcMethodHandler<ProviderService, Req, Resp>(
                                                  [fn](ProviderService* s, ProviderService::Ctx* ctx, const Req* req,
                                                       Resp* resp) { return (s->*fn)(ctx, req, resp); },
                                                  self));
}

}  // namespace

// The service's methods, all synchronous and unary; GetSchema's reply is raw bytes.
ProviderService::ProviderService(std::function<Provider()> build) : build_(std::move(build)) {
// The full method name is joined from literals at compile time, which gives it the lifetime that
// unary() needs. The request and reply types are deduced from the member function, so
// GetSchemaRaw, which takes byte buffers, registers like the rest.
#define TFKIT_METHOD(name, fn) AddMethod(unary("/tfplugin5.Provider/" name, this, &ProviderService::fn))
  TFKIT_METHOD("GetMetadata", GetMetadata);
  TFKIT_METHOD("GetSchema", GetSchemaRaw);
  TFKIT_METHOD("PrepareProviderConfig", PrepareProviderConfig);
  TFKIT_METHOD("ValidateResourceTypeConfig", ValidateResourceTypeConfig);
  TFKIT_METHOD("ValidateDataSourceConfig", ValidateDataSourceConfig);
  TFKIT_METHOD("UpgradeResourceState", UpgradeResourceState);
  TFKIT_METHOD("GetResourceIdentitySchemas", GetResourceIdentitySchemas);
  TFKIT_METHOD("Configure", Configure);
  TFKIT_METHOD("ReadResource", ReadResource);
  TFKIT_METHOD("PlanResourceChange", PlanResourceChange);
  TFKIT_METHOD("ApplyResourceChange", ApplyResourceChange);
  TFKIT_METHOD("ImportResourceState", ImportResourceState);
  TFKIT_METHOD("ReadDataSource", ReadDataSource);
  TFKIT_METHOD("GetFunctions", GetFunctions);
  TFKIT_METHOD("Stop", Stop);
#undef TFKIT_METHOD
}

// Nothing is built until a call needs it. Should build_() throw, the once flag stays unset and the
// next call tries again. entries_ gets all its keys here and none later, which is why entry() can
// search it without a lock.
const Provider& ProviderService::provider() {
  std::call_once(built_, [this] {
    provider_ = build_();
    // An empty block stands in for a missing schema, so that the handlers may dereference it
    // without a test.
    if (!provider_.schema) provider_.schema = std::make_shared<Block>();
    providerType_ = impliedType(*provider_.schema, false);
    // Only the address of the factory is stored. It points into provider_.resources, so that map
    // must not be changed or replaced afterwards.
    for (const auto& [name, make] : provider_.resources) entries_[name].make = &make;
  });
  return provider_;
}

// Returns null for a type that the provider does not offer. Each type has its own once flag, so
// building one does not hold up calls for another.
const ProviderService::Entry* ProviderService::entry(const std::string& typeName) {
  // Must come first: it is what fills entries_.
  provider();
  auto it = entries_.find(typeName);
  if (it == entries_.end()) return nullptr;
  Slot& s = it->second;
  std::call_once(s.once, [&s] {
    s.resource = (*s.make)();
    auto block = withIdAttribute(s.resource.schema ? *s.resource.schema : Block{});
    // The entry points at the resource in the same slot, so a slot must never be copied or moved
    // once it is filled.
    s.entry = Entry{&s.resource, block, impliedType(*block, false)};
  });
  return &s.entry;
}

// Hands out a shared snapshot. A later Configure replaces the pointer and not the object, so a
// read or apply under way keeps the Meta it began with. Before any successful Configure the
// callers get an empty one.
std::shared_ptr<const Meta> ProviderService::meta() {
  std::lock_guard<std::mutex> lock(metaMu_);
  return meta_ ? meta_ : std::make_shared<const Meta>();
}

// Returns from the body it is used in, not just from a block. The do/while makes it a single
// statement, so it can follow an `if` without braces.
#define UNKNOWN_TYPE(resp, name)                                                                                    \
  do {                                                                                                              \
    addDiagnostics(errorDiag("Unknown resource type", "This provider offers no resource type \"" + (name) + "\"."), \
                   (resp)->mutable_diagnostics());                                                                  \
    return grpc::Status::OK;                                                                                        \
  } while (0)

grpc::Status ProviderService::GetMetadata(Ctx*, const tfplugin5::ProviderMetadata::Request*,
                                          tfplugin5::ProviderMetadata::Response* resp) {
  return guarded(resp, "GetMetadata", [&]() -> grpc::Status {
    // Tells the host that it may work from a cached schema and skip GetSchema. That holds because
    // entry() builds a type by itself and does not depend on an earlier schema call.
    resp->mutable_server_capabilities()->set_get_provider_schema_optional(true);
    // Only the names are read; no factory runs, so this stays cheap however many types there are.
    for (const auto& [name, make] : provider().resources) resp->add_resources()->set_type_name(name);
    return grpc::Status::OK;
  });
}

// Needs a Provider but no running service. It calls every factory itself and lets each resource go
// after its schema is converted, without touching the slots of entries_.
std::string encodeSchemaReply(const Provider& p) {
  tfplugin5::GetProviderSchema::Response full;
  *full.mutable_provider() = toProtoSchema(p.schema ? *p.schema : Block{}, 0);
  full.mutable_provider_meta()->mutable_block();
  full.mutable_server_capabilities()->set_get_provider_schema_optional(true);
  auto* schemas = full.mutable_resource_schemas();
  for (const auto& [name, make] : p.resources) {
    Resource res = make();
    (*schemas)[name] = toProtoSchema(*withIdAttribute(res.schema ? *res.schema : Block{}), res.schemaVersion);
  }
  // Deterministic, so that the bytes made with the binary equal what a launch would make.
  std::string out;
  google::protobuf::io::StringOutputStream stream(&out);
  google::protobuf::io::CodedOutputStream coded(&stream);
  // Protobuf maps have no fixed order of iteration; this setting writes resource_schemas sorted by
  // key.
  coded.SetSerializationDeterministic(true);
  full.SerializeToCodedStream(&coded);
  // The stream hands out buffer space ahead of use. Trim() gives the unused rest back, so that
  // `out` ends at the last byte written before it is returned.
  coded.Trim();
  return out;
}

// Does the work of guarded() by hand, since a byte buffer has no diagnostics field. The reply is
// encoded once and shared by later calls; an exception leaves the flag unset, so the next request
// tries again.
grpc::Status ProviderService::GetSchemaRaw(Ctx*, const grpc::ByteBuffer*, grpc::ByteBuffer* resp) {
  try {
    std::call_once(schemaOnce_, [this] {
      const Provider& p = provider();
      if (!p.encodedSchema.empty()) {  // made with the binary: served from where it lies
        // A static slice refers to the bytes without copying or freeing them, so they must stay in
        // place for as long as any reply may use them.
        grpc::Slice bytes(p.encodedSchema.data(), p.encodedSchema.size(), grpc::Slice::STATIC_SLICE);
        schemaReply_ = grpc::ByteBuffer(&bytes, 1);
        return;
      }
      grpc::Slice bytes(encodeSchemaReply(p));
      schemaReply_ = grpc::ByteBuffer(&bytes, 1);
    });
    *resp = schemaReply_;  // shares the slice
  } catch (...) {
    // The host decodes whatever comes back as a GetProviderSchema reply, so the failure is
    // serialized as one that holds just the diagnostic.
    tfplugin5::GetProviderSchema::Response failed;
    addDiagnostics(internalError("the host's GetProviderSchema request"), failed.mutable_diagnostics());
    grpc::Slice bytes(failed.SerializeAsString());
    *resp = grpc::ByteBuffer(&bytes, 1);
  }
  return grpc::Status::OK;
}

grpc::Status ProviderService::PrepareProviderConfig(Ctx*, const tfplugin5::PrepareProviderConfig::Request* req,
                                                    tfplugin5::PrepareProviderConfig::Response* resp) {
  return guarded(resp, "PrepareProviderConfig", [&]() -> grpc::Status {
    const Block& block = *provider().schema;
    DecodeResult cfg = fromDynamic(req->config(), providerType_);
    if (!cfg.ok()) {
      addDiagnostics(badValue("provider configuration", cfg.status().message()), resp->mutable_diagnostics());
      return grpc::Status::OK;
    }
    // The defaults serve the check alone. The reply returns the configuration as received, so
    // values from the environment are not sent to the host, and Configure has to apply them again.
    Value withDefaults = applyEnvDefaults(block, cfg.value());
    Diagnostics d = requiredCheck(block, withDefaults);
    addDiagnostics(d, resp->mutable_diagnostics());
    *resp->mutable_prepared_config() = req->config();
    return grpc::Status::OK;
  });
}

grpc::Status ProviderService::ValidateResourceTypeConfig(Ctx*,
                                                         const tfplugin5::ValidateResourceTypeConfig::Request* req,
                                                         tfplugin5::ValidateResourceTypeConfig::Response* resp) {
  return guarded(resp, "ValidateResourceTypeConfig", [&]() -> grpc::Status {
    const Entry* e = entry(req->type_name());
    if (!e) UNKNOWN_TYPE(resp, req->type_name());
    DecodeResult cfg = fromDynamic(req->config(), e->type);
    if (!cfg.ok()) {
      addDiagnostics(badValue("resource configuration", cfg.status().message()), resp->mutable_diagnostics());
      return grpc::Status::OK;
    }
    // An integer beyond 64 bits is told first; the resource's own validation runs only when there
    // is none, so it never sees such a number.
    addDiagnostics(validate(e->definition(req->type_name()), cfg.value()), resp->mutable_diagnostics());
    return grpc::Status::OK;
  });
}

grpc::Status ProviderService::ValidateDataSourceConfig(Ctx*, const tfplugin5::ValidateDataSourceConfig::Request* req,
                                                       tfplugin5::ValidateDataSourceConfig::Response* resp) {
  addDiagnostics(errorDiag("Unknown data source", "This provider offers no data source \"" + req->type_name() + "\"."),
                 resp->mutable_diagnostics());
  return grpc::Status::OK;
}

grpc::Status ProviderService::UpgradeResourceState(Ctx*, const tfplugin5::UpgradeResourceState::Request* req,
                                                   tfplugin5::UpgradeResourceState::Response* resp) {
  return guarded(resp, "UpgradeResourceState", [&]() -> grpc::Status {
    const Entry* e = entry(req->type_name());
    if (!e) UNKNOWN_TYPE(resp, req->type_name());
    if (req->raw_state().json().empty()) {
      addDiagnostics(errorDiag("Unsupported stored state",
                               "The stored state of this resource has no JSON form; it was written by a far "
                               "older host and cannot be read."),
                     resp->mutable_diagnostics());
      return grpc::Status::OK;
    }
    // The stored JSON is read directly against the current type, so a state that no longer fits it
    // ends as a diagnostic here.
    DecodeResult st = decodeJson(req->raw_state().json(), e->type);
    if (!st.ok()) {
      addDiagnostics(badValue("stored state", st.status().message()), resp->mutable_diagnostics());
      return grpc::Status::OK;
    }
    // Nulls in place of nested block lists are replaced before encoding, so that the host gets the
    // empty lists it expects.
    toDynamic(normalizeBlocks(*e->block, st.value()), e->type, resp->mutable_upgraded_state());
    return grpc::Status::OK;
  });
}

grpc::Status ProviderService::GetResourceIdentitySchemas(Ctx*, const tfplugin5::GetResourceIdentitySchemas::Request*,
                                                         tfplugin5::GetResourceIdentitySchemas::Response*) {
  return grpc::Status::OK;
}

grpc::Status ProviderService::Configure(Ctx*, const tfplugin5::Configure::Request* req,
                                        tfplugin5::Configure::Response* resp) {
  return guarded(resp, "Configure", [&]() -> grpc::Status {
    const Provider& p = provider();
    DecodeResult cfg = fromDynamic(req->config(), providerType_);
    if (!cfg.ok()) {
      addDiagnostics(badValue("provider configuration", cfg.status().message()), resp->mutable_diagnostics());
      return grpc::Status::OK;
    }
    Value v = applyEnvDefaults(*p.schema, cfg.value());
    Diagnostics d = requiredCheck(*p.schema, v);
    // The provider's callback runs only with all required arguments present, and may count on
    // them.
    if (!hasError(d) && p.configure) {
      ResourceData data(p.schema, v);
      Meta m;
      Diagnostics diags;
      // A try of its own, inside guarded(), keeps the diagnostics gathered so far and names the
      // configuration as what failed instead of the whole request.
      try {
        std::tie(m, diags) = p.configure(data);
      } catch (...) {
        diags = internalError("the provider's configuration");
      }
      d.insert(d.end(), diags.begin(), diags.end());
      // Warnings do not stand in the way, but after an error the Meta of an earlier successful
      // Configure, if there is one, stays in use. The lock covers the swap alone and not the
      // callback, which may be slow.
      if (!hasError(diags)) {
        std::lock_guard<std::mutex> lock(metaMu_);
        meta_ = std::make_shared<const Meta>(std::move(m));
      }
    }
    addDiagnostics(d, resp->mutable_diagnostics());
    return grpc::Status::OK;
  });
}

grpc::Status ProviderService::ReadResource(Ctx*, const tfplugin5::ReadResource::Request* req,
                                           tfplugin5::ReadResource::Response* resp) {
  // The last argument puts the current state back after an exception, so that a read that broke
  // off does not look like an object that is gone.
  return guarded(
      resp, "ReadResource",
      [&]() -> grpc::Status {
        const Entry* e = entry(req->type_name());
        if (!e) UNKNOWN_TYPE(resp, req->type_name());
        resp->set_private_(req->private_());
        DecodeResult cur = fromDynamic(req->current_state(), e->type);
        if (!cur.ok()) {
          addDiagnostics(badValue("current state", cur.status().message()), resp->mutable_diagnostics());
          return grpc::Status::OK;
        }
        // The pointer returned by meta() is a temporary that lives until this whole statement
        // ends, and so it keeps the Meta alive throughout the callback.
        Outcome read = readResource(e->definition(req->type_name()), cur.value(), *meta());
        addDiagnostics(read.diagnostics, resp->mutable_diagnostics());
        // A failed read yields no state, and the host's own bytes go back unaltered. A null state,
        // which comes from an empty id, is different: it is encoded and tells the host that the
        // object no longer exists.
        if (read.state)
          toDynamic(*read.state, e->type, resp->mutable_new_state());
        else
          *resp->mutable_new_state() = req->current_state();
        return grpc::Status::OK;
      },
      [&] { *resp->mutable_new_state() = req->current_state(); });
}

grpc::Status ProviderService::PlanResourceChange(Ctx*, const tfplugin5::PlanResourceChange::Request* req,
                                                 tfplugin5::PlanResourceChange::Response* resp) {
  return guarded(resp, "PlanResourceChange", [&]() -> grpc::Status {
    const Entry* e = entry(req->type_name());
    if (!e) UNKNOWN_TYPE(resp, req->type_name());
    DecodeResult prior = fromDynamic(req->prior_state(), e->type);
    DecodeResult proposed = fromDynamic(req->proposed_new_state(), e->type);
    DecodeResult config = fromDynamic(req->config(), e->type);
    // All three must decode before anything is planned; the first that fails, in this order, is
    // the one reported.
    for (const DecodeResult* r : {&prior, &proposed, &config}) {
      if (!r->ok()) {
        addDiagnostics(badValue("planned change", r->status().message()), resp->mutable_diagnostics());
        return grpc::Status::OK;
      }
    }
    // The private bytes are passed through unread: from the prior state to the plan here, and from
    // the plan to the new state in ApplyResourceChange.
    resp->set_planned_private(req->prior_private());
    Plan plan = planChange(e->definition(req->type_name()), prior.value(), proposed.value(), config.value());
    addDiagnostics(plan.diagnostics, resp->mutable_diagnostics());
    // A refusal sends diagnostics without a planned state. An unchanged plan returns the prior
    // bytes as they came, so re-encoding cannot introduce a difference that the host would take
    // for a change.
    switch (plan.outcome) {
      case Plan::Refused: break;
      case Plan::Unchanged: *resp->mutable_planned_state() = req->prior_state(); break;
      case Plan::Planned:
        // Each name becomes a path of one step. If a forceNew attribute `zone` changed, the reply
        // lists zone and then id.
        for (const std::string& name : plan.requiresReplace)
          resp->add_requires_replace()->add_steps()->set_attribute_name(name);
        toDynamic(plan.state, e->type, resp->mutable_planned_state());
        break;
    }
    return grpc::Status::OK;
  });
}

grpc::Status ProviderService::ApplyResourceChange(Ctx*, const tfplugin5::ApplyResourceChange::Request* req,
                                                  tfplugin5::ApplyResourceChange::Response* resp) {
  // Exceptions from the resource's callbacks are already turned into diagnostics by applyChange().
  // This outer guard is for failures around them, and answers those with the prior state.
  return guarded(
      resp, "ApplyResourceChange",
      [&]() -> grpc::Status {
        const Entry* e = entry(req->type_name());
        if (!e) UNKNOWN_TYPE(resp, req->type_name());
        DecodeResult prior = fromDynamic(req->prior_state(), e->type);
        DecodeResult planned = fromDynamic(req->planned_state(), e->type);
        // Nothing has been applied at this point, so the prior state is still true and goes back
        // as it came.
        if (!prior.ok() || !planned.ok()) {
          addDiagnostics(badValue("planned change", prior.ok() ? planned.status().message() : prior.status().message()),
                         resp->mutable_diagnostics());
          *resp->mutable_new_state() = req->prior_state();
          return grpc::Status::OK;
        }
        resp->set_private_(req->planned_private());
        Outcome applied = applyChange(e->definition(req->type_name()), prior.value(), planned.value(), *meta());
        addDiagnostics(applied.diagnostics, resp->mutable_diagnostics());
        // The state goes out even next to an error: a create that failed after it set an id must
        // reach the host, or the object would exist without any record of it.
        toDynamic(applied.state.value_or(Value::null()), e->type, resp->mutable_new_state());
        return grpc::Status::OK;
      },
      [&] { *resp->mutable_new_state() = req->prior_state(); });
}

// No type offers import, so the name is quoted in the message without being looked up.
grpc::Status ProviderService::ImportResourceState(Ctx*, const tfplugin5::ImportResourceState::Request* req,
                                                  tfplugin5::ImportResourceState::Response* resp) {
  addDiagnostics(
      errorDiag("Import not supported", "The resource type \"" + req->type_name() + "\" does not support import."),
      resp->mutable_diagnostics());
  return grpc::Status::OK;
}

grpc::Status ProviderService::ReadDataSource(Ctx*, const tfplugin5::ReadDataSource::Request* req,
                                             tfplugin5::ReadDataSource::Response* resp) {
  addDiagnostics(errorDiag("Unknown data source", "This provider offers no data source \"" + req->type_name() + "\"."),
                 resp->mutable_diagnostics());
  return grpc::Status::OK;
}

// An empty reply means that the provider has no functions; it is a valid answer and not an error.
grpc::Status ProviderService::GetFunctions(Ctx*, const tfplugin5::GetFunctions::Request*,
                                           tfplugin5::GetFunctions::Response*) {
  return grpc::Status::OK;
}

// Acknowledges the request and does nothing more: no flag is set that a running callback could
// look at.
grpc::Status ProviderService::Stop(Ctx*, const tfplugin5::Stop::Request*, tfplugin5::Stop::Response*) {
  return grpc::Status::OK;
}

}  // namespace tfkit
