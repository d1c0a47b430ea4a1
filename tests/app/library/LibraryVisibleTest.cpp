/*
 * Checks which photos the library shows and in what order, for combinations of source, filter and
 * sort, and what happens to the current photo and the selection when that list changes. The tests
 * add photos with chosen capture times, change the browsing state, and compare the visible names
 * or the selection state. Sort, filter and source persist in the browsing state, so the order of
 * calls inside a test matters. The later tests also cover the list of projects, source titles and
 * the splitting of keyword text.
 */
#include "LibraryFixture.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/SelectionState.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;
using Kind = LibrarySource::Kind;

class VisibleTest : public test::LibraryFixture {};

TEST_F(VisibleTest, RejectedAndPicksSourcesIgnoreTheFlagFilter) {
    add({"a.jpg", 0})->setFlag(PhotoFlag::Reject);
    add({"b.jpg", 100})->setFlag(PhotoFlag::Pick);
    add({"c.jpg", 200});
    library->browsing()->refreshVisible(false);
    EXPECT_THAT(visibleNames(), ElementsAre("b.jpg", "c.jpg"));  // rejects hidden by default
    // The default filter that hid a.jpg a line above is still set, so its appearance here shows
    // that this source overrides it.
    library->browsing()->setSource(LibrarySource::fixed(Kind::Rejected));
    EXPECT_THAT(visibleNames(), ElementsAre("a.jpg"));
    // Applied to the picks, this filter would leave nothing, since b.jpg is not rejected. The
    // source ignores it but does not reset it, as the last expectation shows.
    library->browsing()->setFilter({.flag = LibraryFilter::FlagFilter::Rejected});
    library->browsing()->setSource(LibrarySource::fixed(Kind::Picks));
    EXPECT_THAT(visibleNames(), ElementsAre("b.jpg"));
    EXPECT_EQ(library->browsing()->filter().flag, LibraryFilter::FlagFilter::Rejected);
}

TEST_F(VisibleTest, AlbumSourcesProjectsAndUnfiled) {
    const PhotoRef a = add({"a.jpg", 0}), b = add({"b.jpg", 100}), c = add({"c.jpg", 200});
    // An id that belongs to no photo in the library. The album may list it, and it is skipped:
    // three ids give two visible photos.
    const Uuid trashed = Uuid::random();
    Album project{.id = Uuid::random(), .name = "Cưới", .kind = Album::Kind::session(folder.string())};
    project.photoIDs = {c->id, trashed, a->id};
    Album manual{.id = Uuid::random(), .name = "Chọn", .kind = Album::Kind::manual()};
    manual.photoIDs = {b->id};
    library->setAlbums({project, manual});
    library->browsing()->setSortKey(SortKey::Added);  // all added at nearly the same time: stable order
    library->browsing()->setSortAscending(true);

    // The album lists c before a, and that order comes back, while the folder source below gives
    // a, b, c, the order of adding.
    EXPECT_THAT(library->browsing()->photos(LibrarySource::album(project.id)), ElementsAre(c, a));
    // b is a member of the manual album and still counts as unfiled: membership in a session album
    // is what takes a and c out of this source.
    EXPECT_THAT(library->browsing()->photos(LibrarySource::fixed(Kind::Unfiled)), ElementsAre(b));
    EXPECT_THAT(library->browsing()->photos(LibrarySource::folderAt(folder.string())), ElementsAre(a, b, c));
    EXPECT_EQ(library->browsing()->title(LibrarySource::album(project.id)), "Cưới");

    library->browsing()->setSource(LibrarySource::album(project.id));
    EXPECT_EQ(library->browsing()->currentProject()->id, project.id);
    EXPECT_EQ(library->browsing()->visible().size(), 2u);

    // A source naming an album that does not exist is accepted. It shows nothing, clears the
    // current photo, the selection and the anchor together, and gets a general title instead of a
    // name.
    const LibrarySource gone = LibrarySource::album(Uuid::random());
    library->browsing()->setSource(gone);
    EXPECT_TRUE(library->browsing()->visible().empty());
    EXPECT_FALSE(library->selectionState()->currentID());
    EXPECT_TRUE(library->selectionState()->selection().empty());
    EXPECT_FALSE(library->selectionState()->selectionAnchor());
    EXPECT_EQ(library->browsing()->title(gone), "Album");
}

