#pragma once

#include "util/Date.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One entry of the export history: a finished visible export job and the files it made. Every
// key is required when read; a file's "path" may be missing.
struct ExportRecord {
    struct File {
        std::string name;                 // the written file's name, else the photo's display name
        std::optional<std::string> path;  // the written file; absent for a photo that failed
        // The library photo the file was made from (its id text); absent in records of earlier
        // versions. A later upload of the file then still counts for that photo.
        std::optional<std::string> photo;

        static constexpr fields::Reading kReading = fields::Reading::Strict;
        template <class Visit>
        static void forEachField(Visit&& visit) {
            visit("name", &File::name);
            visit("path", &File::path);
            visit("photo", &File::photo);
        }

        friend bool operator==(const File&, const File&) = default;
    };

    Uuid id = Uuid::random();
    std::string name;
    Date date;  // when the job was asked for
    std::vector<File> files;

    // Files actually written.
    int succeeded() const;
    // The distinct folders of the written files.
    std::vector<std::filesystem::path> folders() const;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &ExportRecord::id);
        visit("name", &ExportRecord::name);
        visit("date", &ExportRecord::date);
        visit("files", &ExportRecord::files);
    }

    friend bool operator==(const ExportRecord&, const ExportRecord&) = default;
};

void to_json(json::Json&, const ExportRecord::File&);
void from_json(const json::Json&, ExportRecord::File&);
void to_json(json::Json&, const ExportRecord&);
void from_json(const json::Json&, ExportRecord&);

inline constexpr const char* kExportHistoryKey = "exportHistory";
inline constexpr std::size_t kExportHistoryLimit = 300;

}  // namespace velmora
