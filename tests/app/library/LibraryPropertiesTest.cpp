/*
 * Runs a table of property changes against the library's parts and checks, through Qt's
 * meta-object system, that each property exists, has a notify signal, fires it once and then reads
 * back the new value. Properties are looked up by name at run time, so a renamed or removed one
 * fails here instead of at compile time.
 */
#include "LibraryFixture.h"
#include "library/BrowsingState.h"
#include "library/EditToolState.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/Screens.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

using LibraryPropertiesTest = test::LibraryFixture;

// What a view reads of the library and its parts is a property whose change it hears of.
TEST_F(LibraryPropertiesTest, EveryFieldAViewReadsAnnouncesItsChange) {
    // `expected` is compared with what the property returns as a QVariant, so enum rows wrap their
    // value, except `exportSheetTab`, which is compared with the number 2.
    struct Case {
        QObject* owner;
        const char* property;
        std::function<void()> change;
        QVariant expected;
    };
    Library& lib = *library;
    const std::vector<Case> cases{
        {lib.importer(), "pendingPickToEdit", [&] { lib.importer()->setPendingPickToEdit(true); }, true},
        {lib.exports(), "exportSheetTab", [&] { lib.exports()->setExportSheetTab(Exports::ExportSheetTab::Upload); },
         2},
        {lib.navigation(), "screen", [&] { lib.navigation()->setScreen(Screen::Nimbra); },
         QVariant::fromValue(Screen::Nimbra)},
        {lib.browsing(), "thumbSize", [&] { lib.browsing()->setThumbSize(140); }, 140.0},
        {lib.browsing(), "gridColumns", [&] { lib.browsing()->setGridColumns(3); }, 3},
        {lib.browsing(), "minRating", [&] { lib.browsing()->setFilter({.minRating = 3}); }, 3},
        {lib.editTools(), "zoom", [&] { lib.editTools()->setZoom(2.5); }, 2.5},
        {lib.editTools(), "healSize", [&] { lib.editTools()->setHealSize(0.05); }, 0.05},
        {lib.editTools(), "compare", [&] { lib.editTools()->setCompare(EditToolState::CompareMode::Split); },
         QVariant::fromValue(EditToolState::CompareMode::Split)},
    };
    for (const Case& c : cases) {
        const QMetaObject* meta = c.owner->metaObject();
        const QMetaProperty property = meta->property(meta->indexOfProperty(c.property));
        ASSERT_TRUE(property.isValid()) << c.property;
        ASSERT_TRUE(property.hasNotifySignal()) << c.property;
        // The spy has to be connected before the change runs, or the signal would be missed.
        QSignalSpy announced(c.owner, property.notifySignal());
        c.change();
        // Exactly one signal: none would leave a view stale, and two would make it update twice.
        // Each row must therefore set a value different from the starting one.
        EXPECT_EQ(announced.count(), 1) << meta->className() << "." << c.property;
        EXPECT_EQ(property.read(c.owner), c.expected) << meta->className() << "." << c.property;
    }
}

}  // namespace
}  // namespace velmora
