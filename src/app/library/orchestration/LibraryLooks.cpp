#include "library/orchestration/LibraryLooks.h"

#include "library/Library.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"
#include "render/EditRenderer.h"
#include "util/Localized.h"

#include <QPointer>

#include <algorithm>
#include <cctype>

namespace velmora::looks {
namespace {

std::string lowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

}  // namespace

void chooseAndImportPresets(Library& library, std::vector<std::string> extensions) {
    Desktop::FileChoice choice;
    choice.prompt = localized(QT_TRANSLATE_NOOP("Velmora", "Nhập"));
    choice.message = localized(QT_TRANSLATE_NOOP("Velmora", "Chọn file preset"));
    library.desktop().chooseFilesOrFolders(
        choice, [held = QPointer<Library>(&library), extensions](Desktop::Chosen chosen) {
            if (!held || !chosen) return;
            // Only files of the asked types, whatever the chooser let through.
            std::vector<std::filesystem::path> files;
            for (const auto& file : *chosen)
                if (std::find(extensions.begin(), extensions.end(), lowerExtension(file)) != extensions.end())
                    files.push_back(file);
            if (!files.empty()) held->presetUse()->importPresets(files);
        });
}

void chooseBackgroundImage(Library& library) {
    const PhotoRef photo = library.selectionState()->current();
    if (!photo) return;
    Desktop::FileChoice choice;
    choice.prompt = localized(QT_TRANSLATE_NOOP("Velmora", "Chọn"));
    choice.message = localized(QT_TRANSLATE_NOOP("Velmora", "Chọn ảnh nền"));
    library.desktop().chooseFilesOrFolders(
        choice, [held = QPointer<Library>(&library), id = photo->id](Desktop::Chosen chosen) {
            const PhotoRef target = held ? held->selectionState()->current() : nullptr;
            if (!chosen || chosen->size() != 1 || !target || target->id != id) return;
            const std::filesystem::path& file = chosen->front();
            if (!EditRenderer::imageExtensions().contains(lowerExtension(file))) return;
            EditSettings settings = target->settings();
            settings.background.imagePath = file.string();
            settings.background.mode = BackgroundSettings::Mode::Image;
            held->setSettings(settings, target);
        });
}

}  // namespace velmora::looks
