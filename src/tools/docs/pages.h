// The Markdown pages, written from the model and the tool's own words.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/docs/about.h"
#include "tools/docs/model.h"

namespace docs {

// The file name of a type's page: the type without its "qbrevand_" prefix.
std::string pageName(const Type& t);
std::string typePage(const Type& t, const About& about, const Family& family);
std::string indexPage(const std::vector<Setting>& settings, const Limits& limits, std::span<const Family> families);

}  // namespace docs
