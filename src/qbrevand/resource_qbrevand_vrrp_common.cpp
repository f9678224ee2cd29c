// qbrevand_vrrp_common: the appliance-wide VRRP settings, named by the device number.
#include "qbrevand/engine.h"
#include "qbrevand_client/VrrpCommon.h"

namespace qbrevand {
namespace {

// The device number names the object, so the not-found line can log an identifier. Update and
// delete texts are left empty, and so is .missing, which means the default applies here and not
// the Keep that reboot asks for.
const Object kVrrpCommon{
    .type = "qbrevand_vrrp_common",
    .kind = Kind::Settings,
    .key = "device_id",
    .client = &qbrevand_client::VrrpCommonClient,
    .trace =
        {
            .create = {"[INFO] Creating vrrp common (Inside resourceVrrpCommonCreate)"},
            .read = {"[INFO] Reading vrrp common (Inside resourceVrrpCommonRead)"},
            .notFound = direct("[INFO] No vrrp common found", Arg::Id),
        },
    .createBeforeHostCheck = true,
};

}  // namespace

// The key and the flags all come from the descriptor.
tfkit::Resource resourceVrrpCommon() { return resource(kVrrpCommon); }

}  // namespace qbrevand
