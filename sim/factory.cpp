#include "factory.hpp"

#include <string>

namespace qbrevand_sim {

void load_factory_state(Store& store) {
  const std::string ports = "/zelto/v3/interface/ethernet";
  for (int n = 1; n <= kEthernetPorts; ++n) {
    const std::string port = ports + "/" + std::to_string(n);
    // The port number is the record's only scalar, so that no other key of
    // the collection finds a port by accident.
    store.put(parse_object_path(port), json{{"ethernet", {{"ifnum", n}}}});
    store.put(parse_object_path(port + "/ip"), json{{"ip", json::object()}});
  }
  store.put(parse_object_path("/zelto/v3/interface/management"), json{{"management", json::object()}});
}

}  // namespace qbrevand_sim
