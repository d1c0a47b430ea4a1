// The modules whose tile list changes shape with the photo: background (its mode and sky), crop
// (its ratios, turns and transform) and local adjustments (the selected mask or new ones).
#include "phone/TileTable.h"

#include "edit/Creative.h"
#include "edit/SettingsRanges.h"
#include "library/CropGeometry.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <array>
#include <cmath>

namespace velmora::ui {

namespace {

// Builds the tile lists for background, crop and local adjustments, whose contents depend on the
// current settings. Each builder reads the settings once to choose its tiles, and falls back to
// default values when the host has none. The closures on the tiles go back to m_host when used, so
// they act on the settings of that moment. Group tiles and the functions that fill the groups are
// tied together by title alone, so a key must be spelled the same in both places.
QString moduleKey(const char* text) { return QString::fromUtf8(text); }

// The switch has no default, which lets the compiler warn when a mode is added without an icon.
// The last return covers a value that is none of the listed modes.
QString backgroundIcon(BackgroundSettings::Mode mode) {
    switch (mode) {
    case BackgroundSettings::Mode::Original: return QStringLiteral("photo");
    case BackgroundSettings::Mode::Blur: return QStringLiteral("camera.filters");
    case BackgroundSettings::Mode::Color: return QStringLiteral("paintpalette");
    case BackgroundSettings::Mode::Image: return QStringLiteral("photo.on.rectangle.angled");
    case BackgroundSettings::Mode::Transparent: return QStringLiteral("square.dashed");
    }
    return QStringLiteral("photo");
}

// Runs parallel to SkyStyle::titles(). The first entry goes only into the option's id, since the
// option for no sky is given an empty icon.
constexpr std::array<const char*, 6> kSkyIcons{"nosign", "sun.max", "cloud", "sunset", "sunrise", "moon.stars"};

// The kinds a new mask may start from, in the order the list offers them.
constexpr std::array kMaskStarters{MaskComponent::Kind::Subject,    MaskComponent::Kind::Sky,
                                   MaskComponent::Kind::Background, MaskComponent::Kind::Brush,
                                   MaskComponent::Kind::Linear,     MaskComponent::Kind::Radial,
                                   MaskComponent::Kind::Color,      MaskComponent::Kind::Luminance};

struct RatioChoice {
    const char* title;
    std::optional<double> ratio;  // none: free; negative: the photo's own
};

// Ratios are width divided by height, so 4:5 is 0.8 and 16:9 is about 1.78.
constexpr std::array<RatioChoice, 10> kRatios{{
    {QT_TRANSLATE_NOOP("PhoneTiles", "Tự do"), std::nullopt},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Gốc"), -1.0},
    {"1:1", 1.0},
    {"4:5", 0.8},
    {"5:4", 1.25},
    {"2:3", 2.0 / 3},
    {"3:2", 1.5},
    {"3:4", 0.75},
    {"16:9", 16.0 / 9},
    {"9:16", 9.0 / 16},
}};

// The order of the tests matters. An empty ratio must be caught before it is read, and the
// negative marker before the comparison with 1, or the photo's own ratio would get the portrait
// icon. After that 0.8 is portrait and 1.25 is landscape.
QString ratioIcon(const std::optional<double>& ratio) {
    if (!ratio) return QStringLiteral("rectangle.dashed");
    if (*ratio < 0) return QStringLiteral("photo");
    if (*ratio == 1) return QStringLiteral("square");
    return *ratio < 1 ? QStringLiteral("rectangle.portrait") : QStringLiteral("rectangle");
}

// One slider of a mask group. The member pointer names the field, so maskSpec can serve all rows
// with the same code.
struct MaskRow {
    const char* title;
    const char* icon;
    double LocalAdjustment::*field;
    double from;
    double to;
    double step;
    const char* format;  // null: the default
};

// Returns a reference to one of the static tables, chosen by the untranslated group key. An
// unknown key gets the static empty table, so the reference is valid in that case too and
// localGroup yields no tiles.
const std::vector<MaskRow>& maskRows(const QString& group) {
    static const std::vector<MaskRow> light{
        {QT_TRANSLATE_NOOP("PhoneTiles", "Phơi sáng"), "sun.max.fill", &LocalAdjustment::exposure, -4, 4, 0.05,
         "%+.2f"},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Tương phản"), "circle.lefthalf.filled", &LocalAdjustment::contrast, -100, 100,
         1, nullptr},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Vùng sáng"), "sun.haze", &LocalAdjustment::highlights, -100, 100, 1, nullptr},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Vùng tối"), "moon.fill", &LocalAdjustment::shadows, -100, 100, 1, nullptr},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Trắng"), "circle.fill", &LocalAdjustment::whites, -100, 100, 1, nullptr},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Đen"), "circle", &LocalAdjustment::blacks, -100, 100, 1, nullptr},
    };
    static const std::vector<MaskRow> colour{
        {QT_TRANSLATE_NOOP("PhoneTiles", "Nhiệt độ"), "thermometer.medium", &LocalAdjustment::temperature, -100, 100, 1,
         nullptr},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Sắc thái"), "drop.halffull", &LocalAdjustment::tint, -100, 100, 1, nullptr},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Độ rực"), "sparkles", &LocalAdjustment::vibrance, -100, 100, 1, nullptr},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Bão hòa"), "drop.fill", &LocalAdjustment::saturation, -100, 100, 1, nullptr},
    };
    static const std::vector<MaskRow> detail{
        {QT_TRANSLATE_NOOP("PhoneTiles", "Kết cấu"), "square.grid.3x3", &LocalAdjustment::texture, -100, 100, 1,
         nullptr},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Rõ nét"), "circle.righthalf.filled", &LocalAdjustment::clarity, -100, 100, 1,
         nullptr},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Khử mù"), "cloud.fog", &LocalAdjustment::dehaze, -100, 100, 1, nullptr},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Sắc nét"), "triangle", &LocalAdjustment::sharpness, -100, 100, 1, nullptr},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Giảm nhiễu"), "aqi.medium", &LocalAdjustment::noise, 0, 100, 1, nullptr},
    };
    static const std::vector<MaskRow> none;
    if (group == moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Ánh sáng"))) return light;
    if (group == moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Màu"))) return colour;
    if (group == moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Chi tiết"))) return detail;
    return none;
}

// Null stands for three cases: no settings, nothing selected, or an id that is no longer in the
// list. The pointer leads into settings->local, so use it at once and do not keep it across an
// edit that may change that vector.
const LocalAdjustment* findLocal(const EditSettings* settings, const std::optional<Uuid>& id) {
    if (!settings || !id) return nullptr;
    for (const LocalAdjustment& adjustment : settings->local)
        if (adjustment.id == *id) return &adjustment;
    return nullptr;
}

}  // namespace

std::vector<EditTile> TileTable::backgroundModule() const {
    const EditSettings* settings = m_host.settings();
    const BackgroundSettings background = settings ? settings->background : BackgroundSettings{};
    using Mode = BackgroundSettings::Mode;
    std::vector<EditTile> tiles;
    for (const Mode mode : kBackgroundModes)
        tiles.push_back(EditTile::makeSelect(
            QString::fromStdString(title(mode)), backgroundIcon(mode), background.mode == mode,
            [this, mode] { m_host.change([mode](EditSettings& s) { s.background.mode = mode; }); }));
    // Adds the one control that belongs to the chosen mode. The original photo and the transparent
    // background have none.
    switch (background.mode) {
    case Mode::Blur:
        tiles.push_back(EditTile::makeSlider(moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mờ nền")),
                                             QStringLiteral("aqi.medium"), strengthSpec("background.blur", 0.5)));
        break;
    case Mode::Color:
        tiles.push_back(EditTile::makeSheet(moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Màu nền")),
                                            QStringLiteral("eyedropper.halffull"), EditPanel::Background,
                                            {.modified = false}));
        break;
    case Mode::Image:
        tiles.push_back(EditTile::makeAction(moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Chọn ảnh…")),
                                             QStringLiteral("photo.badge.plus"),
                                             [this] { m_host.chooseBackgroundImage(); }));
        break;
    case Mode::Original:
    case Mode::Transparent: break;
    }
    // Edge softness needs a replaced or altered background, so the original mode leaves it out.
    // The clean slider after it is offered in each mode.
    if (background.mode != Mode::Original)
        tiles.push_back(EditTile::makeSlider(moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mềm viền")),
                                             QStringLiteral("circle.dotted"), strengthSpec("background.feather", 0.3)));
    tiles.push_back(EditTile::makeSlider(moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Sạch phông")),
                                         QStringLiteral("wand.and.stars.inverse"),
                                         strengthSpec("background.clean", 0)));

    const std::vector<std::string>& skies = SkyStyle::titles();
    const std::int64_t sky = settings ? settings->background.skyStyle : 0;
    std::vector<PickOption> options;
    // The style stored in the settings is the index in this loop. Stopping at the shorter list
    // keeps both lookups in range, and a stored style beyond the end leaves all options off.
    for (std::size_t i = 0; i < skies.size() && i < kSkyIcons.size(); ++i) {
        PickOption option;
        option.id = QStringLiteral("%1-%2-%3")
                        .arg(QString::fromStdString(skies.front()))
                        .arg(i)
                        .arg(QString::fromLatin1(kSkyIcons[i]));
        option.label = QString::fromStdString(skies[i]);
        option.isOn = std::int64_t(i) == sky;
        option.none = i == 0;
        option.icon = i == 0 ? QString() : QString::fromLatin1(kSkyIcons[i]);
        option.action = [this, style = std::int64_t(i)] {
            m_host.change([style](EditSettings& s) { s.background.skyStyle = style; });
        };
        options.push_back(std::move(option));
    }
    std::optional<std::pair<QString, SliderSpec>> slider;
    // The strength slider appears only once a sky is chosen; style 0 means the photo keeps its
    // own.
    if (settings && sky != 0)
        slider =
            std::pair{QCoreApplication::translate("PhoneTiles", "Mức thay trời"), strengthSpec("background.sky", 0.85)};
    tiles.push_back(picker(moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Bầu trời")), QStringLiteral("cloud.sun"),
                           std::move(options), std::move(slider)));
    return tiles;
}

std::vector<EditTile> TileTable::cropModule() const {
    const EditSettings* settings = m_host.settings();
    const CropSettings crop = settings ? settings->crop : CropSettings{};
    // Makes the action for a turn by a number of quarters: -1 for left, 1 for right. The inner
    // closure copies the number, because it runs long after this function has returned.
    const auto turn = [this](std::int64_t quarters) {
        return [this, quarters] { m_host.change([quarters](EditSettings& s) { s.crop.turn(quarters); }); };
    };
    std::vector<EditTile> tiles{
        groupTile(EditModule::Crop, moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Tỉ lệ")), QStringLiteral("aspectratio"),
                  crop.aspect.has_value()),
        EditTile::makeAction(moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Xoay trái")), QStringLiteral("rotate.left"),
                             turn(-1)),
        EditTile::makeAction(moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Xoay phải")), QStringLiteral("rotate.right"),
                             turn(1)),
        EditTile::makeToggle(
            moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Lật ngang")),
            QStringLiteral("arrow.left.and.right.righttriangle.left.righttriangle.right"),
            [this] { return m_host.settings() && m_host.settings()->crop.flipH; },
            [this](bool on) { m_host.change([on](EditSettings& s) { s.crop.flipH = on; }); },
            {.isOn = crop.flipH, .modified = false}),
        EditTile::makeToggle(
            moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Lật dọc")),
            QStringLiteral("arrow.up.and.down.righttriangle.up.righttriangle.down"),
            [this] { return m_host.settings() && m_host.settings()->crop.flipV; },
            [this](bool on) { m_host.change([on](EditSettings& s) { s.crop.flipV = on; }); },
            {.isOn = crop.flipV, .modified = false}),
        EditTile::makeAction(moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Tự cân bằng")), QStringLiteral("level"),
                             [this] { m_host.autoLevel(); }),
        groupTile(EditModule::Crop, moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Biến đổi")),
                  QStringLiteral("perspective")),
    };
    // Offered only when there is something to undo. It replaces the whole CropSettings, so the
    // ratio, flips, turns and transform values go back to their defaults together.
    if (!crop.isIdentity())
        tiles.push_back(
            EditTile::makeAction(moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Bỏ cắt")), QStringLiteral("xmark.circle"),
                                 [this] { m_host.change([](EditSettings& s) { s.crop = CropSettings{}; }); }));
    return tiles;
}

std::vector<EditTile> TileTable::cropGroup(const QString& title) const {
    const EditSettings* settings = m_host.settings();
    const CropSettings crop = settings ? settings->crop : CropSettings{};
    if (title == moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Tỉ lệ"))) {
        // Used only to decide which ratio is marked as on, since the photo's own ratio depends on
        // its size.
        const QSizeF size = m_host.photoSize();
        // Without settings the limit reads as on, hence the test for null before the field.
        std::vector<EditTile> tiles{EditTile::makeToggle(
            moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Giới hạn cắt")), QStringLiteral("crop"),
            [this] { return !m_host.settings() || m_host.settings()->crop.constrain; },
            [this](bool on) { m_host.change([on](EditSettings& s) { s.crop.constrain = on; }); },
            {.isOn = crop.constrain, .modified = false})};
        for (const RatioChoice& choice : kRatios) {
            const bool on = crop::aspectSelected(choice.ratio, crop.aspect, size.width(), size.height());
            tiles.push_back(EditTile::makeSelect(
                moduleKey(choice.title), ratioIcon(choice.ratio), on, [this, ratio = choice.ratio] {
                    // The size is asked for again when the tile is tapped, because the photo may
                    // have changed since the list was built. The ratio is copied into the closure,
                    // so it does not depend on the loop.
                    const QSizeF photo = m_host.photoSize();
                    m_host.change([&](EditSettings& s) {
                        s.crop = crop::withAspect(s.crop, ratio, photo.width(), photo.height());
                    });
                }));
        }
        return tiles;
    }
    // Any title other than the two crop groups gives an empty list.
    if (title != moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Biến đổi"))) return {};
    const struct {
        const char* title;
        const char* icon;
        const char* path;
    } rows[] = {
        {QT_TRANSLATE_NOOP("PhoneTiles", "Dọc"), "arrow.up.and.down", "crop.vertical"},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Ngang"), "arrow.left.and.right", "crop.horizontal"},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Kéo dãn"), "arrow.left.and.right", "crop.stretch"},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Thu phóng"), "plus.magnifyingglass", "crop.scale"},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Lệch X"), "arrow.left.and.right", "crop.offsetX"},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Lệch Y"), "arrow.up.arrow.down", "crop.offsetY"},
    };
    std::vector<EditTile> tiles;
    const CropSettings neutral;
    for (const auto& row : rows) {
        // The range comes from the shared table for the path; a path without an entry gets -100 to
        // 100 in steps of 1.
        const SliderRange range = sliderRangeOf(row.path).value_or(SliderRange{-100, 100, 1});
        // The path is a char pointer, so comparing it directly would compare addresses; the
        // string_view compares the text. Scale is the one row that rests at its CropSettings
        // default instead of 0, and it shows a percent sign: 120 becomes 120%.
        const bool scale = std::string_view(row.path) == "crop.scale";
        tiles.push_back(
            EditTile::makeSlider(moduleKey(row.title), QString::fromLatin1(row.icon),
                                 basic(row.path, range.from, range.to, scale ? neutral.scale : 0, range.step,
                                       scale ? printfFormat("%.0f%%") : std::function<QString(double)>{})));
    }
    return tiles;
}

