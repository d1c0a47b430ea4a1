/*
 * Loads the info panel in a QML scene bound to a test library and checks what it draws and what
 * its controls write back. A test fills the project and sets the selection and the current photo
 * before building the harness, because the library is the state that test and panel share. The
 * current photo decides what is shown, while the selection decides which photos an action changes.
 * After changing the library a test lets the scene settle before it reads drawn items by object
 * name.
 */
#include "CullingFixture.h"
#include "QmlHarness.h"
#include "culling/InfoPanelState.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/SelectionState.h"

#include <gtest/gtest.h>

#include <QQuickItem>

namespace velmora::test {
namespace {

class InfoPanelTest : public CullingFixture {
protected:
    // expose(ui) has to come before the load, because the QML text binds the panel's properties to
    // testLibrary. Settling afterwards lets the items exist before a test looks them up.
    QQuickItem* loadPanel(QmlHarness& ui) {
        expose(ui);
        QQuickItem* panel = ui.load(QStringLiteral(R"(
                import Velmora.Culling
                Rectangle {
                    color: Theme.panel
                    InfoPanel {
                        anchors.fill: parent
                        selectionState: testLibrary.selectionState
                        catalog: testLibrary.catalog
                        browsing: testLibrary.browsing
                        culling: testLibrary.culling
                        projects: testLibrary.projects
                        navigation: testLibrary.navigation
                        exports: testLibrary.exports
                    }
                })"));
        ui.settle();
        return panel;
    }
    // position counts in the browsed order and is not range-checked, so it must be below the
    // number of visible photos: 0 to 3 after makeProject(4).
    std::vector<std::string> keywordsOf(int position) const {
        return library->browsing()->visible()[std::size_t(position)]->keywords();
    }
};

TEST_F(InfoPanelTest, WithoutACurrentPhotoItAsksForOne) {
    makeProject(3);
    // The project still has three photos, so the empty text comes from the missing current photo
    // and not from an empty library.
    library->selectionState()->setCurrentID(std::nullopt);
    QmlHarness ui(QSize(300, 600));
    loadPanel(ui);
    EXPECT_TRUE(ui.item(QStringLiteral("infoEmpty"))->isVisible());
    EXPECT_FALSE(ui.item(QStringLiteral("infoEdit"))->isVisible());
    EXPECT_EQ(ui.property(QStringLiteral("infoTitle"), "text").toString(), QStringLiteral("Thông tin ảnh"));
}

TEST_F(InfoPanelTest, TheExportButtonCountsAndExportsTheTargets) {
    makeProject(9);
    library->selectionState()->setSelection({id(0)});
    library->selectionState()->setCurrentID(id(0));
    QmlHarness ui(QSize(300, 700));
    loadPanel(ui);
    EXPECT_EQ(ui.property(QStringLiteral("infoExport"), "text").toString(), QStringLiteral("Xuất 1 ảnh"));
    // Seven of nine photos are selected while the current photo stays the same. The label must
    // therefore follow a selection change made after loading, and it must count neither the whole
    // project nor the current photo alone.
    library->selectionState()->setSelection({id(0), id(1), id(2), id(3), id(4), id(5), id(6)});
    ui.settle();
    EXPECT_EQ(ui.property(QStringLiteral("infoExport"), "text").toString(), QStringLiteral("Xuất 7 ảnh"));
    ui.click(ui.item(QStringLiteral("infoExport")));
    EXPECT_EQ(exportedCount(), 7u);
}

TEST_F(InfoPanelTest, KeywordsSplitAtCommasTrimmedAndForEveryTarget) {
    makeProject(4);
    library->selectionState()->setSelection({id(1), id(2)});
    library->selectionState()->setCurrentID(id(1));
    QmlHarness ui(QSize(300, 700));
    loadPanel(ui);
    EXPECT_EQ(ui.property(QStringLiteral("infoTitle"), "text").toString(), QStringLiteral("2 ảnh đang chọn"));
    ui.click(ui.item(QStringLiteral("keywordField")));
    // The commas cut this into " a", " ", "A ", "a" and "". Trimming leaves two pieces empty and
    // those are dropped, which gives a, A, a: case is kept and a repeated keyword is not merged.
    ui.type(QStringLiteral(" a, ,A ,a,"));
    ui.key(Qt::Key_Return);
    const std::vector<std::string> want{"a", "A", "a"};
    EXPECT_EQ(keywordsOf(1), want);
    EXPECT_EQ(keywordsOf(2), want) << "every selected photo";
    // Photo 3 lies outside the selection, so submitting must leave it without keywords.
    EXPECT_TRUE(keywordsOf(3).empty());
    EXPECT_EQ(ui.property(QStringLiteral("keywordField"), "text").toString(), QStringLiteral(" a, ,A ,a,"))
        << "the field keeps the text as typed";

    ui.type(QStringLiteral("xyz"));  // typed, not submitted: dropped when another photo becomes current
    // Photo 2 received the same three keywords above. The field now shows them joined with a comma
    // and a space, which differs from the typed text, so it was filled again from the photo.
    library->selectionState()->setCurrentID(id(2));
    ui.settle();
    EXPECT_EQ(ui.property(QStringLiteral("keywordField"), "text").toString(), QStringLiteral("a, A, a"));
}

TEST_F(InfoPanelTest, StarsFlagsAndLabelsShowTheCurrentPhotoAndApplyToAllTargets) {
    makeProject(5, 5);
    // The three targets start with different ratings, so equal values after a click show that each
    // one was written, not just the current photo.
    photos[0]->setRating(1);
    photos[1]->setRating(3);
    photos[2]->setRating(5);
    photos[1]->setKeywords({"cưới", "ngoại cảnh"});
    photos[1]->setLabel(ColorLabel::Yellow);
    photos[1]->meta->lens = "50mm f/1.8";
    photos[1]->meta->iso = 400;
    photos[1]->meta->width = 6000;
    photos[1]->meta->height = 4000;
    photos[1]->meta->fileSize = 24'500'000;
    library->selectionState()->setSelection({id(0), id(1), id(2)});
    library->selectionState()->setCurrentID(id(1));
    QmlHarness ui(QSize(300, 900));
    loadPanel(ui);
    auto* info = qobject_cast<ui::InfoPanelState*>(ui.root()->findChild<ui::InfoPanelState*>());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->rating(), 3) << "the current photo's rating, not a mix";
    QQuickItem* stars = ui.item(QStringLiteral("infoStars"));
    // Star 3 equals the current photo's rating, so the click clears it, and the 0 goes to all
    // three targets, including those rated 1 and 5. Star 4 then differs from 0 and is set on all
    // three.
    ui.click(ui.item(stars, QStringLiteral("star3")));
    for (int p : {0, 1, 2}) EXPECT_EQ(photos[std::size_t(p)]->rating(), 0);
    ui.click(ui.item(stars, QStringLiteral("star4")));
    for (int p : {0, 1, 2}) EXPECT_EQ(photos[std::size_t(p)]->rating(), 4);

