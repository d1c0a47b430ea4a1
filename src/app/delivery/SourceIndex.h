#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One candidate source file met by the folder walk.
struct SourceFile {
    using Time = std::chrono::system_clock::time_point;
    // What `modified` holds when the file system reports no time.
    // (nanosecond ticks reach back to 1677: 1811 is past enough for any photo)
    static constexpr Time kDistantPast = Time(std::chrono::seconds(-5'000'000'000));

    std::filesystem::path url;  // as the walk produced it
    std::int64_t size = 0;      // bytes
    Time modified = kDistantPast;
    std::string stem;  // file name without its last extension, upper-cased
    std::string ext;   // last extension, lower-cased; "" for none

    friend bool operator==(const SourceFile&, const SourceFile&) = default;
};

// The file's size and modification time from the file system; none when they cannot be read.
std::optional<SourceFile> sourceFileAt(const std::filesystem::path& file);

// Every candidate source file under some folders, filed by upper-case stem, by camera file number
// and (sidecars) by folder and stem. Built once by one walk, then only read.
class SourceIndex {
public:
    // Walks the roots in order (their overlaps once per root), leaving out everything under
    // `skipping`, hidden files and folders, "._" files and symbolic links (which may loop).
    // Picture files are indexed only with `photos`. Unreadable items are passed over.
    static SourceIndex build(const std::vector<std::filesystem::path>& roots,
                             const std::vector<std::filesystem::path>& skipping, bool photos,
                             const std::function<bool()>& isCancelled = {});

    const std::vector<SourceFile>& files() const { return m_files; }
    std::vector<SourceFile> named(const std::string& upperStem) const;
    std::vector<SourceFile> numbered(const std::string& key) const;
    // The sidecars beside a file with its stem ("IMG_0001.xmp" for "IMG_0001.CR3").
    std::vector<SourceFile> sidecars(const SourceFile& file) const;

    // The camera file number of a stem: the letters before its first run of digits and the run's
    // last four digits ("_DSC01234" → "DSC1234"); none when that run is shorter than four.
    static std::optional<std::string> numberKey(const std::string& stem);

private:
    void add(SourceFile file);
    static std::string baseKey(const SourceFile& file);
    std::vector<SourceFile> at(const std::map<std::string, std::vector<std::size_t>>& map,
                               const std::string& key) const;

    std::vector<SourceFile> m_files;
    std::map<std::string, std::vector<std::size_t>> m_byStem;
    std::map<std::string, std::vector<std::size_t>> m_byNumber;
    std::map<std::string, std::vector<std::size_t>> m_sidecarsByBase;
};

// The standardised form of a path: absolute and lexically normal, without a trailing "/".
std::filesystem::path standardPath(const std::filesystem::path& path);

}  // namespace velmora
