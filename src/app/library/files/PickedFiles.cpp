/*
 * Turns the user's picks into one flat list, in the order picked; a file reached through two picks
 * is listed twice.
 */
#include "library/PickedFiles.h"

namespace velmora {

std::vector<std::filesystem::path> pickedFiles(const std::vector<std::filesystem::path>& picked,
                                               const std::function<bool(const std::filesystem::path&)>& wanted) {
    std::vector<std::filesystem::path> files;
    for (const auto& url : picked) {
        std::error_code error;
        // A path that is missing or cannot be examined also lands here, and `wanted` decides on
        // it. Hidden names are not filtered for direct picks.
        if (!std::filesystem::is_directory(url, error)) {
            if (wanted(url)) files.push_back(url);
            continue;
        }
        std::filesystem::recursive_directory_iterator walk(
            url, std::filesystem::directory_options::skip_permission_denied, error);
        for (; !error && walk != std::filesystem::recursive_directory_iterator(); walk.increment(error)) {
            const std::filesystem::path& entry = walk->path();
            // Separate from `error`, which ends the loop: one bad entry must not stop the walk.
            std::error_code unreadable;
            const bool folder = walk->is_directory(unreadable);
            if (entry.filename().string().starts_with('.')) {
                // Has to happen before the increment, which would otherwise descend into the
                // folder.
                if (folder) walk.disable_recursion_pending();
                continue;
            }
            if (!folder && wanted(entry)) files.push_back(entry);
        }
    }
    return files;
}

}  // namespace velmora
