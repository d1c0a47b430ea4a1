/*
 * Hashes a list of result references into one number for comparison and connects the type to the
 * shared JSON field helpers.
 */
#include "edit/AIResultRef.h"

#include "util/JsonFields.h"

namespace velmora {

// Only the ids count, in list order.
double AIResultRef::fingerprint(const std::vector<AIResultRef>& refs) {
    std::uint64_t hash = 0xcbf29ce484222325ull;  // 64-bit FNV-1a offset basis
    for (const auto& ref : refs)
        for (unsigned char c : ref.id) {
            hash ^= c;
            hash *= 0x100000001b3ull;
        }
    // A double keeps 53 significant bits, so the lowest hash bits are rounded away.
    return double(hash);
}

void to_json(json::Json& j, const AIResultRef& r) { json::writeFields(j, r); }

void from_json(const json::Json& j, AIResultRef& r) { json::readFields(j, r); }

}  // namespace velmora
