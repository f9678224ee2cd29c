// The provider's bounds, as the transport and the kit define them.
#include "qbrevand_client/https.h"
#include "tfkit/wire.h"
#include "tools/docs/model.h"

namespace docs {

Limits providerLimits() {
  const qbrevand_client::https::Bounds b;
  return Limits{
      .connectSeconds = static_cast<long long>(b.connect.count()),
      .idleSeconds = static_cast<long long>(b.idle.count()),
      .requestSeconds = static_cast<long long>(b.total.count()),
      .replyBytes = b.maxReply,
      .valueBytes = tfkit::kMaxDynamicValueBytes,
  };
}

}  // namespace docs
