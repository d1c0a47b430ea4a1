#pragma once

// An OM System camera: put into PC mode at the start, its settings re-read on the maker's
// property events, and the shutter button pressed and let go remotely. Main thread only.

#include "camera/vendors/MakerSession.h"

namespace velmora {

class OMSystemDriver final : public MakerSession {
public:
    static constexpr std::chrono::milliseconds kButtonGap{300};

    explicit OMSystemDriver(VendorHost& host);

    void handleEvent(const PTP::Container& event) override;
    bool capture() override;

protected:
    bool startMaker(const std::set<std::uint16_t>& props) override;
    void propertyChanged(std::uint16_t eventCode, std::uint32_t param) override;
};

}  // namespace velmora
