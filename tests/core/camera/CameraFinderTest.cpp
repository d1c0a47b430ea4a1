/*
 * Tests the search for cameras on a local network in two parts: address helpers fed with made-up
 * interface lists, and whole scans against simulated cameras on loopback addresses. A fixture
 * joins an event loop, three simulators and one finder; a test starts a scan, runs the loop until
 * the finder is idle and then reads the results. The flag given to scan picks the probe: true
 * judges the camera's reply, false accepts an open port. The last tests cover a computer without a
 * usable address and scans that are stopped or replaced midway.
 */
#include "camera/LumixWiFiSim.h"
#include "camera/ManualLoop.h"
#include "camera/wifi/CameraFinder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Found = CameraFinder::Found;

// The two flags say that the interface is up and that it is not a loopback one; cases that need
// other flags spell out the whole struct.
NetInterface up(std::string name, std::string address) { return {std::move(name), std::move(address), true, false}; }

TEST(CameraFinderAddress, PrefersWiFiThenTheFirstWiredInterface) {
    const struct {
        std::vector<NetInterface> interfaces;
        std::optional<std::string> address;
        const char* why;
    } cases[] = {
        {{up("eth0", "10.0.0.5"), up("wlan0", "192.168.54.10")},
         "192.168.54.10",
         "Wi-Fi wins over an earlier wired one"},
        {{up("enp3s0", "10.0.0.5"), up("eth1", "10.0.1.5")}, "10.0.0.5", "the first wired one"},
        {{up("wlp2s0", "169.254.12.7")}, std::nullopt, "a link-local address is ignored"},
        {{up("docker0", "172.17.0.1"), up("virbr0", "192.168.122.1")},
         std::nullopt,
         "virtual bridges are no camera network"},
        {{{"wlan0", "192.168.54.10", false, false}}, std::nullopt, "an interface that is down"},
        {{{"wlan0", "127.0.0.1", true, true}}, std::nullopt, "a loopback interface"},
        {{{"wlan0", std::nullopt, true, false}, up("wlan1", "192.168.0.3")},
         "192.168.0.3",
         "an interface without IPv4"},
        {{}, std::nullopt, "no interfaces"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CameraFinder::localIPv4(c.interfaces), c.address);
    }
    // The sort key is the last non-empty part of the address, so the trailing dot in the next case
    // yields 54. Text without a number there gives 999, which sorts behind every real octet (at
    // most 255).
    EXPECT_EQ(CameraFinder::order("192.168.54.20"), 20);
    EXPECT_EQ(CameraFinder::order("192.168.54."), 54);
    EXPECT_EQ(CameraFinder::order("192.168.54.x"), 999);
    EXPECT_EQ(CameraFinder::order(""), 999);
}

// Cameras on loopback addresses 127.0.0.x, all on one port; the finder is told its computer is
// 127.0.0.10 on Wi-Fi, so it scans 127.0.0.1-254 and nothing else.
struct LoopbackNetwork {
    LoopbackNetwork() {
        // The callback captures this, so a fixture object must stay where it was built.
        finder.onChange = [this] {
            if (finder.scanning()) scanningSeen = true;
        };
        const std::string capability = "mode=getinfo&type=capability";
        lumix.script(capability, {"<camrply><result>ok</result><model> DC-S5M2 </model></camrply>"});
        // This reply breaks off inside the model element, so no name can be read; the camera still
        // counts and is listed as "LUMIX".
        unnamed.script(capability, {"<camrply><result>ok</result><model>DC-G9"});
        web.script(capability, {"<html>ok</html>"});
    }
    bool scanned() {
        // scanning() is also false before a scan begins, so this is useful only after scan(). The
        // 60 seconds are a ceiling, not a wait.
        return loop.runUntil([&] { return !finder.scanning(); }, std::chrono::seconds(60));
    }
    std::vector<std::string> hosts() const {
        std::vector<std::string> out;
        for (const auto& found : finder.found()) out.push_back(found.host);
        return out;
    }

