#include "tfkit/provider_service.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <cstdlib>
#include <tuple>
#include <utility>

#include "tfkit/resource_data.h"
#include "tfkit/wire.h"

namespace tfkit {
namespace {

// Nested block lists are never null: stored states written by older kits may
// hold null where the host now expects an empty list.
Value normalizeBlocks(const Block& block, Value v) {
  if (v.kind() != Value::Object) return v;
  for (const auto& [name, attr] : block.attrs) {
    if (attr.kind != Attribute::List || !attr.elem) continue;
    Value* item = v.get(name);
    if (!item) continue;
    if (item->isNull()) {
      *item = Value::list({});
    } else if (item->kind() == Value::List) {
      for (Value& x : item->items()) x = normalizeBlocks(*attr.elem, std::move(x));
    }
  }
  return v;
}

// Unknowns cannot be stored: whatever stayed unknown through an apply is null.
Value knownOnly(const Value& v) {
  if (v.isUnknown()) return Value::null();
  if (v.kind() == Value::List) {
    std::vector<Value> items;
    for (const Value& x : v.items()) items.push_back(knownOnly(x));
    return Value::list(std::move(items));
  }
  if (v.kind() == Value::Object || v.kind() == Value::Map) {
    std::map<std::string, Value> attrs;
    for (const auto& [k, x] : v.attrs()) attrs.emplace(k, knownOnly(x));
    return v.kind() == Value::Object ? Value::object(std::move(attrs)) : Value::map(std::move(attrs));
  }
  return v;
}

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
// done, an object already created included. Whatever escapes is told as a
// diagnostic instead; the text never quotes the exception, whose message may
// hold bytes of an appliance reply.
Diagnostics internalError(const std::string& during) {
  return errorDiag("Internal error in the provider",
                   "An unexpected failure stopped " + during + "; nothing more of it was done.");
}

Diagnostics invoke(const CrudFunc& f, ResourceData& d, const Meta& m, const std::string& during) {
  if (!f) return {};
  try {
    return f(d, m);
  } catch (...) {
    return internalError(during);
  }
}

// Values that a callback read but that do not fit their kind are errors even
// when the callback kept quiet about them.
void addReadErrors(Diagnostics& diags, const ResourceData& d) {
  for (const Diagnostic& e : d.readErrors()) {
    bool told = false;
    for (const Diagnostic& x : diags) told = told || (x.summary == e.summary && x.path == e.path);
    if (!told) diags.push_back(e);
  }
}

// keep() puts back what the host must not lose when the call fails midway.
template <class Resp, class Body, class Keep>
grpc::Status guarded(Resp* resp, const char* rpc, Body&& body, Keep&& keep) {
  try {
    return body();
  } catch (...) {
    try {
      keep();
    } catch (...) {
    }
    addDiagnostics(internalError(std::string("the host's ") + rpc + " request"), resp->mutable_diagnostics());
    return grpc::Status::OK;
  }
}

template <class Resp, class Body>
grpc::Status guarded(Resp* resp, const char* rpc, Body&& body) {
  return guarded(resp, rpc, std::forward<Body>(body), [] {});
}

Diagnostics badValue(const std::string& what, const std::string& error) {
  return errorDiag("Invalid " + what, "The " + what + " received from the host could not be read: " + error);
}

}  // namespace

Diagnostics checkIntegers(const Block& block, const Value& v, std::vector<std::string>& path) {
  Diagnostics out;
  if (v.kind() != Value::Object) return out;
  for (const auto& [name, attr] : block.attrs) {
    const Value* x = v.get(name);
    if (!x || !x->isKnown() || x->isNull()) continue;
    path.push_back(name);
    if (attr.kind == Attribute::Int && x->kind() == Value::Number && !x->num().asInt64()) {
      out.push_back(invalidInteger(x->num(), path));
    } else if (attr.kind == Attribute::List && attr.elem && x->kind() == Value::List) {
      for (size_t i = 0; i < x->items().size(); ++i) {
        path.push_back(std::to_string(i));
        Diagnostics inner = checkIntegers(*attr.elem, x->items()[i], path);
        out.insert(out.end(), inner.begin(), inner.end());
        path.pop_back();
      }
    }
    path.pop_back();
  }
  return out;
}

namespace {

template <class Req, class Resp>
grpc::internal::RpcServiceMethod* unary(const char* name, ProviderService* self,
                                        grpc::Status (ProviderService::*fn)(ProviderService::Ctx*, const Req*, Resp*)) {
  return new grpc::internal::RpcServiceMethod(name, grpc::internal::RpcMethod::NORMAL_RPC,
                                              new grpc::internal::RpcMethodHandler<ProviderService, Req, Resp>(
                                                  [fn](ProviderService* s, ProviderService::Ctx* ctx, const Req* req,
                                                       Resp* resp) { return (s->*fn)(ctx, req, resp); },
                                                  self));
}

}  // namespace

// The service's methods, all synchronous and unary; GetSchema's reply is raw bytes.
ProviderService::ProviderService(std::function<Provider()> build) : build_(std::move(build)) {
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

const Provider& ProviderService::provider() {
  std::call_once(built_, [this] {
    provider_ = build_();
    if (!provider_.schema) provider_.schema = std::make_shared<Block>();
    providerType_ = impliedType(*provider_.schema, false);
    for (const auto& [name, make] : provider_.resources) entries_[name].make = &make;
  });
  return provider_;
}

const ProviderService::Entry* ProviderService::entry(const std::string& typeName) {
  provider();
  auto it = entries_.find(typeName);
  if (it == entries_.end()) return nullptr;
  Slot& s = it->second;
  std::call_once(s.once, [&s] {
    s.resource = (*s.make)();
    auto block = withIdAttribute(s.resource.schema ? *s.resource.schema : Block{});
    s.entry = Entry{&s.resource, block, impliedType(*block, false)};
  });
  return &s.entry;
}

std::shared_ptr<const Meta> ProviderService::meta() {
  std::lock_guard<std::mutex> lock(metaMu_);
  return meta_ ? meta_ : std::make_shared<const Meta>();
}

#define UNKNOWN_TYPE(resp, name)                                                                                    \
  do {                                                                                                              \
    addDiagnostics(errorDiag("Unknown resource type", "This provider offers no resource type \"" + (name) + "\"."), \
                   (resp)->mutable_diagnostics());                                                                  \
    return grpc::Status::OK;                                                                                        \
  } while (0)

grpc::Status ProviderService::GetMetadata(Ctx*, const tfplugin5::ProviderMetadata::Request*,
                                          tfplugin5::ProviderMetadata::Response* resp) {
  return guarded(resp, "GetMetadata", [&]() -> grpc::Status {
    resp->mutable_server_capabilities()->set_get_provider_schema_optional(true);
    for (const auto& [name, make] : provider().resources) resp->add_resources()->set_type_name(name);
    return grpc::Status::OK;
  });
}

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
  coded.SetSerializationDeterministic(true);
  full.SerializeToCodedStream(&coded);
  coded.Trim();
  return out;
}

grpc::Status ProviderService::GetSchemaRaw(Ctx*, const grpc::ByteBuffer*, grpc::ByteBuffer* resp) {
  try {
    std::call_once(schemaOnce_, [this] {
      const Provider& p = provider();
      if (!p.encodedSchema.empty()) {  // made with the binary: served from where it lies
        grpc::Slice bytes(p.encodedSchema.data(), p.encodedSchema.size(), grpc::Slice::STATIC_SLICE);
        schemaReply_ = grpc::ByteBuffer(&bytes, 1);
        return;
      }
      grpc::Slice bytes(encodeSchemaReply(p));
      schemaReply_ = grpc::ByteBuffer(&bytes, 1);
    });
    *resp = schemaReply_;  // shares the slice
  } catch (...) {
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
      addDiagnostics(badValue("provider configuration", cfg.error), resp->mutable_diagnostics());
      return grpc::Status::OK;
    }
    Value withDefaults = applyEnvDefaults(block, cfg.value);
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
      addDiagnostics(badValue("resource configuration", cfg.error), resp->mutable_diagnostics());
      return grpc::Status::OK;
    }
    std::vector<std::string> path;
    Diagnostics d = checkIntegers(*e->block, cfg.value, path);
    if (d.empty() && e->resource->validate) d = e->resource->validate(ResourceData(e->block, cfg.value));
    addDiagnostics(d, resp->mutable_diagnostics());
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
    DecodeResult st = decodeJson(req->raw_state().json(), e->type);
    if (!st.ok()) {
      addDiagnostics(badValue("stored state", st.error), resp->mutable_diagnostics());
      return grpc::Status::OK;
    }
    toDynamic(normalizeBlocks(*e->block, st.value), e->type, resp->mutable_upgraded_state());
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
      addDiagnostics(badValue("provider configuration", cfg.error), resp->mutable_diagnostics());
      return grpc::Status::OK;
    }
    Value v = applyEnvDefaults(*p.schema, cfg.value);
    Diagnostics d = requiredCheck(*p.schema, v);
    if (!hasError(d) && p.configure) {
      ResourceData data(p.schema, v);
      Meta m;
      Diagnostics diags;
      try {
        std::tie(m, diags) = p.configure(data);
      } catch (...) {
        diags = internalError("the provider's configuration");
      }
      d.insert(d.end(), diags.begin(), diags.end());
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
  return guarded(
      resp, "ReadResource",
      [&]() -> grpc::Status {
        const Entry* e = entry(req->type_name());
        if (!e) UNKNOWN_TYPE(resp, req->type_name());
        resp->set_private_(req->private_());
        DecodeResult cur = fromDynamic(req->current_state(), e->type);
        if (!cur.ok()) {
          addDiagnostics(badValue("current state", cur.error), resp->mutable_diagnostics());
          return grpc::Status::OK;
        }
        if (cur.value.isNull()) {
          toDynamic(cur.value, e->type, resp->mutable_new_state());
          return grpc::Status::OK;
        }
        ResourceData d(e->block, cur.value);
        auto m = meta();
        Diagnostics diags = invoke(e->resource->read, d, *m, "the read of " + req->type_name());
        addDiagnostics(diags, resp->mutable_diagnostics());
        if (hasError(diags)) {
          // A failed read never drops the resource: the state stays as it was.
          *resp->mutable_new_state() = req->current_state();
        } else {
          toDynamic(d.Id().empty() ? Value::null() : d.state(), e->type, resp->mutable_new_state());
        }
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
    for (const DecodeResult* r : {&prior, &proposed, &config}) {
      if (!r->ok()) {
        addDiagnostics(badValue("planned change", r->error), resp->mutable_diagnostics());
        return grpc::Status::OK;
      }
    }
    resp->set_planned_private(req->prior_private());
    if (proposed.value.isNull()) {
      toDynamic(Value::null(), e->type, resp->mutable_planned_state());
      return grpc::Status::OK;
    }
    std::vector<std::string> path;
    // What validation could not judge while values were unknown is judged
    // here, before an apply could act on it (and replace an object by one it must refuse).
    Diagnostics refused = checkIntegers(*e->block, config.value, path);
    if (refused.empty() && e->resource->validate) refused = e->resource->validate(ResourceData(e->block, config.value));
    addDiagnostics(refused, resp->mutable_diagnostics());
    if (hasError(refused)) return grpc::Status::OK;
    Value planned = proposed.value;
    auto markComputedUnknown = [&] {
      for (const auto& [name, attr] : e->block->attrs) {
        if (!attr.computed) continue;
        const Value* c = config.value.get(name);
        if (!c || c->isNull()) planned.attrs()[name] = Value::unknown();
      }
    };
    if (prior.value.isNull()) {
      markComputedUnknown();
    } else if (planned == prior.value) {
      *resp->mutable_planned_state() = req->prior_state();
      return grpc::Status::OK;
    } else {
      bool replace = false;
      for (const auto& [name, attr] : e->block->attrs) {
        if (!attr.forceNew) continue;
        const Value* a = prior.value.get(name);
        const Value* b = planned.get(name);
        if ((a ? *a : Value()) == (b ? *b : Value())) continue;
        replace = true;
        resp->add_requires_replace()->add_steps()->set_attribute_name(name);
      }
      if (replace) {
        markComputedUnknown();
        resp->add_requires_replace()->add_steps()->set_attribute_name("id");
      } else if (const Resource& r = *e->resource;
                 r.idChanges && r.idChanges(ResourceData(e->block, prior.value), ResourceData(e->block, planned))) {
        planned.attrs()["id"] = Value::unknown();
      }
    }
    toDynamic(planned, e->type, resp->mutable_planned_state());
    return grpc::Status::OK;
  });
}

