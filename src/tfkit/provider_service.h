// The host's provider service over one provider definition.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "tfkit/lifecycle.h"
#include "tfkit/schema.h"
#include "tfplugin5.grpc.pb.h"

namespace tfkit {

// GetSchema is served from the encoded bytes directly: the reply for every
// resource type is large, and handing out the same reference-counted buffer
// costs neither a copy nor an encoding. It stays a synchronous method (a
// callback one would start gRPC's callback pollers, a thread per two cores).
class ProviderService final : public grpc::Service {
 public:
  explicit ProviderService(std::function<Provider()> build);

  using Ctx = grpc::ServerContext;
  grpc::Status GetMetadata(Ctx*, const tfplugin5::ProviderMetadata::Request*, tfplugin5::ProviderMetadata::Response*);
  grpc::Status GetSchemaRaw(Ctx*, const grpc::ByteBuffer*, grpc::ByteBuffer*);
  grpc::Status PrepareProviderConfig(Ctx*, const tfplugin5::PrepareProviderConfig::Request*,
                                     tfplugin5::PrepareProviderConfig::Response*);
  grpc::Status ValidateResourceTypeConfig(Ctx*, const tfplugin5::ValidateResourceTypeConfig::Request*,
                                          tfplugin5::ValidateResourceTypeConfig::Response*);
  grpc::Status ValidateDataSourceConfig(Ctx*, const tfplugin5::ValidateDataSourceConfig::Request*,
                                        tfplugin5::ValidateDataSourceConfig::Response*);
  grpc::Status UpgradeResourceState(Ctx*, const tfplugin5::UpgradeResourceState::Request*,
                                    tfplugin5::UpgradeResourceState::Response*);
  grpc::Status GetResourceIdentitySchemas(Ctx*, const tfplugin5::GetResourceIdentitySchemas::Request*,
                                          tfplugin5::GetResourceIdentitySchemas::Response*);
  grpc::Status Configure(Ctx*, const tfplugin5::Configure::Request*, tfplugin5::Configure::Response*);
  grpc::Status ReadResource(Ctx*, const tfplugin5::ReadResource::Request*, tfplugin5::ReadResource::Response*);
  grpc::Status PlanResourceChange(Ctx*, const tfplugin5::PlanResourceChange::Request*,
                                  tfplugin5::PlanResourceChange::Response*);
  grpc::Status ApplyResourceChange(Ctx*, const tfplugin5::ApplyResourceChange::Request*,
                                   tfplugin5::ApplyResourceChange::Response*);
  grpc::Status ImportResourceState(Ctx*, const tfplugin5::ImportResourceState::Request*,
                                   tfplugin5::ImportResourceState::Response*);
  grpc::Status ReadDataSource(Ctx*, const tfplugin5::ReadDataSource::Request*, tfplugin5::ReadDataSource::Response*);
  grpc::Status GetFunctions(Ctx*, const tfplugin5::GetFunctions::Request*, tfplugin5::GetFunctions::Response*);
  grpc::Status Stop(Ctx*, const tfplugin5::Stop::Request*, tfplugin5::Stop::Response*);

  // Builds the definition now rather than on the first call.
  void warmUp() { provider(); }

 private:
  struct Entry {
    const Resource* resource;
    std::shared_ptr<const Block> block;  // with `id`
    TypePtr type;
    ResourceType definition(const std::string& name) const { return {*resource, block, name}; }
  };
  // A type's block and type are derived on its first use: most launches
  // touch a few of the many types.
  struct Slot {
    const std::function<Resource()>* make = nullptr;
    std::once_flag once;
    Resource resource;
    Entry entry;
  };
  const Provider& provider();
  const Entry* entry(const std::string& typeName);
  std::shared_ptr<const Meta> meta();

  std::function<Provider()> build_;
  std::once_flag built_;
  Provider provider_;
  std::map<std::string, Slot> entries_;
  TypePtr providerType_;

  std::once_flag schemaOnce_;
  grpc::ByteBuffer schemaReply_;  // the encoded GetProviderSchema.Response

  std::mutex metaMu_;
  std::shared_ptr<const Meta> meta_;
};

// The GetProviderSchema reply for a provider, encoded; the build makes it
// once for the provider binary (Provider.encodedSchema).
std::string encodeSchemaReply(const Provider& p);

}  // namespace tfkit
