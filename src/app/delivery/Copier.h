#pragma once

#include "delivery/SourceIndex.h"
#include "util/FileOps.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

// Copies source files into folders in 8 MiB chunks: each through "<name>.vmpart", flushed to
// disk, given the source's modification time and then moved into place without ever replacing a
// file. A file counts as already there only when its size and modification time (or, failing the
// time, its content) match the source, under its name or a numbered one; any other file keeps its
// place and the copy takes the next free name "B (2).X". One failed job never stops the others.
class Copier {
public:
    static constexpr std::size_t kChunk = 8'388'608;

    struct Job {
        SourceFile source;
        std::filesystem::path folder;
    };
    struct Outcome {
        int copied = 0;
        int skipped = 0;
        std::vector<std::pair<std::string, std::string>> failed;  // file name, message
        std::vector<std::filesystem::path> files;                 // copied and already there
    };
    // Bytes so far (the sizes of finished jobs and what is written of the current one), jobs
    // finished. Called on the copying thread after each chunk and each job.
    using Progress = std::function<void(std::int64_t bytes, int jobs)>;

    // Synchronous; call off the GUI thread. A cancelled run stops between chunks, removes the
    // current temporary file and returns what was done so far. A copy whose folder cannot be
    // flushed afterwards is reported failed (the file stays); `ops` flushes the folders.
    static Outcome run(const std::vector<Job>& jobs, const Progress& progress,
                       const std::function<bool()>& isCancelled = {}, files::FileOps& ops = files::FileOps::posix());

    // "B (2).X", "B (3).X", …: the first variant of `destination` that names nothing yet.
    static std::filesystem::path freeName(const std::filesystem::path& destination);
    // Whether `existing` holds the same file as `source`: the same size and modification time,
    // or the same size and content.
    static bool sameFile(const std::filesystem::path& existing, const SourceFile& source);
};

}  // namespace velmora
