// OM System (formerly Olympus): PC mode, its own new-picture event and shutter button.

#include "camera/vendors/OMSystemDriver.h"
#include "camera/vendors/OMSystemVocabulary.h"
#include "camera/vendors/VendorEntry.h"

#include "util/Localized.h"

namespace velmora {

VendorEntry omSystemVendor() {
    VendorEntry entry;
    entry.key = "olympus";
    entry.displayName = "OM System / Olympus";
    entry.usbSetting = QT_TRANSLATE_NOOP(
        "Velmora", "Khi cắm cáp, chọn chế độ USB có biểu tượng máy tính + máy ảnh (Tether / RAW·Control).");
    entry.recognises = [](const DeviceFacts& facts) { return facts.mentions({"olympus", "om digital", "om system"}); };
    entry.captureTitle = "PTP OM System";
    entry.objectAddedEvents = {OMSystem::evObjectAdded};
    entry.vocabulary = &OMSystem::vocabulary();
    entry.makeDriver = [](VendorHost& host) { return std::make_unique<OMSystemDriver>(host); };
    return entry;
}

}  // namespace velmora
