/*
 * Gives each edit tab its texts, a test for whether two documents differ in its settings, and the
 * reset for them. Several tabs share one part of EditSettings: LUT, colour and effects meet in
 * basic, portrait, body and clothes in beauty, body and retouch in manual. Comparisons and resets
 * therefore leave out what a neighbouring tab owns, so a setting added to a shared part has to be
 * considered in both differs and moduleReset.
 */
#include "library/EditModuleRules.h"

#include "util/Localized.h"

#include <utility>

namespace velmora {
namespace {

// The titles are source texts, translated only when title or shortTitle is called;
// QT_TRANSLATE_NOOP merely marks them for extraction. The icon name goes out untranslated.
struct ModuleText {
    const char* title;
    const char* shortTitle;
    std::string_view icon;
};

ModuleText text(EditModule module) {
    switch (module) {
    case EditModule::Lut: return {QT_TRANSLATE_NOOP("Velmora", "LUT màu"), "LUT", "cube"};
    case EditModule::Color:
        return {QT_TRANSLATE_NOOP("Velmora", "Điều chỉnh"), QT_TRANSLATE_NOOP("Velmora", "Điều chỉnh"),
                "slider.horizontal.3"};
    case EditModule::Portrait:
        return {QT_TRANSLATE_NOOP("Velmora", "Làm đẹp"), QT_TRANSLATE_NOOP("Velmora", "Làm đẹp"), "face.smiling"};
    case EditModule::Body:
        return {QT_TRANSLATE_NOOP("Velmora", "Cơ thể"), QT_TRANSLATE_NOOP("Velmora", "Cơ thể"), "figure.arms.open"};
    case EditModule::Effects:
        return {QT_TRANSLATE_NOOP("Velmora", "Hiệu ứng"), QT_TRANSLATE_NOOP("Velmora", "Hiệu ứng"), "sparkles"};
    case EditModule::Background:
        return {QT_TRANSLATE_NOOP("Velmora", "Phông nền"), QT_TRANSLATE_NOOP("Velmora", "Phông"),
                "person.crop.rectangle"};
    case EditModule::Clothes:
        return {QT_TRANSLATE_NOOP("Velmora", "Làm đẹp trang phục"), QT_TRANSLATE_NOOP("Velmora", "Áo quần"), "tshirt"};
    case EditModule::Retouch:
        return {QT_TRANSLATE_NOOP("Velmora", "Xoá vết"), QT_TRANSLATE_NOOP("Velmora", "Xoá vết"), "bandage"};
    case EditModule::Crop:
        return {QT_TRANSLATE_NOOP("Velmora", "Cắt & xoay"), QT_TRANSLATE_NOOP("Velmora", "Cắt"), "crop.rotate"};
    case EditModule::Local:
        return {QT_TRANSLATE_NOOP("Velmora", "Mặt nạ"), QT_TRANSLATE_NOOP("Velmora", "Mặt nạ"),
                "circle.dashed.rectangle"};
    }
    // The switch has no default, which lets a compiler warn about an enumerator without a case;
    // this line serves values outside the enumerators.
    return {"", "", ""};
}

// Walks the same field list that portraitReset restores from, so a field added to bodyPaths is at
// once compared here and kept there.
bool sameBody(const EditSettings& a, const EditSettings& b) {
    for (const SettingsField& field : SectionReset::bodyPaths())
        if (field.of(a) != field.of(b)) return false;
    return true;
}

EditSettings applied(const EditSettings& settings, std::initializer_list<const SectionReset*> sections) {
    // The resets run on a copy, so the documents being compared stay as they are.
    EditSettings copy = settings;
    for (const SectionReset* section : sections) section->reset(copy);
    return copy;
}

const SectionReset& colorReset() {
    static const SectionReset section{[](EditSettings& s) {
        // Resetting basic wipes the effects and the LUT along with the colour values, so the
        // earlier document is kept to put those two back.
        const EditSettings before = s;
        s.basic = EditSettings::neutral().basic;
        SectionReset::copyEffects(before, s);
        s.basic.extra.lut = before.basic.extra.lut;
    }};
    return section;
}

const SectionReset& portraitReset() {
    static const SectionReset section{[](EditSettings& s) {
        const EditSettings before = s;
        s.beauty = EditSettings::neutral().beauty;
        // From here on, values wiped by the line above are put back: face tags, group data,
        // clothes smoothing and the body fields outlast a portrait reset. A new beauty member goes
        // to neutral unless it is restored here or listed in bodyPaths.
        s.beauty.faceTags = before.beauty.faceTags;
        s.beauty.groupProfiles = before.beauty.groupProfiles;
        s.beauty.defaultGroup = before.beauty.defaultGroup;
        s.beauty.autoGroups = before.beauty.autoGroups;
        s.beauty.clothesSmooth = before.beauty.clothesSmooth;
        for (const SettingsField& field : SectionReset::bodyPaths()) field.of(s) = field.of(before);
    }};
    return section;
}

const SectionReset& bodyReset() {
    static const SectionReset section{[](EditSettings& s) {
        // The shared section covers the body fields; the manual tools are cleared one by one so
        // that heal, which belongs to the retouch tab, stays.
        SectionReset::body().reset(s);
        s.manual.liquify.clear();
        s.manual.slim.clear();
        s.manual.zoom.clear();
        s.manual.height = HeightStretch{};
    }};
    return section;
}

const SectionReset& backgroundReset() {
    static const SectionReset section{[](EditSettings& s) { s.background = BackgroundSettings{}; }};
    return section;
}

const SectionReset& retouchReset() {
    static const SectionReset section{[](EditSettings& s) { s.manual.heal.clear(); }};
    return section;
}

const SectionReset& cropReset() {
    static const SectionReset section{[](EditSettings& s) { s.crop = CropSettings{}; }};
    return section;
}

const SectionReset& localReset() {
    static const SectionReset section{[](EditSettings& s) { s.local.clear(); }};
    return section;
}

}  // namespace

std::string title(EditModule module) { return localized(text(module).title); }

std::string shortTitle(EditModule module) { return localized(text(module).shortTitle); }

std::string_view icon(EditModule module) { return text(module).icon; }

bool differs(EditModule module, const EditSettings& a, const EditSettings& b) {
    switch (module) {
    case EditModule::Lut: return a.basic.extra.lut != b.basic.extra.lut;
    case EditModule::Color: {
        // Both sides get effects and LUT reset first, so these cannot make basic unequal.
        const std::initializer_list<const SectionReset*> off{&SectionReset::effects(), &SectionReset::lut()};
        return applied(a, off).basic != applied(b, off).basic;
    }
    case EditModule::Portrait: {
        const std::initializer_list<const SectionReset*> off{&SectionReset::clothes(), &SectionReset::body()};
        return applied(a, off).beauty != applied(b, off).beauty;
    }
    case EditModule::Body: {
        // All of manual except heal is compared: documents that differ only in heal count as
        // different for Retouch but not for Body. A new member of ManualRetouch counts here at
        // once, yet bodyReset clears it only when it is named there.
        ManualRetouch x = a.manual, y = b.manual;
        x.heal.clear();
        y.heal.clear();
        return x != y || !sameBody(a, b);
    }
    case EditModule::Effects: return !SectionReset::sameEffects(a, b);
    case EditModule::Background: return a.background != b.background;
    case EditModule::Clothes: return a.beauty.clothesSmooth != b.beauty.clothesSmooth;
    case EditModule::Retouch: return a.manual.heal != b.manual.heal;
    case EditModule::Crop: return a.crop != b.crop;
    case EditModule::Local: return a.local != b.local;
    }
    return false;
}

// The sections defined above are function statics, built on first use and alive until the program
// ends, so a caller may keep a reference to one and never owns it.
const SectionReset& moduleReset(EditModule module) {
    switch (module) {
    case EditModule::Lut: return SectionReset::lut();
    case EditModule::Color: return colorReset();
    case EditModule::Portrait: return portraitReset();
    case EditModule::Body: return bodyReset();
    case EditModule::Effects: return SectionReset::effects();
    case EditModule::Background: return backgroundReset();
    case EditModule::Clothes: return SectionReset::clothes();
    case EditModule::Retouch: return retouchReset();
    case EditModule::Crop: return cropReset();
    case EditModule::Local: return localReset();
    }
    return localReset();
}

}  // namespace velmora
