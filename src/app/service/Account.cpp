#include "service/Account.h"

namespace velmora {

void to_json(json::Json& j, const Account& account) {
    json::write(j, "id", account.id);
    json::write(j, "email", account.email);
    json::write(j, "name", account.name);
    json::write(j, "picture", account.picture);
    json::write(j, "emailNews", account.emailNews);
    json::write(j, "termsVersion", account.termsVersion);
}

void from_json(const json::Json& j, Account& account) {
    json::requireObject(j);
    json::require(j, "id", account.id);
    json::require(j, "email", account.email);
    json::require(j, "name", account.name);
    json::require(j, "picture", account.picture);
    json::require(j, "emailNews", account.emailNews);
    json::require(j, "termsVersion", account.termsVersion);
}

}  // namespace velmora
