#include "library/CatalogEncoder.h"

#include "library/PhotoRecordText.h"
#include "util/JsonFields.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <unordered_map>

namespace velmora {
namespace {

constexpr std::string_view kOpening = "{\"photos\":[";

// Encodes `value`; with NonFinite::WriteNull a non-finite number becomes null and is counted.
template <class Encode>
Result<std::string> encodeWith(NonFinite nonFinite, std::atomic<int>& replaced, Encode encode) {
    auto text = encode();
    if (text || nonFinite == NonFinite::Fail) return text;
    const json::ReplacingNonFinite replacing;
    text = encode();
    replaced += replacing.replaced();
    return text;
}

Result<std::string> encodeRest(const CatalogFile& c, NonFinite nonFinite, std::atomic<int>& replaced) {
    return encodeWith(nonFinite, replaced, [&c]() -> Result<std::string> {
        json::Json head = json::Json::object();
        try {
            json::writeFields(head, c);
        } catch (const std::exception& e) {
            return failure(std::string("JSON write failed: ") + e.what());
        }
        head.erase("photos");  // encoded one by one, ahead of these keys
        return json::dump(head);
    });
}

// Encodes the records at `missing`, handing each one's bytes to `store`; side by side when there are
// many (the first save after loading encodes every record).
template <class Record, class Store>
Result<void> encodeRecords(const std::vector<std::size_t>& missing, Record record, Store store, NonFinite nonFinite,
                           std::atomic<int>& replaced) {
    constexpr std::size_t kRecordsPerTask = 64;
    std::vector<std::optional<Error>> errors(missing.size());
    const auto encodeRange = [&](std::size_t begin, std::size_t end) {
        for (std::size_t m = begin; m != end; ++m) {
            const PhotoRecord& photo = record(missing[m]);
            auto text = encodeWith(nonFinite, replaced, [&photo] { return encodePhotoRecord(photo); });
            if (text) store(missing[m], std::move(*text));
            else errors[m] = text.error();
        }
    };
    if (missing.size() <= kRecordsPerTask) {
        encodeRange(0, missing.size());
    } else {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, missing.size(), kRecordsPerTask),
                          [&](const auto& range) { encodeRange(range.begin(), range.end()); });
    }
    for (auto& error : errors)
        if (error) return tl::unexpected(std::move(*error));
    return {};
}

}  // namespace

std::vector<std::string_view> EncodedCatalog::pieces() const {
    std::vector<std::string_view> out;
    out.reserve(2 * photos.size() + 3);
    out.push_back(kOpening);
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (i > 0) out.push_back(",");
        out.push_back(photos[i]);
    }
    out.push_back("],");
    out.push_back(std::string_view(rest).substr(1));  // the other keys without their opening brace
    return out;
}

std::string EncodedCatalog::text() const {
    std::string joined;
    const auto parts = pieces();
    std::size_t size = 0;
    for (const auto part : parts) size += part.size();
    joined.reserve(size);
    for (const auto part : parts) joined += part;
    return joined;
}

class CatalogEncoder::Finder {
public:
    Finder(const std::vector<Kept>& kept, const CatalogSnapshot& snapshot) : m_kept(kept), m_photos(snapshot.photos) {}

    // The index of the kept entry of photo `i`, if there is one.
    std::optional<std::size_t> find(std::size_t i) {
        const PhotoRecord* record = m_photos[i].get();
        const auto place = std::ptrdiff_t(i) + m_shift;
        if (keyAt(place) == record) return std::size_t(place);
        // Its neighbour is where it was: this photo changed in place (a rating, an edit).
        const bool hasNext = i + 1 < m_photos.size();
        if (hasNext ? keyAt(place + 1) == m_photos[i + 1].get() : place + 1 == std::ptrdiff_t(m_kept.size()))
            return std::nullopt;
        // Photos were added or removed before this one: look it up, and follow its new place.
        if (!m_index) {
            m_index.emplace();
            m_index->reserve(m_kept.size());
            for (std::size_t k = 0; k < m_kept.size(); ++k) m_index->emplace(m_kept[k].key, k);
        }
        const auto found = m_index->find(record);
        if (found == m_index->end()) return std::nullopt;
        m_shift = std::ptrdiff_t(found->second) - std::ptrdiff_t(i);
        return found->second;
    }

private:
    const PhotoRecord* keyAt(std::ptrdiff_t k) const {
        return k >= 0 && std::size_t(k) < m_kept.size() ? m_kept[std::size_t(k)].key : nullptr;
    }

    const std::vector<Kept>& m_kept;
    const std::vector<std::shared_ptr<const PhotoRecord>>& m_photos;
    std::ptrdiff_t m_shift = 0;  // where the previous save held the photo, relative to its place now
    std::optional<std::unordered_map<const PhotoRecord*, std::size_t>> m_index;
};

