/*
 * Converts the face records to and from JSON through their own field lists.
 */
#include "FaceLiveRecords.h"

#include "util/JsonFields.h"

namespace velmora::facelive {

void to_json(json::Json& j, const File& f) { json::writeFields(j, f); }
void from_json(const json::Json& j, File& f) { json::readFields(j, f); }
void to_json(json::Json& j, const D& d) { json::writeFields(j, d); }
void from_json(const json::Json& j, D& d) { json::readFields(j, d); }

// The static empty list gives callers a valid reference when the album has no files field.
const std::vector<File>& D::photos() const {
    static const std::vector<File> none;
    return files ? *files : none;
}

}  // namespace velmora::facelive
