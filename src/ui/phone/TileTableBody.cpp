// The retouch module's heal brush, and the body module's groups: the automatic shaping sliders, and
// the manual tools with the group of the selected tool appended (liquify brush, height band, zoom
// and slim areas). The tools and the brushes live in the library; their marks live in the photo.
#include "phone/TileTable.h"

#include "edit/SettingsField.h"
#include "phone/EditRules.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace velmora::ui {

namespace {

// The titles hold Vietnamese letters and must be read as UTF-8. Icon names are plain ASCII, which
// is why they go through `fromLatin1`.
QString bodyKey(const char* text) { return QString::fromUtf8(text); }

// One automatic slider: a 0…1 strength, or a ±1 field shown −100…100.
struct BodyRow {
    const char* title;
    const char* icon;
    // Must name a number of the settings document; it is handed to `centredSpec` or `strengthSpec`
    // when the tile is built.
    const char* path;
    // Picks the scale. A ±1 field with false here would get a 0…100 slider, which cannot reach its
    // negative half.
    bool centred;
};

// The row order is the tile order. A further slider needs just a row here, since `bodyGroup` turns
// every row into a tile.
constexpr BodyRow kAutoBodyRows[] = {
    {QT_TRANSLATE_NOOP("PhoneTiles", "Cao hơn"), "arrow.up.and.down", "beauty.heightLengthen", false},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Dài chân"), "figure.walk", "beauty.legLengthen", false},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Mảnh mai"), "figure.stand.dress", "beauty.extra.bodySlim", false},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Vòng ngực"), "heart", "beauty.extra.chest", false},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Thon eo"), "figure.stand", "beauty.waistSlim", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Thon chân"), "figure.cooldown", "beauty.legSlim", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Hông"), "arrow.left.and.right.circle", "beauty.extra.hipWidth", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Thon tay"), "hand.raised", "beauty.armSlim", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Vai"), "arrow.left.and.right", "beauty.extra.shoulderWidth", true},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Dài cổ"), "arrow.up", "beauty.neckLengthen", false},
    {QT_TRANSLATE_NOOP("PhoneTiles", "Thon cổ"), "arrow.right.and.line.vertical.and.arrow.left",
     "beauty.extra.neckSlim", true},
};

// The two visible groups' titles are fixed keys of the rules; listed here for their translations.
[[maybe_unused]] constexpr const char* kBodyGroupTitles[] = {QT_TRANSLATE_NOOP("PhoneTiles", "Tự động"),
                                                             QT_TRANSLATE_NOOP("PhoneTiles", "Thủ công")};

using Tool = TileHost::RetouchTool;

// The manual tools in chooser order, with the titles the body panel gives them.
struct BodyToolTile {
    Tool tool;
    const char* title;
    const char* icon;
};

// Liquify has no entry of its own: its modes appear in the same chooser, as tiles from the next
// table.
constexpr BodyToolTile kBodyToolTiles[] = {
    {Tool::Height, QT_TRANSLATE_NOOP("PhoneTiles", "Chiều cao"), "arrow.up.and.down.text.horizontal"},
    {Tool::Slim, QT_TRANSLATE_NOOP("PhoneTiles", "Cơ thể"), "arrow.right.and.line.vertical.and.arrow.left"},
    {Tool::Zoom, QT_TRANSLATE_NOOP("PhoneTiles", "Thu phóng"), "plus.magnifyingglass"},
};

// The liquify modes' titles as tile keys, in mode order (the stroke's own titles are localised).
struct LiquifyModeTile {
    LiquifyStroke::Mode mode;
    const char* title;
};

