#pragma once

namespace velmora {

// Work with files that runs on a worker (imports, trash moves and restores): how far it got.
struct FileProgress {
    long long files = 0, totalFiles = 0;
    long long bytes = 0, totalBytes = 0;
    friend bool operator==(const FileProgress&, const FileProgress&) = default;
};

}  // namespace velmora
