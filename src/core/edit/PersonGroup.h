#pragma once

#include "util/Fields.h"
#include "util/Json.h"
#include "util/PersonGroups.h"

#include <map>

namespace velmora {

// A table keyed by person group. Stored as a flat array [group, value, group, value, …],
// written in PersonGroup case order: preset blending mixes such arrays by position and only
// under equal group texts, so a fixed order lets equal groups meet.
template <class T>
using GroupTable = std::map<PersonGroup, T>;

// Five multipliers of the portrait work on one person. Read strictly.
struct GroupProfile {
    double strength = 1.0;  // all portrait work
    double skin = 1.0;
    double wrinkles = 1.0;
    double makeup = 1.0;
    double shape = 1.0;  // face and body reshaping

    // The built-in profile of a group.
    static GroupProfile standard(PersonGroup);
    // Every group with its built-in profile: the default table of a document.
    static const GroupTable<GroupProfile>& defaults();

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("strength", &GroupProfile::strength);
        visit("skin", &GroupProfile::skin);
        visit("wrinkles", &GroupProfile::wrinkles);
        visit("makeup", &GroupProfile::makeup);
        visit("shape", &GroupProfile::shape);
    }

    friend bool operator==(const GroupProfile&, const GroupProfile&) = default;
};

void to_json(json::Json&, const GroupProfile&);
void from_json(const json::Json&, GroupProfile&);

// The group the user chose for the face whose centre was at (x, y). Read strictly.
struct FaceTag {
    double x = 0;
    double y = 0;
    PersonGroup group = PersonGroup::Woman;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("x", &FaceTag::x);
        visit("y", &FaceTag::y);
        visit("group", &FaceTag::group);
    }

    friend bool operator==(const FaceTag&, const FaceTag&) = default;
};

void to_json(json::Json&, const FaceTag&);
void from_json(const json::Json&, FaceTag&);

// The profile the user set for the face whose centre was at (x, y). Read strictly.
struct PersonProfile {
    double x = 0;
    double y = 0;
    GroupProfile profile;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("x", &PersonProfile::x);
        visit("y", &PersonProfile::y);
        visit("profile", &PersonProfile::profile);
    }

    friend bool operator==(const PersonProfile&, const PersonProfile&) = default;
};

void to_json(json::Json&, const PersonProfile&);
void from_json(const json::Json&, PersonProfile&);

// Nine signed body-reshaping amounts. Read tolerantly: a bad key gives 0.
struct BodyShape {
    double neckSlim = 0;
    double armSlim = 0;
    double waistSlim = 0;
    double bellySlim = 0;
    double shoulderWidth = 0;
    double chest = 0;
    double hipWidth = 0;
    double legSlim = 0;
    double bodySlim = 0;

    // True when every amount is below 0.005 in magnitude.
    bool isZero() const;

    static constexpr fields::Reading kReading = fields::Reading::Tolerant;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("neckSlim", &BodyShape::neckSlim);
        visit("armSlim", &BodyShape::armSlim);
        visit("waistSlim", &BodyShape::waistSlim);
        visit("bellySlim", &BodyShape::bellySlim);
        visit("shoulderWidth", &BodyShape::shoulderWidth);
        visit("chest", &BodyShape::chest);
        visit("hipWidth", &BodyShape::hipWidth);
        visit("legSlim", &BodyShape::legSlim);
        visit("bodySlim", &BodyShape::bodySlim);
    }

    friend bool operator==(const BodyShape&, const BodyShape&) = default;
};

void to_json(json::Json&, const BodyShape&);
void from_json(const json::Json&, BodyShape&);

// The body shape the user set for the person whose face centre was at (x, y). Read strictly;
// the shape inside is read tolerantly.
struct PersonBody {
    double x = 0;
    double y = 0;
    BodyShape shape;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("x", &PersonBody::x);
        visit("y", &PersonBody::y);
        visit("shape", &PersonBody::shape);
    }

    friend bool operator==(const PersonBody&, const PersonBody&) = default;
};

void to_json(json::Json&, const PersonBody&);
void from_json(const json::Json&, PersonBody&);

}  // namespace velmora

namespace velmora::json {

template <class T>
struct Codec<std::map<PersonGroup, T>> {
    // An odd length, an unknown group text or an unreadable value makes the whole table
    // unreadable; a later pair for a group replaces an earlier one.
    static bool read(const Json& j, std::map<PersonGroup, T>& out) {
        if (!j.is_array() || j.size() % 2 != 0) return false;
        std::map<PersonGroup, T> table;
        for (std::size_t i = 0; i < j.size(); i += 2) {
            PersonGroup group{};
            T value{};
            if (!Codec<PersonGroup>::read(j[i], group) || !Codec<T>::read(j[i + 1], value)) return false;
            table.insert_or_assign(group, std::move(value));
        }
        out = std::move(table);
        return true;
    }
    static Json write(const std::map<PersonGroup, T>& table) {
        Json array = Json::array();
        for (const auto& [group, value] : table) {
            array.push_back(Codec<PersonGroup>::write(group));
            array.push_back(Codec<T>::write(value));
        }
        return array;
    }
};

}  // namespace velmora::json
