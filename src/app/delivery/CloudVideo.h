#pragma once

#include "delivery/UploadFailure.h"
#include "delivery/WebCopies.h"
#include "io/RgbImage.h"

#include <QUrl>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace velmora::CloudVideo {

inline constexpr std::int64_t kMaxBytes = 5LL << 30;  // 5 GB, that size included
inline constexpr int kPosterEdge = 2048;
inline constexpr int kPartsInFlight = 2;
// The part layout the service may ask for. Parts are read whole into memory, two at a time, and
// each part is a line of bookkeeping: a layout outside these bounds is refused before anything
// is read or sent.
inline constexpr std::int64_t kMinPartBytes = 5LL << 20;  // all but the last; one part may be smaller
inline constexpr std::int64_t kMaxPartBytes = 64LL << 20;
inline constexpr std::int64_t kMaxParts = 10'000;

// Whether `parts` parts of `part` bytes lie within the bounds and cover `size` bytes exactly:
// every part but the last full, the last not empty; a single part holds at most kMaxPartBytes.
bool isSaneLayout(std::int64_t size, std::int64_t part, std::int64_t parts);

// Lower-case extension to MIME type: the video files albums take, which go up in parts.
const std::map<std::string, std::string>& types();
// The MIME type of a file by its extension (any case); none when it is not a video type.
std::optional<std::string> typeOf(const std::filesystem::path& file);
// Bytes of the file; 0 when it cannot be read.
std::int64_t size(const std::filesystem::path& file);

struct Read {
    WebCopy copies;  // of the poster frame
    std::int64_t size = 0;
    std::string type;
    std::optional<double> duration;  // seconds, when known
};
// The facts of a video file, or none. The poster is the frame at min(duration / 2, 1 s) (0 s
// without a duration), turned as the track says and fitted within 2048 pixels; the 1280 × 720
// placeholder when no frame can be taken. Blocking: run it on a worker.
std::optional<Read> read(const std::filesystem::path& file);
// A dark 1280 × 720 frame with a white play triangle.
RgbImage placeholder();
// "1:15", "1:00:00"; rounded to whole seconds (59.5 gives "1:00").
std::string durationText(double seconds);

// Sends the parts the service still needs, two at a time, then confirms them ("vdone"). The
// receipts of parts that went up are remembered for the run under "<key>/<size>", so a later
// attempt sends only the missing ones; the memory goes once the service accepts the parts.
// `progress` hears the fraction of the file the service holds; `putStarting` each PUT.
QCoro::Task<UploadResult<void>> sendParts(
    std::filesystem::path file, std::int64_t size, std::int64_t part, std::int64_t parts, std::string gallery,
    std::int64_t index, std::string token, std::string key, std::function<void(double)> progress,
    std::function<void(const QUrl&)> putStarting = [](const QUrl&) {});

// Forgets every remembered receipt (tests of a restart).
void forgetParts();

}  // namespace velmora::CloudVideo
