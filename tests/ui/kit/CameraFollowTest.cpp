// The camera hub a view follows: a view hears only the hub it shows, and reads null once that hub
// is gone.

#include "TestEnvironment.h"
#include "camera/ManualLoop.h"
#include "kit/CameraFollow.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora::test {
namespace {

class NoFollowCameras final : public CameraBrowser {
public:
    void start(DeviceHandler, DeviceHandler) override {}
    bool isBrowsing() const override { return false; }
};

std::unique_ptr<CameraController> makeFollowedHub(ManualLoop& loop, const char* name) {
    return std::make_unique<CameraController>(freshDirectory(name), std::make_unique<NoFollowCameras>(),
                                              WiFiRemoteSetup{&loop, {}});
}

TEST(CameraFollow, AViewHearsOnlyTheHubItShowsAndForgetsAHubThatIsGone) {
    ManualLoop loop;
    auto first = makeFollowedHub(loop, "camera-follow-first");
    auto second = makeFollowedHub(loop, "camera-follow-second");
    QObject view;
    int heard = 0, feedHeard = 0;
    ui::CameraFollow camera;
    const auto show = [&](CameraController* hub) {
        if (!camera.show(hub)) return false;
        camera.follow({&CameraController::logChanged, &CameraController::cameraChanged}, &view, [&] { ++heard; });
        camera.followFeed({&LiveViewFeed::onChanged}, &view, [&] { ++feedHeard; });
        return true;
    };

    EXPECT_TRUE(show(first.get()));
    EXPECT_FALSE(show(first.get())) << "the same hub again keeps its connections, once";
    Q_EMIT first->logChanged();
    Q_EMIT first->cameraChanged();
    Q_EMIT first->liveView().onChanged();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(feedHeard, 1);

    EXPECT_TRUE(show(second.get()));
    EXPECT_EQ(static_cast<CameraController*>(camera), second.get());
    Q_EMIT first->logChanged();
    Q_EMIT first->liveView().onChanged();
    EXPECT_EQ(heard, 2) << "the hub shown before is no longer heard";
    EXPECT_EQ(feedHeard, 1);
    Q_EMIT second->logChanged();
    Q_EMIT second->liveView().onChanged();
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(feedHeard, 2);

    second.reset();
    EXPECT_EQ(static_cast<CameraController*>(camera), nullptr);
    Q_EMIT first->logChanged();
    EXPECT_EQ(heard, 3);
}

}  // namespace
}  // namespace velmora::test
