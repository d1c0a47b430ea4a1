#pragma once

// What the face live scenario reads of its album on the service.

#include "util/Fields.h"
#include "util/Json.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::facelive {

// One photo of the album and its face data.
struct File {
    std::int64_t i = 0;              // index of the photo in the album
    std::optional<std::int64_t> fx;  // face-data state: 1 is done, anything else (or none) is not

    bool facesDone() const { return fx == 1; }

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("i", &File::i);
        visit("fx", &File::fx);
    }
    friend bool operator==(const File&, const File&) = default;
};
void to_json(json::Json&, const File&);
void from_json(const json::Json&, File&);

// The album as "/v1/gallery/<id>" gives it.
struct D {
    std::optional<std::vector<File>> files;  // missing: no photos
    std::optional<bool> faces;               // face search on; missing: off

    const std::vector<File>& photos() const;
    bool facesOn() const { return faces.value_or(false); }

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("files", &D::files);
        visit("faces", &D::faces);
    }
    friend bool operator==(const D&, const D&) = default;
};
void to_json(json::Json&, const D&);
void from_json(const json::Json&, D&);

}  // namespace velmora::facelive
