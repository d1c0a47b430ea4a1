#include "edit/AIResultRef.h"

namespace velmora {

double AIResultRef::fingerprint(const std::vector<AIResultRef>& refs) {
    std::uint64_t hash = 0xcbf29ce484222325ull;  // 64-bit FNV-1a offset basis
    for (const auto& ref : refs)
        for (unsigned char c : ref.id) {
            hash ^= c;
            hash *= 0x100000001b3ull;
        }
    return double(hash);
}

void to_json(json::Json& j, const AIResultRef& r) {
    json::write(j, "id", r.id);
    json::write(j, "x", r.x);
    json::write(j, "y", r.y);
    json::write(j, "w", r.w);
    json::write(j, "h", r.h);
    json::write(j, "style", r.style);
}

void from_json(const json::Json& j, AIResultRef& r) {
    json::read(j, "id", r.id);
    json::read(j, "x", r.x);
    json::read(j, "y", r.y);
    json::read(j, "w", r.w);
    json::read(j, "h", r.h);
    json::read(j, "style", r.style);
}

}  // namespace velmora
