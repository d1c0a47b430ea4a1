// The colour module's groups whose tiles follow the screen's modes: the HSL mixer, the profiles
// with their grey mix, and the colour grading ranges.
#include "phone/TileTable.h"

#include "edit/BasicExtras.h"
#include "phone/EditRules.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <array>
#include <cmath>

namespace velmora::ui {

namespace {

// Builds the tiles and sliders for the HSL mixer, the profiles with their grey mix, and colour
// grading. colourGroup picks a builder by title; the builder reads the settings once to decide
// what is on, while the slider closures fetch them again on each read and send edits through
// m_host.change. The chosen HSL mode and grading range live in the host, so the grading tiles,
// sliders and wheel agree through m_host.gradeRange(). The closures hold this, so the table must
// outlive the tiles and specs it hands out.
QString colourKey(const char* text) { return QString::fromUtf8(text); }

// Band hues in degrees, in the HSL band order.
constexpr std::array<double, 8> kBandHues{0, 30, 60, 120, 180, 240, 280, 320};

// All three parts run from 0 to 1, so hues in degrees are divided by 360 first: 120 arrives as
// 0.333. QColor gives an invalid colour for parts outside that range.
QColor hsv(double h, double s, double v) { return QColor::fromHsvF(float(h), float(s), float(v)); }
QColor grey(double level) { return QColor::fromRgbF(float(level), float(level), float(level)); }

// Wraps a hue round the circle in both directions: 1.03 gives 0.03 and -0.08 gives 0.92. A full
// turn, 1.0, comes back as 0, the same red.
double frac(double x) { return x - std::floor(x); }

// Member pointers let one code path read and write whichever range is chosen. grey is the swatch
// level used while the range has no tint.
struct GradeRange {
    const char* title;
    double BasicExtras::*hue;
    double BasicExtras::*saturation;
    double BasicExtras::*luminance;
    double grey;
};

// The position here is the number given to setGradeRange, so order matters. The first index past
// the end, 4, belongs to the blend tile; a further range would collide with it.
constexpr std::array<GradeRange, 4> kGradeRanges{{
    {QT_TRANSLATE_NOOP("PhoneTiles", "Vùng tối"), &BasicExtras::shadowsHue, &BasicExtras::shadowsSat,
     &BasicExtras::shadowsLum, 0.25},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Trung tính"), &BasicExtras::midHue, &BasicExtras::midSat, &BasicExtras::midLum,
     0.55},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Vùng sáng"), &BasicExtras::highHue, &BasicExtras::highSat, &BasicExtras::highLum,
     0.9},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Toàn ảnh"), &BasicExtras::globalHue, &BasicExtras::globalSat,
     &BasicExtras::globalLum, 0.65},
}};

// Matched to kProfiles by index. profileTiles loops over kProfiles without testing this array's
// length, so each profile needs an entry at the same position.
const char* const kProfileIcons[] = {"circle",
                                     "person.crop.circle",
                                     "sparkles",
                                     "sun.haze",
                                     "drop.halffull",
                                     "circle.lefthalf.filled",
                                     "circle.righthalf.filled",
                                     "film"};

}  // namespace

// Binds one slider to one entry of a band vector, reached through the list's two accessors. The
// list is captured by value, so the closures do not depend on the caller's local copy.
SliderSpec TileTable::bandSpec(BandList list, std::size_t band, double defaultValue) const {
    SliderSpec spec;
    spec.read = [this, list, band, defaultValue] {
        const EditSettings* settings = m_host.settings();
        if (!settings) return defaultValue;
        const std::vector<double>& values = list.read(*settings);
        // A vector too short for the band reads as the default instead of past its end.
        return band < values.size() ? values[band] : defaultValue;
    };
    spec.write = [this, list, band](double value) {
        m_host.change([&](EditSettings& s) {
            std::vector<double>& values = list.write(s);
            // Gives a short list a slot for the band: band 5 on an empty list makes eight entries,
            // then sets the sixth.
            if (values.size() <= band) values.resize(8, 0.0);
            if (band < values.size()) values[band] = value;
        });
    };
    spec.from = -100;
    spec.to = 100;
    spec.defaultValue = defaultValue;
    spec.step = 1;
    return spec;
}

