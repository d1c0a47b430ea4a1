/*
 * Counts the written files of one export and gathers their folders, taking a file as written when
 * it has a path, and codes records as JSON through their field lists.
 */
#include "delivery/ExportRecord.h"

#include "util/JsonFields.h"

#include <set>

namespace velmora {

int ExportRecord::succeeded() const {
    int count = 0;
    for (const File& file : files) count += file.path ? 1 : 0;
    return count;
}

std::vector<std::filesystem::path> ExportRecord::folders() const {
    // The set drops repeats and sorts, so files in /b, /a and /b give /a, /b.
    std::set<std::filesystem::path> distinct;
    for (const File& file : files)
        if (file.path) distinct.insert(std::filesystem::path(*file.path).parent_path());
    return {distinct.begin(), distinct.end()};
}

void to_json(json::Json& j, const ExportRecord::File& file) { json::writeFields(j, file); }

void from_json(const json::Json& j, ExportRecord::File& file) { json::readFields(j, file); }

void to_json(json::Json& j, const ExportRecord& record) { json::writeFields(j, record); }

void from_json(const json::Json& j, ExportRecord& record) { json::readFields(j, record); }

}  // namespace velmora
