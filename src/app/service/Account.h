#pragma once

#include "util/Fields.h"
#include "util/Json.h"

#include <optional>
#include <string>

namespace velmora {

// The user's account record: the service sends it as its user record, the app keeps a copy.
// Read strictly: "id" and "email" are required, optional members may be absent or null.
struct Account {
    std::string id;
    std::string email;
    std::optional<std::string> name;
    std::optional<std::string> picture;  // address of the profile picture
    std::optional<bool> emailNews;       // absent: no choice recorded
    std::optional<std::string> termsVersion;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &Account::id);
        visit("email", &Account::email);
        visit("name", &Account::name);
        visit("picture", &Account::picture);
        visit("emailNews", &Account::emailNews);
        visit("termsVersion", &Account::termsVersion);
    }

    friend bool operator==(const Account&, const Account&) = default;
};

void to_json(json::Json&, const Account&);
void from_json(const json::Json&, Account&);

namespace API {
using User = Account;
}

}  // namespace velmora
