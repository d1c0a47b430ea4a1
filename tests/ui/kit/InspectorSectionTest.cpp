#include "QmlHarness.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QQuickItem>

using velmora::test::near;
using velmora::test::QmlHarness;

namespace {

constexpr const char* kSections = R"(
    Rectangle {
        id: screen
        color: "black"
        property bool standalone: false
        property bool roomy: false
        property string requested: ""
        property bool changed: false
        property int targets: 1
        Column {
            x: 20; y: 20; width: 300; spacing: 20
            Environment.inspectorSectionStandalone: standalone
            Environment.roomy: roomy
            InspectorSection {
                objectName: "closed"
                width: 300
                title: "Ánh sáng"
                expanded: false
                reset: SectionReset {
                    changed: screen.changed
                    targetCount: screen.targets
                    onRequested: (title) => screen.requested = title
                }
                Rectangle { objectName: "closedContent"; width: 100; height: 30; color: "red" }
            }
            InspectorSection {
                objectName: "open"
                width: 300
                title: "Màu sắc"
                systemImage: "paintpalette"
                Rectangle { width: 100; height: 30; color: "red" }
            }
        }
    })";

struct SectionFixture : ::testing::Test {
    QmlHarness ui{QSize(340, 300)};
    void SetUp() override { ASSERT_TRUE(ui.load(kSections)); }
    QQuickItem* in(const char* section, const char* name) { return ui.item(ui.item(section), name); }
};

}  // namespace

TEST_F(SectionFixture, HeaderClickTogglesTheBody) {
    QQuickItem* closed = ui.item("closed");
    EXPECT_FALSE(in("closed", "sectionBody")->isVisible());
    EXPECT_DOUBLE_EQ(closed->height(), in("closed", "sectionHeader")->height());

    ui.click(ui.item(closed, "sectionTitle"));
    EXPECT_TRUE(closed->property("expanded").toBool());
    EXPECT_TRUE(in("closed", "sectionBody")->isVisible());
    EXPECT_TRUE(ui.item("closedContent")->isVisible());
    ui.settle();
    EXPECT_DOUBLE_EQ(in("closed", "sectionChevron")->rotation(), 90);

    ui.click(in("closed", "sectionHeader"), {4, 4});  // the inset around the row does not react
    EXPECT_TRUE(closed->property("expanded").toBool());
}

TEST_F(SectionFixture, StandaloneSectionIsAlwaysOpenWithoutChevron) {
    ui.root()->setProperty("standalone", true);
    QQuickItem* closed = ui.item("closed");
    EXPECT_TRUE(in("closed", "sectionBody")->isVisible());
    EXPECT_FALSE(in("closed", "sectionChevron")->isVisible());
    ui.click(ui.item(closed, "sectionTitle"));
    EXPECT_FALSE(closed->property("expanded").toBool());
    EXPECT_TRUE(in("closed", "sectionBody")->isVisible());
}

TEST_F(SectionFixture, ClosedHeaderIsRoundedAndOpenSectionIsOneShape) {
    const QColor section = ui.pixel(in("closed", "sectionHeader"), {20, 4});
    QQuickItem* closedHeader = in("closed", "sectionHeader");
    EXPECT_TRUE(near(ui.pixel(closedHeader, {0.5, 0.5}), Qt::black, 30)) << "top corner rounded";
    EXPECT_TRUE(near(ui.pixel(closedHeader, {0.5, closedHeader->height() - 1}), Qt::black, 30))
        << "bottom corner rounded";

    QQuickItem* openHeader = in("open", "sectionHeader");
    QQuickItem* openBody = in("open", "sectionBody");
    EXPECT_TRUE(near(ui.pixel(openHeader, {0.5, 0.5}), Qt::black, 30));
    EXPECT_TRUE(near(ui.pixel(openHeader, {0.5, openHeader->height() - 0.5}), section))
        << "square where header meets body";
    EXPECT_TRUE(near(ui.pixel(openBody, {0.5, 0.5}), section));
    EXPECT_TRUE(near(ui.pixel(openBody, {0.5, openBody->height() - 0.5}), Qt::black, 30)) << "body bottom rounded";
    ui.screenshot("inspector-sections");
}

