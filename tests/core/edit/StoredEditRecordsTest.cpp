/*
 * Runs the stored edit types through round-trip checks against recorded fixtures, one fixture set
 * per area of the edit document. Each test opens its set by name and then checks one type after
 * another, giving the type both as template argument and as the text that names its records. The
 * last set covers the edit document and the preset that contains one.
 */
#include "RecordFixtures.h"

#include "edit/EditSettings.h"
#include "edit/Preset.h"

namespace velmora {
namespace {

TEST(StoredRecords, GlobalAdjustmentsKeepTheirStoredForm) {
    // The set name picks the recorded data, so it has to match the types checked through this
    // object.
    test::RecordFixtures fixtures("edit-basic");
    fixtures.expectRoundTrips<BasicAdjustments>("BasicAdjustments");
    fixtures.expectRoundTrips<BasicExtras>("BasicExtras");
    fixtures.expectRoundTrips<PointColor>("PointColor");
    fixtures.expectRoundTrips<LUTRef>("LUTRef");
    fixtures.expectRoundTrips<CurvePoint>("CurvePoint");
}

TEST(StoredRecords, PortraitSettingsKeepTheirStoredForm) {
    test::RecordFixtures fixtures("edit-beauty");
    fixtures.expectRoundTrips<BeautySettings>("BeautySettings");
    fixtures.expectRoundTrips<BeautyExtras>("BeautyExtras");
    fixtures.expectRoundTrips<AIResultRef>("AIResultRef");
    fixtures.expectRoundTrips<GroupProfile>("GroupProfile");
    fixtures.expectRoundTrips<FaceTag>("FaceTag");
    fixtures.expectRoundTrips<PersonProfile>("PersonProfile");
    fixtures.expectRoundTrips<BodyShape>("BodyShape");
    fixtures.expectRoundTrips<PersonBody>("PersonBody");
}

// Components and strokes are checked on their own as well as the adjustment that holds them, so a
// failure points to the level that changed.
TEST(StoredRecords, LocalAdjustmentsKeepTheirStoredForm) {
    test::RecordFixtures fixtures("edit-local");
    fixtures.expectRoundTrips<LocalAdjustment>("LocalAdjustment");
    fixtures.expectRoundTrips<MaskComponent>("MaskComponent");
    fixtures.expectRoundTrips<MaskStroke>("MaskStroke");
}

TEST(StoredRecords, RetouchCropAndBackgroundKeepTheirStoredForm) {
    test::RecordFixtures fixtures("edit-retouch");
    fixtures.expectRoundTrips<ManualRetouch>("ManualRetouch");
    fixtures.expectRoundTrips<HealSpot>("HealSpot");
    fixtures.expectRoundTrips<LiquifyStroke>("LiquifyStroke");
    // The text spells out the nested type in full, as it is a key of its own and not derived from
    // the template argument.
    fixtures.expectRoundTrips<LiquifyStroke::Point>("LiquifyStroke::Point");
    fixtures.expectRoundTrips<SlimArea>("SlimArea");
    fixtures.expectRoundTrips<ZoomArea>("ZoomArea");
    fixtures.expectRoundTrips<HeightStretch>("HeightStretch");
    fixtures.expectRoundTrips<CropSettings>("CropSettings");
    fixtures.expectRoundTrips<BackgroundSettings>("BackgroundSettings");
}

TEST(StoredRecords, EditDocumentsAndPresetsKeepTheirStoredForm) {
    test::RecordFixtures fixtures("edit-document");
    fixtures.expectRoundTrips<EditSettings>("EditSettings");
    fixtures.expectRoundTrips<Preset>("Preset");
}

}  // namespace
}  // namespace velmora
