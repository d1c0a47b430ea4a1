// The portrait module's groups: blemishes, skin, face shape, eyes, makeup and hair. Sliders show
// stored 0…1 strengths as 0…100 and ±1 fields as −100…100; the pickers read the photo once when
// the table is built, and the finish, look and contour options write every target photo.
#include "phone/TileTable.h"

#include "beauty/BeautyIllustrations.h"
#include "beauty/BeautyTables.h"
#include "edit/SettingsField.h"
#include "phone/EditRules.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace velmora::ui {

namespace {

// Turns the beauty settings into tiles for the portrait module. portraitGroup picks a builder by
// the group's untranslated title; each builder appends plain sliders from constant row tables and
// places pickers, toggles and two-sided sliders between them. What is lit, and whether a picker
// carries a strength slider, is decided from the settings at build time, so the tiles must be
// rebuilt after a pick to show it. The actions write through the host, some with change and some
// with changeTargets. Titles serve as keys and are translated elsewhere, while option labels are
// translated here.
QString portraitKey(const char* text) { return QString::fromUtf8(text); }
QString noneLabel() { return QCoreApplication::translate("PhoneTiles", "Trống"); }
// The beauty lists' names are translated where the beauty panel translates them.
QString beautyName(const QString& name) { return QCoreApplication::translate("Velmora", name.toUtf8().constData()); }

// An option's picture: the ready-made one by key, else the drawn illustration.
void setArt(PickOption& option, QString key, const Illustration& art) {
    // The key and the drawing are both set, so an option has an illustration even when no
    // ready-made picture exists for its key.
    option.artKey = std::move(key);
    option.art = toVariantMap(art);
}

// The second value is the catchlight number, and 0 is that picker's none choice, so lens pictures
// differ only in iris colour.
Illustration lensArt(const Rgb& rgb) { return EyeArt{rgb, 0}; }
// Changes only the hair of a default face, which keeps the hair options comparable with one
// another.
Illustration hairArt(const Rgb& rgb) {
    FaceArt face;
    face.hair = rgb;
    return face;
}

// One slider row: a 0…1 strength with its default, or a ±1 field.
struct PortraitRow {
    const char* title;
    const char* icon;
    // The settings field as a dotted path. The row holds no accessor of its own; centredSpec or
    // strengthSpec binds the slider from this text, so a misspelt path is not caught by the
    // compiler here.
    const char* path;
    // Chooses between the two slider kinds in addPortraitRows: true gives −100…100 through
    // centredSpec, false a strength slider through strengthSpec.
    bool centred = false;
    // In stored units, so 0.6 stands for 60 on the slider. It is read only for rows that are not
    // centred; centredSpec takes no default.
    double defaultValue = 0;
};

// The order of the rows is the order of the tiles, here and in the tables below.
constexpr PortraitRow kBlemishRows[] = {
    {QT_TRANSLATE_NOOP("PhoneTiles", "Xoá mụn"), "bandage", "beauty.blemish"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Xoá nốt ruồi"), "circle.fill", "beauty.extra.moleRemove"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Thâm đỏ"), "drop.triangle", "beauty.redness"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Bóng dầu"), "drop", "beauty.shine"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Quầng thâm"), "eye.slash", "beauty.darkCircles"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Xoá bọng mắt"), "eye.circle", "beauty.eyeBags"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Nếp trán"), "line.3.horizontal", "beauty.foreheadLines"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Giữa mày"), "line.diagonal", "beauty.extra.glabella"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Vùng mắt"), "eye", "beauty.crowsFeet"},
};
// After "Rãnh cười", the two-sided row between them.
constexpr PortraitRow kBlemishRowsAfter[] = {
    {QT_TRANSLATE_NOOP("PhoneTiles", "Quanh miệng"), "mouth", "beauty.extra.mouthLines"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Xoá nọng cằm"), "person.crop.circle", "beauty.extra.doubleChin"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Nếp cổ"), "line.3.horizontal.decrease", "beauty.neckLines"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Mỡ nách"), "figure.arms.open", "beauty.armpit"},
};

// Shown above the warmth and tint sliders and the finish and tone pickers, which need more than a
// row can describe; kSkinRowsAfter follows them.
constexpr PortraitRow kSkinRowsBefore[] = {
    {QT_TRANSLATE_NOOP("PhoneTiles", "Mịn da"), "sparkles", "beauty.skinSmooth"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Dodge & burn"), "circle.lefthalf.filled", "beauty.extra.dodgeBurn"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Đều màu da"), "paintbrush", "beauty.evenTone"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Sáng da"), "sun.max", "beauty.skinBrighten"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Sáng mặt"), "light.max", "beauty.faceLight", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Hồng hào"), "heart", "beauty.extra.rosy", true},
};
// Texture is the one row in these tables with a default other than zero, so it has to spell out
// centred as false to reach the last field.
constexpr PortraitRow kSkinRowsAfter[] = {
    {QT_TRANSLATE_NOOP("PhoneTiles", "Kết cấu"), "square.grid.3x3", "beauty.skinTexture", false, 0.6},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Độ nét"), "triangle", "beauty.extra.skinDetail"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Độ bóng"), "sun.haze", "beauty.extra.gloss", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Mịn da tay"), "hand.raised.fill", "beauty.extra.handSmooth"},
};

