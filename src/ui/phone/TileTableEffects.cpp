// The effects module: the vignette and grain groups, glow and halation, and the three light
// effects (flash, sun, cast shadow) as picker strips.
#include "phone/TileTable.h"

#include "edit/BasicExtras.h"
#include "edit/Creative.h"

#include <QtGlobal>

#include <array>

namespace velmora::ui {

namespace {

// Builds the effects module's top list and its two subgroups, vignette and grain. effectsGroup
// matches the title: the top list holds tiles that open the subgroups, two plain sliders, and one
// picker strip for each light effect. lightEffectTiles makes those strips from the rows of
// lightRows, whose member pointers say which style and strength to edit. Edits go through
// m_host.change, and the tiles reflect the settings at the time they were built.
QString effectKey(const char* text) { return QString::fromUtf8(text); }

// The strength a first chosen light style starts from.
constexpr double kLightStartAmount = 60;

// style holds the index of the chosen name, with 0 for none, and strength its slider value. icons
// runs parallel to the list that names() returns.
struct LightRow {
    const char* title;
    const char* icon;
    std::int64_t BasicExtras::*style;
    double BasicExtras::*strength;
    const std::vector<std::string>& (*names)();
    std::array<const char*, 5> icons;
};

// The rows are static because the tile closures keep references to them long after
// lightEffectTiles has returned. The name functions are stored here and called only when tiles are
// built.
const std::array<LightRow, 3>& lightRows() {
    static const std::array<LightRow, 3> rows{{
        {QT_TRANSLATE_NOOP("PhoneTiles", "Đèn flash"),
         "bolt.fill",
         &BasicExtras::flashStyle,
         &BasicExtras::flash,
         &LightEffect::flashStyles,
         {"nosign", "bolt.fill", "bolt", "camera.filters", "moon.stars"}},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Nắng"),
         "sun.max.fill",
         &BasicExtras::sunStyle,
         &BasicExtras::sun,
         &LightEffect::sunStyles,
         {"nosign", "sun.max", "sun.max", "sun.horizon", "sun.haze"}},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Bóng đổ"),
         "leaf",
         &BasicExtras::shadowStyle,
         &BasicExtras::shadow,
         &LightEffect::shadowStyles,
         {"nosign", "leaf", "blinds.horizontal.closed", "window.vertical.closed", "cloud"}},
    }};
    return rows;
}

}  // namespace

// One shared key for the tile that opens the group and the test that recognises it, so the two
// cannot drift apart. The reference stays valid because the string is static.
const QString& TileTable::grainGroup() {
    static const QString title = effectKey(QT_TRANSLATE_NOOP("PhoneTiles", "Hạt film"));
    return title;
}

std::vector<EditTile> TileTable::lightEffectTiles() const {
    const EditSettings* settings = m_host.settings();
    const BasicExtras extras = settings ? settings->basic.extra : BasicExtras{};
    std::vector<EditTile> tiles;
    for (const LightRow& row : lightRows()) {
        const std::int64_t style = extras.*row.style;
        const std::vector<std::string>& names = row.names();
        std::vector<PickOption> options;
        // Stops at the shorter of names and icons. An empty name list never enters the loop, so
        // names.front() below has an element to return.
        for (std::size_t i = 0; i < names.size() && i < row.icons.size(); ++i) {
            PickOption option;
            // The effect's first name, the index and the icon together form the id. The index is
            // needed because an icon can repeat within a row: the sun row has sun.max at both 1
            // and 2.
            option.id = QStringLiteral("%1-%2-%3")
                            .arg(QString::fromStdString(names.front()))
                            .arg(i)
                            .arg(QString::fromLatin1(row.icons[i]));
            option.label = QString::fromStdString(names[i]);
            option.isOn = std::int64_t(i) == style;
            option.none = i == 0;
            option.icon = i == 0 ? QString() : QString::fromLatin1(row.icons[i]);
            option.action = [this, &row, i] {
                m_host.change([&](EditSettings& s) {
                    s.basic.extra.*row.style = std::int64_t(i);
                    // A style with no strength would change nothing visible, so a strength under
                    // 0.5 starts at 60, while 35 stays 35. Choosing none leaves the strength
                    // alone, so the next style picks up the earlier value.
                    if (i != 0 && s.basic.extra.*row.strength < 0.5) s.basic.extra.*row.strength = kLightStartAmount;
                });
            };
            options.push_back(std::move(option));
        }
        std::optional<std::pair<QString, SliderSpec>> slider;
        // The strength slider exists only while a style is chosen. It sets no range of its own, so
        // the defaults of SliderSpec apply.
        if (style != 0) {
            SliderSpec spec;
            spec.read = [this, &row] {
                const EditSettings* s = m_host.settings();
                return s ? s->basic.extra.*row.strength : 0.0;
            };
            spec.write = [this, &row](double v) {
                m_host.change([&](EditSettings& s) { s.basic.extra.*row.strength = v; });
            };
            slider = std::pair{effectKey(row.title), std::move(spec)};
        }
        tiles.push_back(
            picker(effectKey(row.title), QString::fromLatin1(row.icon), std::move(options), std::move(slider)));
    }
    return tiles;
}

