// The portrait module's groups and the body module's automatic shaping: strength sliders over
// 0…1 fields, centred sliders over ±1 fields, the two-sided features moved as one, and the
// makeup colour swatches.
#include "phone/TileTable.h"

#include "edit/SettingsField.h"
#include "phone/EditRules.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace velmora::ui {

namespace {

QString portraitKey(const char* text) { return QString::fromUtf8(text); }

// One slider row of a group: a 0…1 strength, or a centred ±1 field.
struct BeautyRow {
    const char* title;
    const char* icon;
    const char* path;
    bool centred;
};

struct BeautyGroup {
    const char* title;
    std::vector<BeautyRow> rows;
};

const std::vector<BeautyGroup>& beautyGroups() {
    static const std::vector<BeautyGroup> groups{
        {QT_TRANSLATE_NOOP("PhoneTiles", "Khuyết điểm"),
         {{QT_TRANSLATE_NOOP("PhoneTiles", "Mụn"), "bandage", "beauty.blemish", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Mẩn đỏ"), "drop.halffull", "beauty.redness", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Quầng thâm"), "eye", "beauty.darkCircles", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Bọng mắt"), "eye.slash", "beauty.eyeBags", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Nốt ruồi"), "circle.fill", "beauty.extra.moleRemove", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Vết chân chim"), "face.dashed", "beauty.crowsFeet", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Nếp trán"), "line.diagonal", "beauty.foreheadLines", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Nếp cổ"), "line.diagonal", "beauty.neckLines", false}}},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Da"),
         {{QT_TRANSLATE_NOOP("PhoneTiles", "Mịn da"), "sparkles", "beauty.skinSmooth", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Đều màu"), "drop.fill", "beauty.evenTone", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Giảm bóng dầu"), "sun.haze", "beauty.shine", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Sáng da"), "sun.max", "beauty.skinBrighten", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Sáng mặt"), "sun.max.fill", "beauty.faceLight", true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Hồng hào"), "heart", "beauty.extra.rosy", true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Ấm da"), "thermometer.medium", "beauty.skinWarmth", true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Tông da"), "paintpalette", "beauty.extra.skinTint", true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Độ bóng da"), "circle.righthalf.filled", "beauty.extra.gloss", true}}},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Khuôn mặt"),
         {{QT_TRANSLATE_NOOP("PhoneTiles", "Thon mặt"), "face.smiling", "beauty.faceSlim", true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Gọn hàm"), "face.dashed", "beauty.jawSlim", true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Cằm"), "arrow.up.and.down", "beauty.chinLength", true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Trán"), "arrow.up.and.down", "beauty.extra.foreheadHeight", true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Khoảng cách mắt"), "arrow.left.and.right", "beauty.extra.eyeDistance",
           true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Độ cao mắt"), "arrow.up.and.down", "beauty.extra.eyeHeight", true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Nghiêng mắt"), "arrow.clockwise", "beauty.extra.eyeTilt", true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Thon mũi"), "triangle", "beauty.noseSlim", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Dài mũi"), "arrow.up.and.down", "beauty.extra.noseLength", true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Môi dày"), "mouth", "beauty.lipsFuller", true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Rộng miệng"), "arrow.left.and.right", "beauty.extra.mouthWidth", true},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Đầu nhỏ"), "person.crop.circle", "beauty.headSmaller", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Tạo khối"), "circle.lefthalf.filled", "beauty.contour", false}}},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Trang điểm"),
         {{QT_TRANSLATE_NOOP("PhoneTiles", "Chân mày"), "eyebrow", "beauty.browDarken", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Mi"), "eye", "beauty.extra.lashes", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Kẻ mắt"), "pencil", "beauty.extra.eyeliner", false}}},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Mắt"),
         {{QT_TRANSLATE_NOOP("PhoneTiles", "Trắng mắt"), "eye.fill", "beauty.extra.eyeWhiten", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Trắng răng"), "mouth.fill", "beauty.teethWhiten", false}}},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Tóc"),
         {{QT_TRANSLATE_NOOP("PhoneTiles", "Bóng tóc"), "sparkles", "beauty.extra.hairShine", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Mượt tóc"), "comb", "beauty.extra.hairSmooth", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Tóc con"), "comb.fill", "beauty.extra.strayHair", false},
          {QT_TRANSLATE_NOOP("PhoneTiles", "Tóc bạc"), "circle.dashed", "beauty.extra.grayHair", false}}},
    };
    return groups;
}

const std::vector<BeautyRow>& bodyRows() {
    static const std::vector<BeautyRow> rows{
        {QT_TRANSLATE_NOOP("PhoneTiles", "Eo"), "figure.stand", "beauty.waistSlim", true},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Chân thon"), "figure.walk", "beauty.legSlim", true},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Chân dài"), "arrow.up.and.down", "beauty.legLengthen", false},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Hông"), "figure.stand.dress", "beauty.extra.hipWidth", true},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Bụng"), "figure.stand", "beauty.extra.bellySlim", false},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Tay thon"), "figure.arms.open", "beauty.armSlim", true},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Vai"), "arrow.left.and.right", "beauty.extra.shoulderWidth", true},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Cổ"), "person.fill", "beauty.extra.neckSlim", true},
    };
    return rows;
}