std::vector<EditTile> TileTable::hslTiles() const {
    const int mode = m_host.hslMode();
    const BandList lists[] = {
        {[](const EditSettings& s) -> const std::vector<double>& { return s.basic.hslHue; },
         [](EditSettings& s) -> std::vector<double>& { return s.basic.hslHue; }},
        {[](const EditSettings& s) -> const std::vector<double>& { return s.basic.hslSaturation; },
         [](EditSettings& s) -> std::vector<double>& { return s.basic.hslSaturation; }},
        {[](const EditSettings& s) -> const std::vector<double>& { return s.basic.hslLuminance; },
         [](EditSettings& s) -> std::vector<double>& { return s.basic.hslLuminance; }},
    };
    // Mode 0 is hue, 1 is saturation and each other value falls to luminance, so the index stays
    // inside lists. The select tiles compare the raw mode, so an unknown one leaves all three off.
    const BandList& list = lists[mode == 0 ? 0 : mode == 1 ? 1 : 2];
    std::vector<EditTile> tiles;
    const std::pair<const char*, const char*> modes[] = {{QT_TRANSLATE_NOOP("PhoneTiles", "Sắc độ"), "paintpalette"},
                                                         {QT_TRANSLATE_NOOP("PhoneTiles", "Bão hòa"), "drop.fill"},
                                                         {QT_TRANSLATE_NOOP("PhoneTiles", "Độ sáng"), "sun.max"}};
    for (int m = 0; m < 3; ++m)
        tiles.push_back(EditTile::makeSelect(colourKey(modes[m].first), QString::fromLatin1(modes[m].second), mode == m,
                                             [this, m] { m_host.setHslMode(m); }));
    const std::vector<std::string>& names = BasicAdjustments::hslNames();
    for (std::size_t band = 0; band < kBandHues.size() && band < names.size(); ++band) {
        const double h = kBandHues[band] / 360;
        SliderSpec spec = bandSpec(list, band, 0);
        // The track previews the slider's effect. In hue mode it spans 0.08 of a turn, about 29
        // degrees, on either side of the band: red runs from 0.92 through 0 to 0.08.
        if (mode == 0)
            spec.track = {hsv(frac(h - 0.08 + 1), 0.8, 0.9), hsv(h, 0.8, 0.9), hsv(frac(h + 0.08), 0.8, 0.9)};
        else if (mode == 1) spec.track = {grey(0.5), hsv(h, 1.0, 0.95)};
        else spec.track = {hsv(h, 0.8, 0.25), hsv(h, 0.4, 1.0)};
        tiles.push_back(EditTile::makeSlider(QString::fromStdString(names[band]), {}, std::move(spec),
                                             {.tint = hsv(h, 0.85, 0.95)}));
    }
    return tiles;
}