    // Declaration order matters: the later simulators take their port from lumix, and the finder
    // refers to the loop, so it must be built after it and destroyed before it.
    test::ManualLoop loop;
    test::LumixWiFiSim lumix{"127.0.0.23"};
    test::LumixWiFiSim unnamed{"127.0.0.3", lumix.port()};
    test::LumixWiFiSim web{"127.0.0.100", lumix.port()};
    CameraFinder finder{loop, [] { return std::optional(std::vector{up("wlan0", "127.0.0.10")}); },
                        CameraProbeSettings{lumix.port(), lumix.port()}};
    bool scanningSeen = false;
};

TEST(CameraFinder, FindsPanasonicCamerasByTheirReplyAndSortsThemByAddress) {
    LoopbackNetwork network;
    network.finder.scan(true);
    EXPECT_TRUE(network.finder.scanning());
    ASSERT_TRUE(network.scanned());
    EXPECT_EQ(network.finder.found(), (std::vector<Found>{{"127.0.0.3", "LUMIX"}, {"127.0.0.23", " DC-S5M2 "}}));
    EXPECT_TRUE(network.finder.didScan());
    EXPECT_EQ(network.finder.problem(), std::nullopt);
    EXPECT_EQ(network.web.count("mode=getinfo&type=capability"), 1u) << "asked, but no camera";
}

TEST(CameraFinder, FindsOtherCamerasByTheirOpenPort) {
    LoopbackNetwork network;
    network.finder.scan(false);
    ASSERT_TRUE(network.scanned());
    const auto hosts = network.hosts();
    // Another program may happen to listen on the same port of another loopback address.
    for (const char* host : {"127.0.0.3", "127.0.0.23", "127.0.0.100"})
        EXPECT_NE(std::find(hosts.begin(), hosts.end(), host), hosts.end()) << host;
    EXPECT_TRUE(std::is_sorted(hosts.begin(), hosts.end(), [](const auto& a, const auto& b) {
        return CameraFinder::order(a) < CameraFinder::order(b);
    }));
    for (const auto& found : network.finder.found()) EXPECT_EQ(found.model, std::nullopt);
    EXPECT_TRUE(network.lumix.requests().empty()) << "the TCP probe sends nothing";
}

TEST(CameraFinder, WithoutANetworkItSaysSoAndProbesNothing) {
    test::ManualLoop loop;
    for (const auto& interfaces :
         {std::optional<std::vector<NetInterface>>(), std::optional(std::vector{up("wlan0", "169.254.12.7")})}) {
        CameraFinder finder(loop, [&] { return interfaces; });
        finder.scan(true);
        EXPECT_EQ(finder.problem(),
                  "Thiết bị chưa vào Wi-Fi. Nối vào Wi-Fi của máy ảnh (hoặc cùng Wi-Fi với máy ảnh) rồi tìm lại.");
        EXPECT_FALSE(finder.scanning());
        EXPECT_FALSE(finder.didScan());
    }
}

TEST(CameraFinder, StopAndANewScanLeaveTheNewScansStateAlone) {
    LoopbackNetwork network;
    network.finder.scan(true);
    network.finder.stop();
    EXPECT_FALSE(network.finder.scanning()) << "stop shows at once";
    // Waiting for scanning() to turn false would return at once here, because stop() has already
    // cleared it; didScan() is what marks the end.
    ASSERT_TRUE(network.loop.runUntil([&] { return network.finder.didScan(); }, std::chrono::seconds(60)))
        << "the stopped scan still completes";

    network.finder.scan(true);
    network.finder.scan(true);  // replaces the first at once
    ASSERT_TRUE(network.scanned());
    // The whole list is compared, so a result left over from the replaced scan would show up as a
    // duplicate and fail.
    EXPECT_EQ(network.finder.found(), (std::vector<Found>{{"127.0.0.3", "LUMIX"}, {"127.0.0.23", " DC-S5M2 "}}));
}

}  // namespace
}  // namespace velmora