// Three photos share rating 1: nine and same at second 0, ten at 3600. Ascending gives nine, same,
// ten, then two with its rating of 2. Descending turns rating and date round, but nine stays
// before same because full ties keep the source order. Reversing the ascending list would swap
// those two, so it is no substitute for sorting.
TEST_F(VisibleTest, RatingSortBreaksTiesByDateThenSourceOrder) {
    const PhotoRef ten = add({"ten.jpg", 3600}), nine = add({"nine.jpg", 0}), two = add({"two.jpg", 50});
    const PhotoRef same = add({"same.jpg", 0});
    for (const PhotoRef& p : {ten, nine, same}) p->setRating(1);
    two->setRating(2);
    library->browsing()->setSortKey(SortKey::Rating);
    library->browsing()->setSortAscending(true);
    EXPECT_THAT(visibleNames(), ElementsAre("nine.jpg", "same.jpg", "ten.jpg", "two.jpg"));
    library->browsing()->setSortAscending(false);
    EXPECT_THAT(visibleNames(), ElementsAre("two.jpg", "ten.jpg", "nine.jpg", "same.jpg"));
}

// Compared character by character, IMG_10 would come before img_9, since 1 sorts before 9; by
// value 9 < 10 < 100. The lower-case name also shows that case does not decide the order.
TEST_F(VisibleTest, NameSortReadsDigitsByValue) {
    add({"IMG_10.jpg", 0});
    add({"img_9.jpg", 100});
    add({"IMG_100.jpg", 200});
    library->browsing()->setSortKey(SortKey::Name);
    library->browsing()->setSortAscending(true);
    EXPECT_THAT(visibleNames(), ElementsAre("img_9.jpg", "IMG_10.jpg", "IMG_100.jpg"));
}

TEST_F(VisibleTest, SwitchingSourceMakesTheDefaultPhotoCurrentAndOnlySelected) {
    const PhotoRef old = add({"old.jpg", 0}), newest = add({"new.jpg", 500}), mid = add({"mid.jpg", 200});
    library->browsing()->setSource(LibrarySource::fixed(Kind::Overview));
    EXPECT_EQ(library->selectionState()->currentID(), newest->id);
    EXPECT_EQ(library->selectionState()->selection(), std::set<Uuid>{newest->id});
    EXPECT_EQ(library->selectionState()->selectionAnchor(), newest->id);

    library->selectionState()->setCurrentID(old->id);
    library->browsing()->setSortKey(SortKey::Name);
    library->browsing()->setSortAscending(false);  // kept: old is still visible
    EXPECT_EQ(library->selectionState()->currentID(), old->id);
    // Names descending run old, new, mid. Although old is current and still visible, the new
    // source picks its default photo afresh, here mid at the end; the change of sort above kept
    // the current photo.
    library->browsing()->setSource(LibrarySource::fixed(Kind::All));
    EXPECT_THAT(visibleNames(), ElementsAre("old.jpg", "new.jpg", "mid.jpg"));
    EXPECT_EQ(library->selectionState()->currentID(), mid->id);  // a name sort ends on the last photo either way

    library->browsing()->setSortKey(SortKey::CaptureDate);
    library->browsing()->setSource(LibrarySource::fixed(Kind::Overview));
    EXPECT_EQ(library->selectionState()->currentID(), newest->id);  // descending: the first, again the newest
}