// Split from kFaceRowsAfter because the eye size slider between them is two-sided and writes two
// fields.
constexpr PortraitRow kFaceRowsBefore[] = {
    {QT_TRANSLATE_NOOP("PhoneTiles", "Thon mặt"), "arrow.right.and.line.vertical.and.arrow.left", "beauty.faceSlim",
     true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "V-line"), "chevron.down", "beauty.jawSlim", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Gọn hàm"), "rectangle.compress.vertical", "beauty.extra.jawBone"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Rõ viền hàm"), "chevron.down.circle", "beauty.extra.jawDefine"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Gò má"), "oval", "beauty.extra.cheekbone"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Dài cằm"), "arrow.down.to.line", "beauty.chinLength", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Nhỏ đầu"), "circle.circle", "beauty.headSmaller"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Trán"), "arrow.up.to.line", "beauty.extra.foreheadHeight", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Cân đối"), "square.split.2x1", "beauty.extra.faceSymmetry"},
};
constexpr PortraitRow kFaceRowsAfter[] = {
    {QT_TRANSLATE_NOOP("PhoneTiles", "Cách mắt"), "arrow.left.and.right", "beauty.extra.eyeDistance", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Vị trí mắt"), "arrow.up.and.down", "beauty.extra.eyeHeight", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Đuôi mắt"), "arrow.up.right", "beauty.extra.eyeTilt", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Nhỏ mũi"), "nose", "beauty.noseSlim"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Nâng mũi"), "arrow.up", "beauty.extra.noseLift"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Sống mũi"), "line.diagonal", "beauty.extra.noseBridge"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Dài mũi"), "arrow.down", "beauty.extra.noseLength", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Môi dày"), "mouth.fill", "beauty.lipsFuller", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Rộng miệng"), "mouth", "beauty.extra.mouthWidth", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Trắng răng"), "sparkle", "beauty.teethWhiten"},
};

constexpr PortraitRow kEyeRows[] = {
    {QT_TRANSLATE_NOOP("PhoneTiles", "Lòng trắng"), "circle", "beauty.extra.eyeWhiten"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Nét mắt"), "triangle", "beauty.extra.eyeDetail"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Loá kính"), "eyeglasses", "beauty.extra.glassesGlare"},
};

// Split from kHairRowsAfter by the hair colour picker that hairTiles puts in between.
constexpr PortraitRow kHairRowsBefore[] = {
    {QT_TRANSLATE_NOOP("PhoneTiles", "Mượt tóc"), "comb", "beauty.extra.hairSmooth"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Bóng tóc"), "sparkles", "beauty.extra.hairShine"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Tóc con"), "scribble", "beauty.extra.strayHair"},
};
constexpr PortraitRow kHairRowsAfter[] = {
    {QT_TRANSLATE_NOOP("PhoneTiles", "Tóc bạc"), "circle.dotted", "beauty.extra.grayHair"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Ngôi tóc"), "line.diagonal", "beauty.extra.hairPartFill"},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Chân tóc"), "paintbrush.pointed", "beauty.extra.hairRootFill"},
};

using RgbList = std::vector<double>;

// Gives the form in which the settings store a colour: red, green, blue as doubles. Picks store
// exactly this list, which is why the options can later find the chosen colour with a plain == and
// no tolerance.
RgbList rgbList(const Rgb& rgb) { return {rgb[0], rgb[1], rgb[2]}; }
// Expects channels in 0…1, the range QColor::fromRgbF works in.
QColor rgbColour(const Rgb& rgb) { return QColor::fromRgbF(float(rgb[0]), float(rgb[1]), float(rgb[2])); }

// Describes a makeup colour with its strength, whose fields may sit in BeautySettings or in its
// extras. In each pair of member pointers exactly one must be set, because the accessors test the
// first and use the second without a check.
struct SwatchRow {
    const char* title;
    const char* icon;
    RgbList BeautySettings::*colour;     // either this
    RgbList BeautyExtras::*extraColour;  // or this
    double BeautySettings::*amount;
    double BeautyExtras::*extraAmount;
    const char* amountPath;
    // The title of the strength slider inside the picker, which can differ from the tile's own:
    // the "Son" tile holds a "Son môi" slider.
    const char* sliderTitle;
    const SwatchSet& (*swatches)();
};

