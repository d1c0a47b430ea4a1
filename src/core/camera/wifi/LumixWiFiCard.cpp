// The camera's card: the content directory's Browse, its listing read into card items, and the
// download of an item's files straight into the download folder.

#include "camera/wifi/LumixWiFi.h"

#include "camera/FileKinds.h"
#include "camera/ShotFiles.h"
#include "util/Localized.h"

#include <algorithm>
#include <cctype>

namespace velmora {
namespace {

constexpr std::chrono::seconds kBrowseTimeout{10};
constexpr std::chrono::seconds kFileTimeout{120};

// Builds the result in one left-to-right pass, so text put in by a replacement is not searched
// again. `from` must not be empty: an empty match would never move `at` forward and the loop would
// not end.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (auto found = text.find(from); found != std::string::npos; found = text.find(from, at)) {
        out.append(text, at, found - at).append(to);
        at = found + from.size();
    }
    out.append(text, at);
    text = std::move(out);
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// The last path component of a URL's path (query left out), or none when it is no URL we fetch.
std::optional<std::string> lastComponent(const std::string& url) {
    const auto parsed = parseHttpUrl(url);
    if (!parsed) return std::nullopt;
    // Cuts at the first ? or #, so a target of /DO1000001.JPG?size=1 ends up as DO1000001.JPG. The
    // root path / keeps its single slash in the loop below and gives an empty name, not none.
    std::string path = parsed->target.substr(0, parsed->target.find_first_of("?#"));
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return path.substr(path.rfind('/') + 1);
}

std::string extensionOf(const std::string& component) {
    const auto dot = component.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string() : component.substr(dot + 1);
}

bool sameHost(const std::string& url, const std::string& host) {
    const auto parsed = parseHttpUrl(url);
    // The bare host goes through the same parser as the address, so both are compared in the form
    // it yields. Case is ignored, and so are port and path.
    const auto camera = parseHttpUrl("http://" + host + "/");
    return parsed && camera && upper(parsed->host) == upper(camera->host);
}

}  // namespace

// Both inserted values are integers, so nothing here needs XML escaping. The u:Browse element and
// its service name must agree with the SOAPACTION header that browse() sends.
std::string LumixWiFi::browseBody(int start, int count) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body>"
           "<u:Browse xmlns:u=\"urn:schemas-upnp-org:service:ContentDirectory:1\" "
           "xmlns:pana=\"urn:schemas-panasonic-com:pana\">"
           "<ObjectID>0</ObjectID><BrowseFlag>BrowseDirectChildren</BrowseFlag><Filter>*</Filter>"
           "<StartingIndex>" +
           std::to_string(start) +
           "</StartingIndex>"
           "<RequestedCount>" +
           std::to_string(count) +
           "</RequestedCount>"
           "<SortCriteria></SortCriteria><pana:X_FromCP>LumixLink2.0</pana:X_FromCP>"
           "</u:Browse></s:Body></s:Envelope>";
}

// Takes the name from the attribute of a res tag that cardItems() has already unescaped, since it
// looks for plain quotes. A folder path is cut to its last part: DCIM/100/P1000001.JPG gives
// P1000001.JPG. When there is none, the caller has to build a name.
std::optional<std::string> LumixWiFi::originalName(std::string_view openTag) {
    constexpr std::string_view key = "OriginalFileName=\"";
    const auto at = openTag.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    const auto start = at + key.size();
    const auto end = openTag.find('"', start);
    if (end == std::string_view::npos || end == start) return std::nullopt;
    std::string_view value = openTag.substr(start, end - start);
    while (value.size() > 1 && value.ends_with('/')) value.remove_suffix(1);
    if (const auto slash = value.rfind('/'); slash != std::string_view::npos) value = value.substr(slash + 1);
    // A value of a single slash gets here: the loop leaves it alone, and the cut after the slash
    // then leaves nothing.
    if (value.empty()) return std::nullopt;
    return std::string(value);
}

