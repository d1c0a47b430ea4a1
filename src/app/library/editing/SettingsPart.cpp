/*
 * Carries chosen parts of one edit document into another and supplies the display texts of those
 * parts. Merging starts from the receiver's document and overlays the source part by part. Where
 * two parts share one record, the wider part is copied first and the fields of the narrower part
 * are then put back or replaced, so that order lets each choice hold on its own. The other
 * functions turn a set of parts into readable text and bring stored part lists up to date.
 */
#include "library/SettingsPart.h"

#include "library/SectionReset.h"
#include "util/Localized.h"

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

struct PartText {
    const char* title;
    const char* detail;
    std::string_view icon;
};

// The title and detail stay untranslated keys here and are translated on each call of the
// functions below. The switch has no default; the empty texts after it answer a value outside the
// enum.
PartText text(SettingsPart part) {
    switch (part) {
    case SettingsPart::Basic:
        return {QT_TRANSLATE_NOOP("Velmora", "Điều chỉnh"),
                QT_TRANSLATE_NOOP("Velmora", "Ánh sáng, màu, cân bằng trắng, đường cong, HSL, chi tiết"),
                "slider.horizontal.3"};
    case SettingsPart::Beauty:
        return {QT_TRANSLATE_NOOP("Velmora", "Làm đẹp"),
                QT_TRANSLATE_NOOP("Velmora", "Da, xóa khuyết điểm, khuôn mặt, mắt, trang điểm, tóc"), "face.smiling"};
    case SettingsPart::Body:
        return {
            QT_TRANSLATE_NOOP("Velmora", "Cơ thể"),
            QT_TRANSLATE_NOOP("Velmora",
                              "Thon eo, dài chân, vai, hông… (các thanh tự động; khung và vạch vẽ tay ở lại từng ảnh)"),
            "figure.arms.open"};
    case SettingsPart::Effects:
        return {QT_TRANSLATE_NOOP("Velmora", "Hiệu ứng"),
                QT_TRANSLATE_NOOP("Velmora", "Tối góc, toả sáng, halation, hạt film, flash, nắng, bóng đổ, LUT"),
                "sparkles"};
    case SettingsPart::Background:
        return {QT_TRANSLATE_NOOP("Velmora", "Phông nền"),
                QT_TRANSLATE_NOOP("Velmora", "Xóa phông, màu/ảnh nền, làm sạch phông"), "person.crop.rectangle"};
    case SettingsPart::Clothes:
        return {QT_TRANSLATE_NOOP("Velmora", "Trang phục"), QT_TRANSLATE_NOOP("Velmora", "Phẳng nếp quần áo"),
                "tshirt"};
    case SettingsPart::Crop:
        return {QT_TRANSLATE_NOOP("Velmora", "Cắt & xoay"),
                QT_TRANSLATE_NOOP("Velmora",
                                  "Khung cắt, góc xoay, xoay 90°, lật — chỉ nên đồng bộ khi các ảnh cùng bố cục"),
                "crop.rotate"};
    case SettingsPart::Local:
        return {QT_TRANSLATE_NOOP("Velmora", "Mặt nạ"),
                QT_TRANSLATE_NOOP("Velmora", "Các vùng chỉnh màu (người, nền, da, chuyển sắc)"),
                "circle.dashed.rectangle"};
    }
    return {"", "", ""};
}

void copyBody(const EditSettings& from, EditSettings& to) {
    for (const SettingsField& field : SectionReset::bodyPaths()) field.of(to) = field.of(from);
}

void copyEffectsAndLUT(const EditSettings& from, EditSettings& to) {
    SectionReset::copyEffects(from, to);
    to.basic.extra.lut = from.basic.extra.lut;
}

}  // namespace

std::string_view rawValue(SettingsPart part) { return json::Codec<SettingsPart>::enumText(part); }
std::string title(SettingsPart part) { return localized(text(part).title); }
std::string detail(SettingsPart part) { return localized(text(part).detail); }
std::string_view icon(SettingsPart part) { return text(part).icon; }

namespace settingsParts {

std::string describe(const std::set<SettingsPart>& parts) {
    // A set holds no duplicates, so equal sizes mean that every part is in it. An empty set falls
    // through to an empty string.
    if (parts.size() == kSettingsParts.size()) return localized(QT_TRANSLATE_NOOP("Velmora", "tất cả"));
    std::string joined;
    for (const SettingsPart part : kSettingsParts) {
        if (!parts.contains(part)) continue;
        if (!joined.empty()) joined += ", ";
        joined += title(part);
    }
    return joined;
}

// Run it once, on a list from before the split, since names are appended without a look at what is
// there: "basic,crop" becomes "basic,crop,effects", and a second run would append "effects" again.
std::string upgraded(std::string_view stored) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start <= stored.size();) {
        // Without a further comma find returns npos, which min turns into the end of the text, so
        // the last piece is cut there and the loop ends. Empty pieces are dropped: "a,,b" gives a
        // and b.
        const std::size_t comma = std::min(stored.find(',', start), stored.size());
        if (comma > start) pieces.emplace_back(stored.substr(start, comma - start));
        start = comma + 1;
    }
    const auto has = [&](std::string_view name) {
        return std::find(pieces.begin(), pieces.end(), name) != pieces.end();
    };
    if (has("basic")) pieces.emplace_back("effects");
    if (has("beauty")) {
        pieces.emplace_back("body");
        pieces.emplace_back("clothes");
    }
    std::string joined;
    for (const std::string& piece : pieces) {
        if (!joined.empty()) joined += ',';
        joined += piece;
    }
    return joined;
}

EditSettings merged(const EditSettings& source, const std::set<SettingsPart>& parts, const EditSettings& receiver) {
    EditSettings result = receiver;
    if (parts.contains(SettingsPart::Basic)) {
        result.basic = source.basic;
        // The effects and the LUT live inside basic, so the copy of the whole record brought the
        // source's along. This puts the receiver's back; if Effects is chosen too, the next step
        // overwrites them again.
        copyEffectsAndLUT(receiver, result);
    }
    if (parts.contains(SettingsPart::Effects)) copyEffectsAndLUT(source, result);
    if (parts.contains(SettingsPart::Beauty)) {
        result.beauty = source.beauty.keepingFaceTags(receiver.beauty);
        // The body sliders and clothesSmooth live inside beauty and return to the receiver's
        // values here. The Body and Clothes steps must stay below this block, or their result
        // would be undone.
        copyBody(receiver, result);
        result.beauty.clothesSmooth = receiver.beauty.clothesSmooth;
    }
    if (parts.contains(SettingsPart::Body)) copyBody(source, result);
    if (parts.contains(SettingsPart::Clothes)) result.beauty.clothesSmooth = source.beauty.clothesSmooth;
    if (parts.contains(SettingsPart::Background)) {
        result.background = source.background;
        // The AI sky is per-photo data, so it stays the receiver's although the rest of the record
        // is replaced.
        result.background.skyAI = receiver.background.skyAI;
    }
    if (parts.contains(SettingsPart::Local)) result.local = source.local;
    if (parts.contains(SettingsPart::Crop)) result.crop = source.crop;
    return result;
}

EditSettings keepingTags(EditSettings settings, const EditSettings& photo) {
    settings.beauty = settings.beauty.keepingFaceTags(photo.beauty);
    settings.background.skyAI = photo.background.skyAI;
    return settings;
}

}  // namespace settingsParts
}  // namespace velmora
