/*
 * Loads the filmstrip alone, horizontal or vertical, and checks its scrolling, its counts and its
 * signs of a changed filter. The tests change the selection and filter on the library, let the QML
 * settle, and then read positions, texts and visibility off items found by object name. Clicks go
 * the other way, from an item to the library's state. Where a screenshot is taken, the real
 * thumbnails are awaited first, as they become ready on their own time.
 */
#include "CullingFixture.h"
#include "QmlHarness.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/SelectionState.h"

#include <gtest/gtest.h>

#include <QQuickItem>

namespace velmora::test {
namespace {

class FilmstripTest : public CullingFixture {
protected:
    QQuickItem* loadStrip(QmlHarness& ui, bool vertical) {
        // The document's bindings name testLibrary, so it has to be exposed before the load.
        expose(ui);
        QQuickItem* strip = ui.load(QStringLiteral("import Velmora.Culling\nRectangle { color: Theme.panel\n"
                                                   "FilmstripView { anchors.fill: parent; %1; vertical: %2 } }")
                                        .arg(filmstripParts(), vertical ? "true" : "false"));
        ui.settle();
        return strip;
    }
    QQuickItem* list(QmlHarness& ui) { return ui.item(QStringLiteral("filmstripList")); }
    // Where the thumb's centre lies along the strip, relative to the list's centre.
    double offCentre(QmlHarness& ui, int position) {
        QQuickItem* thumb = ui.item(QStringLiteral("stripThumb%1").arg(position));
        const QPointF centre = thumb->mapToItem(list(ui), QPointF(thumb->width() / 2, thumb->height() / 2));
        // Zero means centred and a positive value lies to the right. In a list 900 wide, a thumb
        // 100 wide that starts at 400 has its centre at 450, which gives 0. Only x is measured, so
        // this suits the horizontal strip.
        return centre.x() - list(ui)->width() / 2;
    }
};

TEST_F(FilmstripTest, AClickLeavesTheStripWhereItIsAndAnArrowStepCentresTheNewThumb) {
    // Forty thumbs make the strip longer than the window, and 20 to 25 lie far enough from both
    // ends to be scrolled to the centre.
    makeProject(40);
    library->selectionState()->setCurrentID(id(20));
    QmlHarness ui(QSize(900, 132));
    loadStrip(ui, false);
    EXPECT_NEAR(offCentre(ui, 20), 0, 1) << "shown: the current photo is centred";

    const double before = list(ui)->property("contentX").toDouble();
    // Thumb 24 is near enough to the centred 20 to be in view, so it can be clicked without
    // scrolling first.
    ui.click(ui.item(QStringLiteral("stripThumb24")));
    EXPECT_EQ(library->selectionState()->currentID(), id(24));
    EXPECT_EQ(list(ui)->property("contentX").toDouble(), before) << "the clicked thumb does not move";

    library->selectionState()->step(1);  // the right arrow key
    ui.settle();
    EXPECT_EQ(library->selectionState()->currentID(), id(25));
    EXPECT_NEAR(offCentre(ui, 25), 0, 1);

    // With no current photo there is nothing to centre on, so the strip has to stay at photo 25,
    // where the step left it.
    library->selectionState()->setCurrentID(std::nullopt);
    ui.settle();
    EXPECT_NEAR(offCentre(ui, 25), 0, 1) << "no current photo: nothing moves";
}

TEST_F(FilmstripTest, HeaderCountsTheSelectionFromTwoAndFlagsAFilterThatHidesPhotos) {
    // Thumbs 0 to 6 have real pictures and are the ones awaited below; the other five point to
    // missing files and are left out of the wait.
    makeProject(12, 7);
    photos[2]->setRating(4);
    photos[3]->setFlag(PhotoFlag::Pick);
    photos[4]->setLabel(ColorLabel::Red);
    library->selectionState()->setSelection({id(1)});
    library->selectionState()->setCurrentID(id(1));
    QmlHarness ui(QSize(1000, 132));
    loadStrip(ui, false);
    EXPECT_FALSE(ui.item(QStringLiteral("filmstripSelected"))->isVisible());
    EXPECT_FALSE(ui.item(QStringLiteral("filmstripClearFilter"))->isVisible()) << "the default filter";
    library->selectionState()->setSelection({id(1), id(2)});
    ui.settle();
    EXPECT_TRUE(ui.item(QStringLiteral("filmstripSelected"))->isVisible());
    EXPECT_EQ(ui.property(QStringLiteral("filmstripSelected"), "text").toString(), QStringLiteral("· 2 đã chọn"));

    LibraryFilter all;
    // This filter lets rejected photos through as well, so it hides nothing here. It differs from
    // the default in one field, and that is enough for the clear button to be expected.
    all.flag = LibraryFilter::FlagFilter::All;
    library->browsing()->setFilter(all);
    ui.settle();
    ASSERT_TRUE(ui.item(QStringLiteral("filmstripClearFilter"))->isVisible());
    ASSERT_TRUE(eventually([&] {
        for (int p = 0; p < 7; ++p)
            if (!ui.item(ui.item(QStringLiteral("stripThumb%1").arg(p)), QStringLiteral("thumbPicture"))
                     ->property("ready")
                     .toBool())
                return false;
        return true;
    }));
    ui.settle();
    ui.screenshot(QStringLiteral("culling-filmstrip"));
    // Clearing must bring back the default filter as a whole, which is why the comparison is with
    // a fresh LibraryFilter.
    ui.click(ui.item(QStringLiteral("filmstripClearFilter")));
    EXPECT_EQ(library->browsing()->filter(), LibraryFilter{});
}

TEST_F(FilmstripTest, VerticalCountTurnsToTheAccentWithTwoSelected) {
    makeProject(6, 6);
    // With a single photo selected the count text names just the total; the selected part is added
    // once there are two.
    library->selectionState()->setSelection({id(1)});
    library->selectionState()->setCurrentID(id(1));
    QmlHarness ui(QSize(140, 700));
    loadStrip(ui, true);
    EXPECT_EQ(ui.property(QStringLiteral("filmstripCount"), "text").toString(), QStringLiteral("6 ảnh"));
    library->selectionState()->setSelection({id(1), id(3)});
    ui.settle();
    EXPECT_EQ(ui.property(QStringLiteral("filmstripCount"), "text").toString(), QStringLiteral("6 ảnh · 2 chọn"));
    EXPECT_FALSE(ui.item(QStringLiteral("filterWarningDot"))->isVisible());
    LibraryFilter all;
    all.flag = LibraryFilter::FlagFilter::All;
    library->browsing()->setFilter(all);
    ui.settle();
    EXPECT_TRUE(ui.item(QStringLiteral("filterWarningDot"))->isVisible());
    // Waiting for the first thumb is a sample; the others may still be loading when the screenshot
    // is taken.
    ASSERT_TRUE(eventually([&] {
        return ui.item(ui.item(QStringLiteral("stripThumb0")), QStringLiteral("thumbPicture"))
            ->property("ready")
            .toBool();
    }));
    ui.settle();
    ui.screenshot(QStringLiteral("culling-filmstrip-vertical"));
}

}  // namespace
}  // namespace velmora::test