std::vector<EditTile> TileTable::effectsGroup(const QString& title) const {
    if (title == effectKey(QT_TRANSLATE_NOOP("PhoneTiles", "Hiệu ứng"))) {
        std::vector<EditTile> tiles{
            groupTile(EditModule::Effects, effectKey(QT_TRANSLATE_NOOP("PhoneTiles", "Tối góc")),
                      QStringLiteral("circle.dashed")),
            EditTile::makeSlider(effectKey(QT_TRANSLATE_NOOP("PhoneTiles", "Toả sáng")), QStringLiteral("sparkles"),
                                 basic("basic.extra.glow", 0, 100, 0, 1)),
            EditTile::makeSlider(effectKey(QT_TRANSLATE_NOOP("PhoneTiles", "Halation")), QStringLiteral("light.max"),
                                 basic("basic.extra.halation", 0, 100, 0, 1)),
            groupTile(EditModule::Effects, grainGroup(), QStringLiteral("aqi.medium")),
        };
        // The temporary list lives until the loop ends, so its tiles can be moved out.
        for (EditTile& tile : lightEffectTiles()) tiles.push_back(std::move(tile));
        return tiles;
    }
    // Resting values come from a fresh BasicExtras, so the sliders' defaults follow the struct and
    // are not repeated here. The vignette amount and the grain amount rest at 0.
    const BasicExtras neutral;
    if (title == effectKey(QT_TRANSLATE_NOOP("PhoneTiles", "Tối góc"))) {
        return {
            EditTile::makeSlider(effectKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mức")), QStringLiteral("circle.dashed"),
                                 basic("basic.vignette", -100, 100, 0, 1)),
            EditTile::makeSlider(effectKey(QT_TRANSLATE_NOOP("PhoneTiles", "Điểm giữa")),
                                 QStringLiteral("circle.circle"),
                                 basic("basic.extra.vignetteMidpoint", 0, 100, neutral.vignetteMidpoint, 1)),
            EditTile::makeSlider(effectKey(QT_TRANSLATE_NOOP("PhoneTiles", "Độ tròn")), QStringLiteral("circle"),
                                 basic("basic.extra.vignetteRoundness", -100, 100, neutral.vignetteRoundness, 1)),
            EditTile::makeSlider(effectKey(QT_TRANSLATE_NOOP("PhoneTiles", "Độ mềm")), QStringLiteral("circle.dotted"),
                                 basic("basic.extra.vignetteFeather", 0, 100, neutral.vignetteFeather, 1)),
            EditTile::makeSlider(effectKey(QT_TRANSLATE_NOOP("PhoneTiles", "Giữ vùng sáng")), QStringLiteral("sun.max"),
                                 basic("basic.extra.vignetteHighlights", 0, 100, neutral.vignetteHighlights, 1)),
        };
    }
    if (title == grainGroup()) {
        return {
            EditTile::makeSlider(grainGroup(), QStringLiteral("aqi.medium"), basic("basic.extra.grain", 0, 100, 0, 1)),
            EditTile::makeSlider(effectKey(QT_TRANSLATE_NOOP("PhoneTiles", "Cỡ hạt")), QStringLiteral("circle.fill"),
                                 basic("basic.extra.grainSize", 0, 100, neutral.grainSize, 1)),
            EditTile::makeSlider(effectKey(QT_TRANSLATE_NOOP("PhoneTiles", "Độ thô")), QStringLiteral("aqi.medium"),
                                 basic("basic.extra.grainRoughness", 0, 100, neutral.grainRoughness, 1)),
        };
    }
    return {};
}

}  // namespace velmora::ui
