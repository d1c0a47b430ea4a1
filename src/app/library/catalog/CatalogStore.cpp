/*
 * Loads a catalog file into memory and writes one back, keeping files that do not read from being
 * lost. A load opens the text, lays the journal's newer photos and keys over it, decodes the head,
 * then the photos in runs, and sums up what happened in the outcome. Records left out gather in
 * one list from head to last run, and that list decides between Loaded and Partial. Saves go
 * through an encoder and one atomic write.
 */
#include "library/CatalogStore.h"

#include "library/CatalogEncoder.h"
#include "library/CatalogReader.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace velmora::catalog {
namespace {

constexpr int kOwnerLimit = 64;  // Unicode scalars
constexpr unsigned kPrivate = 0600;

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, files::FileOps& ops) {
    const auto aside = paths::unreadableAside(file);
    if (ops.rename(file, aside) != 0) return std::nullopt;
    return aside;
}

// The bytes just read are the copy: the file may change under a second read.
std::optional<std::filesystem::path> copyAside(const std::filesystem::path& file, std::string_view bytes,
                                               files::FileOps& ops) {
    const auto aside = paths::unreadableAside(file);
    if (!files::writeAtomically(ops, aside, std::span(&bytes, 1), files::Existing::Keep, kPrivate)) return std::nullopt;
    return aside;
}

}  // namespace

// The whole catalog at once: one run of every photo, so they decode side by side in one go.
LoadOutcome load(const std::filesystem::path& file, Access access, files::FileOps& ops) {
    PhotoRun photos;
    LoadParts whole;
    whole.photos = [&photos](PhotoRun run) { photos = std::move(run); };
    // No catalog reaches this run length, so `photos` is assigned once; with shorter runs each
    // would overwrite the one before.
    whole.photosPerRun = std::numeric_limits<std::size_t>::max();
    LoadOutcome outcome = load(file, access, whole, {}, ops);
    if (outcome.catalog) {
        dropWithdrawn(photos, outcome.withdrawn);
        outcome.catalog->file.photos = std::move(photos.records);
        outcome.catalog->photoBytes = std::move(photos.bytes);
    }
    return outcome;
}

