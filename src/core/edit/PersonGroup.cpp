/*
 * Holds the built-in profile of each person group, the zero test for body shapes and the JSON
 * conversion of the profile, face and body records. The default table is filled from the per-group
 * rows on first use and shared from then on.
 */
#include "edit/PersonGroup.h"

#include "util/JsonFields.h"

#include <cmath>

namespace velmora {

GroupProfile GroupProfile::standard(PersonGroup group) {
    // Values follow member order: strength, skin, wrinkles, makeup, shape. Man therefore has
    // makeup 0.0 and shape 0.6.
    switch (group) {
    case PersonGroup::Woman: return {1.0, 1.0, 1.0, 1.0, 1.0};
    case PersonGroup::Man: return {1.0, 0.6, 0.8, 0.0, 0.6};
    case PersonGroup::Child: return {0.6, 0.4, 0.0, 0.0, 0.0};
    case PersonGroup::ElderWoman: return {1.0, 0.8, 0.6, 0.6, 0.5};
    case PersonGroup::ElderMan: return {0.8, 0.5, 0.5, 0.0, 0.3};
    }
    return {};
}

const GroupTable<GroupProfile>& GroupProfile::defaults() {
    static const GroupTable<GroupProfile> table = [] {
        GroupTable<GroupProfile> rows;
        for (PersonGroup group : kPersonGroups) rows.emplace(group, standard(group));
        return rows;
    }();
    return table;
}

void to_json(json::Json& j, const GroupProfile& p) { json::writeFields(j, p); }

void from_json(const json::Json& j, GroupProfile& p) { json::readFields(j, p); }

void to_json(json::Json& j, const FaceTag& t) { json::writeFields(j, t); }

void from_json(const json::Json& j, FaceTag& t) { json::readFields(j, t); }

void to_json(json::Json& j, const PersonProfile& p) { json::writeFields(j, p); }

void from_json(const json::Json& j, PersonProfile& p) { json::readFields(j, p); }

bool BodyShape::isZero() const {
    constexpr double kThreshold = 0.005;
    for (double v : {neckSlim, armSlim, waistSlim, bellySlim, shoulderWidth, chest, hipWidth, legSlim, bodySlim})
        if (!(std::fabs(v) < kThreshold)) return false;
    return true;
}

void to_json(json::Json& j, const BodyShape& b) { json::writeFields(j, b); }

void from_json(const json::Json& j, BodyShape& b) { json::readFields(j, b); }

void to_json(json::Json& j, const PersonBody& p) { json::writeFields(j, p); }

void from_json(const json::Json& j, PersonBody& p) { json::readFields(j, p); }

}  // namespace velmora
