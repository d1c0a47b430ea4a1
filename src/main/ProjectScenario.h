#pragma once

// The project scenario's run, shared by its three groups of steps.

#include "Scenario.h"
#include "library/Album.h"
#include "library/PhotoItem.h"
#include "util/Uuid.h"

#include <qcoro/qcorotask.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Library;

namespace projecttest {

struct Run {
    std::filesystem::path runFolder;
    std::filesystem::path chosen;  // the folder to import
    std::unique_ptr<Library> library;
    scenario::Checks checks;
    std::optional<Uuid> folderProject;            // made from the chosen folder in step 1
    std::optional<Uuid> activeSession;            // as step 2 found it
    std::vector<std::filesystem::path> firstTwo;  // the files of the library's first two photos
    std::optional<Uuid> clientProject;            // made in step 3
};

// The photos of a project, as its grid lists them before filter and sort.
std::vector<PhotoRef> photosOf(const Library& library, const Uuid& project);
// Waits for the imports under way; a RAW + JPEG question is answered as most photographers do,
// with the RAW files.
QCoro::Task<> importsDone(Library& library);

// Steps 1 to 5: folder and photo projects, the shooting session.
QCoro::Task<> firstSteps(Run& run);
// The upload states of the client project.
QCoro::Task<> uploadSteps(Run& run);
// A RAW and a JPEG of one name, and the switch between them.
QCoro::Task<> pairingSteps(Run& run);

// The line before a failed comparison of two texts: where they part, with up to 200 characters
// of each from 80 before that place.
std::string diffLine(const std::string& first, const std::string& second);

}  // namespace projecttest
}  // namespace velmora
