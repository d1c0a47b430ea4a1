#pragma once

// A Nikon session: the camera's pending events are asked for once a second and handed to the
// hub, shots announced in the camera's buffer are fetched from it, and the shutter is released
// with the best shooting operation the camera lists. Main thread only.

#include "camera/vendors/MakerSession.h"

namespace velmora {

class NikonDriver final : public MakerSession {
public:
    static constexpr double kCheckEventTimeout = 10;

    explicit NikonDriver(VendorHost& host);

    void handleEvent(const PTP::Container& event) override;
    bool capture() override;
    void nikonCheckEvents();

protected:
    void countedTick() override;

private:
    void captureFallback();
};

}  // namespace velmora