// Reads the listing by plain searching, not with an XML parser. The listing is the escaped content
// of Result; without that element the whole reply is searched instead. A cut-off item ends the
// reading, and the items completed before it are returned.
std::vector<LumixWiFi::CardItem> LumixWiFi::cardItems(std::string_view reply) {
    std::string text(tag("Result", reply).value_or(std::string(reply)));
    replaceAll(text, "&lt;", "<");
    replaceAll(text, "&gt;", ">");
    replaceAll(text, "&quot;", "\"");
    replaceAll(text, "&apos;", "'");
    // Ampersands come last so that one level of escaping is removed and no more: &amp;lt; becomes
    // &lt;, whereas replacing them first would let a later step turn it into a bare angle bracket.
    replaceAll(text, "&amp;", "&");

    std::vector<CardItem> items;
    std::string_view rest = text;
    for (;;) {
        const auto open = rest.find("<item");
        if (open == std::string_view::npos) break;
        const auto close = rest.find("</item>", open);
        if (close == std::string_view::npos) break;
        const std::string_view itemText = rest.substr(open, close + 7 - open);
        rest = rest.substr(close + 7);

        CardItem item{tag("dc:title", itemText).value_or(""), {}};
        std::string_view r = itemText;
        for (;;) {
            const auto res = r.find("<res");
            if (res == std::string_view::npos) break;
            const auto tagEnd = r.find('>', res);
            if (tagEnd == std::string_view::npos) break;
            const auto resEnd = r.find("</res>", tagEnd);
            if (resEnd == std::string_view::npos) break;
            const std::string_view openTag = r.substr(res, tagEnd + 1 - res);
            std::string_view address = r.substr(tagEnd + 1, resEnd - tagEnd - 1);
            // Must happen before the continue below: a rejected address would otherwise be found
            // again without end. 6 is the length of the closing res tag.
            r = r.substr(resEnd + 6);
            const auto first = address.find_first_not_of(" \t\r\n");
            address = first == std::string_view::npos
                          ? std::string_view()
                          : address.substr(first, address.find_last_not_of(" \t\r\n") - first + 1);
            const std::string url(address);
            const auto component = lastComponent(url);
            // Keeps just those addresses whose last component starts with DO, in either case, so
            // an item may list several res entries and yield fewer files.
            if (!component || !upper(*component).starts_with("DO")) continue;
            std::string name = originalName(openTag).value_or("");
            if (name.empty()) {
                std::string title = item.title;
                std::erase(title, '-');
                // With title 100-0001 and component DO1000001.JPG this gives P1000001.JPG. The
                // name decides in download() whether the file counts as JPEG or raw, so the
                // extension must be carried over.
                name = "P" + title + "." + upper(extensionOf(*component));
            }
            item.files.push_back({url, std::move(name)});
        }
        // An item left with no usable file is dropped, title included, so callers never see it.
        if (!item.files.empty()) items.push_back(std::move(item));
    }
    return items;
}

// Sends one Browse on the direct queue and reports on the main loop. done gets nothing for a
// failed transfer or a status other than 200, and a list, possibly empty, for a 200. If closing
// has been set when the reply arrives, done is not called.
void LumixWiFi::browse(const std::string& host, std::int64_t start, std::int64_t count,
                       std::function<void(std::optional<std::vector<CardItem>>)> done) {
    HttpGetRequest request;
    request.url = "http://" + host + ":" + std::to_string(m_ports.description) + "/Server0/CDS_control";
    request.method = "POST";
    request.body = browseBody(int(start), int(count));
    request.headers = {{"Content-Type", "text/xml; charset=\"utf-8\""},
                       {"SOAPACTION", "\"urn:schemas-upnp-org:service:ContentDirectory:1#Browse\""}};
    request.timeout = kBrowseTimeout;
    // A raw pointer to the flag; the `closing` copy in the task below keeps the flag alive for as
    // long as the request runs.
    request.cancelled = m_closing.get();
    struct Answer {
        tl::expected<int, TransferError> status;
        std::vector<CardItem> items;
    };
    // Used for its counting alone: the request is counted as in flight from here until finished()
    // runs on the loop, where the empty string merely fills the parameter.
    auto finished = counted([](FetchResult) {});
    m_direct.async([this, closing = m_closing, request = std::move(request), start, finished,
                    done = std::move(done)]() mutable {
        auto reply = httpGet(request);
        auto answer = std::make_shared<Answer>(
            Answer{reply ? tl::expected<int, TransferError>(reply->status) : tl::unexpected(reply.error()), {}});
        // The listing is read here, off the main thread.
        if (reply && reply->status == 200) answer->items = cardItems(repairUtf8(reply->body));
        if (closing->load()) return;
        m_loop.post(guarded([answer, start, finished, done = std::move(done)](LumixWiFi& remote) {
            finished(std::string());
            if (!answer->status) return done(std::nullopt);
            if (*answer->status != 200) {
                remote.log("Wi-Fi: Browse " + std::to_string(start) + " → HTTP " + std::to_string(*answer->status),
                           true);
                return done(std::nullopt);
            }
            std::string listed;
            for (const auto& item : answer->items) {
                std::string names;
                for (const auto& file : item.files) names += (names.empty() ? "" : ", ") + file.name;
                listed += (listed.empty() ? "" : "; ") + item.title + " [" + names + "]";
            }
            remote.log(
                localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: thẻ nhớ #%lld: %@"), {std::to_string(start), listed}),
                false);
            done(std::move(answer->items));
        }));
    });
}

// Picks the files by the import setting, then fetches them one after another. With JPEG alone
// chosen, an item of one JPEG and one raw file gives just the JPEG. done is told whether at least
// one file was saved.
void LumixWiFi::download(CardItem item, std::string host, std::int64_t gen, std::function<void(bool)> done) {
    const ImportFileTypes types = importTypes();
    auto chosen = std::make_shared<std::vector<CardItem::File>>();
    for (const auto& file : item.files) {
        const bool jpeg = isJpegKind(file.name), raw = isRawKind(file.name);
        if ((includesJPEG(types) && jpeg) || (includesRAW(types) && raw)) chosen->push_back(file);
    }
    // Nothing matching means everything is taken, so a raw-only item still arrives when the
    // setting asks for JPEG alone.
    if (chosen->empty()) *chosen = item.files;
    if (chosen->empty()) return done(false);
    downloadFile(std::move(chosen), 0, false, std::move(host), gen, std::move(done));
}

