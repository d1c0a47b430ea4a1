/*
 * Supplies the edit tests with a document changed in each module and a library whose clock they
 * control. SetUp rebuilds the library around the fixture's own `now`; tests then add photos,
 * select them and move the time with wait(). addPhoto also refreshes the visible list, so a photo
 * can be selected as soon as it returns.
 */
#include "EditingFixture.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

namespace velmora::test {

using namespace std::chrono_literals;

// The reset tests compare against several of these exact values, such as the blemish of 0.95 and
// the clean of 0.4, so a change here has to be made there as well.
EditSettings editedEverywhere() {
    EditSettings s = EditSettings::neutral();
    s.basic.temperature = 12;
    s.basic.rawTemperature = 5200;
    s.basic.exposure = 0.7;
    s.basic.hslHue[2] = 10;
    s.basic.curveRed = {{0, 0.1}, {1, 1}};
    s.basic.sharpness = 40;
    s.basic.vignette = -20;
    s.basic.extra.vignetteFeather = 70;
    s.basic.extra.grain = 30;
    s.basic.extra.glow = 10;
    s.basic.extra.sunStyle = 2;
    s.basic.extra.sun = 0.5;
    s.basic.extra.lut = LUTRef{"abc", "Film", 80};
    s.basic.extra.shadowsHue = 200;
    s.basic.extra.redHue = 5;
    s.beauty.blemish = 0.95;
    s.beauty.skinSmooth = 0.6;
    s.beauty.defaultGroup = PersonGroup::Man;
    s.beauty.groupProfiles[PersonGroup::Child].skin = 0.5;
    s.beauty.faceTags = {{0.3, 0.6, PersonGroup::Child}};
    s.beauty.personProfiles = {{0.3, 0.6, GroupProfile{.strength = 0.5}}};
    s.beauty.bodyGroups[PersonGroup::Woman] = BodyShape{.waistSlim = 0.3};
    s.beauty.bodyPeople = {{0.3, 0.4, BodyShape{.legSlim = 0.2}}};
    s.beauty.extra.aiSkin = {AIResultRef{.id = "skin-1"}};
    s.beauty.extra.jawBone = 0.4;
    s.beauty.legLengthen = 0.2;
    s.beauty.extra.shoulderWidth = 0.1;
    s.beauty.clothesSmooth = 0.5;
    s.background.mode = BackgroundSettings::Mode::Blur;
    s.background.clean = 0.4;
    s.background.skyStyle = 2;
    s.background.sky = 0.5;
    s.background.skyAI = AIResultRef{.id = "sky-1"};
    s.local.emplace_back(MaskComponent::Kind::Subject).exposure = 0.5;
    s.crop.angle = 3;
    s.manual.heal = {HealSpot{}};
    s.manual.liquify = {LiquifyStroke{.points = {{0.5, 0.5}}}};
    s.manual.slim = {SlimArea{.amount = 0.3}};
    s.manual.height.amount = 0.2;
    s.manual.zoom = {ZoomArea{.amount = 0.2}};
    s.presetSource = "community";
    return s;
}

void EditingFixture::SetUp() {
    LibraryFixture::SetUp();
    // Destroys the old library before the next is built. Assignment alone would build the new one
    // first, and both would be alive for a while.
    library.reset();
    library =
        makeTestLibrary(LibraryOptions{.saveDelay = 50ms, .uploadRecheckDelay = 50ms, .clock = [this] { return now; }});
}

// Capture times follow the number of photos already in the catalog: 0, 100, 200 seconds and so on.
PhotoRef EditingFixture::addPhoto(const std::string& name, EditSettings settings) {
    // Minutes apart, so that no two photos stack as a burst.
    const PhotoRef photo = add({name, 100.0 * double(library->catalog().items().size())});
    // The settings go in before the refresh, so the visible list is built with them in place.
    photo->setSettings(std::move(settings));
    library->browsing()->refreshVisible(true);
    return photo;
}

// Needs at least one photo, as front() of an empty vector is undefined. The first becomes current;
// the set drops the order and any duplicates.
void EditingFixture::select(const std::vector<PhotoRef>& photos) {
    std::set<Uuid> ids;
    for (const PhotoRef& photo : photos) ids.insert(photo->id);
    library->selectionState()->setCurrentID(photos.front()->id);
    library->selectionState()->setSelection(ids);
}

}  // namespace velmora::test
