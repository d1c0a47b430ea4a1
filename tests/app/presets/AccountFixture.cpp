/*
 * Makes a machine for preset sync tests: a settings store, a library on a fresh catalog, and a
 * sync whose debounce runs on the fixture's loop.
 */
#include "AccountFixture.h"

#include "library/Library.h"

#include <cstdlib>

namespace velmora::test {

PresetTombstones AccountFixture::Machine::tombstones() const {
    return Library::load<PresetTombstones>("presetTombstones", *defaults).value_or(PresetTombstones{});
}

AccountFixture::Machine AccountFixture::machine(const std::string& name) {
    const std::string suite = "Velmora Photo Tests " + name + " " + testName();
    Machine made;
    made.defaults = std::make_unique<UserDefaults>(suite);
    // The suite name repeats from run to run, so presets kept under it are cleared before the
    // library loads.
    for (const char* key : {"userPresets", "presetTombstones", "communityDownloads"}) made.defaults->remove(key);
    setenv("VELMORA_CATALOG", (freshDirectory(name + "-" + testName()) / "catalog.glintcat.json").c_str(), 1);
    LibraryOptions options;
    options.defaults = made.defaults.get();
    made.library = makeTestLibrary(options);
    unsetenv("VELMORA_CATALOG");
    made.sync = new PresetSync(*made.library->presetUse(), {.debounce = std::chrono::milliseconds(800), .loop = &loop});
    // Reads the fixture's token at each call, so a later change reaches the sync.
    made.sync->setToken([this] { return std::optional(token); });
    return made;
}

}  // namespace velmora::test
