#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace velmora {

// The output files of one export job. Two photos whose names end up alike (IMG_1.CR3 and
// IMG_1.JPG both give "IMG_1_edit.jpg") must not write over each other: a name the job already
// used gets " (2)", " (3)", … before its extension. Safe to call from the job's export threads.
class ExportJobNames {
public:
    std::filesystem::path claim(const std::filesystem::path& folder, const std::string& fileName);

private:
    std::mutex m_mutex;
    std::set<std::filesystem::path> m_used;
};

}  // namespace velmora
