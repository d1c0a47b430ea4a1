#include "library/PhotoRecord.h"

namespace velmora {

void to_json(json::Json& j, const PhotoRecord& r) {
    PhotoRecord::forEachField(r, [&j](std::string_view key, const auto& field) { json::write(j, key, field); });
}

void from_json(const json::Json& j, PhotoRecord& r) {
    json::requireObject(j);
    PhotoRecord::forEachField(r, [&j](std::string_view key, auto& field) { json::require(j, key, field); });
}

}  // namespace velmora
