/*
 * Scores the photos named on the command line and prints the bursts found among them. runBurstTest
 * fills each item's metadata and sharpness, then hands the list to burstReport, which marks,
 * groups and formats. The scores have to be in place before that call, because the printed entries
 * read them.
 */
#include "BurstTestMode.h"

#include "analysis/Sharpness.h"
#include "library/Culling.h"
#include "library/PhotoMeta.h"
#include "util/Uuid.h"

#include <cmath>
#include <cstdio>

namespace velmora {
namespace {

std::string burstEntry(const PhotoItem& photo) {
    const auto score = photo.meta ? photo.meta->sharpness : std::nullopt;
    // Cut toward zero, so 312.9 shows as 312. A missing or non-finite score shows as -1, which
    // also keeps NaN and infinity out of the integer cast.
    const long long shown = score && std::isfinite(*score) ? (long long)std::trunc(*score) : -1;
    return photo.url.filename().string() + (photo.blurry() ? "*MỜ*" : "") + " " + std::to_string(shown);
}

}  // namespace

std::vector<std::string> burstReport(const std::vector<PhotoRef>& photos) {
    // Marking comes before the loop: the skip below and the star in burstEntry both read blurry().
    Culling::markBlurryFrames(photos);
    std::vector<std::string> lines;
    int number = 0;
    for (const std::vector<PhotoRef>& group : Culling::bursts(photos)) {
        ++number;
        if (group.size() == 1 && !group.front()->blurry()) continue;
        std::string line = "burst " + std::to_string(number) + ":";
        for (std::size_t i = 0; i < group.size(); ++i) line += (i == 0 ? " " : "  ") + burstEntry(*group[i]);
        lines.push_back(std::move(line));
    }
    return lines;
}

int runBurstTest(const std::vector<std::string>& arguments) {
    std::vector<PhotoRef> photos;
    for (const std::string& path : arguments) {
        auto photo = std::make_shared<PhotoItem>(Uuid::random(), path, EditSettings::neutral(), false);
        photo->meta = PhotoMeta::read(path);
        photo->meta->sharpness = Sharpness::measure(path);
        photos.push_back(std::move(photo));
    }
    for (const std::string& line : burstReport(photos)) std::printf("%s\n", line.c_str());
    return 0;
}

}  // namespace velmora
