// Conversions between the kit's own types and the protocol messages.
#pragma once

#include <cstddef>

#include "tfkit/schema.h"
#include "tfplugin5.pb.h"

namespace tfkit {

void toProto(const Block& block, tfplugin5::Schema::Block* out);
tfplugin5::Schema toProtoSchema(const Block& block, int version);
void addDiagnostics(const Diagnostics& diags, google::protobuf::RepeatedPtrField<tfplugin5::Diagnostic>* out);

// The largest configuration, plan or state value that the provider reads.
constexpr size_t kMaxDynamicValueBytes = size_t{16} << 20;

// A DynamicValue decoded against a type (msgpack, else JSON; both empty is null).
DecodeResult fromDynamic(const tfplugin5::DynamicValue& dv, const TypePtr& type);
void toDynamic(const Value& v, const TypePtr& type, tfplugin5::DynamicValue* out);

}  // namespace tfkit
