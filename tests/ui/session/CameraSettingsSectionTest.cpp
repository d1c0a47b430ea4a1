// The camera settings section at the panel's width: standard PTP rows of a simulated camera, the
// maker rows of a camera its maker's extension reads, and the status texts without rows.
#include "CameraTabFixture.h"
#include "session/CameraSettingsModel.h"

#include <gtest/gtest.h>

#include <QQuickItem>

namespace velmora {
namespace {

using test::QmlHarness;

// Puts the section at its panel width over the hub of CameraTabFixture. The tests set up the
// simulated camera and the hub, then read the result twice: from the model's rows and from the
// items drawn for them.
class CameraSettingsSectionTest : public test::CameraTabFixture {
protected:
    // The name testCamera is resolved in the QML root context, so this text has to be loaded
    // through load(), which registers the hub there first.
    static constexpr const char* kSection = R"(
        import Velmora.Session
        Rectangle {
            color: Theme.panel
            CameraSettingsSection { width: 320; camera: testCamera }
        })";
    // Keeps the row order, so that one comparison of vectors checks which rows exist, how many
    // there are and how they are sorted.
    static std::vector<std::uint32_t> codes(const ui::CameraSettingsModel& model) {
        std::vector<std::uint32_t> codes;
        for (const auto& row : model.rows()) codes.push_back(row.code);
        return codes;
    }
};

// The six properties of describeStandardCamera() and the two added here make eight, but only seven
// rows: 0x5001, the battery, is reported by the camera and must not become a setting.
TEST_F(CameraSettingsSectionTest, AStandardCameraGetsItsRowsInOrderWithoutTheBattery) {
    describeStandardCamera();
    ptpCamera.setProperty(0x500E, {0x0004, 2, {1, 2, 3, 4}});
    ptpCamera.setProperty(0x500A, {0x0004, 1, {}});
    ASSERT_TRUE(openSession());
    // openSession() already returns when the hub holds six properties. This camera has eight, so
    // the remaining ones are waited for before any row is compared.
    ASSERT_TRUE(waitFor([&] { return hub.properties().size() == 8; }));
    QmlHarness ui({320, 420});
    load(ui, kSection);
    auto* model = qobject_cast<ui::CameraSettingsModel*>(ui.object(QStringLiteral("cameraSettingsModel")));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->kind(), ui::CameraSettingsModel::Kind::Standard);
    // The rows follow an order of the model's own, neither ascending by code nor the order in
    // which the properties were set. The row numbers used below (1, 4 and 6) depend on it.
    EXPECT_EQ(codes(*model), (std::vector<std::uint32_t>{0x500E, 0x5007, 0x500D, 0x500F, 0x5010, 0x5005, 0x500A}));
    EXPECT_FALSE(shown(ui, "cameraSettingsIdentity"));
    EXPECT_FALSE(ui.item(QStringLiteral("cameraSettingsPolling"))->isVisible()) << "standard rows have no switch";
    EXPECT_FALSE(shown(ui, "cameraSettingsStatus"));
    EXPECT_EQ(text(ui, "cameraSettingValue_0x500D"), QStringLiteral("1/250"));
    // Row 4 is 0x5010 and row 6 is 0x500A. Both were set with an empty list of values, so there is
    // nothing to pick from.
    const auto& bias = model->rows()[4];
    EXPECT_TRUE(bias.choices.empty()) << "a property without an enumeration offers no picker";
    EXPECT_TRUE(model->rows()[6].choices.empty()) << "an empty enumeration offers no picker";
    ui.screenshot(QStringLiteral("session-camera-settings-standard"));

    // Choosing f/4 sends it to the camera, and the row follows.
    ui.click(ui.item(QStringLiteral("cameraSettingValue_0x5007")));
    // The menu has to be open before one of its entries can be clicked. Entry 2 is the third value
    // of {180, 280, 400}, so the camera must receive 400, shown as f/4.0.
    ui.settle();
    ui.click(ui.item(QStringLiteral("cameraSettingChoice_0x5007_2")));
    ASSERT_TRUE(waitFor([&] { return ptpCamera.propertyValue(0x5007) == 400; }));
    // The camera holds the new value before the row does, so the text needs a wait of its own, and
    // settling inside it lets the QML catch up between looks.
    ASSERT_TRUE(waitFor([&] {
        ui.settle();
        return text(ui, "cameraSettingValue_0x5007") == "f/4.0";
    }));
    // The menu opened again marks the camera's new value alone.
    ui.click(ui.item(QStringLiteral("cameraSettingValue_0x5007")));
    ui.settle();
    const int choices = int(model->rows()[1].choices.size());
    // Without a third choice the loop below would never reach index 2 and would pass with no entry
    // marked.
    ASSERT_GT(choices, 2);
    for (int choice = 0; choice < choices; ++choice) {
        QQuickItem* item = ui.item(QStringLiteral("cameraSettingChoice_0x5007_%1").arg(choice));
        EXPECT_EQ(item->property("indicator").value<QQuickItem*>()->isVisible(), choice == 2) << choice;
    }
    ui.key(Qt::Key_Escape);
    ui.settle();
    model->choose(1, 99);  // no such choice
    model->choose(42, 0);  // no such row
    model->step(1, 1);     // standard rows do not step
}

