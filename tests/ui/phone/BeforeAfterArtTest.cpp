/*
 * Loads the before/after illustration in a small QML scene and checks it through item properties
 * and grabbed pixels. The fixture points the resource folder at the application's own pictures,
 * and load() builds the scene with a chosen first picture and the sweep on or off. One test holds
 * the sweep still so that positions and colours can be compared; the other uses an unknown picture
 * name and lets the line move.
 */
#include "QmlHarness.h"
#include "TestEnvironment.h"
#include "TestService.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The feed's illustration over the application's own pictures, at the edit card's size.
class BeforeAfterArtTest : public testing::Test {
protected:
    // Being a fixture member, the variable is set before a test body creates its QmlHarness, so
    // the pictures are looked up in this folder from the start.
    ScopedEnvironment resources{"VELMORA_RESOURCES", VELMORA_UI_SOURCE_DIR "/../../resources"};

    QQuickItem* load(QmlHarness& ui, const QString& before, bool sweeping) {
        return ui.load(QStringLiteral(R"(
            import Velmora.Phone
            Rectangle {
                color: "black"
                BeforeAfterArt {
                    objectName: "art"
                    width: 358
                    height: 230
                    before: "%1"
                    after: "home-1-sau"
                    focusY: 0.375
                    aspect: 1.5
                    sweeping: %2
                }
            })")
                           .arg(before, sweeping ? "true" : "false"));
    }
};

TEST_F(BeforeAfterArtTest, ThePicturesKeepTheirPointOfInterestAndTheLineSplitsThem) {
    QmlHarness ui({358, 230});
    load(ui, "home-1-truoc", false);
    ui.settle();
    QQuickItem* art = ui.item("art");
    // At width 358 and aspect 1.5 the picture is 537 high, so its point of interest lies at 0.375
    // * 537 = 201.375. An offset of -104.775 brings it to 96.6, which is 42 % of the frame's 230.
    EXPECT_NEAR(art->property("photoY").toDouble(), -104.775, 1e-9);
    EXPECT_NEAR(ui.item("artLine")->x(), 0.3 * 358, 1e-9) << "still for screenshots: the sweep's start";
    // Both pictures load off the GUI thread, each in its own time.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Both halves contain an item named artMissing, so each lookup starts from its own
            // half.
            return !ui.item(ui.item("artBefore"), "artMissing")->isVisible() &&
                   !ui.item(ui.item("artAfter"), "artMissing")->isVisible();
        },
        10000))
        << "the shipped pictures load";
    // Left of the line the unedited picture, right of it the edited one.
    const QColor left = ui.pixel(art, QPointF(60, 180));
    // The resting line is at 0.3 * 358 = 107.4, so x = 60 and x = 300 fall on opposite sides of
    // it.
    const QColor right = ui.pixel(art, QPointF(300, 180));
    EXPECT_FALSE(near(left, right, 4)) << "two different pictures either side of the line";
    ui.screenshot("phone-before-after");
}

TEST_F(BeforeAfterArtTest, AMissingPictureShowsTheSymbolAndTheLineSweeps) {
    QmlHarness ui({358, 230});
    load(ui, "no-such-picture", true);
    ui.settle();
    EXPECT_TRUE(ui.item(ui.item("artBefore"), "artMissing")->isVisible());
    // The sweep starts at 0.3, so a split above 0.35 can be reached only by moving.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.item("art")->property("split").toDouble() > 0.35; }, 10000))
        << "the line moves towards 68 %";
}

}  // namespace
}  // namespace velmora::test
