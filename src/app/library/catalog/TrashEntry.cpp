/*
 * Rounds an entry's remaining retention down to whole days and converts entries to and from JSON.
 */
#include "library/TrashEntry.h"

#include "util/JsonFields.h"

#include <algorithm>
#include <cmath>

namespace velmora {

long long TrashEntry::daysLeft(Date now) const {
    const double left = deletedAt.secondsSince2001 + kRetentionSeconds - now.secondsSince2001;
    // With 36 hours left, 1.5 becomes 1; an overdue entry gives 0.
    return std::max(0LL, static_cast<long long>(std::floor(left / 86'400)));
}

void to_json(json::Json& j, const TrashEntry& e) { json::writeFields(j, e); }

void from_json(const json::Json& j, TrashEntry& e) { json::readFields(j, e); }

}  // namespace velmora
