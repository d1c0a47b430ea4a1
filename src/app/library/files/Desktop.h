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
    // Asks for one folder (new ones may be made there); `done` gets none when cancelled. Runs
    // like `chooseFilesOrFolders`. Without a window nothing is chosen.
    virtual void chooseFolder(const std::string& prompt,
                              std::function<void(std::optional<std::filesystem::path>)> done) {
        (void)prompt;
        done(std::nullopt);
    }
    // Keeps idle system sleep away while true; `reason` is what the system shows for it.
    // Without a window nothing is held.
    virtual void keepAwake(bool awake, const std::string& reason) {
        (void)awake;
        (void)reason;
    }

    // The chooser for photos (and videos) and folders, with the line that tells how to choose
    // several; `done` gets none when the user cancelled or chose nothing. Returns at once.
    void choosePhotosOrFolders(const std::string& prompt, bool videos, std::function<void(Chosen)> done);

    // Without a window: nothing is chosen and nothing is shown.
    static std::shared_ptr<Desktop> headless();
};

}  // namespace velmora