// A mode missing from this table could not be picked from the tiles, as `manualBodyTiles` builds
// its mode tiles from these rows.
constexpr LiquifyModeTile kLiquifyModeTiles[] = {
    {LiquifyStroke::Mode::Push, QT_TRANSLATE_NOOP("PhoneTiles", "Đẩy")},
    {LiquifyStroke::Mode::Bloat, QT_TRANSLATE_NOOP("PhoneTiles", "Phình to")},
    {LiquifyStroke::Mode::Pucker, QT_TRANSLATE_NOOP("PhoneTiles", "Thu nhỏ")},
    {LiquifyStroke::Mode::TwirlRight, QT_TRANSLATE_NOOP("PhoneTiles", "Xoáy phải")},
    {LiquifyStroke::Mode::TwirlLeft, QT_TRANSLATE_NOOP("PhoneTiles", "Xoáy trái")},
    {LiquifyStroke::Mode::Smooth, QT_TRANSLATE_NOOP("PhoneTiles", "Làm mượt")},
    {LiquifyStroke::Mode::Restore, QT_TRANSLATE_NOOP("PhoneTiles", "Khôi phục")},
};

const ManualRetouch& manualOf(const TileHost& host) {
    static const ManualRetouch fresh;
    const EditSettings* settings = host.settings();
    return settings ? settings->manual : fresh;
}

// `Areas` is deduced with its constness, so the same helper gives a read-only iterator for the
// current document and a writable one inside an edit.
template <class Areas>
auto findBodyArea(Areas& areas, const std::optional<Uuid>& id) {
    // An empty id matches no area, so "nothing selected" and "selected area is gone" both come
    // back as `end()`. Compare the result with the end of the same list.
    return std::find_if(areas.begin(), areas.end(), [&](const auto& area) { return id && area.id == *id; });
}

}  // namespace

// Answers the two visible titles and four inner ones. The inner names come from `manualBodyTiles`,
// which calls back in here for the tool's own tiles; as it never passes its own title, the
// recursion ends after one step.
std::vector<EditTile> TileTable::bodyGroup(const QString& title) const {
    if (title == kManualBodyGroup) return manualBodyTiles();
    if (title == kAutoBodyGroup) {
        std::vector<EditTile> tiles;
        for (const BodyRow& row : kAutoBodyRows)
            tiles.push_back(EditTile::makeSlider(bodyKey(row.title), QString::fromLatin1(row.icon),
                                                 row.centred ? centredSpec(row.path) : strengthSpec(row.path, 0)));
        return tiles;
    }
    if (title == QLatin1String("__liquify")) return liquifyTiles();
    if (title == QLatin1String("__height")) return heightTiles();
    if (title == QLatin1String("__zoom")) return areaTiles(true);
    if (title == QLatin1String("__slim")) return areaTiles(false);
    return {};
}

// Puts the tools first, then the liquify modes, then the tiles of the active tool. The selection
// is fixed while building, so a tap shows up once the list is built again.
std::vector<EditTile> TileTable::manualBodyTiles() const {
    const Tool tool = m_host.retouchTool();
    std::vector<EditTile> tiles;
    for (const BodyToolTile& entry : kBodyToolTiles)
        tiles.push_back(EditTile::makeSelect(bodyKey(entry.title), QString::fromLatin1(entry.icon), tool == entry.tool,
                                             [this, t = entry.tool] { m_host.chooseRetouchTool(t); }));
    // The host keeps a mode even while another tool is active. Testing the tool as well leaves the
    // mode tiles unlit then: with Height active and Push stored, just the height tile is selected.
    const LiquifyStroke::Mode mode = m_host.liquifyMode();
    for (const LiquifyModeTile& entry : kLiquifyModeTiles)
        tiles.push_back(EditTile::makeSelect(
            bodyKey(entry.title), QString::fromLatin1(LiquifyStroke::icon(entry.mode).data()),
            tool == Tool::Liquify && mode == entry.mode, [this, m = entry.mode] { m_host.chooseLiquifyMode(m); }));
    // Slim is the fallback, so a tool other than the three tested here shows the slim area tiles.
    const QLatin1String inner = tool == Tool::Liquify  ? QLatin1String("__liquify")
                                : tool == Tool::Height ? QLatin1String("__height")
                                : tool == Tool::Zoom   ? QLatin1String("__zoom")
                                                       : QLatin1String("__slim");
    for (EditTile& tile : bodyGroup(inner)) tiles.push_back(std::move(tile));
    return tiles;
}

