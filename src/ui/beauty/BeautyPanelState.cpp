/*
 * Turns the current photo's beauty settings into tile and swatch rows for the panel and writes the
 * user's picks back into settings. A photo change is compared with what was last shown; a
 * difference emits changed(), which rebuilds the tile models. Picks change a copy of a photo's
 * settings and hand it to the editing object, without touching the tile models themselves. Finish,
 * look and contour go to the selection's targets, the other picks to the current photo alone.
 */
#include "beauty/BeautyPanelState.h"

#include "beauty/BeautyIllustrations.h"
#include "beauty/BeautyTables.h"

#include "analysis/AIRetouch.h"
#include "edit/EditSettings.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora::ui {
namespace {

constexpr double kStyleOn = 0.01;    // a style or contour counts from this amount on
constexpr double kSwatchOn = 0.005;  // a swatch row counts from this amount on

// The source text is itself the lookup key, and Qt returns it unchanged when there is no
// translation. The context must stay the same as in the QT_TRANSLATE_NOOP marks.
QString translated(const QString& text) { return QCoreApplication::translate("Velmora", text.toUtf8().constData()); }
QString none() { return translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Trống"))); }

QVariant colourVariant(const std::vector<double>& c) {
    QVariantList list;
    for (double v : c) list.append(v);
    return list;
}
QVariant colourVariant(const Rgb& c) { return QVariantList{c[0], c[1], c[2]}; }
std::vector<double> stored(const Rgb& c) { return {c[0], c[1], c[2]}; }
// Compares exactly, which works because picks store the table's own numbers. A stored colour that
// differs in the last digit matches no tile.
bool same(const std::optional<std::vector<double>>& c, const Rgb& rgb) { return c && *c == stored(rgb); }

QVariantMap tile(const QString& id, const QString& label, bool on, bool isNone, const QString& artKey,
                 const std::optional<Illustration>& art) {
    return {{"id", id},       {"label", label},   {"on", on},
            {"none", isNone}, {"artKey", artKey}, {"art", art ? QVariant(toVariantMap(*art)) : QVariant()}};
}

FaceArt plainFace() { return FaceArt{}; }

// Returns the shared list itself and not a copy, because styleFields() and styleArt() recognise a
// list by its address.
const StyleList* styleList(const QString& prefix) {
    for (const StyleList* list : {&StyleList::blush(), &StyleList::brow(), &StyleList::liner()})
        if (list->idPrefix == prefix) return list;
    return nullptr;
}

// The style field and the amount field a style list writes.
struct StyleFields {
    std::int64_t& style;
    double& amount;
};
// The references point into `b`, which must outlive the result. The blush list uses the same
// amount as the blush swatches, so a pick in either one switches blush on for both.
StyleFields styleFields(const StyleList& list, BeautySettings& b) {
    if (&list == &StyleList::blush()) return {b.extra.blushStyle, b.blush};
    if (&list == &StyleList::brow()) return {b.extra.browStyle, b.browDarken};
    return {b.extra.linerStyle, b.extra.eyeliner};
}

struct SwatchFields {
    const SwatchSet& set;
    std::vector<double>& colour;
    double& amount;
};
// Ties a row's name to its colours and to the two fields it writes, again as references into `b`.
// An unknown name gives nothing, and pickSwatch() then leaves the settings as they are.
std::optional<SwatchFields> swatchFields(const QString& row, BeautySettings& b) {
    if (row == QLatin1String("lipstick")) return SwatchFields{SwatchSet::lipstick(), b.lipTint, b.lipColor};
    if (row == QLatin1String("blush")) return SwatchFields{SwatchSet::blush(), b.blushTint, b.blush};
    if (row == QLatin1String("shadow"))
        return SwatchFields{SwatchSet::eyeShadow(), b.extra.eyeShadowTint, b.extra.eyeShadow};
    return std::nullopt;
}

// Colours as rows {place, red, green, blue}.
QVariantList colourRows(const auto& colours) {
    QVariantList rows;
    for (const Rgb& c : colours)
        rows.append(QVariantMap{{QStringLiteral("place"), rows.size()},
                                {QStringLiteral("red"), c[0]},
                                {QStringLiteral("green"), c[1]},
                                {QStringLiteral("blue"), c[2]}});
    return rows;
}

SwatchRow swatchRow(RowsModel& colours, const std::vector<double>& colour, double amount) {
    SwatchRow row;
    row.colours = &colours;
    // The stored colour outlives a switched-off swatch, so the amount decides: below the threshold
    // the row shows no selection, whatever colour is stored.
    row.selected = amount >= kSwatchOn ? colourVariant(colour) : QVariant::fromValue(nullptr);
    return row;
}

// Takes the settings by value because styleFields() needs something it can refer to for writing;
// nothing is written here.
QVariantList styleTiles(const StyleList& list, BeautySettings b) {
    const StyleFields fields = styleFields(list, b);
    QVariantList tiles;
    for (std::size_t i = 0; i < list.names.size(); ++i) {
        const int index = int(i);
        const StyleArt art = styleArt(list, index);
        tiles.append(tile(list.idPrefix + QString::number(index), translated(list.names[i]),
                          fields.amount >= kStyleOn && fields.style == index, false, art.key, art.art));
    }
    return tiles;
}

}  // namespace

BeautyPanelState::BeautyPanelState(QObject* parent) : SelectedPhotoView(parent) {
    // Tabs, tones and swatch colours do not depend on the photo, so they are filled once here and
    // left out of showTiles().
    m_faceTabs.setRows(RowsModel::placed(faceTabs(), QStringLiteral("title")));
    m_skinTones.setRows(colourRows(SkinTone::all()));
    m_lipstickColours.setRows(colourRows(SwatchSet::lipstick().colours));
    m_blushColours.setRows(colourRows(SwatchSet::blush().colours));
    m_shadowColours.setRows(colourRows(SwatchSet::eyeShadow().colours));
    connect(this, &BeautyPanelState::changed, this, &BeautyPanelState::showTiles);
    // No changed() has arrived yet at this point, so the first tiles are built by hand, from
    // default settings if there is no photo.
    showTiles();
}

QList<RowsModel::Role> BeautyPanelState::tileRoles() {
    // The names follow the keys that tile() writes, so a key renamed there has to change here as
    // well.
    return {{"tileID", "id"}, "label", "on", "none", "artKey", "art"};
}

void BeautyPanelState::showTiles() {
    m_finishTiles.setRows(finishTiles());
    m_catchlightTiles.setRows(catchlightTiles());
    m_lensTiles.setRows(lensTiles());
    m_lookTiles.setRows(lookTiles());
    m_blushStyleTiles.setRows(blushStyleTiles());
    m_browStyleTiles.setRows(browStyleTiles());
    m_linerStyleTiles.setRows(linerStyleTiles());
    m_contourTiles.setRows(contourTiles());
    m_hairTiles.setRows(hairTiles());
}

void BeautyPanelState::currentPhotoChanged() {
    const PhotoRef photo = current();
    // Only the beauty part of the settings is compared, so an edit elsewhere, such as to the
    // exposure, does not rebuild the tiles. Without a photo an empty state is compared, which lets
    // the panel clear itself.
    Shown now = photo ? Shown{photo->settings().beauty, photo->analysis} : Shown{};
    now.aiBlemishOffered = aiBlemishOffered();
    if (m_shown.changedTo(std::move(now))) Q_EMIT changed();
}

void BeautyPanelState::currentPhotoMoved() {
    // Dropped first, so the next comparison does not run against the values remembered from before
    // the move.
    m_shown.forget();
    currentPhotoChanged();
}

void BeautyPanelState::setGroup(int group) {
    // -1 stands for no group, and any number outside the list ends up there, so m_group is either
    // -1 or a valid index.
    group = group >= 0 && group < int(kPersonGroups.size()) ? group : -1;
    if (group == m_group) return;
    m_group = group;
    Q_EMIT viewStateChanged();
}

void BeautyPanelState::setFaceTab(int tab) {
    if (tab == m_faceTab) return;
    m_faceTab = tab;
    Q_EMIT viewStateChanged();
}

void BeautyPanelState::setStudioLights(bool studio) {
    if (studio == m_studioLights) return;
    m_studioLights = studio;
    Q_EMIT viewStateChanged();
    Q_EMIT changed();  // the catchlight tiles change with the set
}

QStringList BeautyPanelState::faceTabs() const {
    return {translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Hình dạng khuôn mặt"))),
            translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Mắt"))),
            translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Mũi"))),
            translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Miệng")))};
}

// Hands out a copy, with defaults when there is no photo, so the tile builders need no null check
// of their own.
EditSettings BeautyPanelState::shown() const {
    const PhotoRef photo = current();
    return photo ? photo->settings() : EditSettings{};
}

// Does nothing without a photo or an editing object. `change` gets a copy, and that copy is handed
// over even if `change` left it alone.
void BeautyPanelState::writeCurrent(const std::function<void(EditSettings&)>& change) {
    const PhotoRef photo = current();
    if (!photo || !m_editing) return;
    EditSettings settings = photo->settings();
    change(settings);
    m_editing->setSettings(settings, photo, true);
}

void BeautyPanelState::writeTargets(const std::function<void(EditSettings&)>& change) {
    if (!m_selection || !m_editing) return;
    // `change` runs once for each photo on that photo's own settings, so values it does not touch
    // stay different from photo to photo.
    for (const PhotoRef& photo : m_selection->targets()) {
        EditSettings settings = photo->settings();
        change(settings);
        m_editing->setSettings(settings, photo, true);
    }
}

bool BeautyPanelState::aiBlemishOffered() const { return AIRetouch::shared().isOffered(); }

QVariantList BeautyPanelState::finishTiles() const {
    const auto finish = shown().beauty.extra.skinFinish;
    QVariantList tiles;
    for (const SkinFinish& f : SkinFinish::all())
        tiles.append(tile(QStringLiteral("finish%1").arg(f.id), translated(f.name), f.id == finish, f.id == 0,
                          QStringLiteral("finish-%1").arg(f.id), SkinArt{f.id}));
    return tiles;
}

QVariantList BeautyPanelState::skinTones() const {
    QVariantList tones;
    for (const Rgb& tone : SkinTone::all()) tones.append(colourVariant(tone));
    return tones;
}

QVariant BeautyPanelState::toneTarget() const {
    // The reference to a member keeps the whole temporary from shown() alive until the function
    // ends. That holds only because shown() returns by value.
    const auto& target = shown().beauty.extra.toneTarget;
    return target ? colourVariant(*target) : QVariant::fromValue(nullptr);
}

bool BeautyPanelState::toneAmountShown() const { return shown().beauty.extra.toneTarget.has_value(); }

bool BeautyPanelState::handHint() const {
    const PhotoRef photo = current();
    // A photo not yet analysed gives no hint: only a finished analysis can tell that there are no
    // hands to smooth.
    return photo && photo->analysis && photo->analysis->hands.empty() &&
           photo->settings().beauty.extra.handSmooth > 0.005;
}

QVariantList BeautyPanelState::catchlightTiles() const {
    const auto current = shown().beauty.extra.catchlight;
    std::vector<int> shapes{0};
    // The studio set has shapes 11 to 13, the other one 1 to 6, and 0 for none leads both. With a
    // studio shape stored and the other set showing, no tile is lit.
    for (int n = m_studioLights ? 11 : 1; n <= (m_studioLights ? 13 : 6); ++n) shapes.push_back(n);
    QVariantList tiles;
    for (int n : shapes)
        tiles.append(tile(QStringLiteral("cl%1").arg(n),
                          n == 0 ? none() : QString::asprintf("%02d", n >= 11 ? n - 10 : n), n == current, n == 0,
                          QStringLiteral("catch-%1").arg(n), EyeArt{kDefaultIris, n}));
    return tiles;
}

bool BeautyPanelState::catchlightAmountShown() const { return shown().beauty.extra.catchlight >= 1; }

QVariantList BeautyPanelState::lensTiles() const {
    const auto& lens = shown().beauty.extra.lensColor;
    QVariantList tiles{
        tile(QStringLiteral("lensnone"), none(), !lens, true, QStringLiteral("lens-"), EyeArt{kDefaultIris, 0})};
    // pickLens() takes a position in this same list, counted without the leading tile for none.
    for (const LensColor& c : LensColor::all())
        tiles.append(tile(QStringLiteral("lens") + c.name, translated(c.name), same(lens, c.rgb), false,
                          QStringLiteral("lens-") + artKeyForm(c.name), EyeArt{c.rgb, 0}));
    return tiles;
}

bool BeautyPanelState::lensAmountShown() const { return shown().beauty.extra.lensColor.has_value(); }

QVariantList BeautyPanelState::lookTiles() const {
    // Among the picks only applyLook() writes this number, so a look's tile stays lit after a
    // single colour or strength is changed.
    const auto look = shown().beauty.extra.makeupLook;
    QVariantList tiles;
    for (const MakeupLook& l : MakeupLook::all())
        tiles.append(tile(QStringLiteral("look%1").arg(l.id), translated(l.name), l.id == look, l.id == 0,
                          QStringLiteral("look-%1").arg(l.id), FaceArt::fromLook(l)));
    return tiles;
}

SwatchRow BeautyPanelState::lipstickSwatches() const {
    const BeautySettings b = shown().beauty;
    // The colour is copied into the row, so nothing in it refers to the local settings; it does
    // point to the panel's model, which must outlive it.
    return swatchRow(m_lipstickColours, b.lipTint, b.lipColor);
}

SwatchRow BeautyPanelState::blushSwatches() const {
    const BeautySettings b = shown().beauty;
    return swatchRow(m_blushColours, b.blushTint, b.blush);
}

SwatchRow BeautyPanelState::shadowSwatches() const {
    const BeautySettings b = shown().beauty;
    return swatchRow(m_shadowColours, b.extra.eyeShadowTint, b.extra.eyeShadow);
}

QVariantList BeautyPanelState::blushStyleTiles() const { return styleTiles(StyleList::blush(), shown().beauty); }
QVariantList BeautyPanelState::browStyleTiles() const { return styleTiles(StyleList::brow(), shown().beauty); }
QVariantList BeautyPanelState::linerStyleTiles() const { return styleTiles(StyleList::liner(), shown().beauty); }

QVariantList BeautyPanelState::contourTiles() const {
    const BeautySettings b = shown().beauty;
    QVariantList tiles;
    // The upper bound has to match the one in pickContour(), or a tile would be shown that cannot
    // be picked.
    for (int n = 0; n <= 6; ++n) {
        // Below the threshold the tile for none is lit and the stored style is ignored: a contour
        // of 0.005 with style 3 lights tile 0.
        const bool on = n == 0 ? b.contour < kStyleOn : b.contour >= kStyleOn && b.extra.contourStyle == n;
        FaceArt face = plainFace();
        face.contourStyle = n;
        tiles.append(tile(QStringLiteral("contour%1").arg(n), n == 0 ? none() : QString::asprintf("%02d", n), on,
                          n == 0, QStringLiteral("contour-%1").arg(n), face));
    }
    return tiles;
}

bool BeautyPanelState::contourAmountShown() const { return shown().beauty.contour >= kStyleOn; }

QVariantList BeautyPanelState::hairTiles() const {
    const auto& hair = shown().beauty.extra.hairColor;
    QVariantList tiles{tile(QStringLiteral("hairnone"), none(), !hair, true, QStringLiteral("hair-"), plainFace())};
    for (const HairColor& c : HairColor::all()) {
        FaceArt face = plainFace();
        face.hair = c.rgb;
        tiles.append(tile(QStringLiteral("hair") + c.name, translated(c.name), same(hair, c.rgb), false,
                          QStringLiteral("hair-") + artKeyForm(c.name), face));
    }
    return tiles;
}

bool BeautyPanelState::hairAmountShown() const { return shown().beauty.extra.hairColor.has_value(); }

bool BeautyPanelState::hairHint() const {
    const PhotoRef photo = current();
    // As with the hands, the hint needs a finished analysis, here one without a skin parse.
    return photo && photo->analysis && !photo->analysis->skinParse;
}

void BeautyPanelState::pickFinish(int id) {
    writeTargets([id](EditSettings& s) { s.beauty.extra.skinFinish = id; });
}

void BeautyPanelState::applyLook(int id) {
    const auto& looks = MakeupLook::all();
    // The tiles carry the look's id, but here it is used as a position, so the list must be
    // ordered by id from 0 without gaps.
    if (id < 0 || id >= int(looks.size())) return;
    const MakeupLook& look = looks[std::size_t(id)];
    writeTargets([&look](EditSettings& s) {
        BeautySettings& b = s.beauty;
        // The look replaces lips, blush, eye shadow, contour and brow strength outright, zeros
        // included, so an earlier lipstick disappears under a look without one. Eyeliner and the
        // blush and brow styles are kept.
        b.extra.makeupLook = look.id;
        b.lipColor = look.lip;
        b.lipTint = stored(look.lipTint);
        b.blush = look.blush;
        b.blushTint = stored(look.blushTint);
        b.extra.eyeShadow = look.shadow;
        b.extra.eyeShadowTint = stored(look.shadowTint);
        b.contour = look.contour;
        b.extra.contourStyle = look.contourStyle;
        b.browDarken = look.brow;
    });
}

void BeautyPanelState::pickContour(int style) {
    if (style < 0 || style > 6) return;
    writeTargets([style](EditSettings& s) {
        if (style == 0) {
            // The style stays stored; an amount of 0 is enough to turn the contour off.
            s.beauty.contour = 0;
            return;
        }
        // Lifts a weak contour so that the pick can be seen, but keeps a stronger one: 0.2 becomes
        // 0.5 and 0.8 stays. In a selection this is decided photo by photo.
        s.beauty.contour = std::max(s.beauty.contour, 0.5);
        s.beauty.extra.contourStyle = style;
    });
}

void BeautyPanelState::pickTone(int index) {
    const auto& tones = SkinTone::all();
    if (index >= int(tones.size())) return;
    writeCurrent([&](EditSettings& s) {
        // A negative index removes the target; one past the end has already returned above.
        // pickLens() and pickHair() follow the same rule.
        s.beauty.extra.toneTarget = index < 0 ? std::nullopt : std::optional(stored(tones[std::size_t(index)]));
    });
}

void BeautyPanelState::pickCatchlight(int shape) {
    writeCurrent([shape](EditSettings& s) { s.beauty.extra.catchlight = shape; });
}

void BeautyPanelState::pickLens(int index) {
    const auto& colours = LensColor::all();
    if (index >= int(colours.size())) return;
    writeCurrent([&](EditSettings& s) {
        s.beauty.extra.lensColor = index < 0 ? std::nullopt : std::optional(stored(colours[std::size_t(index)].rgb));
    });
}

void BeautyPanelState::pickHair(int index) {
    const auto& colours = HairColor::all();
    if (index >= int(colours.size())) return;
    writeCurrent([&](EditSettings& s) {
        s.beauty.extra.hairColor = index < 0 ? std::nullopt : std::optional(stored(colours[std::size_t(index)].rgb));
    });
}

void BeautyPanelState::pickSwatch(const QString& row, int index) {
    writeCurrent([&](EditSettings& s) {
        // Looked up inside the callback, because the fields must refer to the copy being edited.
        const auto fields = swatchFields(row, s.beauty);
        if (!fields || index >= int(fields->set.colours.size())) return;
        if (index < 0) {
            // Only the amount is cleared and the colour is kept, yet swatchRow() no longer shows
            // it as selected.
            fields->amount = 0;
            return;
        }
        fields->colour = stored(fields->set.colours[std::size_t(index)]);
        // The first pick switches the row on at the set's own strength. Later picks change the
        // colour alone, so a strength of 0.3 set by the user survives.
        if (fields->amount < kSwatchOn) fields->amount = fields->set.firstPickAmount;
    });
}

void BeautyPanelState::pickStyle(const QString& list, int index) {
    const StyleList* styles = styleList(list);
    // Unlike the swatches, a negative index does not switch the style off here; it is ignored.
    if (!styles || index < 0 || index >= int(styles->names.size())) return;
    writeCurrent([&](EditSettings& s) {
        // The struct is const but its members are references, so the assignments below write into
        // the settings.
        const StyleFields fields = styleFields(*styles, s.beauty);
        fields.style = index;
        if (fields.amount < kStyleOn) fields.amount = styles->firstPickAmount;
    });
}

}  // namespace velmora::ui
