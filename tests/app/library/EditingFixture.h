#pragma once

#include "LibraryFixture.h"

#include "edit/EditSettings.h"

namespace velmora::test {

// A document in which every module, part and per-photo field differs from the neutral one.
EditSettings editedEverywhere();

// A library whose clock the test moves by hand, with helpers for the current photo and targets.
class EditingFixture : public LibraryFixture {
protected:
    void SetUp() override;
    // Moves the library's clock on.
    void wait(double seconds) { now.secondsSince2001 += seconds; }
    // Registers a photo and makes the visible list hold it.
    PhotoRef addPhoto(const std::string& name, EditSettings settings = EditSettings::neutral());
    // Opens one photo (current, selected alone) or selects several with the first one current.
    void open(const PhotoRef& photo) { select({photo}); }
    void select(const std::vector<PhotoRef>& photos);

    Date now{800'000'000};
};

}  // namespace velmora::test
