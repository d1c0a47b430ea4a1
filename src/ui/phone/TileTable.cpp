/*
 * Builds the tile lists of the phone edit screen from the settings of the moment: `categories`
 * gives the outer list, `module` the top tiles of one module and `group` the tiles behind one
 * title. Untranslated titles double as lookup keys, so the string a level tile is made with must
 * equal the one `group` compares against. Modified marks are fixed while the list is built, often
 * by resetting a copy of the settings and comparing it with the original. Slider and toggle
 * closures instead go back to the host each time they run; they capture `this`, so the table and
 * its host must outlive the tiles.
 */
#include "phone/TileTable.h"

#include "edit/SettingsField.h"
#include "library/EditModuleRules.h"
#include "library/SectionReset.h"
#include "phone/EditRules.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace velmora::ui {

namespace {

// Tile titles are the keys of their translations (context "PhoneTiles"), shown translated.
QString key(const char* text) { return QString::fromUtf8(text); }

// Heal spots belong to the retouch module; the body's manual tools are the rest.
bool manualBodyEdited(const ManualRetouch& manual) {
    // Both the strength and the band must be large enough to count. An amount of 0.3 over a band
    // from 0.500 to 0.505 is ignored, because 0.005 is not above 0.01; so is a band whose bottom
    // lies above its top.
    if (std::abs(manual.height.amount) > 0.005 && manual.height.bottom - manual.height.top > 0.01) return true;
    // Amounts are signed, hence the absolute value. The limit 0.005 is half a unit on a slider
    // that shows the amount times 100, so an area that exists but still sits at zero does not
    // count as an edit.
    for (const auto& area : manual.slim)
        if (std::abs(area.amount) > 0.005) return true;
    for (const auto& area : manual.zoom)
        if (std::abs(area.amount) > 0.005) return true;
    // Strokes count by their presence alone; their strength is not looked at.
    return !manual.liquify.empty();
}

}  // namespace

// Resolves the path once and gives both closures their own copy of the field, so the spec keeps
// working after this call returns. The range and default are in the stored unit; `strengthSpec`
// wraps the result when the shown unit differs.
SliderSpec TileTable::basic(std::string_view path, double from, double to, double defaultValue, double step,
                            std::function<QString(double)> format) const {
    const SettingsField field(path);
    SliderSpec spec;
    // Without a photo the slider shows the value a fresh document has. The lambda returns a value
    // and not a reference, so the number is copied out before the temporary EditSettings is
    // destroyed.
    spec.read = [this, field] {
        const EditSettings* settings = m_host.settings();
        return settings ? field.of(*settings) : field.of(EditSettings{});
    };
    // The edit refers to `value` by reference, which holds only as long as the host runs the edit
    // before `change` returns.
    spec.write = [this, field](double value) { m_host.change([&](EditSettings& s) { field.of(s) = value; }); };
    spec.from = from;
    spec.to = to;
    spec.defaultValue = defaultValue;
    spec.step = step;
    spec.format = std::move(format);
    return spec;
}

// Only the shown side is scaled: a stored 0.35 reads as 35, and moving the slider to 60 stores
// 0.6. `defaultValue` is given as a stored fraction, so 0.5 becomes a default of 50.
SliderSpec TileTable::strengthSpec(std::string_view path, double defaultValue) const {
    SliderSpec spec = basic(path, 0, 100, defaultValue * 100, 1);
    // The init-capture copies the unscaled closure before the assignment replaces it. Capturing
    // `spec` by reference instead would make the closure call itself, and leave it dangling after
    // the return.
    spec.read = [read = spec.read] { return read() * 100; };
    spec.write = [write = spec.write](double value) { write(value / 100); };
    return spec;
}

// The mark ignores the option flagged `none`: a picker standing on it is unmodified, even though
// that option is on.
EditTile TileTable::picker(QString title, QString icon, std::vector<PickOption> options,
                           std::optional<std::pair<QString, SliderSpec>> slider) {
    PickerSpec spec;
    // This must be worked out before `options` is moved into the spec below, since the vector's
    // contents are not to be relied on afterwards.
    const bool chosen =
        std::any_of(options.begin(), options.end(), [](const PickOption& o) { return o.isOn && !o.none; });
    spec.options = std::move(options);
    // Without a slider the tile's own title is copied here, which has to happen before `title` is
    // moved into the tile.
    spec.sliderTitle = slider ? slider->first : title;
    if (slider) spec.slider = std::move(slider->second);
    return EditTile::makePicker(std::move(title), std::move(icon), std::move(spec), {.modified = chosen});
}

