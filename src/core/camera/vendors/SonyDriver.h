#pragma once

// A Sony camera in PC Remote mode: the SDIO handshake, all properties read at once, values set
// absolutely and then corrected with the camera's own step control, settings stepped without a
// list, the two-stage shutter release, new shots drained from the camera's memory, and movie
// recording followed from the camera's events. Main thread only.

#include "camera/vendors/MakerSession.h"

#include <functional>
#include <map>
#include <optional>

namespace velmora {

class SonyDriver final : public MakerSession {
public:
    static constexpr double kSonyTimeout = 10;
    static constexpr std::chrono::milliseconds kSettleWait{800};   // the camera applies a set value
    static constexpr std::chrono::milliseconds kPressGap{150};     // between the shutter steps
    static constexpr std::chrono::milliseconds kEchoWindow{3000};  // a movie event this soon echoes our command
    static constexpr int kMaxSteps = 60;

    explicit SonyDriver(VendorHost& host);

    void stop() override;
    void handleEvent(const PTP::Container& event) override;
    bool capture() override;
    void stepSetting(RemoteSetting prop, int by) override;
    void refreshVendorProperties() override { refreshSony(false); }

    void refreshSony(bool force, std::function<void()> then = {});
    void sonyApproach(RemoteSetting prop, std::uint16_t code, std::uint32_t target, int tries, int sign,
                      std::optional<long long> lastGap);
    void sonyStep(RemoteSetting prop, int by);
    void sonyMovieEvent();

    const std::map<std::uint16_t, std::int64_t>& sonyLast() const { return m_last; }
    bool refreshing() const { return m_refreshing; }
    int failures() const { return m_failures; }

protected:
    bool startMaker(const std::set<std::uint16_t>&) override;
    void countedTick() override { refreshSony(false); }
    void writeVendor(RemoteSetting prop, std::uint16_t code, const PTP::PropDesc& desc, std::uint32_t value,
                     std::string label) override;
    void propertyChanged(std::uint16_t, std::uint32_t) override { refreshSony(false); }
    void bufferedFetchEnded() override { refreshSony(true); }

private:
    void handshake(std::size_t step);
    void sendSonySteps(std::uint16_t code, long long count, std::function<void()> then);

    std::map<std::uint16_t, std::int64_t> m_last;
    bool m_refreshing = false;
    int m_failures = 0;
};

}  // namespace velmora
