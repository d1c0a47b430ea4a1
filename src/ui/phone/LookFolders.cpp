/*
 * Works out the folder chips for presets and for LUTs, and which of them to show for a stored key.
 * Both lists start with four fixed folders that appear even when empty, followed by folders that
 * depend on the content. The same key can carry another title in each list: "imported" is "Đã
 * nhập" for presets and "Của tôi" for LUTs.
 */
#include "phone/LookFolders.h"

#include "presets/PresetGroups.h"

#include <QtGlobal>

#include <algorithm>

namespace velmora::ui {
namespace {

// The last three groups share the fallback symbol; presetFolders() skips them and gives their
// folders symbols of their own.
const char* groupIcon(PresetGroup group) {
    switch (group) {
    case PresetGroup::Fix: return "bandage";
    case PresetGroup::Film: return "film";
    case PresetGroup::Color: return "paintpalette.fill";
    case PresetGroup::Style: return "sparkles";
    case PresetGroup::Basic: return "star.fill";
    case PresetGroup::Mine:
    case PresetGroup::Downloaded:
    case PresetGroup::Imported: break;
    }
    return "star.fill";
}

}  // namespace

std::vector<LookFolder> presetFolders(const std::vector<Preset>& presets) {
    // QT_TRANSLATE_NOOP only marks the text for extraction and leaves the literal as it is, so the
    // title still has to be translated where it is shown.
    std::vector<LookFolder> folders{
        {"mine", QT_TRANSLATE_NOOP("Velmora", "Của tôi"), "person.fill"},
        {"downloaded", QT_TRANSLATE_NOOP("Velmora", "Đã tải về"), "arrow.down.circle.fill"},
        {"community", QT_TRANSLATE_NOOP("Velmora", "Cộng đồng"), "person.3.fill"},
        {"imported", QT_TRANSLATE_NOOP("Velmora", "Đã nhập"), "square.and.arrow.down"},
    };
    for (const ShownGroup& shown : shownGroups(presets)) {
        // These groups already have a fixed folder above; without the skip they would appear
        // twice.
        if (shown.group == PresetGroup::Mine || shown.group == PresetGroup::Downloaded ||
            shown.group == PresetGroup::Imported)
            continue;
        folders.push_back({std::string(rawValue(shown.group)), titleKey(shown.group), groupIcon(shown.group)});
    }
    return folders;
}

std::vector<LookFolder> lutFolders(const std::vector<LUTChoice>& choices) {
    std::vector<LookFolder> folders{
        {"builtIn", QT_TRANSLATE_NOOP("Velmora", "Có sẵn"), "sparkles"},
        {"imported", QT_TRANSLATE_NOOP("Velmora", "Của tôi"), "person.fill"},
        {"downloaded", QT_TRANSLATE_NOOP("Velmora", "Đã tải về"), "arrow.down.circle.fill"},
        {"community", QT_TRANSLATE_NOOP("Velmora", "Cộng đồng"), "person.3.fill"},
    };
    // A LUT that is neither built in nor imported adds the fifth folder; one is enough, and an
    // empty list adds none.
    if (std::ranges::any_of(choices, [](const LUTChoice& c) { return !c.builtIn && !c.imported; }))
        folders.push_back({"inPreset", QT_TRANSLATE_NOOP("Velmora", "Trong preset"), "camera.filters"});
    return folders;
}

// If "inPreset" is stored and that folder has gone, the result is "builtIn", the first LUT folder.
// An empty list gives an empty key.
std::string shownFolder(const std::string& stored, const std::vector<LookFolder>& folders) {
    if (std::ranges::any_of(folders, [&](const LookFolder& f) { return f.key == stored; })) return stored;
    return folders.empty() ? std::string() : folders.front().key;
}

bool fromCommunity(const Preset& preset) { return preset.settings.presetSource == "community"; }

}  // namespace velmora::ui
