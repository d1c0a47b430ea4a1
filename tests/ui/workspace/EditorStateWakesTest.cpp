/*
 * Checks that the editor's panel states signal when something they show changes and stay silent
 * otherwise. One table pairs a maker for each state with a change that the state must notice, and
 * a single loop runs all pairs. In the loop an exposure edit must cause no signal, then the paired
 * change and a switch of photo must. Edits go through the library, so the states hear of them by
 * the same route as in use.
 */
#include "StateWakes.h"
#include "WorkspaceFixture.h"
#include "basic/ColorPanelState.h"
#include "basic/CropPanelState.h"
#include "basic/PointColorState.h"
#include "canvas/CanvasState.h"
#include "inspector/InspectorState.h"
#include "looks/BackgroundState.h"
#include "masks/LocalPanelState.h"
#include "masks/MaskComponentState.h"
#include "retouch/BodyAutoState.h"
#include "retouch/RetouchPanelState.h"
#include "workspace/RatingBarState.h"

#include "library/BrowsingState.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace velmora::test {
namespace {

// The editor's states on the fixture's current photo, each given every part it names.
class EditorStateWakesTest : public WorkspaceFixture {
protected:
    // Photo 5 is made current because the states read the current photo while store() writes to
    // `photo`; the two have to be the same one.
    void SetUp() override {
        showBurstsUnstacked();
        CatalogViewFixture::SetUp();
        browse(wedding);
        photo = library->browsing()->visible()[5];
        library->selectionState()->setCurrentID(photo->id);
    }

    // Works for any state by asking its meta-object which parts it has. The names must match the
    // QML property names.
    void give(QObject& state) {
        const std::pair<const char*, QObject*> parts[] = {
            {"selectionState", library->selectionState()},
            {"editing", library->editing()},
            {"editTools", library->editTools()},
            {"editOperations", library->editOperations()},
            {"rendering", library->rendering()},
            {"navigation", library->navigation()},
            {"browsing", library->browsing()},
        };
        // The check comes first because setProperty on an undeclared name would add a dynamic
        // property without an error. Qt converts the QObject pointer to the property's own pointer
        // type.
        for (const auto& [name, part] : parts)
            if (state.metaObject()->indexOfProperty(name) >= 0) state.setProperty(name, QVariant::fromValue(part));
    }

    // Edits a copy and hands it to the library, so that the change is announced; writing into the
    // photo directly would not be.
    void store(const std::function<void(EditSettings&)>& change) {
        EditSettings edited = photo->settings();
        change(edited);
        library->setSettings(edited, photo);
    }

    PhotoRef photo;
};

// Cases run in order on the same photo and their edits stay. Each change therefore works from
// whatever is there: it flips, adds or appends, so it is a real change each time.
TEST_F(EditorStateWakesTest, AnExposureTickWakesOnlyTheStatesThatShowWhatChanged) {
    const struct {
        const char* state;
        std::function<std::unique_ptr<QObject>()> make;
        std::function<void()> shown;  // a change of what the state shows
    } cases[] = {
        {"colour panel", [] { return std::make_unique<ui::ColorPanelState>(); },
         [this] {
             // A direct write to the field announces nothing, so the signal is sent by hand on the
             // next lines.
             photo->meta = PhotoMeta{};
             photo->meta->camera = "Máy ảnh";
             Q_EMIT photo->changed();
         }},
        {"crop panel", [] { return std::make_unique<ui::CropPanelState>(); },
         [this] { store([](EditSettings& s) { s.crop.flipH = !s.crop.flipH; }); }},
        {"inspector: the modules back at their reset", [] { return std::make_unique<ui::InspectorState>(); },
         [this] { store([](EditSettings& s) { s = EditSettings::neutral(); }); }},
        {"local panel", [] { return std::make_unique<ui::LocalPanelState>(); },
         [this] { store([](EditSettings& s) { s.local.emplace_back(MaskComponent::Kind::Subject); }); }},
        {"mask component", [] { return std::make_unique<ui::MaskComponentState>(); },
         [this] { store([](EditSettings& s) { s.local.emplace_back(MaskComponent::Kind::Sky); }); }},
        {"colour points", [] { return std::make_unique<ui::PointColorState>(); },
         [this] { store([](EditSettings& s) { s.basic.extra.points.emplace_back(); }); }},
        {"body section", [] { return std::make_unique<ui::BodyAutoState>(); },
         [this] { store([](EditSettings& s) { s.beauty.legSlim += 0.2; }); }},
        {"retouch panel", [] { return std::make_unique<ui::RetouchPanelState>(); },
         [this] { store([](EditSettings& s) { s.manual.slim.emplace_back(); }); }},
        {"background panel: the picture it names", [] { return std::make_unique<ui::BackgroundState>(); },
         [this] { store([](EditSettings& s) { s.background.imagePath = "/ảnh/nền biển.jpg"; }); }},
        {"rating bar", [] { return std::make_unique<ui::RatingBarState>(); },
         [this] { photo->setRating(photo->rating() == 3 ? 4 : 3); }},
        {"canvas: the crop its panes frame", [] { return std::make_unique<ui::CanvasState>(); },
         [this] { store([](EditSettings& s) { s.crop.angle += 3; }); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const std::unique_ptr<QObject> state = c.make();
        // Parts are given before counting starts, so the signals from connecting them are left
        // out.
        give(*state);
        store([](EditSettings& s) { s.basic.exposure += 0.25; });  // the colour module leaves its reset
        // Counting starts after the first exposure edit, which could rightly wake a state that
        // shows whether the module is changed. The second edit leaves that answer as it was, so no
        // signal is due.
        StateWakes wakes({state.get()});
        store([](EditSettings& s) { s.basic.exposure += 0.25; });
        EXPECT_EQ(wakes.count(), 0) << "a tick of a field the state does not show";
        c.shown();
        EXPECT_GT(wakes.count(), 0);
        library->selectionState()->setCurrentID(library->browsing()->visible()[4]->id);
        EXPECT_GT(wakes.count(), 0) << "another photo made current";
        // Back to the photo that store() writes to; otherwise the next case would edit a photo its
        // state does not follow.
        library->selectionState()->setCurrentID(photo->id);
    }
}

}  // namespace
}  // namespace velmora::test