// swatchTile addresses these rows by position, so reordering them changes which tile makeupTiles
// shows where. The table has static lifetime, which lets the option actions keep a reference to
// their row.
const SwatchRow kSwatchRows[] = {
    {QT_TRANSLATE_NOOP("PhoneTiles", "Son"), "mouth.fill", &BeautySettings::lipTint, nullptr, &BeautySettings::lipColor,
     nullptr, "beauty.lipColor", QT_TRANSLATE_NOOP("PhoneTiles", "Son môi"), &SwatchSet::lipstick},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Má hồng"), "heart.circle", &BeautySettings::blushTint, nullptr,
     &BeautySettings::blush, nullptr, "beauty.blush", QT_TRANSLATE_NOOP("PhoneTiles", "Má hồng"), &SwatchSet::blush},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Phấn mắt"), "eye", nullptr, &BeautyExtras::eyeShadowTint, nullptr,
     &BeautyExtras::eyeShadow, "beauty.extra.eyeShadow", QT_TRANSLATE_NOOP("PhoneTiles", "Phấn mắt"),
     &SwatchSet::eyeShadow},
};

// Returns a reference into the settings passed in, so the same function serves for reading a
// snapshot and for writing inside a change. The reference is valid only as long as that object.
RgbList& swatchColourOf(const SwatchRow& row, BeautySettings& beauty) {
    return row.colour ? beauty.*row.colour : beauty.extra.*row.extraColour;
}
// Resolves the strength separately from the colour, by the same rule: the BeautySettings member if
// set, else the one in the extras.
double& swatchAmountOf(const SwatchRow& row, BeautySettings& beauty) {
    return row.amount ? beauty.*row.amount : beauty.extra.*row.extraAmount;
}

// Picker options over one optional colour of the extras (lens, hair): none first, then the list,
// each pictured in its colour (none in the default one).
template <class Entry>
std::vector<PickOption> colourOptions(const char* prefix, const std::vector<Entry>& entries,
                                      const std::optional<RgbList>& stored,
                                      const std::function<void(std::optional<RgbList>)>& write,
                                      Illustration (*art)(const Rgb&), const Rgb& noneColour) {
    const QString id = QString::fromLatin1(prefix);
    const QString artPrefix = id + QLatin1Char('-');
    std::vector<PickOption> options;
    PickOption none;
    // The prefix keeps ids apart between pickers: "lens" gives "lensnone" and "hair" gives
    // "hairnone".
    none.id = id + QStringLiteral("none");
    none.label = noneLabel();
    none.isOn = !stored;
    none.none = true;
    none.action = [write] { write(std::nullopt); };
    // The picture key of the none option is the bare prefix with its dash, such as "lens-", with
    // no name after it.
    setArt(none, artPrefix, art(noneColour));
    options.push_back(std::move(none));
    for (const Entry& entry : entries) {
        PickOption option;
        option.id = id + entry.name;
        option.label = beautyName(entry.name);
        // Compares exact values, so a stored colour that is not in the list lights no option, and
        // the none option stays off too.
        option.isOn = stored && *stored == rgbList(entry.rgb);
        option.color = rgbColour(entry.rgb);
        // The colour is copied into the action, which therefore does not depend on the entry list
        // after the options are built.
        option.action = [write, rgb = rgbList(entry.rgb)] { write(rgb); };
        setArt(option, artPrefix + artKeyForm(entry.name), art(entry.rgb));
        options.push_back(std::move(option));
    }
    return options;
}

}  // namespace

// Wraps the basic slider for the path in a scale of 100: a stored −0.25 reads as −25, and moving
// the slider to 40 stores 0.4.
SliderSpec TileTable::centredSpec(std::string_view path) const {
    SliderSpec spec = basic(path, -100, 100, 0, 1);
    // The capture copies the unscaled function before the assignment replaces it. Capturing spec
    // by reference instead would make the new function call itself.
    spec.read = [read = spec.read] { return read() * 100; };
    spec.write = [write = spec.write](double value) { write(value / 100); };
    return spec;
}

// Makes one slider for a value that has a left-to-right pair in storage. It shows the main value
// alone, so a differing right side is not visible here, and any write brings both sides back
// together. No range is set, so the SliderSpec defaults apply.
EditTile TileTable::twoSided(const QString& title, const QString& icon, double BeautySettings::*main,
                             std::optional<double> BeautyExtras::*right) const {
    SliderSpec spec;
    // Reads through the host at each call and gives 0 when there are no settings.
    spec.read = [this, main] {
        const EditSettings* s = m_host.settings();
        return (s ? s->beauty.*main : 0.0) * 100;
    };
    // Both assignments sit in one change, so the new main value and the cleared right side arrive
    // together: 40 stores 0.4 and empties the optional.
    spec.write = [this, main, right](double value) {
        m_host.change([&](EditSettings& s) {
            s.beauty.*main = value / 100;
            s.beauty.extra.*right = std::nullopt;  // the right side follows the main value again
        });
    };
    return EditTile::makeSlider(title, icon, std::move(spec));
}

