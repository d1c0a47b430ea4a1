/*
 * Exercises virtual copies through the library: a photo is added by the fixture, made current,
 * copied, and the copy is read back as the new current photo. That round trip through the
 * selection state is needed because createVirtualCopy takes no argument and works from the current
 * photo. The tests cover what a copy takes over from its source, how the copies of a family are
 * numbered, and the case with no current photo.
 */
#include "LibraryFixture.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Projects.h"
#include "library/SelectionState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

class VirtualCopyTest : public test::LibraryFixture {
protected:
    void makeCurrent(const PhotoRef& photo) {
        library->selectionState()->setCurrentID(photo->id);
        library->selectionState()->setSelection({photo->id});
    }
    // The copy is read back from the selection, so this relies on createVirtualCopy making its
    // result current. Had nothing been copied, the photo passed in would come back.
    PhotoRef copyOf(const PhotoRef& photo) {
        makeCurrent(photo);
        library->createVirtualCopy();
        return library->selectionState()->current();
    }
};

TEST_F(VirtualCopyTest, ACopySharesTheFileAndMarksButNotTheHistory) {
    const PhotoRef original = add({.name = "a.jpg", .seconds = 1});
    const PhotoRef other = add({.name = "b.jpg", .seconds = 100});
    EditSettings edited = original->settings();
    edited.basic.exposure = 0.4;
    library->setSettings(edited, original);
    original->setRating(4);
    original->setLabel(ColorLabel::Green);
    original->setKeywords({"cô dâu"});
    const Album album = library->projects()->newAlbum("Chọn", std::nullopt, {original, other});
    library->browsing()->refreshVisible(false);

    const PhotoRef copy = copyOf(original);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->url, original->url);
    EXPECT_EQ(copy->copyOf, original->id);
    EXPECT_EQ(copy->copyNumber, 1);
    EXPECT_EQ(copy->settings(), edited);
    EXPECT_EQ(copy->rating(), 4);
    EXPECT_EQ(copy->label(), ColorLabel::Green);
    EXPECT_EQ(copy->keywords(), original->keywords());
    EXPECT_EQ(copy->added, original->added);
    EXPECT_TRUE(copy->undoStack.empty()) << "the history stays with the original";
    EXPECT_EQ(library->selectionState()->selection(), std::set{copy->id});
    EXPECT_EQ(library->selectionState()->selectionAnchor(), copy->id);
    EXPECT_EQ(library->photoAtPath(original->url.string()), original) << "the path keeps naming the original";
    // The original is first and the other photo second, so this order tells appending from placing
    // the copy beside its original.
    EXPECT_EQ(library->album(album.id)->photoIDs, (std::vector{original->id, other->id, copy->id})) << "at the end";
    EXPECT_EQ(copy->name(), "a (bản sao 1).jpg");
}

TEST_F(VirtualCopyTest, NumbersGrowWithinTheFamily) {
    const PhotoRef original = add({.name = "a.jpg", .seconds = 1});
    library->browsing()->refreshVisible(false);
    const PhotoRef first = copyOf(original);
    const PhotoRef second = copyOf(first);
    EXPECT_EQ(second->copyOf, original->id) << "a copy of a copy belongs to the first photo of the family";
    EXPECT_EQ(second->copyNumber, 2);
    const PhotoRef third = copyOf(original);
    library->removeFromLibrary({second->id}, true);
    EXPECT_EQ(library->photoAtPath(original->url.string()), original);
    // Copies 1 and 3 are left after the removal, so the next number is 3 + 1 = 4, not the freed 2.
    EXPECT_EQ(copyOf(original)->copyNumber, 4) << "numbers are not reused while a higher one lives";
    // The current photo is copy 4 here. With 1, 3 and 4 gone the family has no copies left, and
    // numbering starts again at 1.
    library->removeFromLibrary({first->id, third->id, library->selectionState()->current()->id}, true);
    EXPECT_EQ(copyOf(original)->copyNumber, 1);
}

TEST_F(VirtualCopyTest, WithoutACurrentPhotoNothingHappens) {
    add({.name = "a.jpg", .seconds = 1});
    library->selectionState()->setCurrentID(std::nullopt);
    library->createVirtualCopy();
    EXPECT_EQ(library->photoCount(), 1);
}

}  // namespace
}  // namespace velmora
