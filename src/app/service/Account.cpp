/*
 * Converts the account record to and from JSON through its one field list.
 */
#include "service/Account.h"

#include "util/JsonFields.h"

namespace velmora {

void to_json(json::Json& j, const Account& account) { json::writeFields(j, account); }

void from_json(const json::Json& j, Account& account) { json::readFields(j, account); }

}  // namespace velmora