// Builds a colour picker for one row of kSwatchRows. The index must be 0, 1 or 2, as it is not
// checked. Strength decides whether the makeup counts as on; the stored colour alone says nothing,
// since it survives switching off.
EditTile TileTable::swatchTile(std::size_t index) const {
    const SwatchRow& row = kSwatchRows[index];
    const EditSettings* settings = m_host.settings();
    // A local, non-const copy because the accessors take a mutable reference. It serves only to
    // build the tile; the actions work on the host's settings.
    BeautySettings beauty = settings ? settings->beauty : BeautySettings{};
    // The actions below keep a reference to this set, so it has to outlive the tile.
    const SwatchSet& set = row.swatches();
    const double amount = swatchAmountOf(row, beauty);
    const RgbList& stored = swatchColourOf(row, beauty);
    const QString title = portraitKey(row.title);
    std::vector<PickOption> options;
    PickOption none;
    none.id = title + QStringLiteral("-none");
    none.label = noneLabel();
    // Strengths under 0.005, half a percent, count as off. The swatches and the slider use the
    // same limit, so the none option and a swatch are not lit together.
    none.isOn = amount < 0.005;
    none.none = true;
    // Only the strength goes to 0. The colour stays stored.
    none.action = [this, &row] { m_host.change([&](EditSettings& s) { swatchAmountOf(row, s.beauty) = 0; }); };
    options.push_back(std::move(none));
    for (std::size_t k = 0; k < set.colours.size(); ++k) {
        PickOption option;
        // The id is the title plus a zero-based position, while the label counts from one: the
        // first lipstick is "Son0" with label "01".
        option.id = title + QString::number(k);
        option.label = QString::asprintf("%02d", int(k + 1));
        option.color = rgbColour(set.colours[k]);
        // The strength test is needed as well as the colour match, because after the none option
        // the old colour is still stored and would otherwise stay lit.
        option.isOn = amount >= 0.005 && stored == rgbList(set.colours[k]);
        option.action = [this, &row, &set, k] {
            m_host.change([&](EditSettings& s) {
                swatchColourOf(row, s.beauty) = rgbList(set.colours[k]);
                // Gives a visible first strength only when the makeup was off. With a strength of
                // 0.3, picking another colour keeps 0.3; from 0 it becomes firstPickAmount.
                if (swatchAmountOf(row, s.beauty) < 0.005) swatchAmountOf(row, s.beauty) = set.firstPickAmount;
            });
        };
        options.push_back(std::move(option));
    }
    std::optional<std::pair<QString, SliderSpec>> slider;
    // While the makeup is off there is no strength slider; once on, its default is the same amount
    // a first pick sets.
    if (amount >= 0.005)
        slider = std::pair{portraitKey(row.sliderTitle), strengthSpec(row.amountPath, set.firstPickAmount)};
    return picker(title, QString::fromLatin1(row.icon), std::move(options), std::move(slider));
}

