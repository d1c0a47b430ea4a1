// Arbitrary bodies as the cloud albums' replies, through the decoder every request uses: the
// gallery list, a gallery's picks and files, the guest view, private links, guest requests, the
// trash and its replies, and the upload engine's replies (added, done, created, video parts).
// No crash, and every record that decodes encodes again.

#include "delivery/GalleryRecords.h"
#include "delivery/UploadReplies.h"
#include "service/Api.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace velmora;

namespace {

template <class T>
void decodes(const QByteArray& body) {
    if (const auto reply = API::decodeReply<T>(body))
        if (!json::encode(*reply)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    decodes<gallery::GalleryList>(body);
    decodes<gallery::Remote>(body);
    decodes<gallery::Detail>(body);
    decodes<gallery::FileList>(body);
    decodes<gallery::GuestView>(body);
    decodes<gallery::ShareList>(body);
    decodes<gallery::RequestList>(body);
    decodes<gallery::AcceptedRequest>(body);
    decodes<gallery::RequestReply>(body);
    decodes<gallery::Removed>(body);
    decodes<gallery::TrashListing>(body);
    decodes<gallery::PurgeReply>(body);
    decodes<gallery::TitleReply>(body);
    decodes<gallery::DaysReply>(body);
    decodes<upload::Added>(body);
    decodes<upload::DoneReply>(body);
    decodes<upload::Created>(body);
    decodes<upload::PartsState>(body);
    decodes<upload::PartAddresses>(body);
    decodes<upload::PartReceipt>(body);
    if (const auto list = API::decodeReply<gallery::ShareList>(body))
        if (gallery::Share::nextGuestName(list->shares).empty()) __builtin_trap();
    return 0;
}
