#pragma once

// A Panasonic USB session: the camera's exposure settings are listed, read and written with the
// maker's operations, stepped through their allowed values and polled; each of its property
// events is acknowledged. Main thread only.

#include "camera/vendors/VendorHost.h"

#include <chrono>
#include <memory>

namespace velmora {

class PanasonicDriver final : public VendorDriver {
public:
    static constexpr std::chrono::milliseconds kReadBackWait{400};

    explicit PanasonicDriver(VendorHost& host);

    void handleEvent(const PTP::Container& event) override;
    void refreshSettings(bool quiet) override;
    void setSetting(RemoteSetting prop, std::uint32_t value) override;
    void stepSetting(RemoteSetting prop, int by) override;
    std::vector<std::uint32_t> choices(RemoteSetting prop) const override;
    void pollSettings() override;

    void read(RemoteSetting prop, bool quiet);
    void readCurrent(RemoteSetting prop, bool quiet);
    // Diagnostics: logs what the camera answers for a range of property codes.
    void probe();

private:
    template <class F>
    auto guarded(F work) {
        return [weak = std::weak_ptr<PanasonicDriver*>(m_self), work = std::move(work)](auto&&... args) mutable {
            if (weak.lock()) work(std::forward<decltype(args)>(args)...);
        };
    }

    VendorHost& m_host;
    std::shared_ptr<PanasonicDriver*> m_self;
};

}  // namespace velmora
