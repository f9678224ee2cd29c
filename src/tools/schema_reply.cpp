// Writes the provider's encoded GetProviderSchema reply as a C++ source file
// for the provider binary, which then serves those bytes as they lie instead
// of building every type's schema in each launch that asks for it.
//
//   qbrevand-schema-reply OUT.cpp
#include <cstdio>
#include <string>

#include "qbrevand/provider.h"
#include "tfkit/provider_service.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: qbrevand-schema-reply OUT.cpp\n", stderr);
    return 2;
  }
  const std::string bytes = tfkit::encodeSchemaReply(qbrevand::Provider());
  std::string out =
      "// Made by qbrevand-schema-reply when the provider was built.\n"
      "#include \"qbrevand/provider.h\"\n\n"
      "namespace qbrevand {\nnamespace {\nconst unsigned char kBytes[] = {";
  char hex[8];
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(hex, sizeof hex, "%s%u", i % 24 ? "," : ",\n", static_cast<unsigned char>(bytes[i]));
    out += i ? hex : hex + 1;
  }
  out +=
      "};\n}  // namespace\n\nstd::string_view encodedSchema() {\n"
      "  return {reinterpret_cast<const char*>(kBytes), sizeof kBytes};\n}\n\n}  // namespace qbrevand\n";
  const std::string tmp = std::string(argv[1]) + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0 ||
      std::rename(tmp.c_str(), argv[1]) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