// Runs the reset on a copy and compares whole documents. With exposure at 0.5, a reset to 0 makes
// the copy differ and the answer is true; at 0 the copy stays equal and it is false. The reset
// must touch just the fields its tile stands for, or edits made elsewhere would set the mark. No
// photo gives false.
bool TileTable::differsAfter(const std::function<void(EditSettings&)>& reset) const {
    const EditSettings* settings = m_host.settings();
    if (!settings) return false;
    EditSettings copy = *settings;
    reset(copy);
    return !(copy == *settings);
}

// With no mark given, the whole group is built just to see whether one of its tiles is modified.
// Code that builds a group must therefore not ask for its own group tile this way, or the two
// would call each other without end.
EditTile TileTable::groupTile(EditModule module, const QString& title, const QString& icon,
                              std::optional<bool> modified) const {
    // An explicit false counts as an answer and skips the scan; just a missing value starts it.
    if (!modified) {
        bool any = false;
        for (const EditTile& tile : group(module, title)) any = any || tile.modified;
        modified = any;
    }
    return EditTile::makeLevel(title, icon, EditLevel::groupOf(EditCategory::of(module), title),
                               {.modified = modified});
}

// The mark uses the module's own section reset, so the tile lights up exactly when that reset
// would change the document. A category that carries no module stays unmarked.
EditTile TileTable::categoryTile(const EditCategory& category) const {
    bool modified = false;
    if (category.module) {
        const SectionReset& reset = moduleReset(*category.module);
        modified = differsAfter(reset.reset);
    }
    return EditTile::makeLevel(categoryTitle(category), categoryIcon(category), EditLevel::categoryOf(category),
                               {.modified = modified});
}

std::vector<EditTile> TileTable::colourModule() const {
    std::vector<EditTile> tiles{
        groupTile(EditModule::Color, key(QT_TRANSLATE_NOOP("PhoneTiles", "Ánh sáng")), QStringLiteral("sun.max")),
        groupTile(EditModule::Color, key(QT_TRANSLATE_NOOP("PhoneTiles", "Màu")), QStringLiteral("paintpalette")),
        groupTile(EditModule::Color, key(QT_TRANSLATE_NOOP("PhoneTiles", "Trộn màu")), QStringLiteral("swatchpalette"),
                  differsAfter([](EditSettings& s) {
                      // The three lists are put back together, so a shift in one of them is enough
                      // to mark the tile, whichever of them the screen is showing.
                      const EditSettings& neutral = EditSettings::neutral();
                      s.basic.hslHue = neutral.basic.hslHue;
                      s.basic.hslSaturation = neutral.basic.hslSaturation;
                      s.basic.hslLuminance = neutral.basic.hslLuminance;
                  })),
        groupTile(EditModule::Color, key(QT_TRANSLATE_NOOP("PhoneTiles", "Chi tiết")), QStringLiteral("triangle")),
    };
    // Every level other than "basic" goes on to the advanced tiles, including a level name this
    // code does not know.
    if (m_host.uiLevel() == QLatin1String("basic")) return tiles;
    tiles.push_back(EditTile::makeAction(
        key(QT_TRANSLATE_NOOP("PhoneTiles", "Đường cong")),
        QStringLiteral("point.topleft.down.to.point.bottomright.curvepath"), [this] { m_host.openCurves(); },
        {.modified = differsAfter([](EditSettings& s) {
             // One curve away from the identity is enough for the mark, as all four are reset
             // before the comparison.
             s.basic.curveMaster = s.basic.curveRed = s.basic.curveGreen = s.basic.curveBlue = ToneCurve::identity();
         })}));
    tiles.push_back(groupTile(EditModule::Color, kGradingGroup, QStringLiteral("circle.hexagongrid"),
                              differsAfter(SectionReset::grading().reset)));
    tiles.push_back(
        groupTile(EditModule::Color, kProfileGroup, QStringLiteral("camera.filters"), differsAfter([](EditSettings& s) {
                      // The neutral amount is 100 and not 0, so profile 0 with an amount of 80
                      // still counts as modified. The grey mix takes its neutral from a fresh
                      // BasicExtras.
                      s.basic.extra.profile = 0;
                      s.basic.extra.profileAmount = 100;
                      s.basic.extra.grayMix = BasicExtras{}.grayMix;
                  })));
    tiles.push_back(EditTile::makeSheet(
        key(QT_TRANSLATE_NOOP("PhoneTiles", "Point Color")), QStringLiteral("eyedropper"), EditPanel::PointColor,
        {.modified = differsAfter([](EditSettings& s) { s.basic.extra.points.clear(); })}));
    tiles.push_back(EditTile::makeSheet(key(QT_TRANSLATE_NOOP("PhoneTiles", "Ống kính")),
                                        QStringLiteral("camera.aperture"), EditPanel::Lens,
                                        {.modified = differsAfter([](EditSettings& s) {
                                             // The first three fields are neutral at 0, but the
                                             // midpoint has a default of its own. A moved midpoint
                                             // marks the tile even while `lensVignette` is 0.
                                             BasicExtras& e = s.basic.extra;
                                             e.distortion = e.defringe = e.lensVignette = 0;
                                             e.lensVignetteMidpoint = BasicExtras{}.lensVignetteMidpoint;
                                         })}));
    tiles.push_back(EditTile::makeSheet(key(QT_TRANSLATE_NOOP("PhoneTiles", "Hiệu chuẩn")),
                                        QStringLiteral("dial.medium"), EditPanel::Calibration,
                                        {.modified = differsAfter(SectionReset::calibration().reset)}));
    return tiles;
}