grpc::Status ProviderService::ApplyResourceChange(Ctx*, const tfplugin5::ApplyResourceChange::Request* req,
                                                  tfplugin5::ApplyResourceChange::Response* resp) {
  return guarded(
      resp, "ApplyResourceChange",
      [&]() -> grpc::Status {
        const Entry* e = entry(req->type_name());
        if (!e) UNKNOWN_TYPE(resp, req->type_name());
        DecodeResult prior = fromDynamic(req->prior_state(), e->type);
        DecodeResult planned = fromDynamic(req->planned_state(), e->type);
        if (!prior.ok() || !planned.ok()) {
          addDiagnostics(badValue("planned change", prior.ok() ? planned.error : prior.error),
                         resp->mutable_diagnostics());
          *resp->mutable_new_state() = req->prior_state();
          return grpc::Status::OK;
        }
        resp->set_private_(req->planned_private());
        auto m = meta();
        const Resource& r = *e->resource;
        Diagnostics diags;
        Value newState;
        if (planned.value.isNull()) {
          ResourceData d(e->block, prior.value);
          diags = invoke(r.del, d, *m, "the delete of " + req->type_name());
          if (hasError(diags)) newState = prior.value;
        } else {
          bool creating = prior.value.isNull();
          ResourceData d(e->block, knownOnly(planned.value));
          if (!creating) d.setPrior(prior.value);
          diags = creating ? invoke(r.create, d, *m, "the create of " + req->type_name())
                           : invoke(r.update, d, *m, "the update of " + req->type_name());
          addReadErrors(diags, d);
          if (!creating && hasError(diags))
            newState = prior.value;  // a failed update leaves the object as it was
          else if (!d.Id().empty())
            newState = d.state();  // a failed create keeps its identifier: the host taints it
        }
        addDiagnostics(diags, resp->mutable_diagnostics());
        toDynamic(newState, e->type, resp->mutable_new_state());
        return grpc::Status::OK;
      },
      [&] { *resp->mutable_new_state() = req->prior_state(); });
}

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

grpc::Status ProviderService::GetFunctions(Ctx*, const tfplugin5::GetFunctions::Request*,
                                           tfplugin5::GetFunctions::Response*) {
  return grpc::Status::OK;
}

grpc::Status ProviderService::Stop(Ctx*, const tfplugin5::Stop::Request*, tfplugin5::Stop::Response*) {
  return grpc::Status::OK;
}

}  // namespace tfkit
