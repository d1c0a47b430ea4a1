#pragma once

#include "library/CatalogFile.h"
#include "library/CatalogStore.h"
#include "util/Error.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A catalog as encoded pieces. Written one after the other, `pieces()` are the compact JSON of the
// catalog with the photos first: {"photos":[p0,p1,…], then the other keys. The photos' bytes
// belong to the encoder that made them and stay valid until its next encoding.
struct EncodedCatalog {
    std::vector<std::string_view> photos;  // each record's compact JSON
    std::string rest;                      // every other key, as one compact JSON object
    int replacedNumbers = 0;               // non-finite numbers written as null (tolerant readers take defaults)

    // Views into this value, in file order.
    std::vector<std::string_view> pieces() const;
    std::string text() const;
};

// How an encoding meets a non-finite number: fail, or write null and count it (a save, where one
// bad number must not block every later save).
enum class NonFinite { Fail, WriteNull };

// Encodes catalog snapshots for saving and keeps each photo record's bytes: a record the snapshot
// shares with the previous one (its photo did not change) is not encoded again, so a rating change
// costs one record's encoding. A record the snapshot gives the stored bytes of is not encoded at
// all: it is written as it was read. A save where no photo came or went touches only the changed
// records' entries: with a hundred thousand photos, even counting references to every record
// would cost more than encoding the one that changed. Used from one thread at a time.
class CatalogEncoder {
public:
    Result<EncodedCatalog> encode(const CatalogSnapshot& snapshot, NonFinite nonFinite = NonFinite::WriteNull);
    // How many records the last encoding had to encode; the others were reused.
    std::size_t lastEncodedCount() const { return m_lastEncoded; }
    // Whether the last encoding kept every photo where it was in the one before, and then which
    // positions hold a record the one before did not.
    bool lastInPlace() const { return m_lastInPlace; }
    const std::vector<std::size_t>& lastChanged() const { return m_lastChanged; }
    // After a write: the catalog texts stored bytes were written from take back the pages the
    // write read, so a save does not leave the whole old file resident.
    void releaseStoredPages() const;

private:
    struct Kept {
        const PhotoRecord* key = nullptr;           // compared without touching the record's reference count
        std::shared_ptr<const PhotoRecord> record;  // held, so its address names no other record meanwhile
        std::string encoded;
        StoredJson stored;  // the bytes the record was read from, instead of an encoding of it
        std::string_view bytes() const { return stored ? stored.text : std::string_view(encoded); }
    };
    // The kept entry of a record, found by position first: between two saves the photos mostly
    // stay where they were.
    class Finder;

    // The records whose entries must be encoded, after updating the entries in place; false when
    // photos came, went or moved, and the entries must be laid out again.
    bool changedInPlace(const CatalogSnapshot& snapshot, std::vector<std::size_t>& changed);
    void layOutAgain(const CatalogSnapshot& snapshot, std::vector<std::size_t>& missing);

    std::vector<Kept> m_kept;                                       // the last snapshot's records, in its order
    std::vector<std::weak_ptr<const CatalogText>> m_storedSources;  // where stored bytes came from
    std::size_t m_lastEncoded = 0;
    bool m_lastInPlace = false;
    std::vector<std::size_t> m_lastChanged;
};

// A snapshot whose records are borrowed from `catalog`, which must outlive it.
CatalogSnapshot borrowedSnapshot(const CatalogFile& catalog);

namespace catalog {

// Saves as `save` does, reusing what `encoder` encoded before: only records that changed since
// are encoded.
Result<SaveOutcome> save(const std::filesystem::path& file, const CatalogSnapshot& snapshot, CatalogEncoder& encoder,
                         files::FileOps& ops = files::FileOps::posix());

}  // namespace catalog
}  // namespace velmora
