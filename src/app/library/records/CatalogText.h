#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

// The bytes of a catalog file, held once for everything read from them: the records' edit
// documents stay as views into these bytes until they are read, and saves write an unchanged
// photo's bytes from here. A large file is mapped read-only, so its bytes live in the kernel's
// page cache and the process holds only the pages it is reading; a small one is read into
// memory. Either way at least kPadding zero bytes follow the text, as the parsers read past a
// value's end in whole blocks.
//
// The catalog is only ever replaced by a rename, which leaves a mapped file as it was. A program
// that truncated it in place while it is mapped would make reading the lost pages fatal.
class CatalogText {
public:
    static constexpr std::size_t kPadding = 64;
    // Files from this size on are mapped: below it a copy in memory costs little.
    static constexpr std::size_t kMapFrom = std::size_t(64) << 20;

    enum class Holding { Mapped, Copied };

    // None when the file cannot be read.
    static std::shared_ptr<const CatalogText> read(const std::filesystem::path& file, std::size_t mapFrom = kMapFrom);
    static std::shared_ptr<const CatalogText> copy(std::string_view text);

    ~CatalogText();
    CatalogText(const CatalogText&) = delete;
    CatalogText& operator=(const CatalogText&) = delete;

    std::string_view text() const { return {m_data, m_size}; }
    Holding holding() const { return m_mapped ? Holding::Mapped : Holding::Copied; }
    // Hands the pages of `part` that this process has touched back to the page cache; reading
    // them again maps them again. For a copy in memory nothing happens.
    void release(std::string_view part) const;
    void releaseAll() const { release(text()); }

private:
    CatalogText() = default;

    const char* m_data = nullptr;
    std::size_t m_size = 0;
    void* m_mapped = nullptr;  // the mapping, file pages then padding, or none for a copy
    std::size_t m_mappedSize = 0;
    std::string m_copy;
};

// A piece of a catalog text (one record, one edit document), keeping the whole text alive.
struct StoredJson {
    std::shared_ptr<const CatalogText> source;
    std::string_view text;

    explicit operator bool() const { return source != nullptr; }
};

}  // namespace velmora
