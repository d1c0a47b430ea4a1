#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {
class LiveShare;
class UserDefaults;
struct Album;
}  // namespace velmora

namespace velmora::ui {

// The marks other panels leave for the session guide, per live album: the QR card was saved (or
// the step skipped) and the selection link was copied. Written only as true.
namespace guideMarks {
std::string cardKey(const std::string& gallery);
std::string linkKey(const std::string& gallery);
}  // namespace guideMarks

// One row of the session guide.
struct GuideStep {
    const char* title;  // translation keys
    const char* detail;
    bool done = false;
    friend bool operator==(const GuideStep&, const GuideStep&) = default;
};

struct GuideFacts {
    bool signedIn = false;
    bool cameraOpen = false;
    // A photo the camera delivered into the project is in its live album: the test shot went up.
    bool cameraShotUp = false;
};

// The six steps of delivering a live event for the project, in order.
std::vector<GuideStep> guideSteps(const Album& project, const GuideFacts& facts, const LiveShare& engine,
                                  const UserDefaults& defaults);
// The first step not done; none when every step is.
std::optional<int> currentStep(const std::vector<GuideStep>& steps);

}  // namespace velmora::ui
