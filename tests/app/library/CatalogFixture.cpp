/*
 * Builds two catalogs for tests to compare against: one as a raw JSON tree, the other as filled-in
 * record types. In both, records refer to one another by id, so an id changed in one place must
 * change wherever an album, folder, cover, batch or trash entry names it. The JSON one reads the
 * clock for its trash date and can differ between calls. The other takes its ids and dates from
 * constants. Neither passes through decodeCatalog or encodeCatalog, so the output of those can be
 * checked against them.
 */
#include "CatalogFixture.h"

#include "edit/EditSettings.h"
#include "util/Date.h"

#include <cmath>

namespace velmora::test {

using json::Json;

namespace {

// Settings come from their own codec instead of literals, so a round trip of the fixture checks
// where settings sit in a record, not how their keys are spelled.
Json settingsJson() { return *json::toJson(EditSettings{}); }

}  // namespace

Json fixtureCatalog() {
    // A braced list becomes an object only when each element is a pair starting with a string,
    // else an array. So meta is an object, keywords an array of two strings, and snapshots needs
    // an extra pair of braces to be an array of one object. fileSize exceeds 4294967295, which a
    // 32-bit field could not hold. The .25 and .5 of the dates are exact in binary and can be
    // compared with ==.
    Json photo = {
        {"id", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F"},
        {"path", "/photos/Đà Lạt/IMG_0001.CR3"},
        {"settings", settingsJson()},
        {"rating", 4},
        {"flag", -1},
        {"label", 5},
        {"keywords", {"cưới", "Đà Lạt"}},
        {"added", 757382400.25},
        {"fromCamera", true},
        {"exported", "/exports/IMG_0001_edit.jpg"},
        {"meta",
         {{"captureDate", 757382000.5},
          {"camera", "Canon EOS R5"},
          {"lens", "RF 85mm"},
          {"iso", 400},
          {"shutter", 0.004},
          {"aperture", 1.8},
          {"focal", 85},
          {"width", 8192},
          {"height", 5464},
          {"fileSize", 45123456789},
          {"sharpness", 0.73}}},
        {"importBatch", "0A1B2C3D-0000-4000-8000-00000000000A"},
        {"copyOf", "11111111-2222-4333-8444-555555555555"},
        {"copyNumber", 2},
        {"snapshots",
         {{{"id", "21111111-2222-4333-8444-555555555555"},
           {"name", "Trước"},
           {"date", 757382500},
           {"settings", settingsJson()}}}},
        {"presetID", "00000000-0000-0000-0000-000000000003"},
        {"presetBefore", settingsJson()},
        {"presetAmount", 0.4},
    };
    // The zeros, the false and the empty keywords array are part of the stored form and must be
    // written back. Giving this photo snapshots would break the check that an absent key stays
    // absent.
    Json plain = {{"id", "F621E1F8-C36C-495A-93FC-0C247A3E6E50"},
                  {"path", "/photos/b.jpg"},
                  {"settings", settingsJson()},
                  {"rating", 0},
                  {"flag", 0},
                  {"label", 0},
                  {"keywords", Json::array()},
                  {"added", 1},
                  {"fromCamera", false}};
    Json gallery = {{"id", "g1"},
                    {"link", "https://example.invalid/a"},
                    {"guestLink", "https://example.invalid/g"},
                    {"expiresAt", "2025-01-01"},
                    {"on", true},
                    {"full", false},
                    {"pin", "1234"}};
    // Tests find these by position: the session first, the smart album second, the manual one
    // third. A kind is an object whose single key names the case, with a smart rule one level
    // deeper under "_0".
    Json albums = Json::array({
        {{"id", "A0000000-0000-4000-8000-000000000001"},
         {"name", "Cưới Lan"},
         {"kind", {{"session", {{"path", "/Pictures/Velmora Photo/Cưới Lan"}}}}},
         {"photoIDs", {"E621E1F8-C36C-495A-93FC-0C247A3E6E5F"}},
         {"parentID", "B0000000-0000-4000-8000-000000000001"},
         {"created", 757000000},
         {"preferJPEG", true},
         {"touched", 757100000.5},
         {"coverID", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F"},
         {"googleDriveAuto", true},
         {"autoRefreshUploads", false},
         {"live", gallery},
         {"delivery", gallery}},
        {{"id", "A0000000-0000-4000-8000-000000000002"},
         {"name", "Tốt nhất"},
         {"kind",
          {{"smart",
            {{"_0",
              {{"minRating", 3},
               {"flag", 1},
               {"label", 2},
               {"edited", true},
               {"exported", false},
               {"fromCamera", true},
               {"text", "lan"},
               {"lastDays", 7}}}}}}},
         {"photoIDs", Json::array()},
         {"created", 757000001}},
        {{"id", "A0000000-0000-4000-8000-000000000003"},
         {"name", "Chọn"},
         {"kind", {{"manual", Json::object()}}},
         {"photoIDs", Json::array()},
         {"created", 757000002}},
    });
    // Trashed a day ago: a load purges entries older than 30 days.
    const auto yesterday = static_cast<long long>(std::floor(Date::now().secondsSince2001)) - 86'400;
    // The entry holds the plain photo whole, maps its id to the manual album it belonged to, and
    // maps its old path to its path in the trash.
    Json trash = Json::array(
        {{{"id", "C0000000-0000-4000-8000-000000000001"},
          {"kind", "photos"},
          {"deletedAt", yesterday},
          {"title", "2 ảnh"},
          {"photos", {plain}},
          {"memberships", {{"F621E1F8-C36C-495A-93FC-0C247A3E6E50", {"A0000000-0000-4000-8000-000000000003"}}}},
          {"files", {{"/photos/b.jpg", "/Trash/C0000000/1234ABCD-b.jpg"}}}}});
    return {{"version", 1},
            {"photos", {photo, plain}},
            {"albums", albums},
            {"folders",
             {{{"id", "B0000000-0000-4000-8000-000000000001"}, {"name", "2024"}},
              {{"id", "B0000000-0000-4000-8000-000000000002"},
               {"name", "Tháng 5"},
               {"parentID", "B0000000-0000-4000-8000-000000000001"}}}},
            {"activeSessionID", "A0000000-0000-4000-8000-000000000001"},
            {"lastImportBatch", "0A1B2C3D-0000-4000-8000-00000000000A"},
            {"projectsMigrated", true},
            {"trash", trash}};
}

CatalogFile writtenBeforeCatalog() {
    const Uuid space = Uuid::nameBased({}, "written before");
    // The same name gives the same id on every run, which lets id("project") below serve both as
    // the album's id and as the active session.
    const auto id = [&space](const char* name) { return Uuid::nameBased(space, name); };
    EditSettings edited = EditSettings::neutral();
    edited.basic.exposure = 0.35;
    edited.basic.contrast = 12;
    edited.basic.temperature = 45;
    edited.basic.hslHue[2] = -8;
    edited.beauty.skinSmooth = 0.4;
    // The constructor already supplies the brush component, so the code fills in front() and does
    // not add one. Its id and the adjustment's are overwritten to keep them fixed.
    LocalAdjustment brushed(MaskComponent::Kind::Brush);
    brushed.id = id("brushed");
    brushed.components.front().id = id("brush");
    MaskStroke stroke;
    stroke.radius = 0.03;
    // Six points, from (0.3, 0.4) to (0.325, 0.41). Each is computed from p, not by adding to the
    // last one, so rounding does not build up; another formula could change the last digits
    // stored.
    for (int p = 0; p < 6; ++p) stroke.points.push_back({0.3 + p * 0.005, 0.4 + p * 0.002});
    brushed.components.front().strokes.push_back(stroke);
    brushed.shadows = 20;
    // This stores a copy, so the stroke and shadows have to be set before it.
    edited.local = {brushed};
    HealSpot spot;
    spot.id = id("spot");
    spot.x = 0.2;
    spot.sourceX = 0.25;
    edited.manual.heal = {spot};

    PhotoRecord photo;
    photo.id = id("photo");
    photo.path = "/home/user/Pictures/Velmora Photo/Cưới Lan/IMG_0001.CR3";
    photo.settings = edited;
    photo.rating = 4;
    photo.flag = PhotoFlag::Pick;
    photo.label = ColorLabel::Green;
    photo.keywords = {"cưới", "Đà Lạt"};
    photo.added = Date{757382400.5};
    photo.fromCamera = true;
    photo.exported = "/exports/IMG_0001.jpg";
    photo.meta = PhotoMeta{.captureDate = Date{757380000},
                           .camera = "Canon EOS R5",
                           .lens = "RF 85mm F1.2 L USM",
                           .iso = 400,
                           .shutter = 0.004,
                           .aperture = 1.8,
                           .focal = 85,
                           .width = 8192,
                           .height = 5464,
                           .fileSize = 45'000'000,
                           .sharpness = 512.25};
    photo.importBatch = id("batch");
    // The second snapshot holds the same edits as the photo's current settings, the first the
    // neutral state.
    photo.snapshots = std::vector{Snapshot{id("before"), "Trước", Date{757390000}, EditSettings::neutral()},
                                  Snapshot{id("after"), "Snapshot 2", Date{757390100.25}, edited}};
    photo.presetID = id("preset");
    photo.presetBefore = EditSettings::neutral();
    photo.presetAmount = 0.75;

    PhotoRecord plain;
    plain.id = id("plain");
    plain.path = "/photos/b.jpg";
    plain.settings = EditSettings::neutral();
    plain.added = Date{757382500};

    CatalogFile catalog;
    catalog.photos = {photo, plain};
    catalog.albums = {Album{.id = id("project"),
                            .name = "Cưới Lan",
                            .kind = Album::Kind::session("/home/user/Pictures/Velmora Photo/Cưới Lan"),
                            .photoIDs = {photo.id, plain.id},
                            .created = 757000000}};
    catalog.activeSessionID = id("project");
    catalog.projectsMigrated = true;
    // Makes the trash present but empty, which is a different state from a trash that was never
    // set.
    catalog.trash.emplace();
    return catalog;
}

}  // namespace velmora::test
