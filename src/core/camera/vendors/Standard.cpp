// Any other camera: standard PTP, released with InitiateCapture.

#include "camera/vendors/VendorEntry.h"

#include "util/Localized.h"

namespace velmora {

VendorEntry standardVendor() {
    VendorEntry entry;
    entry.key = "generic";
    entry.displayName = QT_TRANSLATE_NOOP("Velmora", "PTP chuẩn");
    entry.captureTitle = "PTP InitiateCapture";
    entry.captureJob = CaptureJob{PTP::initiateCapture, {0, 0}, "InitiateCapture", false};
    return entry;
}

}  // namespace velmora