bool CatalogEncoder::changedInPlace(const CatalogSnapshot& snapshot, std::vector<std::size_t>& changed) {
    const std::size_t count = snapshot.photos.size();
    if (m_kept.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (m_kept[i].key != snapshot.photos[i].get()) changed.push_back(i);
    // Many differences in a list of the same length: photos moved, and their bytes are worth finding.
    if (changed.size() > 64 && changed.size() > count / 8) {
        changed.clear();
        return false;
    }
    for (const std::size_t i : changed) m_kept[i] = Kept{snapshot.photos[i].get(), snapshot.photos[i], {}};
    return true;
}

void CatalogEncoder::layOutAgain(const CatalogSnapshot& snapshot, std::vector<std::size_t>& missing) {
    const std::size_t count = snapshot.photos.size();
    std::vector<Kept> laidOut(count);
    Finder finder(m_kept, snapshot);
    for (std::size_t i = 0; i < count; ++i) {
        const auto found = finder.find(i);
        // A record listed twice keeps its bytes in its first place only.
        if (found && m_kept[*found].record) {
            laidOut[i] = std::move(m_kept[*found]);
        } else {
            laidOut[i] = Kept{snapshot.photos[i].get(), snapshot.photos[i], {}};
            missing.push_back(i);
        }
    }
    // Only this snapshot's records are kept: a record no photo shares any more is let go.
    m_kept = std::move(laidOut);
}

Result<EncodedCatalog> CatalogEncoder::encode(const CatalogSnapshot& snapshot, NonFinite nonFinite) {
    std::vector<std::size_t> missing;
    m_lastInPlace = changedInPlace(snapshot, missing);
    if (!m_lastInPlace) layOutAgain(snapshot, missing);
    m_lastChanged = missing;
    // A record unchanged since it was read is written as it was read.
    std::erase_if(missing, [&](std::size_t i) {
        if (i >= snapshot.photoBytes.size() || !snapshot.photoBytes[i]) return false;
        m_kept[i].stored = snapshot.photoBytes[i];
        const auto& source = m_kept[i].stored.source;
        if (m_storedSources.empty() || m_storedSources.back().lock() != source) {
            std::erase_if(m_storedSources, [](const auto& s) { return s.expired(); });
            if (std::none_of(m_storedSources.begin(), m_storedSources.end(),
                             [&](const auto& s) { return s.lock() == source; }))
                m_storedSources.push_back(source);
        }
        return true;
    });
    m_lastEncoded = missing.size();

    std::atomic<int> replaced = 0;
    auto done = encodeRecords(
        missing, [this](std::size_t i) -> const PhotoRecord& { return *m_kept[i].record; },
        [this](std::size_t i, std::string bytes) { m_kept[i].encoded = std::move(bytes); }, nonFinite, replaced);
    auto head =
        done ? encodeRest(snapshot.rest, nonFinite, replaced) : Result<std::string>(tl::unexpected(done.error()));
    if (!head) {
        // Entries left without bytes must not pass for unchanged next time.
        for (const std::size_t i : missing) m_kept[i] = Kept{};
        return tl::unexpected(head.error());
    }

    EncodedCatalog encoded;
    encoded.photos.reserve(m_kept.size());
    for (const Kept& kept : m_kept) encoded.photos.emplace_back(kept.bytes());
    encoded.rest = std::move(*head);
    encoded.replacedNumbers = replaced;
    return encoded;
}

void CatalogEncoder::releaseStoredPages() const {
    for (const auto& source : m_storedSources)
        if (const auto text = source.lock()) text->releaseAll();
}

CatalogSnapshot borrowedSnapshot(const CatalogFile& catalog) {
    CatalogSnapshot snapshot;
    snapshot.photos.reserve(catalog.photos.size());
    for (const PhotoRecord& record : catalog.photos)
        snapshot.photos.push_back(std::shared_ptr<const PhotoRecord>(std::shared_ptr<void>(), &record));
    CatalogFile::forEachField([&rest = snapshot.rest, &catalog](std::string_view key, auto member, const auto&...) {
        if (key != "photos") rest.*member = catalog.*member;
    });
    return snapshot;
}

Result<std::string> encodeCatalog(const CatalogSnapshot& snapshot) {
    CatalogEncoder encoder;
    return encoder.encode(snapshot, NonFinite::Fail).map([](const EncodedCatalog& e) { return e.text(); });
}

Result<std::string> encodeCatalog(const CatalogFile& catalog) { return encodeCatalog(borrowedSnapshot(catalog)); }

}  // namespace velmora
