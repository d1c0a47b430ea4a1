#pragma once

#include <filesystem>
#include <functional>

namespace velmora {

// Brings what earlier releases left on the computer into the current layout: the data folders
// "Velmora" and "Glintworks" merge into "Velmora Photo" (data and cache), an old session token
// file goes where the account module imports it, the preference suites of earlier releases are copied once
// into the app's own, and a photo root that names an old default folder is repointed. Runs at
// start-up before the library and the account exist. Never fails: what cannot be moved stays.
class LegacyMigration {
public:
    // Where the data lives. Preference suites are the ini files "<suite>.ini" in `preferences`;
    // the app's own is "Velmora Photo.ini", earlier ones are named by their old domain.
    struct Places {
        std::filesystem::path applicationSupport;  // parent of "Velmora Photo"
        std::filesystem::path caches;
        std::filesystem::path pictures;
        std::filesystem::path home;  // what a leading "~" of a stored path stands for
        std::filesystem::path preferences;
    };

    // The user's folders.
    static void run();
    // `environmentHas` tells whether a variable is set at all (also when empty).
    static void run(const Places& places, const std::function<bool(const char*)>& environmentHas);

    static Places userPlaces();
};

}  // namespace velmora
