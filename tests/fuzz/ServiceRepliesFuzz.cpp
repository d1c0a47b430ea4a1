// Arbitrary bodies as the replies of the maker's service and of Google's APIs, through the one
// decoder every request uses: accounts, announcement cards, Google's tokens,
// albums and upload records, error bodies, and a session token's claims. No crash, and every
// record that decodes encodes again.

#include "delivery/GoogleRecords.h"
#include "service/Account.h"
#include "service/Api.h"
#include "service/Promo.h"
#include "service/SessionToken.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace velmora;

namespace {

template <class T>
void decodes(const QByteArray& body) {
    if (const auto reply = API::decodeReply<T>(body)) {
        if constexpr (!std::is_same_v<T, json::Json>)
            if (!json::encode(*reply)) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    decodes<json::Json>(body);
    decodes<Account>(body);
    decodes<Promo>(body);
    decodes<std::vector<Promo>>(body);
    decodes<GoogleTokens>(body);
    decodes<GoogleTokenResponse>(body);
    decodes<GoogleAlbumRef>(body);
    decodes<std::vector<GoogleUploadRecord>>(body);
    (void)API::errorMessage(body);
    (void)isSessionTokenExpired(std::string_view(body.constData(), std::size_t(body.size())));
    return 0;
}
