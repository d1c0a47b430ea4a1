// A video file in parts: two in flight, each read from the file only when it is sent.
#include "delivery/CloudVideo.h"

#include "delivery/GalleryPaths.h"
#include "delivery/UploadCalls.h"
#include "delivery/UploadReplies.h"
#include "service/OffMainThread.h"
#include "util/Localized.h"

#include <qcoro/qcorofuture.h>

#include <cstdio>
#include <memory>

namespace velmora::CloudVideo {
namespace {

// Receipts by part number, per "<key>/<size>", for the life of the process (main thread).
std::map<std::string, std::map<std::int64_t, std::string>>& partMemory() {
    static std::map<std::string, std::map<std::int64_t, std::string>> memory;
    return memory;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Exactly `length` bytes at `offset`; none when the file is shorter or cannot be read.
std::optional<QByteArray> readPart(const std::filesystem::path& file, std::int64_t offset, std::int64_t length) {
    // Each call opens its own stream, so parts read at the same time never share a file position.
    // unique_ptr skips its deleter for a null pointer, which is why FileCloser needs no check for
    // a failed open.
    std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "rb"));
    if (!stream || fseeko(stream.get(), off_t(offset), SEEK_SET) != 0) return std::nullopt;
    // Left uninitialized because fread overwrites all of it; a short read returns nothing, so
    // unfilled memory never leaves this function.
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    if (std::fread(bytes.data(), 1, std::size_t(length), stream.get()) != std::size_t(length)) return std::nullopt;
    return bytes;
}

// Takes one of two routes after reading the part: a PUT straight to an address the service hands
// out or, when the reply yields no address for this part, a POST to the service itself. Either way
// the result is the receipt text that sendParts lists in its confirmation. The read comes first,
// so an unreadable file costs no request.
QCoro::Task<UploadResult<std::string>> sendPart(std::filesystem::path file, std::int64_t n, std::int64_t offset,
                                                std::int64_t length, std::string gallery, std::int64_t index,
                                                std::string token, std::function<void(const QUrl&)> putStarting) {
    auto bytesWork = offMainThread([file, offset, length] { return readPart(file, offset, length); });
    auto bytes = co_await bytesWork;
    if (!bytes) co_return tl::unexpected(UploadFailure::unreadableFile());
    const auto askPath = gallery::galleryPath(gallery, {"vparts"});
    json::Json ask = json::Json::object();
    ask["i"] = index;
    ask["n"] = std::vector<std::int64_t>{n};
    auto addresses = co_await upload::call<upload::PartAddresses>(askPath, token, std::move(ask));
    if (!addresses) co_return tl::unexpected(addresses.error());
    std::optional<QUrl> address;
    if (addresses->urls)
        if (const auto found = addresses->urls->find(std::to_string(n)); found != addresses->urls->end())
            address = upload::handedOutURL(found->second);
    if (address) {
        putStarting(*address);
        const QByteArray octets("application/octet-stream");
        auto reply = co_await upload::put(*address, octets, std::move(*bytes), upload::kLargeTimeout);
        if (!reply) co_return tl::unexpected(reply.error());
        const QByteArray etag = reply->header("ETag");
        // The confirmation needs a receipt for the part, so a 2xx reply without an ETag counts as
        // failed too.
        if (reply->status < 200 || reply->status > 299 || etag.isEmpty())
            co_return tl::unexpected(UploadFailure::connectionLost());
        co_return etag.toStdString();  // exactly as received, quotes included
    }
    const std::string indexText = std::to_string(index), partText = std::to_string(n);
    const auto partPath = gallery::galleryPath(gallery, {"vpart", indexText, partText});
    const QByteArray octets("application/octet-stream");
    auto reply = co_await upload::post(partPath, token, octets, std::move(*bytes), upload::kLargeTimeout);
    if (!reply) co_return tl::unexpected(reply.error());
    if (reply->status < 200 || reply->status > 299)
        co_return tl::unexpected(UploadFailure::http(reply->status, "upload"));
    auto receipt = API::decodeReply<upload::PartReceipt>(reply->body);
    if (!receipt) co_return tl::unexpected(UploadFailure::from(receipt.error()));
    co_return receipt->etag;
}

// The shared state of the two lanes of one sending.
struct Sending {
    // Part numbers still to send, in ascending order; `next` indexes this list, not the parts of
    // the file. With parts 1 and 3 of 4 remembered, it holds 2 and 4, and the first claim takes
    // part 2.
    std::vector<std::int64_t> todo;
    std::size_t next = 0;
    std::int64_t sentBytes = 0;
    // Holds the first failure only. Once set, no lane claims another part.
    std::optional<UploadFailure> failure;
};

}  // namespace

void forgetParts() { partMemory().clear(); }

