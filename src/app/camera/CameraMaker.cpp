/*
 * Copies the controller's view of the camera into one MakerFacts value, which then also picks the
 * vendor's vocabulary.
 */
#include "camera/CameraController.h"

namespace velmora {

MakerFacts CameraController::makerFacts() const {
    MakerFacts facts;
    facts.isCanonEOS = isCanonEOS();
    facts.isPanasonic = isPanasonic();
    // Without device info, hasDeviceInfo and the three fields below keep their defaults.
    if (m_deviceInfo) {
        facts.hasDeviceInfo = true;
        facts.vendorExtensionID = m_deviceInfo->vendorExtensionID;
        facts.manufacturer = m_deviceInfo->manufacturer;
        facts.model = m_deviceInfo->model;
    }
    facts.deviceName = deviceName();
    facts.sessionOpen = m_sessionOpen;
    facts.sessionError = m_sessionError;
    facts.vendorProblem = m_vendorProblem;
    facts.settings = m_lumix;
    if (m_driver) {
        MakerTables tables = m_driver->makerTables();
        facts.vendorCodes = std::move(tables.vendorCodes);
        facts.vendorWritable = std::move(tables.vendorWritable);
        facts.fujiDial = tables.fujiDial;
    }
    // Stays after the fields above: the vendor is worked out from the facts gathered so far. With
    // no registry entry, vocabulary keeps its default.
    if (const VendorEntry* entry = VendorRegistry::shared().byKey(std::string(rawValue(MakerFacade::vendor(facts)))))
        facts.vocabulary = entry->vocabulary;
    return facts;
}

}  // namespace velmora