std::vector<EditTile> TileTable::liquifyTiles() const {
    using Brush = TileHost::LiquifyBrush;
    // Shown value is brush value times factor: a size of 0.08 with factor 1000 shows as 80, and
    // moving the slider to 120 sets 0.12. The closures copy `which` and `factor` because they run
    // long after this helper has returned. They write to the host directly and not through
    // `change`, so a brush move leaves the document alone.
    const auto brush = [this](Brush which, double factor, double from, double to, double defaultValue) {
        SliderSpec spec;
        spec.read = [this, which, factor] { return m_host.liquifyBrush(which) * factor; };
        spec.write = [this, which, factor](double v) { m_host.setLiquifyBrush(which, v / factor); };
        spec.from = from;
        spec.to = to;
        spec.defaultValue = defaultValue;
        return spec;
    };
    std::vector<EditTile> tiles{
        EditTile::makeSlider(bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Cỡ cọ")), QStringLiteral("circle"),
                             brush(Brush::Size, 1000, 1, 300, 80)),
        EditTile::makeSlider(bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Lực")), QStringLiteral("hand.tap"),
                             brush(Brush::Pressure, 100, 5, 100, 50)),
        EditTile::makeSlider(bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mật độ")), QStringLiteral("circle.grid.2x2"),
                             brush(Brush::Density, 100, 0, 100, 50)),
    };
    // The two removal tiles appear just while there are strokes to remove.
    if (manualOf(m_host).liquify.empty()) return tiles;
    tiles.push_back(EditTile::makeAction(bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Bỏ nét cuối")),
                                         QStringLiteral("arrow.uturn.backward"), [this] {
                                             m_host.change([](EditSettings& s) {
                                                 // Checked again at tap time, because the list may
                                                 // have become empty, or another photo current, since
                                                 // the tile was built. Calling `pop_back` on an empty
                                                 // vector is undefined.
                                                 if (!s.manual.liquify.empty()) s.manual.liquify.pop_back();
                                             });
                                         }));
    tiles.push_back(EditTile::makeAction(bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Xoá hết")), QStringLiteral("trash"),
                                         [this] { m_host.change([](EditSettings& s) { s.manual.liquify.clear(); }); }));
    return tiles;
}

std::vector<EditTile> TileTable::heightTiles() const {
    // A copy, not a reference into the document, so it stays as it was while the tiles are put
    // together.
    const HeightStretch stored = manualOf(m_host).height;
    // Writes store the band the overlay shows together with the changed value.
    const auto storeBand = [this](std::function<void(HeightStretch&)> edit) {
        // Without a photo there is nothing to store, so the host is not asked for a band either.
        if (!m_host.settings()) return;
        // Starts from the host's band and not from the stored one. Moving the amount to 30 thus
        // stores 0.3 together with the top and bottom on screen, where writing the amount alone
        // would leave the stored edges as they were.
        HeightStretch band = m_host.heightBand();
        edit(band);
        // `band` is captured by reference, so the host has to run the edit before `change`
        // returns.
        m_host.change([&](EditSettings& s) { s.manual.height = band; });
    };
    SliderSpec amount;
    amount.read = [this] { return manualOf(m_host).height.amount * 100; };
    amount.write = [storeBand](double v) { storeBand([v](HeightStretch& b) { b.amount = v / 100; }); };
    amount.from = -100;
    amount.to = 100;
    // The sign is always printed: 30 shows as "+30" and zero as "+0".
    amount.format = printfFormat("%+.0f");
    std::vector<EditTile> tiles{
        EditTile::makeSlider(bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Kéo giãn")),
                             QStringLiteral("arrow.up.and.down.text.horizontal"), std::move(amount)),
        EditTile::makeToggle(
            bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Giữ khuôn mặt")), QStringLiteral("face.smiling"),
            [on = stored.keepFace || stored.lockHead] { return on; },
            [storeBand](bool on) {
                // Either flag makes the toggle read as on, so `lockHead` is cleared with every
                // write. Otherwise, switching off a document that has it set would store
                // `keepFace` as false and still show the toggle on.
                storeBand([on](HeightStretch& b) {
                    b.lockHead = false;
                    b.keepFace = on;
                });
            },
            {.isOn = stored.keepFace || stored.lockHead, .modified = false}),
    };
    // Offered when some field of the stored stretch differs from the default, so moved edges are
    // enough even if the amount is 0.
    if (!(stored == HeightStretch{}))
        tiles.push_back(EditTile::makeAction(
            bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Đặt lại")), QStringLiteral("arrow.uturn.backward"),
            [this] { m_host.change([](EditSettings& s) { s.manual.height = HeightStretch{}; }); }));
    return tiles;
}