// Accepts only the count of parts that just covers the file, leaving a last part of 1 to `part`
// bytes. In small numbers, the final check for size 25 and part 10 passes with 3 parts (20 < 25 <=
// 30) and fails with 2 (25 > 20) or 4 (30 is not below 25).
bool isSaneLayout(std::int64_t size, std::int64_t part, std::int64_t parts) {
    if (size <= 0 || part <= 0 || parts < 1 || parts > kMaxParts) return false;
    // One part is the whole file in one read.
    if (parts == 1) return size <= part && size <= kMaxPartBytes;
    if (part < kMinPartBytes || part > kMaxPartBytes) return false;
    // Within the bounds above the products cannot overflow.
    return (parts - 1) * part < size && size <= parts * part;
}

QCoro::Task<UploadResult<void>> sendParts(std::filesystem::path file, std::int64_t size, std::int64_t part,
                                          std::int64_t parts, std::string gallery, std::int64_t index,
                                          std::string token, std::string key, std::function<void(double)> progress,
                                          std::function<void(const QUrl&)> putStarting) {
    // The service's numbers decide memory: a layout outside the bounds is a fault of the reply,
    // tried again later like any other.
    if (!isSaneLayout(size, part, parts))
        co_return tl::unexpected(UploadFailure::message(
            localized(QT_TRANSLATE_NOOP("Velmora", "Máy chủ trả cách chia phần video không hợp lệ"))));
    const std::string memoryKey = key + "/" + std::to_string(size);
    // Must be noted before the lanes start, because they add to the same map; it decides below how
    // a 400 is read.
    const bool resumed = !partMemory()[memoryKey].empty();
    auto sending = std::make_shared<Sending>();
    for (std::int64_t n = 1; n <= parts; ++n)
        if (!partMemory()[memoryKey].contains(n)) sending->todo.push_back(n);
    // Only the last part may be shorter: 25 bytes in parts of 10 give 10, 10 and 25 - 20 = 5.
    const auto lengthOf = [&](std::int64_t n) { return n < parts ? part : size - (parts - 1) * part; };
    // Remembered parts count at full length, hence the cap: after a failed confirmation all 3
    // parts of those 25 bytes are remembered, and 30 is cut to 25.
    sending->sentBytes = std::min(size, part * std::int64_t(partMemory()[memoryKey].size()));
    progress(double(sending->sentBytes) / double(size));

    // Captures by reference, and a coroutine does not copy its lambda's captures, so `lane` and
    // the locals it uses must outlive each running lane.
    const auto lane = [&](std::shared_ptr<Sending> state) -> QCoro::Task<> {
        while (!state->failure && state->next < state->todo.size()) {
            // No co_await stands between testing `next` and advancing it, so lanes on one thread
            // cannot claim the same part.
            const std::int64_t n = state->todo[state->next++];
            auto receipt = co_await sendPart(file, n, (n - 1) * part, lengthOf(n), gallery, index, token, putStarting);
            if (!receipt) {
                if (!state->failure) state->failure = receipt.error();
                co_return;
            }
            // Stored at once, so a failure later in the run leaves this receipt for the next
            // attempt with the same key and size.
            partMemory()[memoryKey][n] = *receipt;
            state->sentBytes += lengthOf(n);
            progress(double(std::min(size, state->sentBytes)) / double(size));
        }
    };
    std::vector<QCoro::Task<>> lanes;
    // A QCoro task runs from its call to its first suspension, so the lanes overlap although they
    // are awaited one by one.
    for (int i = 0; i < kPartsInFlight; ++i) lanes.push_back(lane(sending));
    // Waits for the other lanes even after a failure: they still use this frame, and a part in
    // flight can finish and be remembered.
    for (auto& running : lanes) co_await running;
    if (sending->failure) co_return tl::unexpected(*sending->failure);

    json::Json receipts = json::Json::array();
    for (const auto& [n, etag] : partMemory()[memoryKey]) {
        json::Json receipt = json::Json::object();
        receipt["n"] = n;
        receipt["e"] = etag;
        receipts.push_back(std::move(receipt));
    }
    const auto donePath = gallery::galleryPath(gallery, {"vdone"});
    json::Json confirm = json::Json::object();
    confirm["i"] = index;
    confirm["parts"] = std::move(receipts);
    auto done = co_await upload::call<API::OK>(donePath, token, std::move(confirm));
    if (done) {
        partMemory().erase(memoryKey);
        co_return UploadResult<void>{};
    }
    const API::Failure* refusal = API::asFailure(done.error().error);
    // Only a run that began with receipts drops them on a 400; after a run that began with none,
    // the refusal is returned as it is.
    if (refusal && refusal->kind == API::Failure::Kind::Http && refusal->status == 400 && resumed) {
        partMemory().erase(memoryKey);  // the service forgot the parts: send them all again
        co_return tl::unexpected(UploadFailure::connectionLost());
    }
    // The receipts stay, so the next attempt finds nothing left to send and goes straight to the
    // confirmation.
    co_return tl::unexpected(done.error());
}

}  // namespace velmora::CloudVideo
