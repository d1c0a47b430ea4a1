#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

// `--load-test folder`: imports the folder (without copying) into a throw-away catalog, gives
// each unedited photo the second built-in preset so edited thumbnails render in the background,
// then opens photos 0, 5 and 10 in the editor one after another and times each. "PASS" (exit 0)
// when the slowest is ready in under 8 s; removes the catalog and the photos' thumbnails after.
int runLoadTest(const std::vector<std::string>& arguments);

// The temporary catalog of a run: "velmora-load-test-<UUID>.json" in the temporary folder.
std::filesystem::path loadTestCatalog();

}  // namespace velmora