// One builder for both kinds of area; `zoom` picks the list, the selection, the title and the
// icon. The slider and the add and delete tiles need a selected area that still exists in the
// current photo.
std::vector<EditTile> TileTable::areaTiles(bool zoom) const {
    const ManualRetouch& manual = manualOf(m_host);
    const std::optional<Uuid> selected = m_host.selectedArea(zoom);
    // An id that is set but matches no area in this list is treated like no selection.
    const bool found = zoom ? findBodyArea(manual.zoom, selected) != manual.zoom.end()
                            : findBodyArea(manual.slim, selected) != manual.slim.end();
    const QString sliderTitle =
        zoom ? bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mức")) : bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mức thon"));
    std::vector<EditTile> tiles;
    if (found) {
        SliderSpec amount;
        // Looks up the selection and the area on every read. A captured iterator would become
        // invalid as soon as the list changed, and this way the slider follows a newly tapped
        // area. If the area is gone, it reads 0.
        amount.read = [this, zoom] {
            const ManualRetouch& m = manualOf(m_host);
            const std::optional<Uuid> id = m_host.selectedArea(zoom);
            if (zoom) {
                const auto area = findBodyArea(m.zoom, id);
                return area != m.zoom.end() ? area->amount * 100 : 0.0;
            }
            const auto area = findBodyArea(m.slim, id);
            return area != m.slim.end() ? area->amount * 100 : 0.0;
        };
        amount.write = [this, zoom](double v) {
            const std::optional<Uuid> id = m_host.selectedArea(zoom);
            // The area is searched for inside the edit, in the document being changed, as an
            // iterator from the read-only document could not be written through. A slider at −25
            // stores −0.25; if the area is gone, the edit changes nothing.
            m_host.change([&](EditSettings& s) {
                if (zoom) {
                    if (const auto area = findBodyArea(s.manual.zoom, id); area != s.manual.zoom.end())
                        area->amount = v / 100;
                } else if (const auto area = findBodyArea(s.manual.slim, id); area != s.manual.slim.end()) {
                    area->amount = v / 100;
                }
            });
        };
        amount.from = -100;
        amount.to = 100;
        amount.format = printfFormat("%+.0f");
        tiles.push_back(EditTile::makeSlider(sliderTitle,
                                             zoom ? QStringLiteral("plus.magnifyingglass")
                                                  : QStringLiteral("arrow.right.and.line.vertical.and.arrow.left"),
                                             std::move(amount)));
        tiles.push_back(EditTile::makeAction(bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Thêm vùng")),
                                             QStringLiteral("plus.circle"), [this] { m_host.addBodyArea(); }));
        tiles.push_back(EditTile::makeAction(bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Xoá vùng")),
                                             QStringLiteral("minus.circle"),
                                             [this, zoom] { m_host.deleteSelectedArea(zoom); }));
    } else {
        // Until an area is tapped on the photo the slider's place tells how to get one.
        tiles.push_back(EditTile::makeAction(sliderTitle, QStringLiteral("hand.tap"), [] {
                        }).withLabel(QCoreApplication::translate("PhoneTiles", "Chạm vào ảnh")));
    }
    // Depends on the list and not on the selection, so everything can be cleared without tapping
    // an area first.
    if (zoom ? !manual.zoom.empty() : !manual.slim.empty())
        tiles.push_back(EditTile::makeAction(bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Xoá hết")),
                                             QStringLiteral("trash"), [this, zoom] {
                                                 m_host.change([zoom](EditSettings& s) {
                                                     if (zoom) s.manual.zoom.clear();
                                                     else s.manual.slim.clear();
                                                 });
                                                 // The selection is held by the host and not by the
                                                 // document, so clearing the list does not reset it.
                                                 // Without this call it could go on naming an area
                                                 // that was just removed.
                                                 m_host.clearAreaSelection(zoom);
                                             }));
    return tiles;
}

