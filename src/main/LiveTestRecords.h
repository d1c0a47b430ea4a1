#pragma once

#include "delivery/LiveGallery.h"
#include "util/Fields.h"
#include "util/Json.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velmora::livetest {

// The body of the dev login: the client name of the developer account.
struct B {
    std::string name;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("name", &B::name);
    }
    friend bool operator==(const B&, const B&) = default;
};
void to_json(json::Json&, const B&);
void from_json(const json::Json&, B&);

// The reply of the dev login.
struct R {
    std::string token;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("token", &R::token);
    }
    friend bool operator==(const R&, const R&) = default;
};
void to_json(json::Json&, const R&);
void from_json(const json::Json&, R&);

// What one run leaves for the next: the dev session and the album it made.
struct State {
    std::string token;
    LiveGallery gallery;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("token", &State::token);
        visit("gallery", &State::gallery);
    }
    friend bool operator==(const State&, const State&) = default;
};
void to_json(json::Json&, const State&);
void from_json(const json::Json&, State&);

// The state file; none when it is missing, unreadable or not a State.
std::optional<State> readState(const std::filesystem::path& file);
// Written whole or not at all, readable by the owner only (it holds a session token). False when
// it could not be written.
bool writeState(const std::filesystem::path& file, const State& state);

}  // namespace velmora::livetest
