// OM System (formerly Olympus): PC mode, its own new-picture event and shutter button.

#include "camera/vendors/OMSystemDriver.h"
#include "camera/vendors/OMSystemVocabulary.h"
#include "camera/vendors/VendorEntry.h"

namespace velmora {

VendorEntry omSystemVendor() {
    VendorEntry entry;
    entry.key = "olympus";
    entry.displayName = "OM System / Olympus";
    entry.recognises = [](const DeviceFacts& facts) { return facts.mentions({"olympus", "om digital", "om system"}); };
    entry.captureMethod = CaptureMethod::Olympus;
    entry.objectAddedEvents = {OMSystem::evObjectAdded};
    entry.vocabulary = &OMSystem::vocabulary();
    entry.makeDriver = [](VendorHost& host) { return std::make_unique<OMSystemDriver>(host); };
    return entry;
}

}  // namespace velmora
