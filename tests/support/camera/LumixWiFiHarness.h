#pragma once

// A Wi-Fi remote wired to a simulated camera on loopback and to a hand-driven main loop: the log
// lines and the states it went through are recorded, and `settle` answers transfers and moves the
// clock from timer to timer, so waits of seconds take none.

#include "camera/LumixWiFiSim.h"
#include "camera/ManualLoop.h"
#include "camera/wifi/LumixWiFi.h"
#include "util/UserDefaults.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

// Runs `loop` until `done` holds or nothing is left to wait for within `limit` of loop time:
// answers the remote's transfers as they come back and moves the clock from timer to timer.
inline bool settleRemote(ManualLoop& loop, const LumixWiFi& wifi, const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::minutes(10)) {
    const auto end = loop.now() + limit;
    for (;;) {
        loop.drain();
        if (done()) return true;
        if (wifi.transfersInFlight() > 0) {
            const auto answered = wifi.transfersAnswered();
            if (!loop.runUntil([&] { return done() || wifi.transfersAnswered() != answered; })) return done();
            continue;
        }
        const auto next = loop.nextTimer();
        if (!next || loop.now() + *next > end) return done();
        loop.advance(*next);
    }
}

struct LumixWiFiHarness {
    using Kind = LumixWiFi::State::Kind;

    explicit LumixWiFiHarness(LumixWiFi::Ports ports = {}) : wifi(loop, UserDefaults::shared(), withSim(ports)) {
        wifi.log = [this](const std::string& text, bool isError) { lines.emplace_back(text, isError); };
        wifi.onChange = [this] {
            if (wifi.state().kind != m_lastKind) states.push_back(m_lastKind = wifi.state().kind);
        };
        camera.onRequest = [this] { loop.post([] {}); };  // wakes a wait for the camera's side
        wifi.setHost(camera.address());
    }

    // Runs until `done` holds or nothing is left to wait for within `limit` of loop time.
    bool settle(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::minutes(10)) {
        return settleRemote(loop, wifi, done, limit);
    }
    bool settle() {
        return settle([] { return false; }, std::chrono::minutes(3)) || true;
    }

    std::vector<std::string> texts(bool errorsOnly = false) const {
        std::vector<std::string> out;
        for (const auto& [text, isError] : lines)
            if (!errorsOnly || isError) out.push_back(text);
        return out;
    }
    bool logged(const std::string& text) const {
        for (const auto& line : lines)
            if (line.first == text) return true;
        return false;
    }

    ManualLoop loop;
    LumixWiFiSim camera;
    LumixWiFi wifi;
    std::vector<std::pair<std::string, bool>> lines;
    std::vector<Kind> states;

private:
    Kind m_lastKind = Kind::off;
    LumixWiFi::Ports withSim(LumixWiFi::Ports ports) {
        if (ports.commands == 80) ports.commands = camera.port();
        if (ports.description == 60606) ports.description = camera.port();
        return ports;
    }
};

}  // namespace velmora::test
