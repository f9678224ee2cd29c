// The object engine: the schema, converter and callbacks that every object
// of a role shares, read from its descriptor (object.h).
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qbrevand/object.h"
#include "qbrevand_client/client.h"
#include "tfkit/resource_data.h"
#include "tfkit/schema.h"

namespace qbrevand {

using qbrevand_client::Result;
using tfkit::Diagnostics;
using tfkit::Meta;

// A trace line's text as the object writes it, before the value that follows it.
std::string lineText(const Object& o, const Line& line);

// The resource definition of an object: its schema from the record table and
// the callbacks of its role. The callbacks keep the descriptor's address,
// so it must outlive them: the descriptors are constant data.
tfkit::Resource resource(const Object& o);
tfkit::Resource resource(const Object&&) = delete;

// The callbacks of an object's role (resource() wires them; tests call them directly).
Diagnostics create(const Object& o, ResourceData& d, const Meta& m);
Diagnostics read(const Object& o, ResourceData& d, const Meta& m);
Diagnostics update(const Object& o, ResourceData& d, const Meta& m);
Diagnostics remove(const Object& o, ResourceData& d, const Meta& m);

// The table-driven converter: the envelope filled from the resource data.
Rec convert(const Object& o, const ResourceData& d);
void fill(Rec& r, const ResourceData& d, const std::string& prefix);
// Fills an item record from an item read whole as a map (the ByMap lists).
void mapEntity(const std::map<std::string, tfkit::Datum>& item, Rec& record);

// The schema that a record table implies.
tfkit::Block schemaOf(const RecordType& record);

}  // namespace qbrevand
