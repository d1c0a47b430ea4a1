#pragma once

#include "delivery/FileTypes.h"
#include "delivery/SourceIndex.h"

#include <QString>
#include <QUuid>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

// The matcher's answer for one picked file.
struct PickResult {
    enum class How { Exact, Renamed, ByNumber, NotFound };

    QUuid id = QUuid::createUuid();
    std::filesystem::path pick;  // need not exist: a path made of the picked name only
    MediaKind kind = MediaKind::Image;
    std::optional<SourceFile> match;
    How how = How::NotFound;
    std::vector<SourceFile> sidecars;  // of the match
    std::optional<QString> note;       // when the choice was not certain

    friend bool operator==(const PickResult&, const PickResult&) = default;
};

// Finds the source file the camera wrote for a picked file: the same stem, then the stem with a
// trailing suffix cut off after a digit, then the same camera file number. Among several, the one
// whose capture time (videos: duration) agrees best with the pick. Reads metadata only of the
// candidates; a single candidate costs no read. Off the GUI thread.
class Matcher {
public:
    static constexpr double kTimeWindow = 300;         // seconds: two dates agree
    static constexpr double kDurationTolerance = 0.6;  // seconds: two durations agree
    static constexpr double kPenalty = 1e9;            // added to scores outside the window

    using Extensions = std::set<std::string, std::less<>>;

    // `originals`: the extensions that may stand for an image pick (FileTypes::raws() or
    // FileTypes::pickImages()).
    static PickResult match(const std::filesystem::path& pick, MediaKind kind, const SourceIndex& index,
                            const Extensions& originals);

    // EXIF DateTimeOriginal, else TIFF DateTime, read as local wall-clock time; for a RAW file that
    // exiv2 cannot read, the RAW decoder's capture time. Seconds since 1970.
    static std::optional<double> exifDate(const std::filesystem::path& file);
    // A video's length in seconds; none when it cannot be read or is not positive.
    static std::optional<double> duration(const std::filesystem::path& file);
};

}  // namespace velmora
