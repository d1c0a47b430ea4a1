#include "delivery/ExportRecord.h"

#include <set>

namespace velmora {

int ExportRecord::succeeded() const {
    int count = 0;
    for (const File& file : files) count += file.path ? 1 : 0;
    return count;
}

std::vector<std::filesystem::path> ExportRecord::folders() const {
    std::set<std::filesystem::path> distinct;
    for (const File& file : files)
        if (file.path) distinct.insert(std::filesystem::path(*file.path).parent_path());
    return {distinct.begin(), distinct.end()};
}

void to_json(json::Json& j, const ExportRecord::File& file) {
    json::write(j, "name", file.name);
    json::write(j, "path", file.path);
}

void from_json(const json::Json& j, ExportRecord::File& file) {
    json::require(j, "name", file.name);
    json::require(j, "path", file.path);
}

void to_json(json::Json& j, const ExportRecord& record) {
    json::write(j, "id", record.id);
    json::write(j, "name", record.name);
    json::write(j, "date", record.date);
    json::write(j, "files", record.files);
}

void from_json(const json::Json& j, ExportRecord& record) {
    json::require(j, "id", record.id);
    json::require(j, "name", record.name);
    json::require(j, "date", record.date);
    json::require(j, "files", record.files);
}

}  // namespace velmora
