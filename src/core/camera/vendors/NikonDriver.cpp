#include "camera/vendors/NikonDriver.h"

#include "camera/vendors/NikonVocabulary.h"
#include "util/Localized.h"

namespace velmora {

NikonDriver::NikonDriver(VendorHost& host) : MakerSession(host, "Nikon", Nikon::vocabulary()) {}

void NikonDriver::countedTick() {
    if (!deviceLists(Nikon::checkEvent)) return MakerSession::countedTick();
    nikonCheckEvents();
    if (m_host.pollSettings() && m_ticks % 3 == 0) refreshVendorProperties();
}

void NikonDriver::nikonCheckEvents() {
    m_host.command(Nikon::checkEvent, {}, "", true, kCheckEventTimeout, false,
                   guarded([this](const Bytes* data, const CommandError*) {
                       if (!data) return;
                       for (const auto& event : Nikon::parseEvents(*data)) m_host.handle(event);
                   }));
}

void NikonDriver::handleEvent(const PTP::Container& event) {
    const std::uint32_t param = event.params.empty() ? 0 : event.params[0];
    if (event.code == PTP::evDevicePropChanged) {
        propertyChanged(event.code, param);
    } else if (event.code == Nikon::evObjectAddedInSdram) {
        fetchBuffered(param == 0 ? Nikon::sdramHandle : param, false);
    }
}

bool NikonDriver::capture() {
    if (!deviceLists(Nikon::initiateCaptureRecInMedia)) {
        captureFallback();
        return true;
    }
    PTPJob job;
    job.code = Nikon::initiateCaptureRecInMedia;
    job.params = {0xFFFFFFFF, 0};
    job.label = localized(QT_TRANSLATE_NOOP("Velmora", "Nikon chụp (lưu thẻ)"));
    job.timeout = kCommandTimeout;
    // A camera without a card, or one that refuses, still shoots into its buffer.
    job.failure = guarded([this](const CommandError&) { captureFallback(); });
    send(std::move(job), true);
    return true;
}

void NikonDriver::captureFallback() {
    PTPJob job;
    if (deviceLists(Nikon::initiateCaptureRecInSdram)) {
        job.code = Nikon::initiateCaptureRecInSdram;
        job.params = {0xFFFFFFFF};
        job.label = localized(QT_TRANSLATE_NOOP("Velmora", "Nikon chụp (vào bộ nhớ máy)"));
    } else {
        job.code = PTP::initiateCapture;
        job.params = {0, 0};
        job.label = "InitiateCapture";
    }
    job.timeout = kCommandTimeout;
    send(std::move(job), true);
}

}  // namespace velmora