// The selected mask is looked up on each read and not captured, so the same slider follows the
// selection from mask to mask. With no mask selected it reads the field of a newly made
// adjustment, which is also the resting value. Writes go through m_host.updateMask instead of
// m_host.change.
SliderSpec TileTable::maskSpec(double LocalAdjustment::*field, double from, double to, double step,
                               std::function<QString(double)> format) const {
    SliderSpec spec;
    spec.read = [this, field] {
        const LocalAdjustment* selected = findLocal(m_host.settings(), m_host.selectedLocalId());
        return selected ? selected->*field : LocalAdjustment(MaskComponent::Kind::Subject).*field;
    };
    spec.write = [this, field](double value) { m_host.updateMask([&](LocalAdjustment& a) { a.*field = value; }); };
    spec.from = from;
    spec.to = to;
    spec.defaultValue = LocalAdjustment(MaskComponent::Kind::Subject).*field;
    spec.step = step;
    spec.format = std::move(format);
    return spec;
}

std::vector<EditTile> TileTable::localModule() const {
    const EditSettings* settings = m_host.settings();
    const QString list = moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Danh sách"));
    // Tests the mask itself and not just the id, so a selection whose mask has been removed falls
    // through to the list of starters below.
    if (findLocal(settings, m_host.selectedLocalId())) {
        const bool shown = m_host.showMask();
        SliderSpec amount = maskSpec(&LocalAdjustment::amount, 0, 100, 1);
        // The field holds a fraction while the slider shows percent: 0.4 reads as 40, and setting
        // 55 stores 0.55. Each wrapper copies the closure it replaces; calling amount.read by
        // reference here would make it call itself without end.
        amount.read = [read = amount.read] { return read() * 100; };
        amount.write = [write = amount.write](double value) { write(value / 100); };
        // maskSpec took its default from the field, which is on the fraction scale, so it is set
        // again in percent.
        amount.defaultValue = 100;
        return {
            EditTile::makeSheet(list, QStringLiteral("square.3.layers.3d"), EditPanel::Local, {.modified = true}),
            EditTile::makeToggle(
                moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Vùng đỏ")),
                shown ? QStringLiteral("eye") : QStringLiteral("eye.slash"), [this] { return m_host.showMask(); },
                [this](bool on) { m_host.setShowMask(on); }, {.isOn = shown, .modified = false}),
            EditTile::makeSlider(moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Cường độ")), QStringLiteral("dial.medium"),
                                 std::move(amount)),
            groupTile(EditModule::Local, moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Ánh sáng")),
                      QStringLiteral("sun.max")),
            groupTile(EditModule::Local, moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Màu")),
                      QStringLiteral("paintpalette")),
            groupTile(EditModule::Local, moduleKey(QT_TRANSLATE_NOOP("PhoneTiles", "Chi tiết")),
                      QStringLiteral("triangle")),
        };
    }
    // With no mask selected, the list tile is marked as modified as soon as the photo has at least
    // one local adjustment.
    std::vector<EditTile> tiles{EditTile::makeSheet(list, QStringLiteral("square.3.layers.3d"), EditPanel::Local,
                                                    {.modified = settings && !settings->local.empty()})};
    for (const MaskComponent::Kind kind : kMaskStarters) {
        // Kinds the host cannot offer at the moment are left out, so the number of starter tiles
        // can vary.
        if (!m_host.maskKindAvailable(kind)) continue;
        // The icon text is passed with its length, so it needs no terminating zero.
        tiles.push_back(EditTile::makeAction(
            QString::fromStdString(MaskComponent::title(kind)),
            QString::fromUtf8(MaskComponent::icon(kind).data(), qsizetype(MaskComponent::icon(kind).size())),
            [this, kind] { m_host.addMask(kind); }));
    }
    return tiles;
}

// Turns the rows for the title into sliders on the selected mask. A row without a format passes an
// empty function, which leaves the number format to the slider; exposure has its own, so 0.5 shows
// as +0.50.
std::vector<EditTile> TileTable::localGroup(const QString& title) const {
    std::vector<EditTile> tiles;
    for (const MaskRow& row : maskRows(title))
        tiles.push_back(
            EditTile::makeSlider(moduleKey(row.title), QString::fromLatin1(row.icon),
                                 maskSpec(row.field, row.from, row.to, row.step,
                                          row.format ? printfFormat(row.format) : std::function<QString(double)>{})));
    return tiles;
}

}  // namespace velmora::ui
