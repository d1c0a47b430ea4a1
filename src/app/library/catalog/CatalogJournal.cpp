/*
 * Keeps changes to a catalog in an append-only journal beside it and reads them back.
 * appendToJournal frames each save's changes with a length and checksum, and a new journal starts
 * with a record that stamps the catalog it continues. readJournal compares that stamp with the
 * catalog's present one, walks the frames, and folds the records into the newest bytes per photo
 * position and key. The JournalState it returns in `continuing` is what the next append needs, so
 * reading comes before appending. The photo bytes it returns are views into the text it holds.
 */
#include "library/CatalogJournal.h"

#include "util/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <system_error>
#include <unordered_map>

namespace velmora::catalog {
namespace {

// Every record: these four letters, the payload's length and its CRC-32 (both little-endian),
// then the payload.
constexpr std::string_view kMagic = "VCJ1";
// Twelve bytes: four of magic, four of length and four of checksum, so a payload of 100 bytes
// takes 112 in the file.
constexpr std::size_t kFrameHeader = kMagic.size() + 8;
constexpr int kJournalFormat = 1;
// How much of each end of the catalog its stamp sums: enough to tell two states apart cheaply.
constexpr std::size_t kStampedEnd = 64 << 10;
constexpr unsigned kJournalMode = 0600;

// The inner call with a null buffer gives zlib's starting value. crc32_z takes a size_t length,
// where crc32 takes a narrower one.
std::uint32_t checksum(std::string_view bytes) {
    return std::uint32_t(crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// Lowest byte first whatever the machine's own order: 300 is written as 2C 01 00 00.
void putWord(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((value >> shift) & 0xFF));
}

// The caller makes sure four bytes exist at `at`. The cast to uint8_t matters where char is
// signed: without it a byte such as 0xFF would sign-extend and overwrite the higher bytes.
std::uint32_t wordAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | std::uint8_t(bytes[at + std::size_t(i)]);
    return value;
}

void appendFramed(std::string& out, std::string_view payload) {
    out += kMagic;
    putWord(out, std::uint32_t(payload.size()));
    putWord(out, checksum(payload));
    out += payload;
}

json::Json stampJson(const CatalogStamp& stamp) {
    return {{"size", stamp.size}, {"modified", stamp.modified}, {"sum", stamp.sum}};
}

std::optional<CatalogStamp> stampFrom(const json::Json& j) {
    const auto* size = json::member(j, "size");
    const auto* modified = json::member(j, "modified");
    const auto* sum = json::member(j, "sum");
    // `modified` may be negative, for a file dated before the epoch, so it is accepted as a signed
    // integer while the other two must be unsigned.
    if (!size || !modified || !sum || !size->is_number_unsigned() || !modified->is_number_integer() ||
        !sum->is_number_unsigned())
        return std::nullopt;
    return CatalogStamp{size->get<std::uintmax_t>(), modified->get<std::int64_t>(), sum->get<std::uint32_t>()};
}

// The opening record: which journal format, and which catalog it continues.
std::string openingPayload(const CatalogStamp& base) {
    return *json::dump(json::Json{{"journal", kJournalFormat}, {"catalog", stampJson(base)}});
}

// A change record: a JSON line naming the photos' positions and keys with their lengths, then
// their bytes one after the other.
std::string changePayload(const JournalChanges& changes) {
    // A photo at position 7 with 20 bytes gives the entry [7,20] in the head line. JSON escapes
    // newlines within strings, so the first newline of the payload ends the head, even if a key's
    // name contains one.
    json::Json photos = json::Json::array(), keys = json::Json::array();
    for (const auto& [at, bytes] : changes.photos) photos.push_back({at, bytes.size()});
    for (const auto& [key, bytes] : changes.keys) keys.push_back({key, bytes.size()});
    std::string payload =
        *json::dump(json::Json{{"photoCount", changes.photoCount}, {"photos", photos}, {"keys", keys}});
    payload += '\n';
    payload.reserve(payload.size() + changes.bytes());
    for (const auto& photo : changes.photos) payload += photo.second;
    for (const auto& key : changes.keys) payload += key.second;
    return payload;
}

// A record's place in the journal: its payload and the checksum it was written with.
struct Frame {
    std::string_view payload;
    std::uint32_t sum = 0;
};

// The next record's frame at `at`, moving `at` past it; none when the rest is too short for it or
// does not start as a record. Its checksum is not checked yet.
std::optional<Frame> nextFrame(std::string_view text, std::size_t& at) {
    // `at` must not exceed the text's size, since the subtraction is unsigned. It moves only on
    // success, so after a failure it still marks where the broken record starts.
    if (text.size() - at < kFrameHeader || text.substr(at, kMagic.size()) != kMagic) return std::nullopt;
    const std::size_t length = wordAt(text, at + kMagic.size());
    const std::uint32_t sum = wordAt(text, at + kMagic.size() + 4);
    if (text.size() - at - kFrameHeader < length) return std::nullopt;
    const std::string_view payload = text.substr(at + kFrameHeader, length);
    at += kFrameHeader + length;
    return Frame{payload, sum};
}

// The next whole record's payload at `at`, moving `at` past it; none when the rest is torn or
// corrupt.
std::optional<std::string_view> nextRecord(std::string_view text, std::size_t& at) {
    const auto frame = nextFrame(text, at);
    if (!frame || checksum(frame->payload) != frame->sum) return std::nullopt;
    return frame->payload;
}

// One change record's parts, checked against each other and against the catalog.
struct ChangeRecord {
    std::vector<std::pair<std::size_t, std::string_view>> photos;
    std::vector<std::pair<std::string, std::string_view>> keys;
};

// Reads the head line first, then cuts the remaining bytes in the order changePayload wrote them:
// photos, then keys. The parts returned are views into `payload`. On a failure `problem` says why
// and nothing of the record is used.
std::optional<ChangeRecord> readChange(std::string_view payload, std::size_t photoCount, std::string& problem) {
    const auto lineEnd = payload.find('\n');
    const auto head = lineEnd == std::string_view::npos ? Result<json::Json>(failure("no head line"))
                                                        : json::parse(payload.substr(0, lineEnd));
    // A missing part leaves a null pointer that carries through the following lookups, so the
    // single test below covers a bad head line, a head that is no object and an absent member.
    const json::Json* count = head && head->is_object() ? json::member(*head, "photoCount") : nullptr;
    const json::Json* photos = count ? json::member(*head, "photos") : nullptr;
    const json::Json* keys = count ? json::member(*head, "keys") : nullptr;
    if (!photos || !keys || !count->is_number_unsigned() || !photos->is_array() || !keys->is_array()) {
        problem = "a journal record without its parts";
        return std::nullopt;
    }
    // Positions mean something only within a list of the same length; with another count they
    // could name different photos.
    if (count->get<std::uintmax_t>() != photoCount) {
        problem = "a journal record for " + count->dump() + " photos, the catalog has " + std::to_string(photoCount);
        return std::nullopt;
    }
    ChangeRecord record;
    std::size_t at = lineEnd + 1;
    // Takes the next `length` bytes of the payload, if there are so many.
    const auto take = [&](const json::Json& length, std::string_view& out) {
        // The length is compared with what is left before it is narrowed or added to `at`, so `at`
        // never passes the payload's end. With 30 bytes left, a length of 31 is refused and `at`
        // stays put.
        if (!length.is_number_unsigned() || length.get<std::uintmax_t>() > payload.size() - at) return false;
        out = payload.substr(at, length.get<std::size_t>());
        at += out.size();
        return true;
    };
    for (const json::Json& photo : *photos) {
        std::string_view bytes;
        if (!photo.is_array() || photo.size() != 2 || !photo[0].is_number_unsigned() ||
            photo[0].get<std::uintmax_t>() >= photoCount || !take(photo[1], bytes)) {
            problem = "a journal record with a photo out of place";
            return std::nullopt;
        }
        record.photos.emplace_back(photo[0].get<std::size_t>(), bytes);
    }
    for (const json::Json& key : *keys) {
        std::string_view bytes;
        // Photos travel by position only, so a key named "photos", which would stand for the whole
        // list, is refused.
        if (!key.is_array() || key.size() != 2 || !key[0].is_string() || key[0] == "photos" || !take(key[1], bytes)) {
            problem = "a journal record with a key out of place";
            return std::nullopt;
        }
        record.keys.emplace_back(key[0].get<std::string>(), bytes);
    }
    // The lengths must account for the payload exactly: entries of 20 and 5 bytes after the head
    // line need 25 bytes there, no more.
    if (at != payload.size()) {
        problem = "a journal record longer than its parts";
        return std::nullopt;
    }
    return record;
}

// The message ends with the text for the current errno, so call this before anything else can
// change errno, or restore it first.
tl::unexpected<Error> journalFailure(const std::string& what, const std::filesystem::path& file) {
    return failure(what + " " + file.string() + ": " + std::strerror(errno));
}

}  // namespace

std::size_t JournalChanges::bytes() const {
    std::size_t total = 0;
    for (const auto& photo : photos) total += photo.second.size();
    for (const auto& key : keys) total += key.second.size();
    return total;
}

std::optional<CatalogStamp> stampOf(const std::filesystem::path& catalog) {
    const int fd = ::open(catalog.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    std::optional<CatalogStamp> stamp;
    if (::fstat(fd, &status) == 0) {
        const auto size = std::uintmax_t(status.st_size);
        // The buffer holds both ends without overlap. A 200 KiB file gives 64 KiB from the start
        // and 64 KiB from offset 136 KiB; a 100 KiB file gives 64 KiB and then the remaining 36
        // KiB, so it is summed whole. An edit in the middle of a larger file shows only through
        // its size or time.
        std::string ends(std::size_t(std::min<std::uintmax_t>(size, 2 * kStampedEnd)), '\0');
        const std::size_t head = std::min(ends.size(), kStampedEnd), tail = ends.size() - head;
        const bool read = ::pread(fd, ends.data(), head, 0) == ssize_t(head) &&
                          ::pread(fd, ends.data() + head, tail, off_t(size - tail)) == ssize_t(tail);
        if (read)
            stamp = CatalogStamp{size, std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
                                 checksum(ends)};
    }
    ::close(fd);
    return stamp;
}

std::filesystem::path journalPath(const std::filesystem::path& catalog) {
    std::filesystem::path journal = catalog;
    // Appends to the name instead of replacing the extension: "a.json" becomes "a.json.journal".
    journal += ".journal";
    return journal;
}

Result<void> appendToJournal(const std::filesystem::path& catalog, JournalState& state, const JournalChanges& changes,
                             files::FileOps& ops) {
    const auto file = journalPath(catalog);
    const bool opening = state.size == 0;
    std::string bytes;
    // The opening record and the first change go out in the same buffer, and the file is synced
    // only after both are written.
    if (opening) appendFramed(bytes, openingPayload(state.base));
    appendFramed(bytes, changePayload(changes));
    // A new journal never truncates an old one: a reader may still map its pages.
    if (opening && ops.remove(file) != 0 && errno != ENOENT) return journalFailure("Cannot replace", file);
    // O_EXCL makes the open fail if a file has appeared under the name since the removal. Without
    // O_CREAT, a later append to a journal that has vanished fails instead of starting one that
    // lacks its opening record.
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | (opening ? O_CREAT | O_EXCL : 0);
    const int fd = ops.open(file, flags, kJournalMode);
    if (fd < 0) return journalFailure("Cannot open", file);
    const bool written = files::writeAll(ops, fd, bytes) && ops.sync(fd) == 0;
    // close may overwrite errno, so the value from a failed write or sync is kept for the message.
    // A failing close also counts as a failed append.
    const int saved = errno;
    const bool closed = ops.close(fd) == 0;
    if (!written || !closed) {
        errno = written ? errno : saved;
        return journalFailure("Cannot write", file);
    }
    // Syncing the file does not make its new name in the folder durable; that takes a sync of the
    // folder, needed only when the file was just created.
    if (opening)
        if (auto synced = files::syncFolder(ops, file.parent_path()); !synced) return synced;
    // Reached only when each step succeeded, so a failed append leaves the state's size as it was.
    state.size += bytes.size();
    return {};
}

Result<void> clearJournal(const std::filesystem::path& catalog, files::FileOps& ops) {
    const auto file = journalPath(catalog);
    if (ops.remove(file) != 0) return errno == ENOENT ? Result<void>() : journalFailure("Cannot remove", file);
    return files::syncFolder(ops, file.parent_path());
}

std::optional<std::filesystem::path> setJournalAside(const std::filesystem::path& catalog, files::FileOps& ops) {
    const auto file = journalPath(catalog);
    std::error_code error;
    // None means either that there was no journal or, below, that the rename failed; readJournal
    // then offers no state to continue from.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    const auto aside = paths::unreadableAside(file);
    if (ops.rename(file, aside) != 0) return std::nullopt;
    return aside;
}

JournalReplay readJournal(const std::filesystem::path& catalog, std::size_t photoCount, bool owner,
                          files::FileOps& ops) {
    JournalReplay replay;
    const auto file = journalPath(catalog);
    const auto stamp = stampOf(catalog);
    const auto fresh = [&]() -> std::optional<JournalState> {
        if (!stamp) return std::nullopt;
        // Size 0 makes the next append create the file with its opening record. Without a stamp
        // there is no catalog state to tie a journal to, so none is offered.
        return JournalState{*stamp, 0, photoCount};
    };
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // A failed size query may just mean that no journal exists, which is the ordinary case and
    // leaves the state None. A file that exists but cannot be sized is left in place, with no
    // state to continue from.
    if (error) {
        if (std::filesystem::exists(file, error)) {
            replay.state = JournalReplay::State::Unreadable;
            replay.problem = "cannot read " + file.string();
        } else {
            replay.continuing = fresh();
        }
        return replay;
    }
    // Not applied: kept where nothing appends to it, and a new journal starts.
    const auto notApplied = [&](JournalReplay::State state, std::string problem) {
        // Moves `replay` out, so callers must return the result at once. For a read-only reader,
        // or when the rename fails, `continuing` stays empty, because the old journal still holds
        // the name.
        replay.state = state;
        replay.problem = std::move(problem);
        replay.text.reset();
        if (owner) replay.setAside = setJournalAside(catalog, ops);
        if (replay.setAside) replay.continuing = fresh();
        return std::move(replay);
    };
    // A journal is compacted long before it outgrows its catalog.
    const std::uintmax_t largest = 2 * (stamp ? stamp->size : 0) + (std::uintmax_t(64) << 20);
    // For a catalog of 10 MiB the limit is 84 MiB; for one that cannot be stamped it is 64 MiB.
    // The check comes before the text is read.
    if (size > largest) return notApplied(JournalReplay::State::Unreadable, file.string() + " is too large");
    replay.text = CatalogText::read(file);
    if (!replay.text) return notApplied(JournalReplay::State::Unreadable, "cannot read " + file.string());
    const std::string_view text = replay.text->text();

    std::size_t at = 0;
    const auto opening = nextRecord(text, at);
    const auto head = opening ? json::parse(*opening) : Result<json::Json>(failure(""));
    const json::Json* format = head && head->is_object() ? json::member(*head, "journal") : nullptr;
    const json::Json* base = format ? json::member(*head, "catalog") : nullptr;
    const auto baseStamp = base ? stampFrom(*base) : std::nullopt;
    if (!baseStamp || *format != kJournalFormat)
        return notApplied(JournalReplay::State::Unreadable, file.string() + " does not open as a journal");
    // An unreadable catalog has no stamp and so differs from any recorded one. Past this point
    // `stamp` therefore holds a value, which the dereference at the end relies on.
    if (baseStamp != stamp)
        return notApplied(JournalReplay::State::Foreign, file.string() + " belongs to another state of the catalog");

    // Later records replace what earlier ones wrote; only the newest bytes of each are kept.
    std::unordered_map<std::size_t, std::string_view> photos;
    std::map<std::string, std::string_view> keys;
    // The frames first, their checksums then side by side: a long journal is mostly bytes to sum.
    std::vector<Frame> frames;
    std::optional<std::size_t> tornAt;
    while (at < text.size()) {
        const std::size_t from = at;
        const auto frame = nextFrame(text, at);
        if (!frame) {
            tornAt = from;
            break;
        }
        frames.push_back(*frame);
    }
    // One char per frame, not vector<bool>: the parallel loop writes neighbouring elements from
    // different threads, and packed bits would share a word.
    std::vector<char> whole(frames.size(), 0);
    tbb::parallel_for(std::size_t(0), frames.size(),
                      [&](std::size_t f) { whole[f] = checksum(frames[f].payload) == frames[f].sum; });
    // Runs one turn past the last frame, so a torn end is reported only after the frames before it
    // were replayed. The first bad record ends the loop, even if later ones are whole, since they
    // were written on top of it.
    for (std::size_t f = 0; f <= frames.size(); ++f) {
        std::optional<ChangeRecord> change;
        if (f == frames.size()) {
            if (!tornAt) break;
            replay.problem = "a torn record at byte " + std::to_string(*tornAt);
        } else if (!whole[f]) {
            // The payload's offset less the header gives the record's start: a payload at byte 212
            // is reported as byte 200.
            replay.problem = "a record that fails its checksum at byte " +
                             std::to_string(std::size_t(frames[f].payload.data() - text.data()) - kFrameHeader);
        } else {
            change = readChange(frames[f].payload, photoCount, replay.problem);
        }
        if (!change) {
            replay.tornTail = true;
            replay.problem = file.string() + ": " + replay.problem + "; it and what follows are dropped";
            break;
        }
        // Overwriting in file order makes the newest bytes win: if records 1 and 3 both change
        // photo 7, record 3's bytes remain.
        for (const auto& [position, bytes] : change->photos) photos.insert_or_assign(position, bytes);
        for (auto& [key, bytes] : change->keys) keys.insert_or_assign(std::move(key), bytes);
        ++replay.records;
    }
    replay.state = JournalReplay::State::Replayed;
    replay.photos.assign(photos.begin(), photos.end());
    // The hash map has no order. Its positions are unique, so the sort is decided by position
    // alone.
    std::sort(replay.photos.begin(), replay.photos.end());
    for (const auto& [key, bytes] : keys) {
        // Only the last value of each key is parsed. One that does not parse is left out and noted
        // in `problem`, while the other keys and the photos are kept and the journal may still be
        // continued.
        auto value = json::parse(bytes);
        if (!value) {
            replay.problem += (replay.problem.empty() ? "" : "; ") + file.string() + ": key \"" + key +
                              "\" does not read (" + value.error().message + ")";
            continue;
        }
        replay.keys.emplace_back(key, std::move(*value));
    }
    // After a torn record no state is given: readers stop there, so anything appended behind it
    // would never be replayed.
    if (!replay.tornTail) replay.continuing = JournalState{*stamp, size, photoCount};
    return replay;
}

}  // namespace velmora::catalog
