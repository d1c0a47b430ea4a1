#pragma once

// A Fujifilm camera in tether mode: it keeps priority so the photographer shoots on the body,
// and holds new pictures in a buffer that is listed every second; each picture is downloaded
// once and deleted from the buffer so the camera hands over the next. When the program itself
// must drive the camera (a setting, a shot) it takes priority for a moment and gives it back.
// Main thread only.

#include "camera/vendors/MakerSession.h"

#include <functional>
#include <optional>

namespace velmora {

class FujifilmDriver final : public MakerSession {
public:
    static constexpr std::chrono::milliseconds kWriteHold{600};
    static constexpr std::chrono::milliseconds kShotHold{4000};
    static constexpr std::chrono::milliseconds kFocusPoll{100};
    static constexpr int kFocusPolls = 30;  // re-reads after the first, about 3 s
    static constexpr double kListTimeout = 10;

    explicit FujifilmDriver(VendorHost& host);

    void handleEvent(const PTP::Container& event) override;
    bool capture() override;
    void refreshVendorProperties() override;
    std::optional<PtpStep> leaveCommand() const override;
    std::string formatValue(RemoteSetting prop, std::uint32_t value) const override;
    MakerTables makerTables() const override;

    // Runs the action with priority to the computer, handing it back `hold` after the action
    // started once no other action holds it.
    void fujifilmUSB(std::chrono::milliseconds hold, std::function<void()> action);
    void fujifilmPoll();
    void fujifilmFetch(std::uint32_t handle);
    void fujifilmCardCopy();
    void readFujiDial();

    bool tether() const { return m_tether; }
    int holds() const { return m_holds; }
    const std::optional<std::uint32_t>& dial() const { return m_dial; }

protected:
    bool startMaker(const std::set<std::uint16_t>& props) override;
    void uncountedTick() override;
    void writeVendor(RemoteSetting prop, std::uint16_t code, const PTP::PropDesc& desc, std::uint32_t value,
                     std::string label) override;
    void propertyChanged(std::uint16_t eventCode, std::uint32_t param) override;

private:
    void shoot();
    void waitAF(int attempt);
    void releaseStage();
    void deleteFromBuffer(std::uint32_t handle);

    int m_holds = 0;
    bool m_tether = false;
    bool m_polling = false;
    std::optional<std::uint32_t> m_dial;
};

}  // namespace velmora
