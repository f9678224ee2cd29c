#include "qbrevand/slb_global.h"

namespace qbrevand {

Object echoingSettings(std::string type, const qbrevand_client::ObjectClient& client, const std::string& word,
                       const std::string& callbacks) {
  return Object{
      .type = std::move(type),
      .kind = Kind::Settings,
      .client = &client,
      .trace =
          {
              .create = {"[INFO] Creating " + word + " (Inside " + callbacks + "Create)"},
              .read = {"[INFO] Reading " + word + " (Inside " + callbacks + "Read)"},
              .notFound = direct("[INFO] No " + word + " found", Arg::Id),
          },
      .createBeforeHostCheck = true,
  };
}

Trace settingsStemTrace(const std::string& word, const std::string& callbacks) {
  Trace t = stemTrace(word, callbacks);
  // Settings are re-sent on update without lines of their own and never deleted.
  t.fetching = t.notFound = t.update = t.updateConverted = t.del = {};
  return t;
}

Object logOnlyStatistics(std::string type, const qbrevand_client::ObjectClient& client, const std::string& word,
                         const std::string& received, Missing missing, Line notFound) {
  Trace t = settingsStemTrace(word, "resource" + word);
  t.createConverted = {"[INFO] received " + received + " from method data to " + word + " --"};
  t.notFound = std::move(notFound);
  return Object{
      .type = std::move(type),
      .kind = Kind::Settings,
      .client = &client,
      .trace = std::move(t),
      .missing = missing,
  };
}

Object transparentTemplate(std::string type, const qbrevand_client::ObjectClient& client, const std::string& word) {
  // this family joins the identifier to "No data found " with nothing between
  Trace t = stemTrace(word, "resource" + word, Join::Direct);
  t.update = t.updateConverted = t.del = {};  // re-sent on update without lines of its own, never deleted
  return Object{
      .type = std::move(type),
      .kind = Kind::CreateOnly,
      .key = "name",
      .client = &client,
      .trace = std::move(t),
  };
}

}  // namespace qbrevand