TEST_F(VisibleTest, HidingTheCurrentPhotoMovesToItsNearestVisibleNeighbour) {
    const PhotoRef a = add({"a.jpg", 0}), b = add({"b.jpg", 100}), c = add({"c.jpg", 200});
    const PhotoRef d = add({"d.jpg", 300});
    library->browsing()->refreshVisible(false);
    library->selectionState()->setCurrentID(b->id);
    library->selectionState()->setSelection({a->id, b->id, c->id});
    // The filter below hides b alone. Its neighbours a and c are equally near and both visible,
    // and the later one, c, becomes current. The selection then shrinks to c, even though a was
    // selected and can still be seen.
    b->setRating(0);
    for (const PhotoRef& p : {a, c, d}) p->setRating(3);
    library->browsing()->setFilter({.minRating = 3});
    EXPECT_EQ(library->selectionState()->currentID(), c->id);
    EXPECT_EQ(library->selectionState()->selection(), std::set<Uuid>{c->id});

    library->browsing()->setFilter({});
    library->selectionState()->setCurrentID(d->id);
    library->selectionState()->setSelection({a->id, d->id});
    // d is last in date order, so there is no later neighbour to move to and the photo before it,
    // c, becomes current.
    d->setRating(0);
    library->browsing()->setFilter({.minRating = 3});
    EXPECT_EQ(library->selectionState()->currentID(), c->id);

    library->selectionState()->setCurrentID(a->id);
    library->selectionState()->setSelection({a->id, c->id});
    library->browsing()->setSortKey(SortKey::CaptureDate);  // current stays: selection is only narrowed
    EXPECT_EQ(library->selectionState()->currentID(), a->id);
    EXPECT_EQ(library->selectionState()->selection(), (std::set<Uuid>{a->id, c->id}));
}

// The sort key is the later of the two dates: backwards counts as today + 60 s, touched as today,
// created as yesterday. Going by the touched date alone would put backwards last, and by the
// created date alone would put touched last. The manual album is no session and does not appear.
TEST_F(VisibleTest, ProjectsNewestFirstByTheLaterOfTouchedAndCreated) {
    const Date today = Date::now();
    const Date yesterday{today.secondsSince2001 - 86400};
    Album touched{.id = Uuid::random(), .name = "touched", .kind = Album::Kind::session("/p/1")};
    touched.created = Date{yesterday.secondsSince2001 - 86400};
    touched.touched = today;
    Album created{.id = Uuid::random(), .name = "created", .kind = Album::Kind::session("/p/2")};
    created.created = yesterday;
    Album backwards{.id = Uuid::random(), .name = "backwards", .kind = Album::Kind::session("/p/3")};
    backwards.created = Date{today.secondsSince2001 + 60};
    backwards.touched = Date{0};
    Album manual{.id = Uuid::random(), .name = "manual", .kind = Album::Kind::manual()};
    library->setAlbums({created, manual, touched, backwards});
    std::vector<std::string> names;
    for (const Album& a : library->browsing()->sessions()) names.push_back(a.name);
    EXPECT_THAT(names, ElementsAre("backwards", "touched", "created"));

    // A folder's title is the last component of its path, whatever volume or mount point comes
    // before it.
    EXPECT_EQ(library->browsing()->title(LibrarySource::folderAt("/Volumes/A/Cưới")), "Cưới");
    EXPECT_EQ(library->browsing()->title(LibrarySource::folderAt("/media/b/Cưới")), "Cưới");
    EXPECT_EQ(library->browsing()->title(LibrarySource::fixed(Kind::Unfiled)), "Ảnh chưa thuộc dự án");
}

TEST_F(VisibleTest, KeywordsOfTheFieldReplaceThoseOfEverySelectedPhoto) {
    const PhotoRef a = add({"a.jpg", 0}), b = add({"b.jpg", 100});
    a->setKeywords({"old"});
    // The text is split at commas, spaces and tabs are trimmed from the ends of the pieces, and
    // empty pieces are dropped. The space inside a keyword stays, and so do repeats and
    // differences of case, which leaves four keywords.
    library->setKeywords(" cưới ,, \tĐà Lạt\t, ,cưới,Cưới ", {a, b});
    for (const PhotoRef& p : {a, b}) EXPECT_THAT(p->keywords(), ElementsAre("cưới", "Đà Lạt", "cưới", "Cưới"));
    EXPECT_TRUE(library->savePending());
    // Empty text clears the keywords of the photos passed in; b is not among them and keeps its
    // four.
    library->setKeywords("", {a});
    EXPECT_TRUE(a->keywords().empty());
    EXPECT_EQ(b->keywords().size(), 4u);
}

}  // namespace
}  // namespace velmora
