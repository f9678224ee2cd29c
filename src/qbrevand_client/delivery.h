// How far one appliance request got: what the transport reports and what a
// client operation's result carries on.
#pragma once

namespace qbrevand_client {

// How far a request got.
enum class Delivery {
  // It never left (no connection, a refused certificate, a request that
  // could not be made): the appliance cannot have acted on it.
  NotSent,
  // It left, in part or whole, and no reply came.
  NoReply,
  // A reply came, and it is in hand.
  Replied,
  // A reply came and the transport refused it: beyond the bounds, malformed,
  // cut short, or a redirect chain too long. The appliance may have acted.
  Refused,
};

}  // namespace qbrevand_client
