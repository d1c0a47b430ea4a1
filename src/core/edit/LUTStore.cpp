/*
 * Keeps colour tables as .cube files named by a hash of their text, with the parsed tables cached
 * in memory. Adding a text validates and parses it, writes the file if none is there and then
 * caches the table. A lookup tries the cache first, then reads, parses and caches the file. One
 * mutex guards both the folder and the cache, and it is held only for brief accesses, not during
 * file work or parsing.
 */
#include "edit/LUTStore.h"

#include "util/FileIO.h"
#include "util/Localized.h"
#include "util/Log.h"
#include "util/Paths.h"
#include "util/Utf8.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace velmora {

LUTStore& LUTStore::shared() {
    static LUTStore store;
    return store;
}

std::filesystem::path LUTStore::defaultDirectory() { return paths::appData() / "LUTs"; }

std::filesystem::path LUTStore::builtInDirectory() { return paths::resources() / "LUTs"; }

std::optional<std::filesystem::path> LUTStore::directory() const {
    const std::lock_guard lock(m_lock);
    return m_directory;
}

// The cache is left alone: tables already loaded still resolve through table(), while text() looks
// only in the new folder.
void LUTStore::setDirectory(std::optional<std::filesystem::path> folder) {
    const std::lock_guard lock(m_lock);
    m_directory = std::move(folder);
}

// Two FNV-1a runs with different starting values are folded into 16 lowercase hex digits. The id
// is both the file name and the key kept in edits, so a change to this arithmetic would cut
// existing references off from their files.
std::string LUTStore::id(std::string_view text) {
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t first = 0xcbf29ce484222325ull;   // the FNV-1a offset basis
    std::uint64_t second = 0x84222325cbf29ce4ull;  // the same with its halves exchanged
    for (const char c : text) {
        // Where char is signed, a byte such as 0xE1 would otherwise widen to 0xFFFFFFFFFFFFFFE1
        // and give a different id.
        const auto byte = static_cast<std::uint8_t>(c);
        first = (first ^ byte) * kPrime;
        second = (second ^ byte) * kPrime;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016" PRIx64, first ^ (second << 1));
    return digits;
}

// Ids become file names, so this keeps path separators and dots out. Uppercase digits are refused,
// as id() writes only lowercase.
bool LUTStore::isValidId(std::string_view id) {
    return id.size() == 16 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::optional<std::filesystem::path> LUTStore::fileFor(std::string_view id) const {
    if (!isValidId(id)) return std::nullopt;
    auto folder = directory();
    if (!folder) return std::nullopt;
    return *folder / (std::string(id) + ".cube");
}

void LUTStore::remember(const std::string& id, std::shared_ptr<const Cube> cube) {
    const std::lock_guard lock(m_lock);
    m_cubes[id] = std::move(cube);
}

std::optional<LUTRef> LUTStore::add(std::string_view text, const std::string& name) {
    auto added = addText(text, name);
    if (!added) return std::nullopt;
    return std::move(*added);
}

Result<LUTRef> LUTStore::addText(std::string_view text, const std::string& name) {
    if (!utf8::isValid(text)) return failure(localized(QT_TRANSLATE_NOOP("Velmora", "không phải tệp văn bản UTF-8")));
    auto parsed = readCube(text);
    if (!parsed) return tl::unexpected(parsed.error());
    const std::string lutId = id(text);
    const auto file = fileFor(lutId);
    // An id made by id() is well formed, so only a missing folder leads here.
    if (!file) return failure(localized(QT_TRANSLATE_NOOP("Velmora", "chưa có thư mục lưu LUT")));
    paths::ensureDirectory(file->parent_path());  // a failure shows in the write below
    std::error_code error;
    // The name stands for the content, so an existing file is kept and adding the same text again
    // writes nothing.
    if (!std::filesystem::exists(*file, error)) {
        // Kept with the user's other private files: only they read their looks.
        if (const auto written = files::writeAtomically(*file, text, files::Existing::Keep, 0600); !written) {
            Log::warning("lut", written.error().message);
            return tl::unexpected(written.error());
        }
    }
    remember(lutId, std::make_shared<const Cube>(std::move(*parsed)));
    return LUTRef{lutId, name, 100};
}

std::shared_ptr<const LUTStore::Cube> LUTStore::cube(std::string_view lutId) {
    auto found = table(lutId);
    return found ? std::move(*found) : nullptr;
}

Result<std::shared_ptr<const LUTStore::Cube>> LUTStore::table(std::string_view lutId) {
    if (!isValidId(lutId)) return failure(localized(QT_TRANSLATE_NOOP("Velmora", "mã LUT không hợp lệ")));
    {
        // The lock ends with this block, before the slow read. Two threads missing the same id may
        // both parse it; the later one replaces the entry, and the other's shared pointer stays
        // valid.
        const std::lock_guard lock(m_lock);
        if (const auto found = m_cubes.find(std::string(lutId)); found != m_cubes.end()) return found->second;
    }
    const auto file = fileFor(lutId);
    if (!file) return failure(localized(QT_TRANSLATE_NOOP("Velmora", "chưa có thư mục lưu LUT")));
    const auto stored = files::readAtMost(*file, kMaxFileBytes);
    if (!stored) {
        // Checked only after a failed read, to tell an absent table from an unreadable one.
        std::error_code error;
        if (!std::filesystem::exists(*file, error))
            return failure(localized(QT_TRANSLATE_NOOP("Velmora", "không có trong thư viện LUT")));
        return tl::unexpected(stored.error());
    }
    if (!utf8::isValid(*stored))
        return failure(localized(QT_TRANSLATE_NOOP("Velmora", "không phải tệp văn bản UTF-8")));
    auto parsed = readCube(*stored);
    if (!parsed) return tl::unexpected(parsed.error());  // nothing cached: the next call tries the file again
    auto table = std::make_shared<const Cube>(std::move(*parsed));
    remember(std::string(lutId), table);
    return std::shared_ptr<const Cube>(table);
}

std::optional<std::string> LUTStore::text(std::string_view lutId) const {
    const auto file = fileFor(lutId);
    if (!file) return std::nullopt;
    auto content = files::readAtMost(*file, kMaxFileBytes);
    if (!content || !utf8::isValid(*content)) return std::nullopt;
    return std::move(*content);
}

// Files that cannot be read or added are skipped, so the result may be shorter than the folder's
// list. The extension match is case-sensitive: "a.CUBE" is passed over.
std::vector<LUTRef> LUTStore::addFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> cubeFiles;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".cube") cubeFiles.push_back(it->path());
    // Directory iteration has no specified order; sorting by name makes the result repeatable.
    std::stable_sort(cubeFiles.begin(), cubeFiles.end(),
                     [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    std::vector<LUTRef> refs;
    for (const auto& file : cubeFiles) {
        const auto content = files::readAtMost(file, kMaxFileBytes);
        if (!content) continue;
        if (auto ref = add(*content, file.stem().string())) refs.push_back(std::move(*ref));
    }
    return refs;
}

}  // namespace velmora
