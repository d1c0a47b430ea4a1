/*
 * Converts the delivery scenario's records to and from JSON by passing each one to the shared
 * field writer and reader, which work from the record's own field list. The macro produces both
 * directions for the plain records; the login reply is written out because its reading adds a
 * check.
 */
#include "DeliveryRecords.h"

#include "service/SessionToken.h"
#include "util/JsonFields.h"

namespace velmora::deliverytest {

#define VELMORA_DELIVERY_CODING(Record)                                                 \
    void to_json(json::Json& j, const Record& record) { json::writeFields(j, record); } \
    void from_json(const json::Json& j, Record& record) { json::readFields(j, record); }
VELMORA_DELIVERY_CODING(LP)
VELMORA_DELIVERY_CODING(LV)
VELMORA_DELIVERY_CODING(GV::P)
VELMORA_DELIVERY_CODING(GV::Brand)
VELMORA_DELIVERY_CODING(GV)
VELMORA_DELIVERY_CODING(View::P)
VELMORA_DELIVERY_CODING(View)
VELMORA_DELIVERY_CODING(Heart)
VELMORA_DELIVERY_CODING(Note)
VELMORA_DELIVERY_CODING(OK)
VELMORA_DELIVERY_CODING(GQ::P)
VELMORA_DELIVERY_CODING(GQ)
VELMORA_DELIVERY_CODING(DV::P)
VELMORA_DELIVERY_CODING(DV)
VELMORA_DELIVERY_CODING(DP)
VELMORA_DELIVERY_CODING(DV2)
#undef VELMORA_DELIVERY_CODING

void to_json(json::Json& j, const Tok& tok) { json::writeFields(j, tok); }
void from_json(const json::Json& j, Tok& tok) {
    json::readFields(j, tok);
    // Runs after the fields are read, so an unusable token fails as a read error here and not
    // later in a request.
    if (!isUsableToken(tok.token)) throw json::ReadError("a session token with characters a token cannot have");
}

}  // namespace velmora::deliverytest