std::vector<EditTile> TileTable::healGroup(const QString& title) const {
    // The module has this one group; other titles get an empty list.
    if (title != bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Xoá vết"))) return {};
    // A brush value shown times a factor.
    const auto brush = [](std::function<double()> read, std::function<void(double)> write, double factor, double from,
                          double to, double defaultValue) {
        SliderSpec spec;
        spec.read = [read = std::move(read), factor] { return read() * factor; };
        // Undoes the read's scaling: with factor 1000 a shown 20 is stored as 0.02, so the size
        // range 4…80 covers 0.004…0.08. Feather uses 100, so 50 stands for 0.5.
        spec.write = [write = std::move(write), factor](double v) { write(v / factor); };
        spec.from = from;
        spec.to = to;
        spec.defaultValue = defaultValue;
        return spec;
    };
    const bool overlay = m_host.healOverlay();
    std::vector<EditTile> tiles{
        EditTile::makeSlider(
            bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Cỡ cọ")), QStringLiteral("circle"),
            brush([this] { return m_host.healSize(); }, [this](double v) { m_host.setHealSize(v); }, 1000, 4, 80, 20)),
        EditTile::makeSlider(bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mềm viền")), QStringLiteral("circle.dotted"),
                             brush([this] { return m_host.healFeather(); },
                                   [this](double v) { m_host.setHealFeather(v); }, 100, 0, 100, 50)),
        EditTile::makeToggle(
            bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Hiện vết")), QStringLiteral("circle.dashed"),
            [this] { return m_host.healOverlay(); }, [this](bool on) { m_host.setHealOverlay(on); },
            {.isOn = overlay, .modified = false}),
    };
    const EditSettings* settings = m_host.settings();
    if (settings && !settings->manual.heal.empty()) {
        tiles.push_back(EditTile::makeAction(bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Bỏ vết cuối")),
                                             QStringLiteral("arrow.uturn.backward"), [this] {
                                                 m_host.change([](EditSettings& s) {
                                                     // The list is tested again when the tap arrives,
                                                     // since it can have changed after the outer check
                                                     // decided to show this tile.
                                                     if (!s.manual.heal.empty()) s.manual.heal.pop_back();
                                                 });
                                             }));
        tiles.push_back(
            EditTile::makeAction(bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Xoá hết")), QStringLiteral("trash"), [this] {
                // Removes all spots in one change, then drops the selection, which would otherwise
                // be left pointing at a removed spot.
                m_host.change([](EditSettings& s) { s.manual.heal.clear(); });
                m_host.clearHealSelection();
            }));
    }
    // The retouch panel with the selected spot's own values.
    tiles.push_back(EditTile::makeSheet(bodyKey(QT_TRANSLATE_NOOP("PhoneTiles", "Vết đang chọn")),
                                        QStringLiteral("scope"), EditPanel::Retouch, {.modified = false}));
    return tiles;
}

}  // namespace velmora::ui
