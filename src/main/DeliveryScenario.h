#pragma once

// The delivery scenario's run, shared by its groups of steps: the photographer's whole delivery
// against a local service, from a session's live album to the client's picks and re-exports.

#include "Scenario.h"
#include "delivery/LiveGallery.h"
#include "util/Uuid.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Library;

namespace deliverytest {

// The fixture's names: a couple's wedding and the studio that delivers it.
inline constexpr const char* kSessionTitle = "Cưới Hạnh & Quân";
inline constexpr const char* kStudioName = "Studio Mộc Lan";

struct Pick {
    std::int64_t i = 0;
    std::string n;
};

struct Run {
    std::filesystem::path input;
    std::filesystem::path output;
    std::filesystem::path runFolder;
    std::unique_ptr<Library> library;
    scenario::Checks checks;
    Uuid session;
    std::vector<std::filesystem::path> photos;  // the input's JPEG files, by name
    bool pro = false;
    LiveGallery live;
    std::string guestCode;
    std::string clientCode;
    std::chrono::steady_clock::time_point uploadStart;  // the start of the live album's upload wait
    std::vector<Pick> picks;                            // the client's hearted photos
    std::vector<std::string> hearted;                   // their names as the photographer sees them
};

// The session's photos in its own order.
std::vector<std::string> photoNames(const Library& library, const Uuid& session);

// The live album, its upload and the edited re-upload.
QCoro::Task<> liveSteps(Run& run);
// The guest page with its full-size download, and the client's hearts and submission.
QCoro::Task<> guestSteps(Run& run);
// The picks' RAW files from a card, removals on the service and in the app, the album's cover.
QCoro::Task<> albumSteps(Run& run);
// The album of edited photos, a re-export in place, an old folder sent twice.
QCoro::Task<> exportSteps(Run& run);
// The output files' names: OUTPUT without its extension, then "." and the given extension.
std::filesystem::path outputStem(const std::filesystem::path& output);
std::filesystem::path outputFile(const std::filesystem::path& output, const std::string& extension);
// The guest card of the live album as a PDF and a PNG for print, beside the output path.
void cardSteps(Run& run);
// The check of the album list and the pictures of the session's panels, the album manager, the
// home screen, the account page and the export queue, beside the output path.
QCoro::Task<> pictureSteps(Run& run);

}  // namespace deliverytest
}  // namespace velmora