std::vector<EditTile> TileTable::module(EditModule module) const {
    switch (module) {
    case EditModule::Color: return colourModule();
    case EditModule::Portrait: {
        // This is an action and not a level, which is why `categories` drops it when it collects
        // the portrait levels for the beauty list.
        std::vector<EditTile> tiles{EditTile::makeAction(key(QT_TRANSLATE_NOOP("PhoneTiles", "Đồng bộ")),
                                                         QStringLiteral("arrow.triangle.2.circlepath"),
                                                         [this] { m_host.openSyncSheet(); })};
        // These titles must match the comparisons in `portraitGroup` and the `known` list in
        // `categories`. QT_TRANSLATE_NOOP leaves the literal as it is and just registers it for
        // translation.
        const std::pair<const char*, const char*> groups[] = {
            {QT_TRANSLATE_NOOP("PhoneTiles", "Khuyết điểm"), "bandage"},
            {QT_TRANSLATE_NOOP("PhoneTiles", "Da"), "sparkles"},
            {QT_TRANSLATE_NOOP("PhoneTiles", "Khuôn mặt"), "face.smiling"},
            {QT_TRANSLATE_NOOP("PhoneTiles", "Trang điểm"), "paintbrush.pointed"},
            {QT_TRANSLATE_NOOP("PhoneTiles", "Mắt"), "eye"},
            {QT_TRANSLATE_NOOP("PhoneTiles", "Tóc"), "comb"}};
        for (const auto& [title, icon] : groups)
            tiles.push_back(groupTile(EditModule::Portrait, key(title), QString::fromLatin1(icon)));
        tiles.push_back(groupTile(EditModule::Portrait, key(QT_TRANSLATE_NOOP("PhoneTiles", "Từng người")),
                                  QStringLiteral("person.2"), differsAfter([](EditSettings& s) {
                                      // Neutral here is not all zero: the amount rests at 1 and
                                      // automatic groups are on. An amount of 0.8, or a single
                                      // entry in `faceTags`, sets the mark.
                                      const BeautySettings d;
                                      s.beauty.amount = 1;
                                      s.beauty.defaultGroup = d.defaultGroup;
                                      s.beauty.autoGroups = true;
                                      s.beauty.groupProfiles = d.groupProfiles;
                                      s.beauty.faceTags.clear();
                                      s.beauty.personProfiles.clear();
                                  })));
        return tiles;
    }
    case EditModule::Body: {
        const EditSettings* settings = m_host.settings();
        return {groupTile(EditModule::Body, kAutoBodyGroup, QStringLiteral("wand.and.stars"),
                          differsAfter([](EditSettings& s) {
                              const EditSettings& neutral = EditSettings::neutral();
                              // The path list covers single fields; `bodyGroups` and `bodyPeople`
                              // are reset separately below, so an entry in `bodyPeople` alone also
                              // marks the tile.
                              for (const SettingsField& field : SectionReset::bodyPaths())
                                  field.of(s) = field.of(neutral);
                              s.beauty.bodyGroups = {};
                              s.beauty.bodyPeople.clear();
                          })),
                groupTile(EditModule::Body, kManualBodyGroup, QStringLiteral("hand.point.up.left"),
                          manualBodyEdited(settings ? settings->manual : ManualRetouch{}))};
    }
    case EditModule::Clothes:
        return {EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Phẳng nếp")), QStringLiteral("tshirt"),
                                     strengthSpec("beauty.clothesSmooth", 0))};
    case EditModule::Retouch: {
        const EditSettings* settings = m_host.settings();
        // The mark comes from the stored spots. It is passed explicitly because the group's
        // sliders hold brush values, which are not part of the photo's document.
        return {groupTile(EditModule::Retouch, key(QT_TRANSLATE_NOOP("PhoneTiles", "Xoá vết")),
                          QStringLiteral("bandage"), settings && !settings->manual.heal.empty())};
    }
    case EditModule::Effects: return group(EditModule::Effects, key(QT_TRANSLATE_NOOP("PhoneTiles", "Hiệu ứng")));
    case EditModule::Background: return backgroundModule();
    case EditModule::Crop: return cropModule();
    case EditModule::Local: return localModule();
    case EditModule::Lut: return {};
    }
    return {};
}

