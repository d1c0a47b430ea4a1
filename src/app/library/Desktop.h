#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// What the library asks of the desktop around it: a file chooser and the file manager. The
// application installs the windowed implementation; tests install their own so that nothing
// ever waits for a person.
class Desktop {
public:
    struct FileChoice {
        std::string prompt;   // title of the confirm button
        std::string message;  // the line above the list
        bool videos = false;  // movies may be chosen too
    };

    // Files and folders chosen by the user; none when cancelled or nothing was chosen.
    using Chosen = std::optional<std::vector<std::filesystem::path>>;

    virtual ~Desktop() = default;
    // Opens the chooser and returns at once; `done` runs later on this thread, once the chooser
    // has closed. Nothing waits in a nested event loop meanwhile.
    virtual void chooseFilesOrFolders(const FileChoice& choice, std::function<void(Chosen)> done) = 0;
    // Shows the folder in the file manager.
    virtual void reveal(const std::filesystem::path& folder) = 0;

    // Without a window: nothing is chosen and nothing is shown.
    static std::shared_ptr<Desktop> headless();
};

}  // namespace velmora