std::vector<EditTile> TileTable::profileTiles() const {
    const EditSettings* settings = m_host.settings();
    const BasicExtras extras = settings ? settings->basic.extra : BasicExtras{};
    // A stored number that matches no profile counts as Standard here; the setting itself stays as
    // it is until a tile is tapped.
    const Profile current = profileFromRaw(extras.profile).value_or(Profile::Standard);
    std::vector<EditTile> tiles;
    for (std::size_t i = 0; i < kProfiles.size(); ++i) {
        const Profile profile = kProfiles[i];
        tiles.push_back(EditTile::makeSelect(QString::fromStdString(title(profile)),
                                             QString::fromLatin1(kProfileIcons[i]), profile == current,
                                             [this, raw = std::int64_t(profile)] {
                                                 m_host.change([raw](EditSettings& s) { s.basic.extra.profile = raw; });
                                             }));
    }
    // Built before the branch because both kinds of profile use it: colour profiles end with it,
    // monochrome ones show it under a contrast label ahead of the grey mix.
    EditTile amount =
        EditTile::makeSlider(colourKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mức áp dụng")), QStringLiteral("dial.medium"),
                             basic("basic.extra.profileAmount", 0, 200, 100, 1));
    if (!isMonochrome(current)) {
        tiles.push_back(std::move(amount));
        return tiles;
    }
    tiles.push_back(amount.withLabel(QCoreApplication::translate("PhoneTiles", "Độ tương phản")));
    const BandList grayMix{[](const EditSettings& s) -> const std::vector<double>& { return s.basic.extra.grayMix; },
                           [](EditSettings& s) -> std::vector<double>& { return s.basic.extra.grayMix; }};
    // Each grey slider rests on its band's value in a fresh BasicExtras, unlike the HSL sliders,
    // which rest at 0.
    const std::vector<double> defaults = BasicExtras{}.grayMix;
    const std::vector<std::string>& names = BasicAdjustments::hslNames();
    for (std::size_t band = 0; band < kBandHues.size() && band < names.size(); ++band) {
        const double h = kBandHues[band] / 360;
        SliderSpec spec = bandSpec(grayMix, band, band < defaults.size() ? defaults[band] : 0);
        spec.track = {grey(0.15), hsv(h, 0.85, 0.95), grey(0.95)};
        tiles.push_back(EditTile::makeSlider(QString::fromStdString(names[band]), {}, std::move(spec),
                                             {.tint = hsv(h, 0.85, 0.95)}));
    }
    return tiles;
}

std::vector<EditTile> TileTable::gradingTiles() const {
    const EditSettings* settings = m_host.settings();
    const BasicExtras extras = settings ? settings->basic.extra : BasicExtras{};
    const int chosen = m_host.gradeRange();
    std::vector<EditTile> tiles;
    for (std::size_t i = 0; i < kGradeRanges.size(); ++i) {
        const GradeRange& range = kGradeRanges[i];
        const double saturation = extras.*range.saturation;
        // Below 0.5 the hue has next to no effect, so the swatch is plain grey. Above it the
        // strength is lifted so that weak tints still show: saturation 10 gives 0.365, 50 gives
        // 0.625 and 100 gives 0.95.
        const bool tinted = saturation >= 0.5;
        const QColor swatch =
            tinted ? hsv(frac(extras.*range.hue / 360), saturation * 0.65 / 100 + 0.3, 0.95) : grey(range.grey);
        // Half a slider step is the threshold. A hue without saturation does not mark the tile,
        // while a luminance of -3 does so by itself.
        const bool modified = tinted || std::abs(extras.*range.luminance) >= 0.5;
        tiles.push_back(EditTile::makeSelect(colourKey(range.title), {}, chosen == int(i),
                                             [this, i] { m_host.setGradeRange(int(i)); },
                                             {.tint = swatch, .modified = modified}));
    }
    const BasicExtras neutral;
    tiles.push_back(EditTile::makeSelect(colourKey(QT_TRANSLATE_NOOP("PhoneTiles", "Pha trộn")),
                                         QStringLiteral("circle.lefthalf.filled"), chosen == 4,
                                         [this] { m_host.setGradeRange(4); },
                                         {.modified = std::abs(extras.gradeBlend - neutral.gradeBlend) >= 0.5 ||
                                                      std::abs(extras.gradeBalance - neutral.gradeBalance) >= 0.5}));
    return tiles;
}

// The member pointer is applied to whatever settings the host holds at the time of the call, so no
// pointer into the settings is kept.
SliderSpec TileTable::extrasSpec(double BasicExtras::*field, double from, double to, double defaultValue) const {
    SliderSpec spec;
    spec.read = [this, field, defaultValue] {
        const EditSettings* settings = m_host.settings();
        return settings ? settings->basic.extra.*field : defaultValue;
    };
    spec.write = [this, field](double value) { m_host.change([&](EditSettings& s) { s.basic.extra.*field = value; }); };
    spec.from = from;
    spec.to = to;
    spec.defaultValue = defaultValue;
    spec.step = 1;
    return spec;
}

