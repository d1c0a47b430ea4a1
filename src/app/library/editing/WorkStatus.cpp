/*
 * Compares two edit documents and condenses their differences into one short localised phrase. The
 * basic and beauty records are compared field by field in their stored JSON form, and each
 * differing field is looked up in a table that gives its display name; the other parts are
 * compared whole and have one name each. All names flow into one list without duplicates, whose
 * order decides what the phrase shows: basic first, then beauty, then the rest. The phrase spells
 * out at most two names and counts the others.
 */
#include "library/WorkStatus.h"

#include "util/JsonFields.h"
#include "util/Localized.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::WorkStatus {
namespace {

using json::Json;
using NameTable = std::map<std::string_view, std::string>;

// One row per name with the fields that carry it; built once, localised at that moment.
NameTable table(std::initializer_list<std::pair<const char*, std::initializer_list<std::string_view>>> rows) {
    // The keys are views of the field names passed in, not copies. They stay valid because the
    // callers pass string literals, which live as long as the program; a name built at run time
    // would dangle.
    NameTable names;
    for (const auto& [key, fields] : rows) {
        const std::string name = localized(key);
        // Fields of one row share the same text, so a change of both temperature and
        // rawTemperature is later reported as one name. emplace keeps the first entry, so a field
        // listed in two rows would take the name of the earlier one.
        for (const std::string_view field : fields) names.emplace(field, name);
    }
    return names;
}

// Serves both the basic record and its nested extra record, as diff looks up the fields of both
// here. The names keep the language of the first call, while the fallback and the names of the
// whole parts are translated on each call. A field without a row still gets reported, under the
// section's fallback name.
const NameTable& basicNames() {
    static const NameTable names = [] {
        NameTable t = table({
            {QT_TRANSLATE_NOOP("Velmora", "Tự động sáng & màu"), {"autoTone"}},
            {QT_TRANSLATE_NOOP("Velmora", "Nhiệt độ"), {"temperature", "rawTemperature"}},
            {QT_TRANSLATE_NOOP("Velmora", "Sắc thái"), {"tint", "rawTint"}},
            {QT_TRANSLATE_NOOP("Velmora", "Phơi sáng"), {"exposure"}},
            {QT_TRANSLATE_NOOP("Velmora", "Tương phản"), {"contrast"}},
            {QT_TRANSLATE_NOOP("Velmora", "Vùng sáng"), {"highlights"}},
            {QT_TRANSLATE_NOOP("Velmora", "Vùng tối"), {"shadows"}},
            {QT_TRANSLATE_NOOP("Velmora", "Trắng"), {"whites"}},
            {QT_TRANSLATE_NOOP("Velmora", "Đen"), {"blacks"}},
            {QT_TRANSLATE_NOOP("Velmora", "Kết cấu"), {"texture"}},
            {QT_TRANSLATE_NOOP("Velmora", "Độ rõ"), {"clarity"}},
            {QT_TRANSLATE_NOOP("Velmora", "Khử sương"), {"dehaze"}},
            {QT_TRANSLATE_NOOP("Velmora", "Độ tươi"), {"vibrance"}},
            {QT_TRANSLATE_NOOP("Velmora", "Bão hoà"), {"saturation"}},
            {QT_TRANSLATE_NOOP("Velmora", "HSL"), {"hslHue", "hslSaturation", "hslLuminance"}},
            {QT_TRANSLATE_NOOP("Velmora", "Đường cong"), {"curveMaster", "curveRed", "curveGreen", "curveBlue"}},
            {QT_TRANSLATE_NOOP("Velmora", "Độ nét"), {"sharpness", "sharpenRadius", "sharpenDetail", "sharpenMasking"}},
            {QT_TRANSLATE_NOOP("Velmora", "Khử nhiễu"), {"noiseReduction", "noiseDetail"}},
            {QT_TRANSLATE_NOOP("Velmora", "Khử nhiễu màu"), {"colorNoise"}},
            {QT_TRANSLATE_NOOP("Velmora", "Tối góc"),
             {"vignette", "vignetteMidpoint", "vignetteRoundness", "vignetteFeather", "vignetteHighlights"}},
            {QT_TRANSLATE_NOOP("Velmora", "Profile"), {"profile", "profileAmount"}},
            {QT_TRANSLATE_NOOP("Velmora", "Trộn đen trắng"), {"grayMix"}},
            {QT_TRANSLATE_NOOP("Velmora", "Đèn flash"), {"flashStyle", "flash"}},
            {QT_TRANSLATE_NOOP("Velmora", "Nắng"), {"sunStyle", "sun"}},
            {QT_TRANSLATE_NOOP("Velmora", "Bóng đổ"), {"shadowStyle", "shadow"}},
            {QT_TRANSLATE_NOOP("Velmora", "Color Grading"),
             {"shadowsHue", "shadowsSat", "shadowsLum", "midHue", "midSat", "midLum", "highHue", "highSat", "highLum",
              "globalHue", "globalSat", "globalLum", "gradeBlend", "gradeBalance"}},
            {QT_TRANSLATE_NOOP("Velmora", "Point Color"), {"points"}},
            {QT_TRANSLATE_NOOP("Velmora", "Hiệu chuẩn"),
             {"shadowTint", "redHue", "redSat", "greenHue", "greenSat", "blueHue", "blueSat"}},
            {QT_TRANSLATE_NOOP("Velmora", "Hạt film"), {"grain", "grainSize", "grainRoughness"}},
            {QT_TRANSLATE_NOOP("Velmora", "Méo ống kính"), {"distortion"}},
            {QT_TRANSLATE_NOOP("Velmora", "Viền màu"), {"defringe"}},
            {QT_TRANSLATE_NOOP("Velmora", "Tối góc ống kính"), {"lensVignette", "lensVignetteMidpoint"}},
        });
        t.emplace("lut", "LUT");  // a technical name, never translated
        return t;
    }();
    return names;
}

// Like basicNames, one table for the beauty record and its extra record. The keys must match the
// names in the record's field list exactly; a renamed field would silently drop to the fallback
// name.
const NameTable& beautyNames() {
    static const NameTable names = table({
        {QT_TRANSLATE_NOOP("Velmora", "Mức làm đẹp"), {"amount"}},
        {QT_TRANSLATE_NOOP("Velmora", "Mức theo nhóm"), {"groupProfiles"}},
        {QT_TRANSLATE_NOOP("Velmora", "Nhóm người"), {"defaultGroup", "faceTags"}},
        {QT_TRANSLATE_NOOP("Velmora", "Nhận diện người"), {"autoGroups"}},
        {QT_TRANSLATE_NOOP("Velmora", "Làm đẹp từng người"), {"personProfiles"}},
        {QT_TRANSLATE_NOOP("Velmora", "Xoá mụn"), {"blemish"}},
        {QT_TRANSLATE_NOOP("Velmora", "Xoá nốt ruồi"), {"moleRemove"}},
        {QT_TRANSLATE_NOOP("Velmora", "Giảm thâm đỏ"), {"redness"}},
        {QT_TRANSLATE_NOOP("Velmora", "Xoá quầng thâm"), {"darkCircles"}},
        {QT_TRANSLATE_NOOP("Velmora", "Xoá bọng mắt"), {"eyeBags"}},
        {QT_TRANSLATE_NOOP("Velmora", "Nếp nhăn mắt"), {"crowsFeet"}},
        {QT_TRANSLATE_NOOP("Velmora", "Nếp nhăn trán"), {"foreheadLines"}},
        {QT_TRANSLATE_NOOP("Velmora", "Rãnh cười"), {"smileLines", "smileLinesR"}},
        {QT_TRANSLATE_NOOP("Velmora", "Nếp nhăn cổ"), {"neckLines"}},
        {QT_TRANSLATE_NOOP("Velmora", "Mỡ nách"), {"armpit"}},
        {QT_TRANSLATE_NOOP("Velmora", "Làm mịn da"), {"skinSmooth"}},
        {QT_TRANSLATE_NOOP("Velmora", "Kết cấu da"), {"skinTexture"}},
        {QT_TRANSLATE_NOOP("Velmora", "Đều màu da"), {"evenTone"}},
        {QT_TRANSLATE_NOOP("Velmora", "Giảm bóng da"), {"shine"}},
        {QT_TRANSLATE_NOOP("Velmora", "Làm sáng da"), {"skinBrighten"}},
        {QT_TRANSLATE_NOOP("Velmora", "Độ ấm da"), {"skinWarmth"}},
        {QT_TRANSLATE_NOOP("Velmora", "Sáng khuôn mặt"), {"faceLight"}},
        {QT_TRANSLATE_NOOP("Velmora", "Tạo khối"), {"contour", "contourStyle"}},
        {QT_TRANSLATE_NOOP("Velmora", "Thon mặt"), {"faceSlim"}},
        {QT_TRANSLATE_NOOP("Velmora", "V-line"), {"jawSlim"}},
        {QT_TRANSLATE_NOOP("Velmora", "Độ dài cằm"), {"chinLength"}},
        {QT_TRANSLATE_NOOP("Velmora", "Thu nhỏ mũi"), {"noseSlim"}},
        {QT_TRANSLATE_NOOP("Velmora", "Thu nhỏ đầu"), {"headSmaller"}},
        {QT_TRANSLATE_NOOP("Velmora", "Mắt to"), {"eyeEnlarge", "eyeEnlargeR"}},
        {QT_TRANSLATE_NOOP("Velmora", "Môi"), {"lipsFuller"}},
        {QT_TRANSLATE_NOOP("Velmora", "Mắt sáng"), {"eyeBrighten", "eyeBrightenR"}},
        {QT_TRANSLATE_NOOP("Velmora", "Trắng răng"), {"teethWhiten"}},
        {QT_TRANSLATE_NOOP("Velmora", "Màu môi"), {"lipColor", "lipTint"}},
        {QT_TRANSLATE_NOOP("Velmora", "Má hồng"), {"blush", "blushTint"}},
        {QT_TRANSLATE_NOOP("Velmora", "Kiểu má"), {"blushStyle"}},
        {QT_TRANSLATE_NOOP("Velmora", "Lông mày"), {"browDarken", "browStyle"}},
        {QT_TRANSLATE_NOOP("Velmora", "Kéo dài chân"), {"legLengthen"}},
        {QT_TRANSLATE_NOOP("Velmora", "Kéo dài chiều cao"), {"heightLengthen"}},
        {QT_TRANSLATE_NOOP("Velmora", "Kéo dài cổ"), {"neckLengthen"}},
        {QT_TRANSLATE_NOOP("Velmora", "Thon eo"), {"waistSlim"}},
        {QT_TRANSLATE_NOOP("Velmora", "Thon tay"), {"armSlim"}},
        {QT_TRANSLATE_NOOP("Velmora", "Thon chân"), {"legSlim"}},
        {QT_TRANSLATE_NOOP("Velmora", "Thon bụng"), {"bellySlim"}},
        {QT_TRANSLATE_NOOP("Velmora", "Mảnh mai"), {"bodySlim"}},
        {QT_TRANSLATE_NOOP("Velmora", "Làm phẳng quần áo"), {"clothesSmooth"}},
        {QT_TRANSLATE_NOOP("Velmora", "Hiệu ứng da"), {"skinFinish"}},
        {QT_TRANSLATE_NOOP("Velmora", "Độ bóng da"), {"gloss"}},
        {QT_TRANSLATE_NOOP("Velmora", "Độ nét da"), {"skinDetail"}},
        {QT_TRANSLATE_NOOP("Velmora", "Tông da"), {"skinTint"}},
        {QT_TRANSLATE_NOOP("Velmora", "Da hồng hào"), {"rosy"}},
        {QT_TRANSLATE_NOOP("Velmora", "Tông màu da"), {"toneTarget", "toneAmount"}},
        {QT_TRANSLATE_NOOP("Velmora", "AI làm mịn da"), {"aiSmooth"}},
        {QT_TRANSLATE_NOOP("Velmora", "AI xoá mụn"), {"aiBlemish"}},
        {QT_TRANSLATE_NOOP("Velmora", "Nếp nhăn giữa mày"), {"glabella"}},
        {QT_TRANSLATE_NOOP("Velmora", "Nếp nhăn miệng"), {"mouthLines"}},
        {QT_TRANSLATE_NOOP("Velmora", "Gọn xương hàm"), {"jawBone"}},
        {QT_TRANSLATE_NOOP("Velmora", "Gọn gò má"), {"cheekbone"}},
        {QT_TRANSLATE_NOOP("Velmora", "Rõ viền hàm"), {"jawDefine"}},
        {QT_TRANSLATE_NOOP("Velmora", "Xoá nọng cằm"), {"doubleChin"}},
        {QT_TRANSLATE_NOOP("Velmora", "Lòng trắng mắt"), {"eyeWhiten"}},
        {QT_TRANSLATE_NOOP("Velmora", "Mắt đỏ"), {"redEye"}},
        {QT_TRANSLATE_NOOP("Velmora", "Điểm sáng mắt"), {"catchlight", "catchlightAmount"}},
        {QT_TRANSLATE_NOOP("Velmora", "Lens mắt"), {"lensColor", "lensAmount"}},
        {QT_TRANSLATE_NOOP("Velmora", "Phấn mắt"), {"eyeShadow", "eyeShadowTint"}},
        {QT_TRANSLATE_NOOP("Velmora", "Kẻ mắt"), {"eyeliner", "linerStyle"}},
        {QT_TRANSLATE_NOOP("Velmora", "Lông mi"), {"lashes"}},
        {QT_TRANSLATE_NOOP("Velmora", "Kiểu trang điểm"), {"makeupLook"}},
        {QT_TRANSLATE_NOOP("Velmora", "Màu tóc"), {"hairColor", "hairColorAmount"}},
        {QT_TRANSLATE_NOOP("Velmora", "Độ bóng tóc"), {"hairShine"}},
        {QT_TRANSLATE_NOOP("Velmora", "Làm mượt tóc"), {"hairSmooth"}},
        {QT_TRANSLATE_NOOP("Velmora", "Tóc con"), {"strayHair"}},
        {QT_TRANSLATE_NOOP("Velmora", "Phủ tóc bạc"), {"grayHair"}},
        {QT_TRANSLATE_NOOP("Velmora", "Lấp ngôi tóc"), {"hairPartFill"}},
        {QT_TRANSLATE_NOOP("Velmora", "Che chân tóc"), {"hairRootFill"}},
        {QT_TRANSLATE_NOOP("Velmora", "Làm mịn da tay"), {"handSmooth"}},
        {QT_TRANSLATE_NOOP("Velmora", "Loá kính"), {"glassesGlare"}},
        {QT_TRANSLATE_NOOP("Velmora", "Khoảng cách mắt"), {"eyeDistance"}},
        {QT_TRANSLATE_NOOP("Velmora", "Vị trí mắt"), {"eyeHeight"}},
        {QT_TRANSLATE_NOOP("Velmora", "Đuôi mắt"), {"eyeTilt"}},
        {QT_TRANSLATE_NOOP("Velmora", "Độ dài mũi"), {"noseLength"}},
        {QT_TRANSLATE_NOOP("Velmora", "Sống mũi"), {"noseBridge"}},
        {QT_TRANSLATE_NOOP("Velmora", "Nâng sống mũi"), {"noseLift"}},
        {QT_TRANSLATE_NOOP("Velmora", "Độ rộng miệng"), {"mouthWidth"}},
        {QT_TRANSLATE_NOOP("Velmora", "Trán"), {"foreheadHeight"}},
        {QT_TRANSLATE_NOOP("Velmora", "Cân đối mặt"), {"faceSymmetry"}},
        {QT_TRANSLATE_NOOP("Velmora", "Dodge & burn"), {"dodgeBurn"}},
        {QT_TRANSLATE_NOOP("Velmora", "Bọng mắt"), {"underEyeLight"}},
        {QT_TRANSLATE_NOOP("Velmora", "Độ nét mắt"), {"eyeDetail"}},
        {QT_TRANSLATE_NOOP("Velmora", "Độ rộng vai"), {"shoulderWidth"}},
        {QT_TRANSLATE_NOOP("Velmora", "Vòng ngực"), {"chest"}},
        {QT_TRANSLATE_NOOP("Velmora", "Độ rộng hông"), {"hipWidth"}},
    });
    return names;
}

// Adds a name unless the list holds it already.
void add(std::vector<std::string>& names, std::string name) {
    // Compares the displayed text, not the field, so two fields with the same translation count
    // once. The search is linear, which suits the short lists here, and the first occurrence fixes
    // the position.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

// Every field of a record as stored, in field-list order: absent optionals as null. The nested
// `extra` record is left out; it is walked on its own, after its parent.
template <class Group>
std::vector<std::pair<std::string_view, Json>> storedFields(const Group& group) {
    std::vector<std::pair<std::string_view, Json>> fields;
    // The record's own field list drives the visit, so a field added there is compared without a
    // change here. Each value is converted with the rules of its field, which makes the comparison
    // one of what would be stored rather than of the values in memory.
    Group::forEachField([&fields, &group](std::string_view key, auto member, const auto&... rules) {
        // Left in, extra would count as one changed field with no row in the table and add the
        // fallback name beside the precise names found inside it.
        if (key != "extra") fields.emplace_back(key, json::storedValue(group.*member, rules...));
    });
    return fields;
}

// Names the changed fields of two records of one kind, in field-list order.
template <class Group>
void walk(const Group& a, const Group& b, const NameTable& names, const std::string& fallback,
          std::vector<std::string>& found) {
    // The field list belongs to the type and not to a value, so both lists have the same length
    // and the same key at each index. That is why the loop can pair them by position and take the
    // key from either side.
    const auto x = storedFields(a), y = storedFields(b);
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i].second == y[i].second) continue;
        const auto entry = names.find(x[i].first);
        // Several changed fields without a row collapse into a single fallback, since add drops
        // repeats.
        add(found, entry == names.end() ? fallback : entry->second);
    }
}