using Rgb = std::vector<double>;

struct SwatchRow {
    const char* title;
    const char* icon;
    Rgb BeautySettings::*colour;     // either this
    Rgb BeautyExtras::*extraColour;  // or this
    double BeautySettings::*amount;
    double BeautyExtras::*extraAmount;
    const char* amountPath;
    const char* sliderTitle;
    double defaultAmount;
    std::vector<Rgb> swatches;
};

const std::vector<SwatchRow>& swatchRows() {
    static const std::vector<SwatchRow> rows{
        {QT_TRANSLATE_NOOP("PhoneTiles", "Son"),
         "mouth.fill",
         &BeautySettings::lipTint,
         nullptr,
         &BeautySettings::lipColor,
         nullptr,
         "beauty.lipColor",
         QT_TRANSLATE_NOOP("PhoneTiles", "Son môi"),
         0.5,
         {{0.8, 0.16, 0.25},
          {0.86, 0.32, 0.38},
          {0.92, 0.45, 0.5},
          {0.7, 0.12, 0.2},
          {0.88, 0.4, 0.3},
          {0.6, 0.1, 0.3}}},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Má hồng"),
         "heart.circle",
         &BeautySettings::blushTint,
         nullptr,
         &BeautySettings::blush,
         nullptr,
         "beauty.blush",
         QT_TRANSLATE_NOOP("PhoneTiles", "Má hồng"),
         0.5,
         {{0.95, 0.45, 0.5}, {0.98, 0.55, 0.45}, {0.92, 0.5, 0.65}, {0.9, 0.4, 0.4}}},
        {QT_TRANSLATE_NOOP("PhoneTiles", "Phấn mắt"),
         "eye",
         nullptr,
         &BeautyExtras::eyeShadowTint,
         nullptr,
         &BeautyExtras::eyeShadow,
         "beauty.extra.eyeShadow",
         QT_TRANSLATE_NOOP("PhoneTiles", "Phấn mắt"),
         0.4,
         {{0.55, 0.36, 0.3},
          {0.65, 0.3, 0.35},
          {0.85, 0.55, 0.45},
          {0.8, 0.62, 0.4},
          {0.35, 0.28, 0.3},
          {0.55, 0.4, 0.6}}},
    };
    return rows;
}

Rgb& colourOf(const SwatchRow& row, BeautySettings& beauty) {
    return row.colour ? beauty.*row.colour : beauty.extra.*row.extraColour;
}
double& amountOf(const SwatchRow& row, BeautySettings& beauty) {
    return row.amount ? beauty.*row.amount : beauty.extra.*row.extraAmount;
}

// A row's slider; its default is the field's value with no edit.
SliderSpec rowSpec(const TileTable& table, const BeautyRow& row) {
    const double fresh = SettingsField(row.path).of(EditSettings::neutral());
    if (!row.centred) return table.strengthSpec(row.path, fresh);
    SliderSpec spec = table.centredSpec(row.path);
    spec.defaultValue = fresh * 100;
    return spec;
}

}  // namespace

SliderSpec TileTable::centredSpec(std::string_view path) const {
    SliderSpec spec = basic(path, -100, 100, 0, 1);
    spec.read = [read = spec.read] { return read() * 100; };
    spec.write = [write = spec.write](double value) { write(value / 100); };
    return spec;
}

EditTile TileTable::twoSided(const QString& title, const QString& icon, double BeautySettings::*main,
                             std::optional<double> BeautyExtras::*right) const {
    SliderSpec spec;
    spec.read = [this, main] {
        const EditSettings* s = m_host.settings();
        return (s ? s->beauty.*main : 0.0) * 100;
    };
    spec.write = [this, main, right](double value) {
        m_host.change([&](EditSettings& s) {
            s.beauty.*main = value / 100;
            s.beauty.extra.*right = std::nullopt;  // the right side follows the main value again
        });
    };
    spec.defaultValue = EditSettings::neutral().beauty.*main * 100;
    return EditTile::makeSlider(title, icon, std::move(spec));
}

