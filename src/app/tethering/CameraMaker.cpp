/*
 * Copies what the controller knows about the connected camera into one MakerFacts value. Without
 * device info the model stays at its default, and without a driver the vendor tables do;
 * facts.maker points at the entry from vendorEntry() rather than copying it.
 */
#include "tethering/CameraController.h"

namespace velmora {

MakerFacts CameraController::makerFacts() const {
    MakerFacts facts;
    facts.maker = &vendorEntry();
    facts.vocabulary = facts.maker->vocabulary;
    if (m_deviceInfo) {
        facts.hasDeviceInfo = true;
        facts.model = m_deviceInfo->model;
    }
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
    return facts;
}

}  // namespace velmora
