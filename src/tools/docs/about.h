// What the pages say of each type in words of their own, and the example
// that each page shows: data of the tool, kept out of the schema, whose
// descriptions stay empty.
#pragma once

#include <span>
#include <string_view>

namespace docs {

struct About {
  std::string_view type;     // "qbrevand_server"
  std::string_view summary;  // one or two sentences on what the object is
  // The example's resource body; where it starts with "resource" it is the
  // whole example (a parent and the object, say).
  std::string_view example;
  // Where the key's parts are joined with nothing between them: two keys,
  // each its parts' values in key order, that join to the same identifier,
  // which the page's warning shows.
  std::string_view sameIdentifier[2][2] = {};
};

struct Family {
  std::string_view title;
  std::string_view intro;
  std::span<const About> types;
};

std::span<const Family> families();

}  // namespace docs