// One step of a chain: it handles the file at `index` and goes on to the following one through
// `next`. `delivered` turns true with the first saved file and no later failure clears it, so a
// saved JPEG followed by a failed raw still reports true.
void LumixWiFi::downloadFile(std::shared_ptr<std::vector<CardItem::File>> chosen, std::size_t index, bool delivered,
                             std::string host, std::int64_t gen, std::function<void(bool)> done) {
    if (index == chosen->size()) return done(delivered);
    const CardItem::File& file = (*chosen)[index];
    const auto next = [this, chosen, index, host, gen, done](bool deliveredNow) {
        downloadFile(chosen, index + 1, deliveredNow, host, gen, done);
    };
    // A listing names its own addresses; only the camera itself is asked for files.
    if (!sameHost(file.url, host)) {
        log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: tải %@ lỗi: %@"), {file.name, file.url}), true);
        return next(delivered);
    }

    struct Received {
        std::optional<TransferError> error;
        int status = 0;
        std::shared_ptr<SpoolFile> spool;  // released on the transfer queue, never here
    };
    HttpGetRequest request;
    request.url = file.url;
    if (m_sessionID) request.headers.emplace_back("X-SESSION_ID", *m_sessionID);
    request.timeout = kFileTimeout;
    request.maxBody = kMaxShotBytes;
    request.cancelled = m_closing.get();
    auto finished = counted([](FetchResult) {});
    m_direct.async([this, closing = m_closing, request = std::move(request), folder = downloadFolder(), file, finished,
                    delivered, next, gen, done]() mutable {
        auto received = std::make_shared<Received>();
        // The spool file is made before the request, so a folder that cannot take it ends the
        // attempt without asking the camera.
        auto created = SpoolFile::create(folder.empty() ? privateDownloadFolder() : folder);
        if (!created) {
            received->error = TransferError{0, created.error().message};
        } else {
            received->spool = std::make_shared<SpoolFile>(std::move(*created));
            request.sink = [spool = received->spool](std::span<const std::uint8_t> chunk) {
                return spool->write(chunk);
            };
            auto reply = httpGet(request);
            if (!reply) received->error = reply.error();
            else received->status = reply->status;
        }
        if (closing->load()) return;
        m_loop.post(guarded([received, file, finished, delivered, next, gen, done](LumixWiFi& remote) {
            finished(std::string());
            auto spool = std::move(received->spool);
            const auto release = [&remote, &spool] {
                // The empty task does nothing but own the spool, so that the file is let go when
                // the queue discards the task.
                if (spool) remote.m_direct.async([spool = std::move(spool)] {});
            };
            if (received->error) {
                release();
                remote.log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: tải %@ lỗi: %@"),
                                     {file.name, received->error->message}),
                           true);
                return next(delivered);
            }
            if (!remote.isCurrent(gen)) {
                release();
                return done(delivered);  // the connection changed: the file is dropped and the item ends here
            }
            // A 200 with no bytes is a failure too, and is logged with its status 200.
            if (received->status != 200 || !spool || spool->size() == 0) {
                release();
                remote.log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: tải %@ → HTTP %lld"),
                                     {file.name, std::to_string(received->status)}),
                           true);
                return next(delivered);
            }
            // Synced and named in the folder off the main thread; only then is it handed on.
            auto saved = std::make_shared<Result<SavedShot>>(failure(""));
            auto kept = std::make_shared<std::filesystem::path>();
            // finished() has already lowered the in-flight count, so the saving is counted as an
            // operation of its own until committed() runs.
            auto committed = remote.counted([](FetchResult) {});
            remote.m_direct.async([&remote, closing = remote.m_closing, spool, saved, kept, name = file.name, committed,
                                   next, delivered] {
                *saved = spool->commit(safeShotName(name, 0));
                *kept = spool->keptAt();
                // Tested after the commit, so a fully received file is still saved when the remote
                // is closing; the log lines and onPhoto are then skipped.
                if (closing->load()) return;
                remote.m_loop.post(remote.guarded([saved, kept, name, committed, next, delivered](LumixWiFi& again) {
                    committed(std::string());
                    if (!*saved) {
                        again.log(kept->empty()
                                      ? localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: tải %@ lỗi: %@"),
                                                  {name, saved->error().message})
                                      : localized(QT_TRANSLATE_NOOP("Velmora",
                                                                    "Wi-Fi: tải %@ lỗi: %@; ảnh vẫn được giữ ở %@"),
                                                  {name, saved->error().message, kept->string()}),
                                  true);
                        return next(delivered);
                    }
                    // A warning does not undo the save: it is logged and the file is still handed
                    // on.
                    if (!(*saved)->warning.empty())
                        again.log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: %@ có thể mất tên nếu mất điện: %@"),
                                            {name, (*saved)->warning}),
                                  true);
                    again.onPhoto((*saved)->file);
                    next(true);
                }));
            });
        }));
    });
}

}  // namespace velmora
