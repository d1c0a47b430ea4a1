/*
 * Checks the settings part of the camera remote, from the text of a single value up to the strip
 * the user clicks. Pure functions turn camera values into display text and setting ids into roles.
 * Above them one model turns whatever the hub is connected to into rows of options, over Wi-Fi
 * keyed by the camera's own names and over a PTP session by numeric codes. A change made through
 * the model or a strip travels through the hub to a simulated camera, and the tests wait there for
 * the request or the new property value. Later steps count from the current option, so they wait
 * until the previous change has come back.
 */
#include "camera/RemoteOrientation.h"
#include "camera/RemoteSettingOptions.h"
#include "camera/RemoteSettingsModel.h"

#include "CameraHubFixture.h"
#include "QmlHarness.h"
#include "camera/PtpipCameraSim.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

using Role = RemoteSettingRow::Role;

// Exposure text is read as a decimal, multiplied by three, rounded to whole thirds and written
// with fraction signs: +1.3 gives 3.9, so 4 thirds, shown as +1⅓. Text that does not read as a
// finite decimal, or has too many thirds, comes back unchanged. The long number gives
// 9007199254740996 thirds, 4 more than 2^53, where a double no longer holds each whole number.
TEST(CameraText, ShowsValuesAsTheCameraDisplayDoes) {
    const struct {
        Role role;
        std::string value;
        std::string want;
        const char* why;
    } cases[] = {
        {Role::Exposure, "+1.3", "+1⅓", "four thirds"},
        {Role::Exposure, "-0.7", "−⅔", "the minus sign, not a hyphen"},
        {Role::Exposure, "−2", "−2", "a minus sign reads as one"},
        {Role::Exposure, "+0.1", "±0", "less than a third"},
        {Role::Exposure, "-0.16", "±0", "0.48 thirds"},
        {Role::Exposure, "0.5", "+⅔", "1.5 thirds rounds away from zero"},
        {Role::Exposure, "3", "+3", "whole stops"},
        {Role::Exposure, "±0", "±0", "zero"},
        {Role::Exposure, "Auto", "Auto", "not a number"},
        {Role::Exposure, "+2/3", "+2/3", "not a decimal number"},
        {Role::Exposure, "inf", "inf", "infinity is never converted"},
        {Role::Exposure, "-nan", "-nan", "nor not-a-number"},
        {Role::Exposure, "1e300", "1e300", "too many thirds for a whole number"},
        {Role::Exposure, "3002399751580332", "3002399751580332", "just past 2^53 thirds"},
        {Role::Exposure, "", "", "empty"},
        {Role::Shutter, "1/8000", "8000", "the fraction's numerator goes"},
        {Role::Shutter, "10/1", "10/1", "only a leading 1/"},
        {Role::Iso, "+1.3", "+1.3", "other roles unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(cameraText(c.role, c.value), c.want);
    }
    const struct {
        long long thirds;
        std::string want;
    } meter[] = {{0, "±0"},  {1, "+⅓"},  {2, "+⅔"},   {3, "+1"}, {4, "+1⅓"},
                 {-2, "−⅔"}, {-3, "−1"}, {-7, "−2⅓"}, {9, "+3"}};
    // The meter starts from whole thirds, so no rounding takes part; the sign applies to the whole
    // text, and -7 is −2⅓, not −3 plus ⅔.
    for (const auto& m : meter) EXPECT_EQ(thirdsText(m.thirds), m.want) << m.thirds;
    // The smallest long long has no positive counterpart, so negating it to get its size would
    // overflow. The minus sign takes three bytes in UTF-8, hence substr(0, 3).
    EXPECT_EQ(thirdsText(std::numeric_limits<long long>::min()).substr(0, 3), "−") << "no overflow";

    EXPECT_TRUE(isZeroMark(Role::Exposure, "±0"));
    // The value counts, not the spelling: a signed zero with a decimal is still the zero mark.
    EXPECT_TRUE(isZeroMark(Role::Exposure, "−0.0"));
    EXPECT_FALSE(isZeroMark(Role::Exposure, "+⅓"));
    EXPECT_FALSE(isZeroMark(Role::Iso, "0")) << "only the exposure scale has a zero mark";
}

// Each connection has its own table. Ids missing from a table fall back to Role::Other, so a
// setting without a role still has a defined one.
TEST(RemoteSettingRoles, FollowTheTwoTables) {
    const std::pair<const char*, Role> wifi[] = {
        {"shtrspeed", Role::Shutter},
        {"focal", Role::Aperture},
        {"iso", Role::Iso},
        {"exposure", Role::Exposure},
        {"whitebalance", Role::WhiteBalance},
        {"focusmode", Role::Focus},
        {"afmode", Role::AfArea},
        {"drivemode", Role::Drive},
        {"lightmetering", Role::Metering},
        {"photostyle", Role::PhotoStyle},
        {"quality", Role::Quality},
        {"mode", Role::Other},
        {"SHTRSPEED", Role::Other},
    };
    // Ids are matched exactly, so SHTRSPEED in capitals is unknown. The Wi-Fi id mode has no role
    // of its own, while the mode setting in the second table has.
    for (const auto& [id, role] : wifi) EXPECT_EQ(wifiRole(id), role) << id;
    const std::pair<RemoteSetting, Role> usb[] = {
        {RemoteSetting::mode, Role::Mode},
        {RemoteSetting::shutter, Role::Shutter},
        {RemoteSetting::aperture, Role::Aperture},
        {RemoteSetting::exposure, Role::Exposure},
        {RemoteSetting::iso, Role::Iso},
        {RemoteSetting::whiteBalance, Role::WhiteBalance},
        {RemoteSetting::colorTemperature, Role::Other},
        {RemoteSetting::driveMode, Role::Drive},
        {RemoteSetting::quality, Role::Quality},
    };
    for (const auto& [setting, role] : usb) EXPECT_EQ(usbRole(settingKey(setting)), role) << title(setting);

    using Kind = RemoteOrientation::Kind;
    // Walks the list of kinds itself, so a kind added there is checked for a raw value that reads
    // back as the same kind.
    for (const Kind kind : RemoteOrientation::all)
        EXPECT_EQ(RemoteOrientation::fromRawValue(RemoteOrientation::rawValue(kind)), kind);
    EXPECT_EQ(RemoteOrientation::rawValue(Kind::LandscapeTopRight), "landscapeTopRight");
    EXPECT_EQ(RemoteOrientation::title(Kind::Portrait), "Dọc");
    EXPECT_EQ(RemoteOrientation::fromRawValue("Portrait"), std::nullopt) << "case matters";
}

// Inherits the camera fixture instead of holding it, so the tests name hub and wifiCamera
// directly.
class RemoteSettingsTest : public testing::Test, public test::CameraHubFixture {};

TEST_F(RemoteSettingsTest, OverWiFiTheRowsAreTheRemotesSettings) {
    RemoteSettingsModel model;
    // The model gets the hub before anything is connected, so the rows below show that it fills
    // itself when the remote connects.
    model.setCamera(&hub);
    EXPECT_EQ(model.count(), 0) << "nothing connected";
    ASSERT_TRUE(connectRemote());
    ASSERT_TRUE(hub.liveViewOverWiFi());
    ASSERT_GE(model.count(), 3);

    // Points at a row inside the model. It is read only before the first change; after that the
    // tests ask the model for the row again.
    const RemoteSettingRow* shutter = model.row("shtrspeed");
    ASSERT_TRUE(shutter);
    EXPECT_EQ(model.indexOf("shtrspeed"), 0);
    EXPECT_EQ(shutter->title, "Tốc độ");
    EXPECT_EQ(shutter->role, Role::Shutter);
    EXPECT_EQ(shutter->value, LumixWiFi::label("shtrspeed", "2560/256"));
    ASSERT_EQ(shutter->options.size(), 2u);
    EXPECT_TRUE(shutter->options[0].current);
    EXPECT_FALSE(shutter->options[1].current);
    EXPECT_TRUE(shutter->canStep);
    const RemoteSettingRow* iso = model.row("iso");
    ASSERT_TRUE(iso);
    EXPECT_EQ(iso->role, Role::Iso);
    EXPECT_EQ(model.data(model.index(model.indexOf("focal")), RemoteSettingsModel::RoleRole).value<Role>(),
              Role::Aperture);

    // The spies start after the connection, so the reset that may come with the first rows is not
    // counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.apply("shtrspeed", 1);
    EXPECT_EQ(resets.count(), 0) << "the same ids: rows change in place";
    ASSERT_GE(changes.count(), 1);
    EXPECT_EQ(changes.front()[0].value<QModelIndex>().row(), 0);
    // The new option is current as soon as apply returns, before the wait for the camera's
    // request.
    EXPECT_TRUE(model.row("shtrspeed")->options[1].current);
    // The slash of 2645/256 goes out escaped as %2F, so the search text has to be escaped too.
    ASSERT_TRUE(settle([&] { return wifiCamera.count("mode=setsetting&type=shtrspeed&value=2645%2F256") == 1; }));

    // Steps from the current option, index 1, to the one before it, which sends the first value
    // again.
    model.step("shtrspeed", -1);
    ASSERT_TRUE(settle([&] { return wifiCamera.count("mode=setsetting&type=shtrspeed&value=2560%2F256") == 1; }));
    ASSERT_TRUE(settle([&] { return model.row("shtrspeed")->options[0].current; }));
    // An index past the two options and an id without a row are both ignored, and the selection
    // stays on option 0.
    model.apply("shtrspeed", 7);  // no such option
    model.apply("nosuch", 0);
    model.step("nosuch", 1);
    EXPECT_TRUE(model.row("shtrspeed")->options[0].current);
}

// The row ids are the setting codes written in decimal: 33554464 is 0x2000020 and 33554480 is
// 0x2000030.
TEST_F(RemoteSettingsTest, OverAPtpSessionTheRowsAreTheMakersSettingsKeyedByTheirCode) {
    test::PtpipCameraSim ptpCamera;
    // Each property carries its current value and then the list of values it may take, which
    // become the row's options in the same order. Both are set before the hub connects.
    ptpCamera.setProperty(0x500F, {0x0004, 400, {100, 200, 400, 800}});
    ptpCamera.setProperty(0x500D, {0x0006, 0x00010FA0, {0x00010FA0, 0x000107D0, 0x000103E8}});
    RemoteSettingsModel model;
    model.setCamera(&hub);
    hub.connectWiFi("127.0.0.1", "nikon", ptpCamera.port());
    // Waits for both rows, since the checks below need the ISO and the shutter together.
    ASSERT_TRUE(waitFor([&] { return model.row("33554464") && model.row("33554480"); })) << model.count();
    EXPECT_FALSE(hub.liveViewOverWiFi());

    const RemoteSettingRow* iso = model.row("33554464");
    EXPECT_EQ(iso->title, "ISO");
    EXPECT_EQ(iso->role, Role::Iso);
    EXPECT_EQ(iso->value, hub.format(RemoteSetting::iso, 400));
    ASSERT_EQ(iso->options.size(), 4u);
    EXPECT_TRUE(iso->options[2].current);
    EXPECT_EQ(iso->options[2].label, hub.format(RemoteSetting::iso, 400));
    EXPECT_EQ(model.row("33554480")->role, Role::Shutter);
    // The simulator was given the ISO first, so this order comes from the settings and not from
    // the camera.
    EXPECT_EQ(model.indexOf("33554480"), 0) << "in the order of the settings: the shutter before the ISO";
    for (const auto& row : model.rows()) EXPECT_NE(row.id, "33554562") << "the mode was not reported";

    RemoteSettingOptions strip;
    strip.setSettings(&model);
    strip.setSettingId("33554464");
    // 400 is the third of 100, 200, 400 and 800, hence index 2.
    EXPECT_EQ(strip.currentIndex(), 2);
    QSignalSpy moved(&strip, &RemoteSettingOptions::valueMoved);
    strip.apply(3);
    ASSERT_TRUE(waitFor([&] { return ptpCamera.propertyValue(0x500F) == 800; }));
    // The strip has to show 800 before the step: a step down from there gives 400, while one from
    // the old index 2 would give 200.
    ASSERT_TRUE(waitFor([&] { return strip.currentIndex() == 3; }));
    EXPECT_GE(moved.count(), 1);
    strip.step(-1);
    ASSERT_TRUE(waitFor([&] { return ptpCamera.propertyValue(0x500F) == 400; }));
    // The simulated camera is local to this test and the hub outlives it, so the session is
    // closed, and seen to be off, while the camera still exists.
    hub.closePTPIP();
    ASSERT_TRUE(waitFor([&] { return hub.ptpipState().kind == PTPIPState::Kind::off; }));
}

TEST_F(RemoteSettingsTest, TheValueStripShowsTheOptionsAndCallsTheirActions) {
    ASSERT_TRUE(connectRemote());
    RemoteSettingsModel model;
    // The model is declared before the harness, so the QML that uses it is destroyed first.
    model.setCamera(&hub);
    test::QmlHarness ui({420, 80});
    ui.engine().rootContext()->setContextProperty("testSettings", &model);
    ui.load(R"(
        import Velmora.Camera
        Rectangle {
            color: "#1c1c1e"
            ValueStrip { anchors.fill: parent; anchors.margins: 20; settings: testSettings; settingId: "shtrspeed" }
        })");
    ui.settle();
    QQuickItem* minus = ui.item("stepDown");
    // The window is 80 high with margins of 20, which leaves a strip of 40; the step button fills
    // that height as a square.
    EXPECT_EQ(QSizeF(minus->width(), minus->height()), QSizeF(40, 40));
    EXPECT_TRUE(ui.property("valueCell0", "current").toBool());
    ui.screenshot("camera-value-strip");
    // A click on the second cell has to send the same request as applying option 1 through the
    // model.
    ui.click(ui.item("valueCell1"));
    ASSERT_TRUE(settle([&] { return wifiCamera.count("mode=setsetting&type=shtrspeed&value=2645%2F256") == 1; }));
}

}  // namespace
}  // namespace velmora::ui