// describeStandardCamera() is not called, so the simulator keeps its own identity and the hub
// takes the maker's path. The rows are then keyed by settingKey() instead of the PTP property
// code.
TEST_F(CameraSettingsSectionTest, AMakersCameraGetsTheMakerRowsTheIdentityAndThePollingSwitch) {
    ptpCamera.setProperty(0x500F, {0x0004, 400, {100, 200, 400, 800}});
    ptpCamera.setProperty(0x500D, {0x0004, 40, {40, 80}});
    ptpCamera.setProperty(0x5001, {0x0002, 80, {}});
    // openSession() does not fit here: it waits for exactly six properties, and this test sets
    // three.
    hub.connectWiFi("127.0.0.1", "nikon", ptpCamera.port());
    QmlHarness ui({320, 420});
    load(ui, kSection);
    auto* model = qobject_cast<ui::CameraSettingsModel*>(ui.object(QStringLiteral("cameraSettingsModel")));
    // Kind and count are awaited together, so that the rows are not read while still arriving. Two
    // are expected from three properties, as the battery has no row here either.
    ASSERT_TRUE(waitFor([&] { return model->kind() == ui::CameraSettingsModel::Kind::Maker && model->count() == 2; }))
        << model->count();
    ui.settle();
    EXPECT_EQ(codes(*model),
              (std::vector<std::uint32_t>{settingKey(RemoteSetting::shutter), settingKey(RemoteSetting::iso)}))
        << "in the order of the maker's settings, without the battery";
    EXPECT_EQ(text(ui, "cameraSettingsIdentity"), QStringLiteral("Simcam Z 9"));
    EXPECT_TRUE(shown(ui, "cameraSettingsPolling"));
    EXPECT_FALSE(shown(ui, "cameraSettingsCanonNote"));
    ui.screenshot(QStringLiteral("session-camera-settings-maker"));

    EXPECT_TRUE(hub.pollSettings());
    ui.click(ui.item(QStringLiteral("cameraSettingsPolling")));
    ui.settle();
    EXPECT_FALSE(hub.pollSettings());
    EXPECT_FALSE(ui.property("cameraSettingsPolling", "checked").toBool());

    // Row 1 is ISO by the order checked above. Its choices are 100, 200, 400 and 800, so index 2
    // is the current 400 and index 3 the 800 chosen next.
    const int iso = 1;
    ASSERT_EQ(model->rows()[iso].choices.size(), 4u);
    EXPECT_TRUE(model->rows()[iso].choices[2].current);
    model->choose(iso, 3);
    ASSERT_TRUE(waitFor([&] { return ptpCamera.propertyValue(0x500F) == 800; }));
    if (model->rows()[iso].canStep) {
        // A step is relative to the current value, so the row has to show 800 first; one step down
        // then gives 400.
        ASSERT_TRUE(waitFor([&] { return model->rows()[iso].choices[3].current; }));
        model->step(iso, -1);
        ASSERT_TRUE(waitFor([&] { return ptpCamera.propertyValue(0x500F) == 400; }));
    }
}

TEST_F(CameraSettingsSectionTest, WithoutRowsTheSectionSaysWhatToDo) {
    QmlHarness ui({320, 240});
    load(ui, kSection);
    EXPECT_TRUE(shown(ui, "cameraSettingsStatus"));
    EXPECT_EQ(text(ui, "cameraSettingsStatus"),
              QStringLiteral("Kết nối máy ảnh để chỉnh tốc độ, khẩu độ, ISO, bù sáng, cân bằng trắng ngay trong app."));
    EXPECT_FALSE(ui.item(QStringLiteral("cameraSettingsRefresh"))->isEnabled());

    // Only the battery: still no row, and the waiting text while the session is open.
    test::PtpipCameraSim batteryOnly;
    // The same extension ID as in describeStandardCamera(), which keeps this camera on standard
    // PTP too.
    batteryOnly.vendorExtensionID = 0x00000006;
    batteryOnly.setProperty(0x5001, {0x0002, 80, {}});
    hub.connectWiFi("127.0.0.1", "nikon", batteryOnly.port());
    ASSERT_TRUE(waitFor([&] { return hub.sessionOpen() && hub.properties().size() == 1; }));
    ui.settle();
    EXPECT_TRUE(ui.item(QStringLiteral("cameraSettingsRefresh"))->isEnabled());
    EXPECT_EQ(
        text(ui, "cameraSettingsStatus"),
        QStringLiteral("Đang đọc thông số… Nếu vẫn trống, mở “Kiểm tra kết nối” › Dò thuộc tính và gửi nhật ký."));
    // batteryOnly is a local and is destroyed when the test body ends, before TearDown() runs. The
    // session is therefore closed, and its end awaited, while the simulator still exists.
    hub.closePTPIP();
    ASSERT_TRUE(waitFor([&] { return hub.ptpipState().kind == PTPIPState::Kind::off; }));
}

}  // namespace
}  // namespace velmora
