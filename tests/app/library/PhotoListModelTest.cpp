/*
 * Checks that the photo list model shows the library's photos in the right order and reports
 * changes as narrowly as it can. Ordering runs in the background, so a test changes the source,
 * filter, sort or marks, waits for the ordering to land and then compares rows. The expected order
 * comes from the fixture's visibleIDs or from the photos themselves. Signal spies tell a single
 * changed row from a reset. The last test repeats this with 50,000 photos.
 */
#include "LibraryFixture.h"

#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoListModel.h"
#include "library/SelectionState.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Waits for the background ordering to land on the main thread.
bool waitOrdered(PhotoListModel& model) {
    // The spy is connected before the first look at ordering(), so a signal that arrives in
    // between is not missed. Each wait runs the event loop for up to 20 seconds; the loop looks
    // again because one signal need not mean that no ordering is pending.
    QSignalSpy done(&model, &PhotoListModel::orderingChanged);
    while (model.ordering())
        if (!done.wait(20'000)) return false;
    return true;
}

std::vector<Uuid> modelIDs(const PhotoListModel& model) {
    std::vector<Uuid> ids;
    for (int row = 0; row < model.count(); ++row) ids.push_back(model.row(row).id);
    return ids;
}

class PhotoListModelTest : public test::LibraryFixture {
protected:
    // Shots ten seconds apart on two lenses (no bursts), named so that name and time orders differ.
    void addShots(int count) {
        // Multiplying by 7 shuffles the numbers without repeats as long as count is not a multiple
        // of 7. With 12 shots, the second is IMG_7 and the third IMG_2. Even shots get the 85mm
        // lens and odd ones the 35mm.
        for (int i = 0; i < count; ++i)
            add({.name = "IMG_" + std::to_string((i * 7) % count) + ".jpg",
                 .seconds = 10.0 * i,
                 .lens = i % 2 ? "35mm" : "85mm"});
    }
};

TEST_F(PhotoListModelTest, FollowsTheLibrarysSourceFilterAndSort) {
    addShots(12);
    library->catalog().items()[3]->setRating(4);
    library->catalog().items()[8]->setRating(5);
    library->catalog().items()[5]->setFlag(PhotoFlag::Reject);
    // The marks were set on the photos directly and not through culling, so the visible list is
    // refreshed here before it is compared.
    library->browsing()->refreshVisible(true);
    PhotoListModel& model = *library->photoList();
    ASSERT_TRUE(waitOrdered(model));
    EXPECT_EQ(modelIDs(model), visibleIDs()) << "the rejected photo is filtered out";
    EXPECT_EQ(model.count(), 11);

    struct Case {
        SortKey key;
        bool ascending;
        long long minRating;
        std::string text;
    };
    // The settings carry over from case to case: each row replaces the sort, the minimum rating
    // and the text, and the rest of the filter stays. A minimum of 4 lets through shots 3 and 8,
    // rated 4 and 5. The "35mm" case matches by lens, as no name contains it.
    for (const Case& c : {Case{SortKey::Name, true, 0, ""}, Case{SortKey::Name, false, 0, ""},
                          Case{SortKey::Rating, false, 0, ""}, Case{SortKey::CaptureDate, false, 4, ""},
                          Case{SortKey::Added, true, 0, "IMG_1"}, Case{SortKey::CaptureDate, true, 0, "35mm"}}) {
        library->browsing()->setSortKey(c.key);
        library->browsing()->setSortAscending(c.ascending);
        LibraryFilter filter = library->browsing()->filter();
        filter.minRating = c.minRating;
        filter.text = c.text;
        library->browsing()->setFilter(filter);
        ASSERT_TRUE(waitOrdered(model));
        EXPECT_EQ(modelIDs(model), visibleIDs()) << rawValue(c.key) << " " << c.ascending << " " << c.text;
    }

    // The last filter asked for 35mm. The rejected shot 5 has an odd index and so that lens, which
    // means the text cannot hide it.
    library->browsing()->setSource(LibrarySource::fixed(LibrarySource::Kind::Rejected));
    ASSERT_TRUE(waitOrdered(model));
    ASSERT_EQ(model.count(), 1) << "the rejects list shows rejects whatever the flag filter says";
    EXPECT_EQ(model.data(model.index(0), PhotoListModel::FlagRole).toInt(), int(PhotoFlag::Reject));
}

TEST_F(PhotoListModelTest, ARatingChangeIsOneDataChangeOfOneRow) {
    addShots(30);
    PhotoListModel& model = *library->photoList();
    ASSERT_TRUE(waitOrdered(model));
    const PhotoRef target = library->catalog().items()[17];
    // Taken before the rating changes, so the signal can be checked against the row the photo had.
    const int row = *model.rowOf(target->id);
    // Culling acts on the selection, so the target is made current and selected first. The spies
    // come after that, to keep changes caused by selecting out of their counts.
    library->selectionState()->setCurrentID(target->id);
    library->selectionState()->setSelection({target->id});

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    library->culling()->setRating(3);
    ASSERT_TRUE(waitOrdered(model));
    ASSERT_EQ(changed.count(), 1);
    // The first two arguments of dataChanged are the top-left and bottom-right index; equal rows
    // mean that one row was announced.
    EXPECT_EQ(changed.front()[0].value<QModelIndex>().row(), row);
    EXPECT_EQ(changed.front()[1].value<QModelIndex>().row(), row);
    EXPECT_EQ(reset.count() + layout.count() + removed.count(), 0) << "the order stayed: no reset";
    EXPECT_EQ(model.data(model.index(row), PhotoListModel::RatingRole).toInt(), 3);

    // An equal assignment is announced by the photo but changes no row.
    target->setRating(3);
    EXPECT_EQ(changed.count(), 1);

    // Under a rating filter the photo that falls below it leaves with the next ordering.
    LibraryFilter filter = library->browsing()->filter();
    // The target is the one rated photo, so a minimum of 3 leaves a single row, and lowering it to
    // 1 then empties the list.
    filter.minRating = 3;
    library->browsing()->setFilter(filter);
    ASSERT_TRUE(waitOrdered(model));
    EXPECT_EQ(model.count(), 1);
    library->culling()->setRating(1);
    ASSERT_TRUE(waitOrdered(model));
    EXPECT_EQ(model.count(), 0);
}

// Views that follow the catalog hear new marks; the list keeps its order, so none is made again.
TEST_F(PhotoListModelTest, NewMarksReachTheCatalogsListenersWithoutANewOrdering) {
    addShots(8);
    PhotoListModel& model = *library->photoList();
    ASSERT_TRUE(waitOrdered(model));
    const PhotoRef target = library->catalog().items()[5];
    library->selectionState()->setCurrentID(target->id);
    library->selectionState()->setSelection({target->id});

    // Each mark is kept as a function so that it runs after the case's own spy is connected.
    struct Case {
        const char* what;
        std::function<void()> mark;
    };
    for (const Case& c : {Case{"rating", [&] { library->culling()->setRating(4); }},
                          Case{"label", [&] { library->culling()->setLabel(ColorLabel::Red); }}}) {
        QSignalSpy items(&library->catalog(), &PhotoCatalog::itemsChanged);
        c.mark();
        EXPECT_EQ(items.count(), 1) << c.what;
        EXPECT_FALSE(library->catalog().marksOnly()) << c.what << ": only while announcing";
        // Read without waiting: an ordering started by the mark would still show as pending here.
        EXPECT_FALSE(model.ordering()) << c.what << ": the order stays";
    }
    EXPECT_EQ(target->rating(), 4);
    EXPECT_EQ(target->label(), ColorLabel::Red);

    // Inside a batch the marks ride on its one announcement of the photos.
    QSignalSpy items(&library->catalog(), &PhotoCatalog::itemsChanged);
    {
        const PhotoCatalog::Batch batch(library->catalog());
        library->catalog().announceMarks();
        EXPECT_EQ(items.count(), 0);
    }
    EXPECT_EQ(items.count(), 1);
}

TEST_F(PhotoListModelTest, CarriesAFiftyThousandPhotoCatalog) {
    constexpr int kPhotos = 50'000;
    std::vector<PhotoRef> photos;
    photos.reserve(kPhotos);
    for (int i = 0; i < kPhotos; ++i) {
        // Nothing is written at these paths; the metadata below is filled in by hand.
        auto photo = std::make_shared<PhotoItem>(Uuid::random(), folder / ("IMG_" + std::to_string(i) + ".CR3"),
                                                 EditSettings::neutral(), false);
        PhotoMeta meta;
        // Capture times out of registration order, so that the sort has work to do.
        meta.captureDate = Date{800'000'000 + double((i * 7919) % kPhotos) * 2};
        meta.camera = "Canon EOS R5";
        meta.lens = i % 3 ? "35mm" : "85mm";
        photo->meta = meta;
        photo->setRating(i % 6);
        photos.push_back(std::move(photo));
    }
    QSignalSpy items(&library->catalog(), &PhotoCatalog::itemsChanged);
    library->catalog().registerPhotos(photos);
    EXPECT_EQ(items.count(), 1) << "one announcement for the whole registration";

    PhotoListModel& model = *library->photoList();
    ASSERT_TRUE(waitOrdered(model));
    ASSERT_EQ(model.count(), kPhotos);
    // Compares neighbouring rows, which proves the whole order in one pass. It relies on the
    // library starting with capture date ascending.
    for (int row = 1; row < model.count(); ++row)
        ASSERT_LE(model.row(row - 1).captured, model.row(row).captured) << row;

    // 31,337 leaves 5 when divided by 6, so this photo starts with rating 5 and setting 2 is a
    // real change. An equal rating would announce no row and fail the count below.
    const PhotoRef target = photos[31'337];
    const int row = *model.rowOf(target->id);
    library->selectionState()->setCurrentID(target->id);
    library->selectionState()->setSelection({target->id});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    ASSERT_NE(target->rating(), 2);
    library->culling()->setRating(2);
    ASSERT_TRUE(waitOrdered(model));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front()[0].value<QModelIndex>().row(), row);
    EXPECT_EQ(reset.count(), 0);

    LibraryFilter filter = library->browsing()->filter();
    filter.minRating = 5;
    library->browsing()->setFilter(filter);
    ASSERT_TRUE(waitOrdered(model));
    // Counted from the photos after the change: 8,333 started with rating 5 and the target has
    // left them, so 8,332 rows are expected.
    const auto fives = std::ranges::count_if(photos, [](const PhotoRef& p) { return p->rating() >= 5; });
    EXPECT_EQ(model.count(), fives);
}

}  // namespace
}  // namespace velmora