std::vector<std::pair<QString, SliderSpec>> TileTable::gradingSliders() const {
    const int chosen = m_host.gradeRange();
    // Index 4, and any other number outside the table, gives the blend pair; this also keeps the
    // lookup below in range.
    if (chosen < 0 || chosen >= int(kGradeRanges.size())) {
        return {
            {colourKey(QT_TRANSLATE_NOOP("PhoneTiles", "Hoà trộn")), extrasSpec(&BasicExtras::gradeBlend, 0, 100, 50)},
            {colourKey(QT_TRANSLATE_NOOP("PhoneTiles", "Cân bằng")),
             extrasSpec(&BasicExtras::gradeBalance, -100, 100, 0)}};
    }
    const GradeRange& range = kGradeRanges[std::size_t(chosen)];
    const EditSettings* settings = m_host.settings();
    // Used for the end colour of the saturation track, which keeps this hue until the sliders are
    // built again.
    const double hueNow = settings ? settings->basic.extra.*range.hue : 0;

    SliderSpec hue = extrasSpec(range.hue, 0, 360, 0);
    // A hue chosen on an unsaturated range shows at once: the saturation starts at 25.
    hue.write = [this, hueField = range.hue, satField = range.saturation](double value) {
        // Both fields go into one change. With saturation 0, a drag to hue 200 stores 200 and 25;
        // a saturation of 40 stays 40.
        m_host.change([&](EditSettings& s) {
            s.basic.extra.*hueField = value;
            if (s.basic.extra.*satField < 0.5) s.basic.extra.*satField = 25;
        });
    };
    // The cast drops the fraction, so 359.7 shows as 359°. NaN and infinity are caught first,
    // since converting them to an integer is undefined.
    hue.format = [](double v) { return QString::number(std::isfinite(v) ? qint64(v) : 0) + QStringLiteral("°"); };
    // Seven stops a sixth of a turn apart; the last wraps to 0, so the track ends on the red it
    // began with.
    for (int i = 0; i <= 6; ++i) hue.track.push_back(hsv(frac(i / 6.0), 1, 1));
    SliderSpec saturation = extrasSpec(range.saturation, 0, 100, 0);
    saturation.track = {grey(0.5), hsv(frac(hueNow / 360), 1, 0.95)};
    SliderSpec luminance = extrasSpec(range.luminance, -100, 100, 0);
    luminance.track = {grey(0.15), grey(0.95)};
    return {{colourKey(QT_TRANSLATE_NOOP("PhoneTiles", "Sắc độ")), std::move(hue)},
            {colourKey(QT_TRANSLATE_NOOP("PhoneTiles", "Bão hòa")), std::move(saturation)},
            {colourKey(QT_TRANSLATE_NOOP("PhoneTiles", "Độ sáng")), std::move(luminance)}};
}

// Returns hue and saturation on the sliders' scales, 0 to 360 and 0 to 100. There is no value
// while the blend tile is chosen, because that tile has no hue.
std::optional<std::pair<double, double>> TileTable::gradingWheel() const {
    const int chosen = m_host.gradeRange();
    if (chosen < 0 || chosen >= int(kGradeRanges.size())) return std::nullopt;
    const GradeRange& range = kGradeRanges[std::size_t(chosen)];
    const EditSettings* settings = m_host.settings();
    const BasicExtras extras = settings ? settings->basic.extra : BasicExtras{};
    return std::pair{extras.*range.hue, extras.*range.saturation};
}

// Stores both values as given, without the lift to 25 that the hue slider applies, so a saturation
// of 0 stays 0. With no range chosen it does nothing.
void TileTable::setGradingWheel(double hue, double saturation) const {
    const int chosen = m_host.gradeRange();
    if (chosen < 0 || chosen >= int(kGradeRanges.size())) return;
    const GradeRange& range = kGradeRanges[std::size_t(chosen)];
    m_host.change([&](EditSettings& s) {
        s.basic.extra.*range.hue = hue;
        s.basic.extra.*range.saturation = saturation;
    });
}

std::vector<EditTile> TileTable::colourGroup(const QString& title) const {
    if (title == colourKey(QT_TRANSLATE_NOOP("PhoneTiles", "Trộn màu"))) return hslTiles();
    if (title == kProfileGroup) return profileTiles();
    if (title == kGradingGroup) return gradingTiles();
    return {};
}

}  // namespace velmora::ui