std::vector<EditTile> TileTable::swatchTiles() const {
    const EditSettings* settings = m_host.settings();
    BeautySettings beauty = settings ? settings->beauty : BeautySettings{};
    std::vector<EditTile> tiles;
    for (const SwatchRow& row : swatchRows()) {
        const double amount = amountOf(row, beauty);
        const Rgb& stored = colourOf(row, beauty);
        const QString title = portraitKey(row.title);
        std::vector<PickOption> options;
        PickOption none;
        none.id = title + QStringLiteral("-none");
        none.label = QCoreApplication::translate("PhoneTiles", "Trống");
        none.isOn = amount < 0.005;
        none.none = true;
        none.action = [this, &row] { m_host.change([&](EditSettings& s) { amountOf(row, s.beauty) = 0; }); };
        options.push_back(std::move(none));
        for (std::size_t k = 0; k < row.swatches.size(); ++k) {
            const Rgb& swatch = row.swatches[k];
            PickOption option;
            option.id = title + QString::number(k);
            option.label = QString::asprintf("%02d", int(k + 1));
            option.color = QColor::fromRgbF(float(swatch[0]), float(swatch[1]), float(swatch[2]));
            option.isOn = amount >= 0.005 && stored == swatch;
            option.action = [this, &row, k] {
                m_host.change([&](EditSettings& s) {
                    colourOf(row, s.beauty) = row.swatches[k];
                    if (amountOf(row, s.beauty) < 0.005) amountOf(row, s.beauty) = row.defaultAmount;
                });
            };
            options.push_back(std::move(option));
        }
        std::optional<std::pair<QString, SliderSpec>> slider;
        if (amount >= 0.005)
            slider = std::pair{portraitKey(row.sliderTitle), strengthSpec(row.amountPath, row.defaultAmount)};
        tiles.push_back(picker(title, QString::fromLatin1(row.icon), std::move(options), std::move(slider)));
    }
    return tiles;
}

std::vector<EditTile> TileTable::portraitGroup(const QString& title) const {
    std::vector<EditTile> tiles;
    if (title == portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Từng người"))) {
        tiles.push_back(EditTile::makeSlider(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mức làm đẹp")),
                                             QStringLiteral("person.2"), strengthSpec("beauty.amount", 1)));
        return tiles;
    }
    if (title == portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Trang điểm")))
        for (EditTile& tile : swatchTiles()) tiles.push_back(std::move(tile));
    if (title == portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Khuyết điểm")))
        tiles.push_back(twoSided(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Rãnh cười")),
                                 QStringLiteral("face.smiling"), &BeautySettings::smileLines,
                                 &BeautyExtras::smileLinesR));
    if (title == portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mắt"))) {
        tiles.push_back(twoSided(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mắt to")), QStringLiteral("eye.fill"),
                                 &BeautySettings::eyeEnlarge, &BeautyExtras::eyeEnlargeR));
        tiles.push_back(twoSided(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Sáng mắt")), QStringLiteral("eye"),
                                 &BeautySettings::eyeBrighten, &BeautyExtras::eyeBrightenR));
    }
    for (const BeautyGroup& group : beautyGroups()) {
        if (title != portraitKey(group.title)) continue;
        for (const BeautyRow& row : group.rows)
            tiles.push_back(
                EditTile::makeSlider(portraitKey(row.title), QString::fromLatin1(row.icon), rowSpec(*this, row)));
    }
    return tiles;
}

std::vector<EditTile> TileTable::healGroup(const QString& title) const {
    if (title != portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Xoá vết"))) return {};
    // A brush value shown times a factor.
    const auto brush = [](std::function<double()> read, std::function<void(double)> write, double factor, double from,
                          double to, double defaultValue) {
        SliderSpec spec;
        spec.read = [read = std::move(read), factor] { return read() * factor; };
        spec.write = [write = std::move(write), factor](double v) { write(v / factor); };
        spec.from = from;
        spec.to = to;
        spec.defaultValue = defaultValue;
        return spec;
    };
    const bool overlay = m_host.healOverlay();
    std::vector<EditTile> tiles{
        EditTile::makeSlider(
            portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Cỡ cọ")), QStringLiteral("circle"),
            brush([this] { return m_host.healSize(); }, [this](double v) { m_host.setHealSize(v); }, 1000, 4, 80, 20)),
        EditTile::makeSlider(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Mềm viền")), QStringLiteral("circle.dotted"),
                             brush([this] { return m_host.healFeather(); },
                                   [this](double v) { m_host.setHealFeather(v); }, 100, 0, 100, 50)),
        EditTile::makeToggle(
            portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Hiện vết")), QStringLiteral("circle.dashed"),
            [this] { return m_host.healOverlay(); }, [this](bool on) { m_host.setHealOverlay(on); },
            {.isOn = overlay, .modified = false}),
    };
    const EditSettings* settings = m_host.settings();
    if (settings && !settings->manual.heal.empty()) {
        tiles.push_back(EditTile::makeAction(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Bỏ vết cuối")),
                                             QStringLiteral("arrow.uturn.backward"), [this] {
                                                 m_host.change([](EditSettings& s) {
                                                     if (!s.manual.heal.empty()) s.manual.heal.pop_back();
                                                 });
                                             }));
        tiles.push_back(EditTile::makeAction(portraitKey(QT_TRANSLATE_NOOP("PhoneTiles", "Xoá hết")),
                                             QStringLiteral("trash"), [this] {
                                                 m_host.change([](EditSettings& s) { s.manual.heal.clear(); });
                                                 m_host.clearHealSelection();
                                             }));
    }
    return tiles;
}

std::vector<EditTile> TileTable::bodyGroup(const QString& title) const {
    if (title != kAutoBodyGroup) return {};
    std::vector<EditTile> tiles;
    for (const BeautyRow& row : bodyRows())
        tiles.push_back(
            EditTile::makeSlider(portraitKey(row.title), QString::fromLatin1(row.icon), rowSpec(*this, row)));
    return tiles;
}

}  // namespace velmora::ui
