/*
 * Hands tfkit::Serve a factory that builds the provider with its encoded schema.
 */
#include "qbrevand/provider.h"
#include "tfkit/serve.h"

int main() {
  return tfkit::Serve([] {
    tfkit::Provider p = qbrevand::Provider();
    p.encodedSchema = qbrevand::encodedSchema();
    return p;
  });
}
