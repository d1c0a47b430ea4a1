#pragma once

#include "edit/CubeParser.h"
#include "edit/LUTRef.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

// The store of the 3D colour look-up tables edits refer to. Each distinct ".cube" text is kept
// once, as a file named by a hash of the text ("<id>.cube"), and parsed tables stay cached for
// the life of the store. Stored files are never removed or rewritten. Any thread may call it.
class LUTStore {
public:
    using Cube = LUTCube;

    // The process-wide store; it has no directory until the application sets one.
    static LUTStore& shared();
    // "LUTs" in the application's data folder: the directory the application sets.
    static std::filesystem::path defaultDirectory();
    // The application's built-in LUT files: the resource folder "LUTs".
    static std::filesystem::path builtInDirectory();

    LUTStore() = default;
    LUTStore(const LUTStore&) = delete;
    LUTStore& operator=(const LUTStore&) = delete;

    std::optional<std::filesystem::path> directory() const;
    void setDirectory(std::optional<std::filesystem::path> folder);

    // The content id: 16 lower-case hex digits from two FNV-1a runs over the text's bytes.
    static std::string id(std::string_view text);
    // Whether `id` has the form the store makes. Ids arrive in presets and payloads from other
    // people and become file names, so nothing else is ever looked up.
    static bool isValidId(std::string_view id);
    static std::optional<Cube> parse(std::string_view text) { return parseCube(text); }

    // The largest ".cube" file read: a 129³ table, the largest there is, in long decimals.
    static constexpr std::uint64_t kMaxFileBytes = std::uint64_t(64) << 20;

    // Stores a valid ".cube" text (once per distinct text) and returns a reference at full
    // strength; absent when the text is no 3D table, no directory is set or the write fails.
    std::optional<LUTRef> add(std::string_view text, const std::string& name);
    // The same, saying why (localised) a text was not stored.
    Result<LUTRef> addText(std::string_view text, const std::string& name);
    // The parsed table of an id, from the cache or else from its file; null when there is none.
    std::shared_ptr<const Cube> cube(std::string_view id);
    // The same, saying why (localised) there is none: no such LUT, or a stored file that is no table.
    Result<std::shared_ptr<const Cube>> table(std::string_view id);
    bool has(std::string_view id) { return cube(id) != nullptr; }
    // The stored text exactly as it was added; neither parsed nor cached.
    std::optional<std::string> text(std::string_view id) const;

    // Adds every ".cube" file of a folder, in file-name order, each under its file name without
    // the extension; files that cannot be read or parsed are left out.
    std::vector<LUTRef> addFolder(const std::filesystem::path& folder);

private:
    std::optional<std::filesystem::path> fileFor(std::string_view id) const;
    void remember(const std::string& id, std::shared_ptr<const Cube> cube);

    mutable std::mutex m_lock;  // guards the two fields below, never held during file work
    std::optional<std::filesystem::path> m_directory;
    std::unordered_map<std::string, std::shared_ptr<const Cube>> m_cubes;  // only grows
};

}  // namespace velmora
