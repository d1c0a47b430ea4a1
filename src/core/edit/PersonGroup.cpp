#include "edit/PersonGroup.h"

#include <cmath>

namespace velmora {

GroupProfile GroupProfile::standard(PersonGroup group) {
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

void to_json(json::Json& j, const GroupProfile& p) {
    json::write(j, "strength", p.strength);
    json::write(j, "skin", p.skin);
    json::write(j, "wrinkles", p.wrinkles);
    json::write(j, "makeup", p.makeup);
    json::write(j, "shape", p.shape);
}

void from_json(const json::Json& j, GroupProfile& p) {
    json::requireObject(j);
    json::require(j, "strength", p.strength);
    json::require(j, "skin", p.skin);
    json::require(j, "wrinkles", p.wrinkles);
    json::require(j, "makeup", p.makeup);
    json::require(j, "shape", p.shape);
}

void to_json(json::Json& j, const FaceTag& t) {
    json::write(j, "x", t.x);
    json::write(j, "y", t.y);
    json::write(j, "group", t.group);
}

void from_json(const json::Json& j, FaceTag& t) {
    json::requireObject(j);
    json::require(j, "x", t.x);
    json::require(j, "y", t.y);
    json::require(j, "group", t.group);
}

void to_json(json::Json& j, const PersonProfile& p) {
    json::write(j, "x", p.x);
    json::write(j, "y", p.y);
    json::write(j, "profile", p.profile);
}

void from_json(const json::Json& j, PersonProfile& p) {
    json::requireObject(j);
    json::require(j, "x", p.x);
    json::require(j, "y", p.y);
    json::require(j, "profile", p.profile);
}

bool BodyShape::isZero() const {
    constexpr double kThreshold = 0.005;
    for (double v : {neckSlim, armSlim, waistSlim, bellySlim, shoulderWidth, chest, hipWidth, legSlim, bodySlim})
        if (!(std::fabs(v) < kThreshold)) return false;
    return true;
}

void to_json(json::Json& j, const BodyShape& b) {
    json::write(j, "neckSlim", b.neckSlim);
    json::write(j, "armSlim", b.armSlim);
    json::write(j, "waistSlim", b.waistSlim);
    json::write(j, "bellySlim", b.bellySlim);
    json::write(j, "shoulderWidth", b.shoulderWidth);
    json::write(j, "chest", b.chest);
    json::write(j, "hipWidth", b.hipWidth);
    json::write(j, "legSlim", b.legSlim);
    json::write(j, "bodySlim", b.bodySlim);
}

void from_json(const json::Json& j, BodyShape& b) {
    json::read(j, "neckSlim", b.neckSlim);
    json::read(j, "armSlim", b.armSlim);
    json::read(j, "waistSlim", b.waistSlim);
    json::read(j, "bellySlim", b.bellySlim);
    json::read(j, "shoulderWidth", b.shoulderWidth);
    json::read(j, "chest", b.chest);
    json::read(j, "hipWidth", b.hipWidth);
    json::read(j, "legSlim", b.legSlim);
    json::read(j, "bodySlim", b.bodySlim);
}

void to_json(json::Json& j, const PersonBody& p) {
    json::write(j, "x", p.x);
    json::write(j, "y", p.y);
    json::write(j, "shape", p.shape);
}

void from_json(const json::Json& j, PersonBody& p) {
    json::requireObject(j);
    json::require(j, "x", p.x);
    json::require(j, "y", p.y);
    json::require(j, "shape", p.shape);
}

}  // namespace velmora
