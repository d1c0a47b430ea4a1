#pragma once

#include <filesystem>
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

    virtual ~Desktop() = default;
    // Files and folders chosen by the user; none when cancelled or nothing was chosen. Blocks until
    // the chooser closes.
    virtual std::optional<std::vector<std::filesystem::path>> chooseFilesOrFolders(const FileChoice& choice) = 0;
    // Shows the folder in the file manager.
    virtual void reveal(const std::filesystem::path& folder) = 0;

    // Without a window: nothing is chosen and nothing is shown.
    static std::shared_ptr<Desktop> headless();
};

}  // namespace velmora
