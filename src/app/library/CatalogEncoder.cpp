/*
 * Turns a catalog into JSON text, encoding each photo record on its own. CatalogEncoder::encode
 * keeps the texts of its last successful call and reuses one when the new snapshot holds the very
 * same record object: Finder makes that match, encodeRecords encodes the records without one, and
 * encodeRest writes the other keys. EncodedCatalog then lays the parts out as one JSON object, as
 * views in pieces() or joined in text(). The encodeCatalog functions go through encodeAll instead,
 * which encodes every record and remembers nothing.
 */
#include "library/CatalogEncoder.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <atomic>
#include <optional>
#include <unordered_map>

namespace velmora {
namespace {

constexpr std::string_view kOpening = "{\"photos\":[";

// Encodes `value`; with NonFinite::WriteNull a non-finite number becomes null and is counted.
template <class Encode>
Result<std::string> encodeWith(NonFinite nonFinite, std::atomic<int>& replaced, Encode encode) {
    // The plain attempt comes first, so a value without non-finite numbers is encoded once. Under
    // WriteNull a failure for any other reason is tried again too, and the second result is the
    // one returned.
    auto text = encode();
    if (text || nonFinite == NonFinite::Fail) return text;
    const json::ReplacingNonFinite replacing;
    text = encode();
    replaced += replacing.replaced();
    return text;
}

// Leaves out the photos, which pieces() puts in front. A field added to CatalogFile needs a line
// here as well as in to_json, or text made by this encoder lacks it.
Result<std::string> encodeRest(const CatalogFile& c, NonFinite nonFinite, std::atomic<int>& replaced) {
    return encodeWith(nonFinite, replaced, [&c]() -> Result<std::string> {
        json::Json head = json::Json::object();
        try {
            json::write(head, "version", c.version);
            json::write(head, "albums", c.albums);
            json::write(head, "folders", c.folders);
            json::write(head, "activeSessionID", c.activeSessionID);
            json::write(head, "lastImportBatch", c.lastImportBatch);
            json::write(head, "projectsMigrated", c.projectsMigrated);
            json::write(head, "trash", c.trash);
        } catch (const std::exception& e) {
            return failure(std::string("JSON write failed: ") + e.what());
        }
        return json::dump(head);
    });
}

// Encodes the records at `missing` into `out`, side by side when there are many (the first save
// after loading encodes every record).
Result<void> encodeRecords(const std::vector<const PhotoRecord*>& records, const std::vector<std::size_t>& missing,
                           std::vector<std::shared_ptr<const std::string>>& out, NonFinite nonFinite,
                           std::atomic<int>& replaced) {
    constexpr std::size_t kRecordsPerTask = 64;
    // One slot per missing record: each task writes its own slots in `errors` and `out`, so no
    // lock is needed as long as `missing` names no index twice.
    std::vector<std::optional<Error>> errors(missing.size());
    const auto encodeRange = [&](std::size_t begin, std::size_t end) {
        for (std::size_t m = begin; m != end; ++m) {
            const PhotoRecord& record = *records[missing[m]];
            auto text = encodeWith(nonFinite, replaced, [&record] { return json::encode(record); });
            if (text) out[missing[m]] = std::make_shared<const std::string>(std::move(*text));
            else errors[m] = text.error();
        }
    };
    // Up to 64 records are encoded on the calling thread; from 65 on the range can be split among
    // tasks.
    if (missing.size() <= kRecordsPerTask) {
        encodeRange(0, missing.size());
    } else {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, missing.size(), kRecordsPerTask),
                          [&](const auto& range) { encodeRange(range.begin(), range.end()); });
    }
    // The error reported is that of the earliest failed record, whichever task finished first.
    // `out` may be partly filled by then, so callers drop it.
    for (auto& error : errors)
        if (error) return tl::unexpected(std::move(*error));
    return {};
}

Result<EncodedCatalog> encodeAll(const CatalogFile& rest, const std::vector<const PhotoRecord*>& records,
                                 NonFinite nonFinite) {
    std::atomic<int> replaced = 0;
    EncodedCatalog encoded;
    encoded.photos.resize(records.size());
    std::vector<std::size_t> all(records.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    if (auto done = encodeRecords(records, all, encoded.photos, nonFinite, replaced); !done)
        return tl::unexpected(done.error());
    auto head = encodeRest(rest, nonFinite, replaced);
    if (!head) return tl::unexpected(head.error());
    encoded.rest = std::move(*head);
    encoded.replacedNumbers = replaced;
    return encoded;
}

}  // namespace

