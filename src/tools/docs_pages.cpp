// Writes the provider's documentation pages in the registry's layout, from
// the record tables and descriptors, or checks that the pages in a folder
// are the ones it would write (the build runs the check on docs/).
//
//   qbrevand-docs write DIR   DIR/index.md and DIR/resources/<type>.md
//   qbrevand-docs check DIR   exit 1, naming each page that differs
//   qbrevand-docs model       what the pages are written from, as JSON on standard output
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tools/docs/about.h"
#include "tools/docs/model.h"
#include "tools/docs/pages.h"

namespace fs = std::filesystem;

namespace {

// Every page by its path below the folder.
std::map<std::string, std::string> render() {
  std::map<std::string, const docs::About*> about;
  std::map<std::string, const docs::Family*> familyOf;
  for (const docs::Family& f : docs::families())
    for (const docs::About& a : f.types) {
      if (!about.emplace(std::string(a.type), &a).second)
        throw std::runtime_error("two descriptions of " + std::string(a.type));
      familyOf[std::string(a.type)] = &f;
    }
  std::map<std::string, std::string> pages;
  std::set<std::string> served;
  for (const docs::Type& t : docs::describeTypes()) {
    auto it = about.find(t.name);
    if (it == about.end()) throw std::runtime_error("no description of " + t.name + " in the tool's tables");
    pages["resources/" + docs::pageName(t)] = docs::typePage(t, *it->second, *familyOf.at(t.name));
    served.insert(t.name);
  }
  for (const auto& [type, a] : about)
    if (!served.count(type))
      throw std::runtime_error("a description of " + type + ", which the provider does not serve");
  pages["index.md"] = docs::indexPage(docs::providerSettings(), docs::providerLimits(), docs::families());
  return pages;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The pages that the folder holds, by their path below it.
std::set<std::string> pagesIn(const fs::path& dir) {
  std::set<std::string> out;
  if (fs::exists(dir / "index.md")) out.insert("index.md");
  if (fs::is_directory(dir / "resources"))
    for (const auto& e : fs::directory_iterator(dir / "resources"))
      if (e.path().extension() == ".md") out.insert("resources/" + e.path().filename().string());
  return out;
}

int write(const fs::path& dir, const std::map<std::string, std::string>& pages) {
  fs::create_directories(dir / "resources");
  for (const std::string& old : pagesIn(dir))
    if (!pages.count(old)) fs::remove(dir / old);
  for (const auto& [name, text] : pages) {
    if (fs::exists(dir / name) && readFile(dir / name) == text) continue;
    std::ofstream out(dir / name, std::ios::binary);
    out << text;
    if (!out.flush()) {
      std::perror((dir / name).c_str());
      return 1;
    }
  }
  return 0;
}

int check(const fs::path& dir, const std::map<std::string, std::string>& pages) {
  int bad = 0;
  auto say = [&](const std::string& name, const char* what) {
    std::fprintf(stderr, "%s: %s\n", (dir / name).c_str(), what);
    ++bad;
  };
  for (const auto& [name, text] : pages) {
    if (!fs::exists(dir / name))
      say(name, "missing");
    else if (readFile(dir / name) != text)
      say(name, "differs from what the tables give");
  }
  for (const std::string& name : pagesIn(dir))
    if (!pages.count(name)) say(name, "not a page of the provider's");
  if (bad)
    std::fprintf(stderr, "%d page(s) out of date; rewrite them with `ninja -C <build> docs` and commit them\n", bad);
  return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc >= 2 ? argv[1] : "";
  if (!(argc == 3 && (mode == "write" || mode == "check")) && !(argc == 2 && mode == "model")) {
    std::fputs("usage: qbrevand-docs write|check DIR, or qbrevand-docs model\n", stderr);
    return 2;
  }
  try {
    if (mode == "model") {
      std::fputs(docs::modelJson(docs::describeTypes(), docs::providerSettings()).c_str(), stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const auto pages = render();
    return mode == "write" ? write(argv[2], pages) : check(argv[2], pages);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qbrevand-docs: %s\n", e.what());
    return 1;
  }
}
