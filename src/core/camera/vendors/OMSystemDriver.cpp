#include "camera/vendors/OMSystemDriver.h"

#include "camera/vendors/OMSystemVocabulary.h"
#include "util/Localized.h"

namespace velmora {

OMSystemDriver::OMSystemDriver(VendorHost& host) : MakerSession(host, "OM System / Olympus", OMSystem::vocabulary()) {}

bool OMSystemDriver::startMaker(const std::set<std::uint16_t>& props) {
    if (props.contains(OMSystem::pcMode) || deviceLists(OMSystem::capture)) {
        PTPJob job;
        job.code = PTP::setDevicePropValue;
        job.params = {OMSystem::pcMode};
        job.outData = Bytes{0x01, 0x00};
        job.label = localized(QT_TRANSLATE_NOOP("Velmora", "OM System: chế độ PC"));
        job.timeout = kCommandTimeout;
        send(std::move(job), false);
    }
    return true;
}

void OMSystemDriver::handleEvent(const PTP::Container& event) {
    if (event.code == PTP::evDevicePropChanged || event.code == OMSystem::evPropertyChanged)
        propertyChanged(event.code, event.params.empty() ? 0 : event.params[0]);
}

// A code that belongs to no setting may still move them (a mode or a custom set): read them all.
void OMSystemDriver::propertyChanged(std::uint16_t eventCode, std::uint32_t param) {
    if (rereadSettingWithCode(param)) return;
    if (eventCode == OMSystem::evPropertyChanged) refreshVendorProperties();
}

// The release goes out even when the press failed, so the button is never left held.
bool OMSystemDriver::capture() {
    if (deviceLists(OMSystem::capture)) {
        runSteps({{OMSystem::capture,
                   {OMSystem::capturePress},
                   std::nullopt,
                   localized(QT_TRANSLATE_NOOP("Velmora", "OM System nhấn chụp"))},
                  {OMSystem::capture,
                   {OMSystem::captureRelease},
                   std::nullopt,
                   localized(QT_TRANSLATE_NOOP("Velmora", "OM System nhả"))}},
                 kButtonGap);
        return true;
    }
    PTPJob job;
    job.code = PTP::initiateCapture;
    job.params = {0, 0};
    job.label = "InitiateCapture";
    job.timeout = kCommandTimeout;
    send(std::move(job), true);
    return true;
}

}  // namespace velmora