// Colour is the one module answered in this body; the rest hand the title on. Titles are compared
// untranslated, so passing a translated one finds nothing.
std::vector<EditTile> TileTable::group(EditModule module, const QString& title) const {
    switch (module) {
    case EditModule::Color: break;
    case EditModule::Crop: return cropGroup(title);
    case EditModule::Local: return localGroup(title);
    case EditModule::Effects: return effectsGroup(title);
    case EditModule::Portrait: return portraitGroup(title);
    case EditModule::Body: return bodyGroup(title);
    case EditModule::Retouch: return healGroup(title);
    default: return {};
    }
    // `colourGroup` gets the first try, and an empty list means it does not have the title. A
    // title it answers hides a group of the same name below.
    if (std::vector<EditTile> tiles = colourGroup(title); !tiles.empty()) return tiles;
    const auto signedTwo = printfFormat("%+.2f");
    if (title == key(QT_TRANSLATE_NOOP("PhoneTiles", "Ánh sáng"))) {
        // This pointer serves just the toggle's `isOn` at build time, while the toggle's getter
        // asks the host anew. With `.modified = false`, switching the automatic tone on does not
        // by itself mark the group.
        const EditSettings* settings = m_host.settings();
        return {
            EditTile::makeToggle(
                key(QT_TRANSLATE_NOOP("PhoneTiles", "Tự động")), QStringLiteral("wand.and.rays"),
                [this] { return m_host.settings() && m_host.settings()->basic.autoTone; },
                [this](bool on) { m_host.change([on](EditSettings& s) { s.basic.autoTone = on; }); },
                {.isOn = settings && settings->basic.autoTone, .modified = false}),
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Phơi sáng")), QStringLiteral("sun.max.fill"),
                                 basic("basic.exposure", -4, 4, 0, 0.05, signedTwo)),
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Tương phản")),
                                 QStringLiteral("circle.lefthalf.filled"), basic("basic.contrast", -100, 100, 0, 1)),
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Vùng sáng")), QStringLiteral("sun.haze"),
                                 basic("basic.highlights", -100, 100, 0, 1)),
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Vùng tối")), QStringLiteral("moon.fill"),
                                 basic("basic.shadows", -100, 100, 0, 1)),
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Trắng")), QStringLiteral("circle.fill"),
                                 basic("basic.whites", -100, 100, 0, 1)),
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Đen")), QStringLiteral("circle"),
                                 basic("basic.blacks", -100, 100, 0, 1)),
        };
    }
    if (title == key(QT_TRANSLATE_NOOP("PhoneTiles", "Màu"))) {
        SliderSpec temperature = basic("basic.temperature", -100, 100, 0, 1);
        // Blue, light grey and amber; the grey in second place goes with 0 as the middle of the
        // −100…100 range. The tint below follows the same pattern with green and magenta.
        temperature.track = {QColor(0x3a, 0x7b, 0xd5), QColor(0xe8, 0xe8, 0xe8), QColor(0xe8, 0xa3, 0x3a)};
        SliderSpec tint = basic("basic.tint", -100, 100, 0, 1);
        tint.track = {QColor(0x3f, 0xb9, 0x50), QColor(0xe8, 0xe8, 0xe8), QColor(0xc8, 0x4f, 0xc8)};
        return {
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Nhiệt độ")), QStringLiteral("thermometer.medium"),
                                 std::move(temperature)),
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Sắc thái")), QStringLiteral("drop.halffull"),
                                 std::move(tint)),
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Độ rực")), QStringLiteral("sparkles"),
                                 basic("basic.vibrance", -100, 100, 0, 1)),
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Bão hòa")), QStringLiteral("drop.fill"),
                                 basic("basic.saturation", -100, 100, 0, 1)),
        };
    }
    // The first three sliders are two-sided around 0. Sharpness and noise reduction start at 0 and
    // have no negative half.
    if (title == key(QT_TRANSLATE_NOOP("PhoneTiles", "Chi tiết"))) {
        return {
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Kết cấu")), QStringLiteral("square.grid.3x3"),
                                 basic("basic.texture", -100, 100, 0, 1)),
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Rõ nét")),
                                 QStringLiteral("circle.righthalf.filled"), basic("basic.clarity", -100, 100, 0, 1)),
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Khử mù")), QStringLiteral("cloud.fog"),
                                 basic("basic.dehaze", -100, 100, 0, 1)),
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Sắc nét")), QStringLiteral("triangle"),
                                 basic("basic.sharpness", 0, 100, 0, 1)),
            EditTile::makeSlider(key(QT_TRANSLATE_NOOP("PhoneTiles", "Giảm nhiễu")), QStringLiteral("aqi.medium"),
                                 basic("basic.noiseReduction", 0, 100, 0, 1)),
        };
    }
    return {};
}