// Call it only for records already known to differ, because the result is never empty: two equal
// records would come back as the fallback name.
template <class Group>
std::vector<std::string> diff(const Group& a, const Group& b, const NameTable& names, const std::string& fallback) {
    std::vector<std::string> found;
    walk(a, b, names, fallback, found);
    // The nested record comes second, so its names follow those of the parent and are the first to
    // fall into the "+n" count.
    walk(a.extra, b.extra, names, fallback, found);
    // Two records can compare unequal in memory and still store alike, and then neither walk finds
    // a field. The section's name stands in, so the difference does not go unreported.
    if (found.empty()) found.push_back(fallback);
    return found;
}

}  // namespace

// The order of the steps is the order of importance in the phrase. With exposure, skin smoothing
// and crop changed, the list is "Phơi sáng", "Làm mịn da", "Cắt & xoay", and the result reads
// "Phơi sáng, Làm mịn da +1".
std::optional<std::string> changes(const EditSettings& from, const EditSettings& to) {
    std::vector<std::string> names;
    // This test guards diff, which names something even for equal records. The names pass through
    // add once more, since beauty could repeat a text that basic already gave.
    if (from.basic != to.basic)
        for (auto& name :
             diff(from.basic, to.basic, basicNames(), localized(QT_TRANSLATE_NOOP("Velmora", "Điều chỉnh"))))
            add(names, std::move(name));
    if (from.beauty != to.beauty)
        for (auto& name :
             diff(from.beauty, to.beauty, beautyNames(), localized(QT_TRANSLATE_NOOP("Velmora", "Làm đẹp"))))
            add(names, std::move(name));
    // The manual layer is split into its members so that each gets a name of its own. Nothing here
    // follows a field list: a part or manual member without a row can change and the phrase will
    // not mention it, or there will be no phrase at all.
    const std::pair<bool, const char*> parts[] = {
        {from.local != to.local, QT_TRANSLATE_NOOP("Velmora", "Mặt nạ")},
        {from.manual.heal != to.manual.heal, QT_TRANSLATE_NOOP("Velmora", "Xoá mụn thủ công")},
        {from.manual.liquify != to.manual.liquify, QT_TRANSLATE_NOOP("Velmora", "Méo hình")},
        {from.manual.slim != to.manual.slim, QT_TRANSLATE_NOOP("Velmora", "Cơ thể")},
        {from.manual.height != to.manual.height, QT_TRANSLATE_NOOP("Velmora", "Chiều cao")},
        {from.manual.zoom != to.manual.zoom, QT_TRANSLATE_NOOP("Velmora", "Thu phóng")},
        {from.background != to.background, QT_TRANSLATE_NOOP("Velmora", "Phông nền")},
        {from.crop != to.crop, QT_TRANSLATE_NOOP("Velmora", "Cắt & xoay")},
    };
    // Translated only when the part differs, with the language in force at this call.
    for (const auto& [differs, name] : parts)
        if (differs) add(names, localized(name));
    // The default case is reached with three names or more, so the unsigned subtraction cannot
    // wrap: three names end in "+1", five in "+3". The number counts distinct names, not changed
    // fields.
    switch (names.size()) {
    case 0: return std::nullopt;
    case 1: return names[0];
    case 2: return names[0] + ", " + names[1];
    default: return names[0] + ", " + names[1] + " +" + std::to_string(names.size() - 2);
    }
}

}  // namespace velmora::WorkStatus