// Chooses the builder by comparing untranslated keys, so callers must pass the key and not the
// shown label. A title that matches none of them gives an empty list.
std::vector<EditTile> TileTable::portraitGroup(const QString& title) const {
    if (title == portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Khuyết điểm"))) return blemishTiles();
    if (title == portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Da"))) return skinTiles();
    if (title == portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Khuôn mặt"))) return faceTiles();
    if (title == portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mắt"))) return eyeTiles();
    if (title == portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Trang điểm"))) return makeupTiles();
    if (title == portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Tóc"))) return hairTiles();
    // The people tiles depend on the detected faces as well as on the settings, unlike the other
    // groups here.
    if (title == portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Từng người"))) return peopleTiles();
    return {};
}

namespace {

// Appends one slider tile per row.
template <std::size_t N>
void addPortraitRows(std::vector<EditTile>& tiles, const TileTable& table, const PortraitRow (&rows)[N]) {
    // The array size is deduced, so besides the named tables a braced list of rows works too, as
    // makeupTiles uses for its single sliders. The row strings must be literals or otherwise
    // outlive the call, since rows hold bare pointers.
    for (const PortraitRow& row : rows)
        tiles.push_back(EditTile::makeSlider(
            portraitKey(row.title), QString::fromLatin1(row.icon),
            row.centred ? table.centredSpec(row.path) : table.strengthSpec(row.path, row.defaultValue)));
}

}  // namespace

std::vector<EditTile> TileTable::blemishTiles() const {
    std::vector<EditTile> tiles;
    // The AI slider leads the group, and only when the host offers the feature; the ordinary
    // blemish slider is present either way.
    if (m_host.aiRetouchOffered())
        tiles.push_back(EditTile::makeSlider(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "AI xoá mụn")),
                                             QStringLiteral("wand.and.stars"),
                                             strengthSpec("beauty.extra.aiBlemish", 0)));
    addPortraitRows(tiles, *this, kBlemishRows);
    tiles.push_back(twoSided(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Rãnh cười")), QStringLiteral("face.smiling"),
                             &BeautySettings::smileLines, &BeautyExtras::smileLinesR));
    addPortraitRows(tiles, *this, kBlemishRowsAfter);
    return tiles;
}

std::vector<EditTile> TileTable::skinTiles() const {
    const EditSettings* settings = m_host.settings();
    // A snapshot for deciding which options are lit. With no settings the defaults stand in, so
    // the tiles are still built.
    const BeautyExtras extra = settings ? settings->beauty.extra : BeautyExtras{};
    std::vector<EditTile> tiles;
    addPortraitRows(tiles, *this, kSkinRowsBefore);
    // The middle stop of both colour tracks, partly transparent white, marking the neutral centre
    // of a −100…100 slider.
    const QColor white = QColor::fromRgbF(1, 1, 1, 0.6f);
    SliderSpec warmth = centredSpec("beauty.skinWarmth");
    // Runs from blue on the cool side to yellow on the warm side, so the track itself shows which
    // way the slider pulls.
    warmth.track = {QColor::fromRgbF(0.35f, 0.4f, 0.95f), white, QColor::fromRgbF(0.95f, 0.85f, 0.3f)};
    tiles.push_back(EditTile::makeSlider(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Độ ấm da")),
                                         QStringLiteral("thermometer.medium"), std::move(warmth)));
    SliderSpec tint = centredSpec("beauty.extra.skinTint");
    // Runs from green to violet, in step with negative and positive tint.
    tint.track = {QColor::fromRgbF(0.3f, 0.85f, 0.3f), white, QColor::fromRgbF(0.8f, 0.35f, 0.95f)};
    tiles.push_back(EditTile::makeSlider(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Sắc da")),
                                         QStringLiteral("drop.halffull"), std::move(tint)));

    std::vector<PickOption> finishes;
    for (const SkinFinish& finish : SkinFinish::all()) {
        PickOption option;
        option.id = QStringLiteral("finish%1").arg(finish.id);
        // Id 0 is the list's entry for no finish, so it gets the common none label in place of its
        // own name and is flagged as none below.
        option.label = finish.id == 0 ? noneLabel() : beautyName(finish.name);
        option.isOn = finish.id == extra.skinFinish;
        option.none = finish.id == 0;
        // Captures the id by value and writes only the finish; the other skin sliders are left as
        // they are.
        option.action = [this, n = finish.id] {
            m_host.changeTargets([n](EditSettings& s) { s.beauty.extra.skinFinish = n; });
        };
        setArt(option, QStringLiteral("finish-%1").arg(finish.id), SkinArt{int(finish.id)});
        finishes.push_back(std::move(option));
    }
    tiles.push_back(picker(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Kiểu da")),
                           QStringLiteral("circle.hexagongrid.fill"), std::move(finishes)));

    std::vector<PickOption> tones;
    PickOption noTone;
    noTone.id = QStringLiteral("tone-none");
    noTone.label = noneLabel();
    noTone.isOn = !extra.toneTarget;
    noTone.none = true;
    // Empties the optional target and leaves toneAmount alone, so a tone picked later comes back
    // at the strength set before.
    noTone.action = [this] { m_host.change([](EditSettings& s) { s.beauty.extra.toneTarget.reset(); }); };
    tones.push_back(std::move(noTone));
    const std::vector<Rgb>& all = SkinTone::all();
    for (std::size_t i = 0; i < all.size(); ++i) {
        PickOption option;
        option.id = QStringLiteral("tone%1").arg(i);
        option.label = QString::asprintf("%02d", int(i + 1));
        // The optional is tested before it is read, and then matched by exact value. A target that
        // equals no listed tone lights nothing.
        option.isOn = extra.toneTarget && *extra.toneTarget == rgbList(all[i]);
        option.color = rgbColour(all[i]);
        // Sets the target without touching the strength, unlike the makeup swatches, which raise a
        // strength that is near zero.
        option.action = [this, rgb = rgbList(all[i])] {
            m_host.change([&](EditSettings& s) { s.beauty.extra.toneTarget = rgb; });
        };
        tones.push_back(std::move(option));
    }
    std::optional<std::pair<QString, SliderSpec>> toneSlider;
    // The strength has no meaning without a target tone, so its slider appears only once one is
    // set, with a default of 0.4.
    if (extra.toneTarget)
        toneSlider = std::pair{portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mức chuyển tông")),
                               strengthSpec("beauty.extra.toneAmount", 0.4)};
    tiles.push_back(picker(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Tông da")), QStringLiteral("paintpalette"),
                           std::move(tones), std::move(toneSlider)));
    addPortraitRows(tiles, *this, kSkinRowsAfter);
    return tiles;
}

std::vector<EditTile> TileTable::faceTiles() const {
    std::vector<EditTile> tiles;
    addPortraitRows(tiles, *this, kFaceRowsBefore);
    // Sits between the two row tables, after the head and jaw sliders and before the finer eye,
    // nose and mouth ones.
    tiles.push_back(twoSided(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mắt to")), QStringLiteral("eye.fill"),
                             &BeautySettings::eyeEnlarge, &BeautyExtras::eyeEnlargeR));
    addPortraitRows(tiles, *this, kFaceRowsAfter);
    return tiles;
}

std::vector<EditTile> TileTable::eyeTiles() const {
    const EditSettings* settings = m_host.settings();
    const BeautyExtras extra = settings ? settings->beauty.extra : BeautyExtras{};
    // The list starts with this two-sided slider, so the plain eye rows are appended after it.
    std::vector<EditTile> tiles{twoSided(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Sáng mắt")),
                                         QStringLiteral("eye"), &BeautySettings::eyeBrighten,
                                         &BeautyExtras::eyeBrightenR)};
    addPortraitRows(tiles, *this, kEyeRows);
    // The toggle is given both a live reader, which also yields off when settings are absent, and
    // the state from the snapshot taken above.
    tiles.push_back(EditTile::makeToggle(
        portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mắt đỏ")), QStringLiteral("eye.trianglebadge.exclamationmark"),
        [this] { return m_host.settings() && m_host.settings()->beauty.extra.redEye; },
        [this](bool on) { m_host.change([on](EditSettings& s) { s.beauty.extra.redEye = on; }); },
        {.isOn = extra.redEye}));

    std::vector<PickOption> lights;
    // The stored numbers are not contiguous: 0 is none, 1 to 6 are numbered styles and 11 to 13
    // are the studio ones. The values themselves are saved in the settings, so they must not be
    // renumbered to close the gap.
    for (const int v : {0, 1, 2, 3, 4, 5, 6, 11, 12, 13}) {
        PickOption option;
        option.id = QStringLiteral("cl%1").arg(v);
        // Traced through: 0 gives the none label, 5 gives "05", and 12 gives "Studio 2".
        option.label = v == 0    ? noneLabel()
                       : v <= 10 ? QString::asprintf("%02d", v)
                                 : QStringLiteral("Studio %1").arg(v - 10);
        option.isOn = v == extra.catchlight;
        option.none = v == 0;
        option.action = [this, v] { m_host.change([v](EditSettings& s) { s.beauty.extra.catchlight = v; }); };
        // The default iris is used for all of these pictures, so only the highlight differs
        // between them.
        setArt(option, QStringLiteral("catch-%1").arg(v), EyeArt{kDefaultIris, v});
        lights.push_back(std::move(option));
    }
    std::optional<std::pair<QString, SliderSpec>> lightSlider;
    // Follows the stored style, not the amount: picking none hides the slider while
    // catchlightAmount keeps its value.
    if (extra.catchlight != 0)
        lightSlider = std::pair{portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Độ sáng điểm sáng")),
                                strengthSpec("beauty.extra.catchlightAmount", 0.8)};
    tiles.push_back(picker(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Điểm sáng")), QStringLiteral("sparkle"),
                           std::move(lights), std::move(lightSlider)));

    std::optional<std::pair<QString, SliderSpec>> lensSlider;
    // Shown only while a lens colour is stored; clearing the colour leaves lensAmount unchanged.
    if (extra.lensColor)
        lensSlider = std::pair{portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Độ đậm lens")),
                               strengthSpec("beauty.extra.lensAmount", 0.5)};
    tiles.push_back(picker(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Lens")), QStringLiteral("circle.circle.fill"),
                           colourOptions(
                               "lens", LensColor::all(), extra.lensColor,
                               [this](std::optional<RgbList> rgb) {
                                   // One function serves both cases: the none option passes an
                                   // empty optional, which clears the colour, and the others pass
                                   // their list.
                                   m_host.change([&](EditSettings& s) { s.beauty.extra.lensColor = rgb; });
                               },
                               &lensArt, kDefaultIris),
                           std::move(lensSlider)));
    return tiles;
}

std::vector<EditTile> TileTable::makeupTiles() const {
    const EditSettings* settings = m_host.settings();
    const BeautySettings beauty = settings ? settings->beauty : BeautySettings{};
    std::vector<EditTile> tiles;

    std::vector<PickOption> looks;
    for (const MakeupLook& look : MakeupLook::all()) {
        PickOption option;
        option.id = QStringLiteral("look%1").arg(look.id);
        option.label = look.id == 0 ? noneLabel() : beautyName(look.name);
        // Compares the id alone, so it does not notice a lip colour or blush changed by hand after
        // the look was picked.
        option.isOn = look.id == beauty.extra.makeupLook;
        option.none = look.id == 0;
        // The look is copied into the action. Its ten values replace what was set by hand for
        // lips, blush, eye shadow, contour and brow strength, and look 0 does the same with its
        // own values. Blush and brow styles, eyeliner and lashes are not touched.
        option.action = [this, look] {
            m_host.changeTargets([&](EditSettings& s) {
                s.beauty.extra.makeupLook = look.id;
                s.beauty.lipColor = look.lip;
                s.beauty.lipTint = rgbList(look.lipTint);
                s.beauty.blush = look.blush;
                s.beauty.blushTint = rgbList(look.blushTint);
                s.beauty.extra.eyeShadow = look.shadow;
                s.beauty.extra.eyeShadowTint = rgbList(look.shadowTint);
                s.beauty.contour = look.contour;
                s.beauty.extra.contourStyle = look.contourStyle;
                s.beauty.browDarken = look.brow;
            });
        };
        setArt(option, QStringLiteral("look-%1").arg(look.id), FaceArt::fromLook(look));
        looks.push_back(std::move(option));
    }
    tiles.push_back(
        picker(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Kiểu")), QStringLiteral("theatermasks"), std::move(looks)));
    // Rows 0 and 1 of kSwatchRows, lipstick and blush. Row 2, eye shadow, follows after the blush
    // style.
    tiles.push_back(swatchTile(0));
    tiles.push_back(swatchTile(1));

    // Style options: a pick sets the style and, while the amount is below 0.01, a first amount.
    const auto styles = [this](const StyleList& list, std::int64_t BeautyExtras::*style, std::int64_t current,
                               double amount, const std::function<double&(EditSettings&)>& amountOf) {
        std::vector<PickOption> options;
        for (std::size_t b = 0; b < list.names.size(); ++b) {
            PickOption option;
            option.id = list.idPrefix + QString::number(b);
            option.label = beautyName(list.names[b]);
            // The stored style is the position in the list, so the order of the names is part of
            // the saved format. The amount test keeps a remembered style dark while its strength
            // is under 0.01.
            option.isOn = amount >= 0.01 && current == std::int64_t(b);
            const StyleArt art = styleArt(list, int(b));
            setArt(option, art.key, art.art);
            // amountOf and the first amount are copied because the action outlives this call,
            // whose parameters are references. Only the single value needed from the list is taken
            // along.
            option.action = [this, style, amountOf, b, first = list.firstPickAmount] {
                m_host.change([&](EditSettings& s) {
                    s.beauty.extra.*style = std::int64_t(b);
                    // Switching from one style to another keeps the strength: 0.4 stays 0.4, while
                    // 0 becomes the list's first amount.
                    if (amountOf(s) < 0.01) amountOf(s) = first;
                });
            };
            options.push_back(std::move(option));
        }
        return options;
    };
    // The none option of brows and liner: the amount to 0, the style kept.
    const auto noneOf = [this](const char* id, double amount, const std::function<double&(EditSettings&)>& amountOf) {
        PickOption none;
        none.id = QString::fromLatin1(id);
        none.label = noneLabel();
        none.none = true;
        // The exact complement of the style options' own limit of 0.01, so none and a style are
        // not lit at once.
        none.isOn = amount < 0.01;
        none.action = [this, amountOf] { m_host.change([&](EditSettings& s) { amountOf(s) = 0; }); };
        return none;
    };
    const auto sliderWhile = [this](bool shown, const char* title,
                                    const char* path) -> std::optional<std::pair<QString, SliderSpec>> {
        // Callers pass the same 0.01 test that lights their options, so the slider appears
        // together with a lit style and is absent under none.
        if (!shown) return std::nullopt;
        return std::pair{portraitKey(title), strengthSpec(path, 0)};
    };

    // The explicit reference return type matters: without it the lambda would return a copy, and
    // the amount in the settings could not be assigned through it.
    const auto blushOf = [](EditSettings& s) -> double& { return s.beauty.blush; };
    // This picker shares its strength with the blush swatches, so turning either on or off also
    // shows in the other. It has no none option of its own; below 0.01 no style is lit and blush
    // is switched off from the swatch tile.
    tiles.push_back(
        picker(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Kiểu má")), QStringLiteral("circle.hexagongrid.circle"),
               styles(StyleList::blush(), &BeautyExtras::blushStyle, beauty.extra.blushStyle, beauty.blush, blushOf),
               sliderWhile(beauty.blush >= 0.01, QT_TRANSLATE_NOOP("PhoneTiles", "Má hồng"), "beauty.blush")));
    tiles.push_back(swatchTile(2));
    addPortraitRows(tiles, *this,
                    {PortraitRow{QT_TRANSLATE_NOOP("PhoneTiles", "Bọng mắt"), "moon", "beauty.extra.underEyeLight"}});

    const auto browOf = [](EditSettings& s) -> double& { return s.beauty.browDarken; };
    // The none option comes first, and the styles are then moved in behind it from the temporary
    // list.
    std::vector<PickOption> brows{noneOf("brow-none", beauty.browDarken, browOf)};
    for (PickOption& option :
         styles(StyleList::brow(), &BeautyExtras::browStyle, beauty.extra.browStyle, beauty.browDarken, browOf))
        brows.push_back(std::move(option));
    tiles.push_back(picker(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Lông mày")), QStringLiteral("eyebrow"),
                           std::move(brows),
                           sliderWhile(beauty.browDarken >= 0.01, QT_TRANSLATE_NOOP("PhoneTiles", "Độ đậm lông mày"),
                                       "beauty.browDarken")));

    std::vector<PickOption> contours;
    // Contours have no StyleList; the numbers 1 to 6 are the stored styles, and 0 only means none.
    for (int v = 0; v <= 6; ++v) {
        PickOption option;
        option.id = QStringLiteral("contour%1").arg(v);
        option.label = v == 0 ? noneLabel() : QString::asprintf("%02d", v);
        // None is judged by strength, the styles by strength and number together, because the
        // style number is still stored after contouring is turned off.
        option.isOn = v == 0 ? beauty.contour < 0.01 : beauty.contour >= 0.01 && beauty.extra.contourStyle == v;
        option.none = v == 0;
        option.action = [this, v] {
            m_host.changeTargets([v](EditSettings& s) {
                // Returns before the style is touched, so none clears the strength and leaves
                // contourStyle as it was.
                if (v == 0) {
                    s.beauty.contour = 0;
                    return;
                }
                s.beauty.extra.contourStyle = v;
                // Raises the strength to at least 0.5 on every pick, not just the first: 0 and 0.3
                // both become 0.5, while 0.8 stays.
                s.beauty.contour = std::max(s.beauty.contour, 0.5);
            });
        };
        FaceArt face;
        // For 0 the picture is a face with contour style 0, which gives the none option an
        // illustration too.
        face.contourStyle = v;
        setArt(option, QStringLiteral("contour-%1").arg(v), face);
        contours.push_back(std::move(option));
    }
    tiles.push_back(
        picker(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Tạo khối")),
               QStringLiteral("circle.lefthalf.filled.righthalf.striped.horizontal"), std::move(contours),
               sliderWhile(beauty.contour >= 0.01, QT_TRANSLATE_NOOP("PhoneTiles", "Mức tạo khối"), "beauty.contour")));

    const auto linerOf = [](EditSettings& s) -> double& { return s.beauty.extra.eyeliner; };
    // Built like the brows: none in front, then the styles, all tied to the eyeliner strength
    // through linerOf.
    std::vector<PickOption> liners{noneOf("liner-none", beauty.extra.eyeliner, linerOf)};
    for (PickOption& option :
         styles(StyleList::liner(), &BeautyExtras::linerStyle, beauty.extra.linerStyle, beauty.extra.eyeliner, linerOf))
        liners.push_back(std::move(option));
    tiles.push_back(picker(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Kẻ mắt")), QStringLiteral("pencil.line"),
                           std::move(liners),
                           sliderWhile(beauty.extra.eyeliner >= 0.01, QT_TRANSLATE_NOOP("PhoneTiles", "Độ đậm kẻ mắt"),
                                       "beauty.extra.eyeliner")));
    // A single slider written as an inline row, so it goes through the same helper as the tables.
    addPortraitRows(tiles, *this,
                    {PortraitRow{QT_TRANSLATE_NOOP("PhoneTiles", "Lông mi"), "eye.fill", "beauty.extra.lashes"}});
    return tiles;
}

std::vector<EditTile> TileTable::hairTiles() const {
    const EditSettings* settings = m_host.settings();
    const BeautyExtras extra = settings ? settings->beauty.extra : BeautyExtras{};
    std::vector<EditTile> tiles;
    addPortraitRows(tiles, *this, kHairRowsBefore);
    std::optional<std::pair<QString, SliderSpec>> slider;
    // The strength slider depends on a stored colour, not on the amount, and defaults to 0.6.
    if (extra.hairColor)
        slider = std::pair{portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Độ đậm màu tóc")),
                           strengthSpec("beauty.extra.hairColorAmount", 0.6)};
    // Works like the lens picker: same option builder, with a face in place of an eye as the
    // picture and the default hair colour for none.
    tiles.push_back(picker(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Màu tóc")), QStringLiteral("paintpalette"),
                           colourOptions(
                               "hair", HairColor::all(), extra.hairColor,
                               [this](std::optional<RgbList> rgb) {
                                   m_host.change([&](EditSettings& s) { s.beauty.extra.hairColor = rgb; });
                               },
                               &hairArt, kDefaultHair),
                           std::move(slider)));
    addPortraitRows(tiles, *this, kHairRowsAfter);
    return tiles;
}

}  // namespace velmora::ui