std::vector<EditTile> TileTable::categories(bool beauty) const {
    std::vector<EditTile> tiles;
    if (beauty) {
        std::vector<EditTile> levels;
        for (const EditTile& tile : module(EditModule::Portrait))
            if (tile.kind == TileKind::Level) levels.push_back(tile);
        const auto add = [&](const QString& title) {
            for (const EditTile& tile : named(title, levels)) tiles.push_back(tile);
        };
        // The list serves twice: as positions for the `add` calls below and as the set that the
        // leftover loop excludes. Reordering it changes the order of the tiles, so the indexes
        // must be kept in step.
        const QString known[] = {
            key(QT_TRANSLATE_NOOP("PhoneTiles", "Khuyết điểm")), key(QT_TRANSLATE_NOOP("PhoneTiles", "Da")),
            key(QT_TRANSLATE_NOOP("PhoneTiles", "Khuôn mặt")),   key(QT_TRANSLATE_NOOP("PhoneTiles", "Trang điểm")),
            key(QT_TRANSLATE_NOOP("PhoneTiles", "Mắt")),         key(QT_TRANSLATE_NOOP("PhoneTiles", "Tóc")),
            key(QT_TRANSLATE_NOOP("PhoneTiles", "Từng người"))};
        // The comma operator evaluates from left to right, so the tiles are appended in the
        // written order.
        add(known[0]), add(known[1]), add(known[2]);
        tiles.push_back(categoryTile(EditCategory::of(EditModule::Body)));
        add(known[3]), add(known[4]), add(known[5]);
        // Catches portrait levels missing from `known`, so a group newly added in `module` still
        // shows up here. With the present seven titles it adds nothing.
        for (const EditTile& tile : levels)
            if (std::find(std::begin(known), std::end(known), tile.title) == std::end(known)) tiles.push_back(tile);
        // Retouch puts its own group tile straight into the list instead of a category tile, which
        // saves one level. The temporary vector lives for the whole loop, so its tiles can be
        // moved out.
        for (EditTile& tile : module(EditModule::Retouch)) tiles.push_back(std::move(tile));
        tiles.push_back(categoryTile(EditCategory::of(EditModule::Clothes)));
        tiles.push_back(categoryTile(EditCategory::of(EditModule::Background)));
        add(known[6]);
        return tiles;
    }
    const EditSettings* settings = m_host.settings();
    tiles.push_back(EditTile::makeToggle(
        key(QT_TRANSLATE_NOOP("PhoneTiles", "Tự động")), QStringLiteral("wand.and.rays"),
        [this] { return m_host.settings() && m_host.settings()->basic.autoTone; },
        [this](bool on) { m_host.change([on](EditSettings& s) { s.basic.autoTone = on; }); },
        {.isOn = settings && settings->basic.autoTone, .modified = false}));
    tiles.push_back(categoryTile(EditCategory::presets()));
    // The written order is the display order. Lut gets a tile here although `module` returns no
    // tiles for it.
    for (EditModule m : {EditModule::Lut, EditModule::Color, EditModule::Effects, EditModule::Crop, EditModule::Local})
        tiles.push_back(categoryTile(EditCategory::of(m)));
    return tiles;
}

}  // namespace velmora::ui