TEST_F(SectionFixture, ResetButtonFollowsChangeAndTargets) {
    QQuickItem* reset = in("closed", "sectionReset");
    EXPECT_FALSE(reset->isEnabled()) << "neutral section, one photo";
    EXPECT_EQ(reset->property("toolTipText").toString(), QString::fromUtf8("Đặt lại “Ánh sáng”"));

    ui.root()->setProperty("targets", 3);
    EXPECT_TRUE(reset->isEnabled()) << "several targets keep it enabled";
    EXPECT_EQ(reset->property("toolTipText").toString(), QString::fromUtf8("Đặt lại “Ánh sáng” cho 3 ảnh đang chọn"));
    ui.click(reset);
    EXPECT_EQ(ui.rootProperty("requested").toString(), QString::fromUtf8("Ánh sáng"));
    EXPECT_FALSE(ui.item("closed")->property("expanded").toBool()) << "the reset keeps its own click";

    ui.root()->setProperty("targets", 0);
    EXPECT_FALSE(reset->isEnabled()) << "no photo, no targets";
    ui.root()->setProperty("changed", true);
    ui.root()->setProperty("targets", 1);
    EXPECT_TRUE(reset->isEnabled());
}

TEST_F(SectionFixture, RoomySizesTheType) {
    EXPECT_EQ(in("open", "sectionTitle")->property("font").value<QFont>().pixelSize(), 12);
    ui.root()->setProperty("roomy", true);
    EXPECT_EQ(in("open", "sectionTitle")->property("font").value<QFont>().pixelSize(), 18);
}

TEST(AdvancedGroup, SummaryOnlyWhileClosedAndSharedOpenState) {
    // The open state is a stored setting: start closed, whatever an earlier run in this process left.
    for (const char* key : {"test.advanced.shared", "test.advanced.other"}) velmora::UserDefaults::shared().remove(key);
    QmlHarness ui(QSize(340, 300));
    ui.load(R"(
        Rectangle {
            color: Theme.window
            Column {
                x: 20; y: 20; width: 300; spacing: 10
                AdvancedCard {
                    width: 300
                    AdvancedGroup {
                        objectName: "first"; width: parent.width
                        title: "Nâng cao"; summary: "Chất lượng 90"; defaultsKey: "test.advanced.shared"
                        Text { objectName: "firstBody"; text: "nội dung"; color: "white" }
                    }
                }
                AdvancedGroup {
                    objectName: "second"; width: 300; title: "Nâng cao"; defaultsKey: "test.advanced.shared"
                }
                AdvancedGroup {
                    objectName: "plain"; width: 300; title: "Khác"; summary: ""; defaultsKey: "test.advanced.other"
                }
            }
        })");
    QQuickItem* first = ui.item("first");
    EXPECT_TRUE(ui.item(first, "advancedSummary")->isVisible());
    EXPECT_FALSE(ui.item(ui.item("plain"), "advancedSummary")->isVisible()) << "an empty summary shows no line";
    EXPECT_FALSE(ui.item("firstBody")->isVisible());

    ui.click(ui.item(first, "advancedToggle"));
    EXPECT_TRUE(first->property("open").toBool());
    EXPECT_TRUE(ui.item("second")->property("open").toBool()) << "same key, same state";
    EXPECT_FALSE(ui.item("plain")->property("open").toBool());
    EXPECT_FALSE(ui.item(first, "advancedSummary")->isVisible());
    EXPECT_TRUE(ui.item("firstBody")->isVisible());
    ui.screenshot("advanced-group");

    QmlHarness later;  // a new screen reads the stored state
    later.load(R"(AdvancedGroup { objectName: "again"; title: "Nâng cao"; defaultsKey: "test.advanced.shared" })");
    EXPECT_TRUE(later.rootProperty("open").toBool());
}