    // Photo 0 is already picked and photo 1 is not, so one click takes the flag off the first and
    // puts it on the second. The button's active state follows photo 1, the current one.
    photos[0]->setFlag(PhotoFlag::Pick);
    ui.click(ui.item(QStringLiteral("infoPick")));
    EXPECT_EQ(photos[0]->flag(), PhotoFlag::None) << "the library toggles per photo";
    EXPECT_EQ(photos[1]->flag(), PhotoFlag::Pick);
    EXPECT_TRUE(ui.property(QStringLiteral("infoPick"), "active").toBool());

    // Labels 1 and 4 name the keys 6 and 9, the label number plus 5. Label 5 has no key, so its
    // text is the colour name alone.
    EXPECT_EQ(info->labelHelp(1), QStringLiteral("Đỏ (phím 6)"));
    EXPECT_EQ(info->labelHelp(4), QStringLiteral("Xanh dương (phím 9)"));
    EXPECT_EQ(info->labelHelp(5), QStringLiteral("Tím"));
    // The preview arrives some time after the panel is loaded, so the screenshot has to wait for
    // it.
    ASSERT_TRUE(eventually([&] { return ui.property(QStringLiteral("previewPicture"), "ready").toBool(); }));
    ui.settle();
    ui.screenshot(QStringLiteral("culling-info-panel"));
}

TEST_F(InfoPanelTest, FactsLeaveOutWhatThePhotoDoesNotHave) {
    makeProject(2);
    // Without metadata the camera facts have no source. What remains is the file name, the import
    // time and the folder.
    photos[0]->meta.reset();
    library->selectionState()->setCurrentID(id(0));
    QmlHarness ui(QSize(300, 700));
    loadPanel(ui);
    auto* info = ui.root()->findChild<ui::InfoPanelState*>();
    // Each fact is drawn as a row of its caption and value.
    const auto expectDrawn = [&] {
        ui.settle();
        EXPECT_EQ(info->factRows()->rowCount(), info->facts().size());
        // A drawn value is found under "fact_" plus its caption, so captions serve as keys and
        // must differ from one another.
        for (const QVariant& row : info->facts()) {
            const QVariantMap fact = row.toMap();
            EXPECT_EQ(ui.property(QStringLiteral("fact_") + fact.value("caption").toString(), "text").toString(),
                      fact.value("value").toString());
        }
    };
    QStringList captions;
    for (const QVariant& row : info->facts()) captions.append(row.toMap().value("caption").toString());
    EXPECT_EQ(captions, (QStringList{"Tên file", "Nhập lúc", "Thư mục"}));
    expectDrawn();
    // An exported file adds one fact between the import time and the folder. The comparison checks
    // the order as well as the presence, and expectDrawn() checks that the rows already on screen
    // follow.
    photos[0]->setExportedURL(folder / "Xuat" / "IMG_1000_edit.jpg");
    captions.clear();
    for (const QVariant& row : info->facts()) captions.append(row.toMap().value("caption").toString());
    EXPECT_EQ(captions, (QStringList{"Tên file", "Nhập lúc", "Đã xuất", "Thư mục"}));
    expectDrawn();
}

}  // namespace
}  // namespace velmora::test