LoadOutcome load(const std::filesystem::path& file, Access access, const LoadParts& parts, std::stop_token stop,
                 files::FileOps& ops) {
    LoadOutcome outcome;
    const bool owner = access == Access::Owner;
    if (owner) files::removeWriteLeftovers(file);  // a save killed midway leaves its temporary file
    std::error_code error;
    // When existence cannot be determined, the load goes on to the read: Missing would tell the
    // caller that the file may be written over.
    if (!std::filesystem::exists(file, error) && !error) return outcome;

    // Moves `outcome` out, so the caller must return the result at once. If the rename fails, or
    // the reader is read-only, `setAside` stays empty and mustNotOverwrite() holds.
    const auto unreadable = [&](std::string problem) {
        outcome.state = LoadOutcome::State::Unreadable;
        outcome.problem = std::move(problem);
        if (owner) outcome.setAside = moveAside(file, ops);
        if (owner) outcome.journal.setAside = setJournalAside(file, ops);  // it belongs to the file set aside
        outcome.journal.continuing.reset();
        return std::move(outcome);
    };
    const auto text = CatalogText::read(file);
    if (!text) return unreadable("Cannot read " + file.string());
    auto reader = CatalogReader::open(text);
    if (!reader) return unreadable(reader.error().message);
    JournalReplay& journal = outcome.journal;
    journal = readJournal(file, reader->photoCount(), owner, ops);
    // Noted now, because the keys are moved into the reader below and the retry after a failed
    // head depends on it.
    const bool keysOverlaid = !journal.keys.empty();
    if (journal.state == JournalReplay::State::Replayed)
        reader->overlay(journal.text, journal.photos, std::move(journal.keys));
    // The reader shares ownership of this text, so the overlaid photos' views stay valid.
    journal.text.reset();
    journal.photos.clear();
    journal.keys.clear();
    const auto journalFailed = [&journal](const std::string& problem) {
        journal.problem += (journal.problem.empty() ? "" : "; ") + problem;
        journal.continuing.reset();  // the next save writes the whole catalog, and the journal goes
    };
    std::vector<std::string> skipped;
    auto head = reader->head(skipped);
    if (!head && keysOverlaid) {
        // The journal's keys must not cost the catalog: read it as the file has it.
        journalFailed("its keys do not read (" + head.error().message + "); the file's own are kept");
        reader->dropOverlaidKeys();
        // Names from the first try concern the journal's keys; kept, they would turn a fully read
        // file into Partial.
        skipped.clear();
        head = reader->head(skipped);
    }
    if (!head) return unreadable(head.error().message);
    if (parts.head) parts.head(*head);

    const auto read = reader->runs(
        0, reader->photoCount(), parts.photosPerRun, skipped, stop,
        [&parts](PhotoRun run) {
            if (parts.photos) parts.photos(std::move(run));
        },
        parts.listed);
    if (!read) return unreadable(read.error().message);
    // Nothing is set aside here, yet mustNotOverwrite() holds, since a stopped read has no catalog
    // to save from.
    if (*read == CatalogReader::RunsEnd::Stopped) {
        outcome.state = LoadOutcome::State::Stopped;
        return outcome;
    }
    // A failed overlay costs only the journal's change: the file's own photo was read instead, so
    // the state can still be Loaded.
    for (const auto& failed : reader->overlayFailures()) journalFailed("not applied: " + failed);
    outcome.withdrawn = reader->withdrawn();
    if (!skipped.empty()) {
        outcome.state = LoadOutcome::State::Partial;
        outcome.problem = std::to_string(skipped.size()) + " records left out; first: " + skipped.front();
        // Copied, not moved: the catalog in use came from this file, which stays in place until
        // the next save.
        if (owner) outcome.setAside = copyAside(file, text->text(), ops);
        text->releaseAll();
    } else {
        outcome.state = LoadOutcome::State::Loaded;
    }
    outcome.catalog = DecodedCatalog{std::move(*head), std::move(skipped)};
    return outcome;
}

namespace {

// Takes the encoder's result as it is, so a failed encoding returns its error before the file is
// touched.
Result<SaveOutcome> write(const std::filesystem::path& file, const Result<EncodedCatalog>& encoded,
                          files::FileOps& ops) {
    if (!encoded) return tl::unexpected(encoded.error());
    const auto pieces = encoded->pieces();
    return files::writeAtomically(ops, file, pieces, files::Existing::Replace, kPrivate).map([&encoded] {
        return SaveOutcome{encoded->replacedNumbers};
    });
}

}  // namespace

Result<SaveOutcome> save(const std::filesystem::path& file, const CatalogFile& catalog, files::FileOps& ops) {
    CatalogEncoder encoder;
    return save(file, borrowedSnapshot(catalog), encoder, ops);
}

Result<SaveOutcome> save(const std::filesystem::path& file, const CatalogSnapshot& snapshot, files::FileOps& ops) {
    CatalogEncoder encoder;
    return save(file, snapshot, encoder, ops);
}

Result<SaveOutcome> save(const std::filesystem::path& file, const CatalogSnapshot& snapshot, CatalogEncoder& encoder,
                         files::FileOps& ops) {
    auto saved = write(file, encoder.encode(snapshot), ops);
    // Only after the write, whose pieces may lie in the stored pages; done when the write failed
    // too.
    encoder.releaseStoredPages();
    return saved;
}

// Reads the file alone, without its journal. With 3 photos expected, a file of 2 good ones fails
// on the count, and one with a third unreadable fails on `skipped`.
bool readsBack(const std::filesystem::path& file, std::size_t photoCount) {
    const auto text = files::read(file);
    if (!text) return false;
    const auto decoded = decodeCatalog(*text);
    return decoded && decoded->skipped.empty() && decoded->file.photos.size() == photoCount;
}

}  // namespace velmora::catalog
