#include "qbrevand/provider.h"
#include "tfkit/serve.h"

int main() { return tfkit::Serve(qbrevand::Provider); }