// The views point into `photos` and `rest`, so they hold only while this object lives unchanged.
// For records A and B the pieces are the opening, A, a comma, B, "]," and the rest. Each photo
// pointer must be set, and `rest` must hold an object with at least one key, or a comma would
// stand before the closing brace.
std::vector<std::string_view> EncodedCatalog::pieces() const {
    std::vector<std::string_view> out;
    // Enough for any count: three photos give 1 + 3 + 2 + 2 = 8 pieces, within the 9 reserved.
    out.reserve(2 * photos.size() + 3);
    out.push_back(kOpening);
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (i > 0) out.push_back(",");
        out.push_back(*photos[i]);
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

// Finds the kept text of each photo by comparing record addresses, not contents. That works
// because records are const and m_kept shares their ownership: a changed record is another object,
// and a kept address cannot be reused. A miss costs one more encoding, never a wrong text.
class CatalogEncoder::Finder {
public:
    Finder(const std::vector<Kept>& kept, const CatalogSnapshot& snapshot) : m_kept(kept), m_photos(snapshot.photos) {}

    const Kept* find(std::size_t i) {
        const PhotoRecord* record = m_photos[i].get();
        const auto place = std::ptrdiff_t(i) + m_shift;
        if (const Kept* at = keptAt(place); at && at->record.get() == record) return at;
        // Its neighbour is where it was: this photo changed in place (a rating, an edit).
        const bool hasNext = i + 1 < m_photos.size();
        // With no next photo, the end of the kept list stands in for the neighbour: five kept,
        // photo 4 changed, shift 0, and 4 + 1 equals 5.
        const Kept* next = keptAt(place + 1);
        if (hasNext ? next && next->record == m_photos[i + 1] : place + 1 == std::ptrdiff_t(m_kept.size())) return nullptr;
        // Photos were added or removed before this one: look it up, and follow its new place.
        if (!m_index) {
            // Built at most once per Finder, so a save that only changes single photos in place
            // does without it.
            m_index.emplace();
            m_index->reserve(m_kept.size());
            for (std::size_t k = 0; k < m_kept.size(); ++k) m_index->emplace(m_kept[k].record.get(), k);
        }
        const auto found = m_index->find(record);
        if (found == m_index->end()) return nullptr;
        // Kept A B C D E, now A B D E: at i = 2 D is found at 3, so the shift becomes 1 and E at i
        // = 3 is met directly at place 4.
        m_shift = std::ptrdiff_t(found->second) - std::ptrdiff_t(i);
        return &m_kept[found->second];
    }

private:
    const Kept* keptAt(std::ptrdiff_t k) const {
        return k >= 0 && std::size_t(k) < m_kept.size() ? &m_kept[std::size_t(k)] : nullptr;
    }

    const std::vector<Kept>& m_kept;
    const std::vector<std::shared_ptr<const PhotoRecord>>& m_photos;
    std::ptrdiff_t m_shift = 0;  // where the previous save held the photo, relative to its place now
    std::optional<std::unordered_map<const PhotoRecord*, std::size_t>> m_index;
};

Result<EncodedCatalog> CatalogEncoder::encode(const CatalogSnapshot& snapshot, NonFinite nonFinite) {
    std::atomic<int> replaced = 0;
    EncodedCatalog encoded;
    const std::size_t count = snapshot.photos.size();
    encoded.photos.resize(count);
    std::vector<const PhotoRecord*> records(count);
    std::vector<std::size_t> missing;
    // Refers to m_kept without copying it, so m_kept must not be replaced before the last find
    // below.
    Finder finder(m_kept, snapshot);
    for (std::size_t i = 0; i < count; ++i) {
        records[i] = snapshot.photos[i].get();
        // Shares the kept text rather than copying it.
        if (const Kept* kept = finder.find(i)) encoded.photos[i] = kept->bytes;
        else missing.push_back(i);
    }
    if (auto done = encodeRecords(records, missing, encoded.photos, nonFinite, replaced); !done)
        return tl::unexpected(done.error());
    auto head = encodeRest(snapshot.rest, nonFinite, replaced);
    if (!head) return tl::unexpected(head.error());
    encoded.rest = std::move(*head);
    // Counts the numbers replaced during this call; a reused text adds nothing.
    encoded.replacedNumbers = replaced;

    // Only this snapshot's records are kept: a record no photo shares any more is let go.
    std::vector<Kept> kept(count);
    for (std::size_t i = 0; i < count; ++i) kept[i] = Kept{snapshot.photos[i], encoded.photos[i]};
    // Reached only on success: after a failed call the next one still compares with the last good
    // snapshot.
    m_kept = std::move(kept);
    m_lastEncoded = missing.size();
    return encoded;
}

Result<std::string> encodeCatalog(const CatalogFile& catalog) {
    std::vector<const PhotoRecord*> records;
    records.reserve(catalog.photos.size());
    for (const PhotoRecord& record : catalog.photos) records.push_back(&record);
    // NonFinite::Fail makes a single non-finite number fail the whole text instead of becoming
    // null.
    return encodeAll(catalog, records, NonFinite::Fail).map([](const EncodedCatalog& e) { return e.text(); });
}

Result<std::string> encodeCatalog(const CatalogSnapshot& snapshot) {
    std::vector<const PhotoRecord*> records;
    records.reserve(snapshot.photos.size());
    for (const auto& record : snapshot.photos) records.push_back(record.get());
    return encodeAll(snapshot.rest, records, NonFinite::Fail).map([](const EncodedCatalog& e) { return e.text(); });
}

}  // namespace velmora
