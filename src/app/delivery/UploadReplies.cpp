/*
 * Connects each reply type to JSON through its own forEachField, which names the keys once for
 * both reading and writing. A field added to that list is therefore read and written without a
 * change here.
 */
#include "delivery/UploadReplies.h"

namespace velmora::upload {

void from_json(const json::Json& j, PartsState& r) { gallery::readFields(j, r); }
void to_json(json::Json& j, const PartsState& r) { gallery::writeFields(j, r); }

void from_json(const json::Json& j, AddedItem& r) { gallery::readFields(j, r); }
void to_json(json::Json& j, const AddedItem& r) { gallery::writeFields(j, r); }

void from_json(const json::Json& j, Added& r) { gallery::readFields(j, r); }
void to_json(json::Json& j, const Added& r) { gallery::writeFields(j, r); }

void from_json(const json::Json& j, DoneReply& r) { gallery::readFields(j, r); }
void to_json(json::Json& j, const DoneReply& r) { gallery::writeFields(j, r); }

// The part numbers are text keys in a std::map, so walking `urls` goes in text order, with "10"
// before "2".
void from_json(const json::Json& j, PartAddresses& r) { gallery::readFields(j, r); }
void to_json(json::Json& j, const PartAddresses& r) { gallery::writeFields(j, r); }

void from_json(const json::Json& j, PartReceipt& r) { gallery::readFields(j, r); }
void to_json(json::Json& j, const PartReceipt& r) { gallery::writeFields(j, r); }

void from_json(const json::Json& j, Created& r) { gallery::readFields(j, r); }
void to_json(json::Json& j, const Created& r) { gallery::writeFields(j, r); }

}  // namespace velmora::upload
