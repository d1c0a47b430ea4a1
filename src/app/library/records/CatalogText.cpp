#include "library/CatalogText.h"

#include "util/FileIO.h"
#include "util/OpenFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

std::size_t pageSize() {
    static const std::size_t size = std::size_t(sysconf(_SC_PAGESIZE));
    return size;
}

}  // namespace

std::shared_ptr<const CatalogText> CatalogText::read(const std::filesystem::path& file, std::size_t mapFrom) {
    const OpenFile opened(file);
    struct stat facts {};
    if (opened.fd() < 0 || ::fstat(opened.fd(), &facts) != 0 || !S_ISREG(facts.st_mode)) return nullptr;
    const auto size = std::size_t(facts.st_size);
    if (size >= mapFrom && size > 0) {
        // Room for the file and its padding first, then the file over its start: the padding
        // past the file's last page is anonymous zero pages, which reading past the end needs.
        const std::size_t reserved = (size + kPadding + pageSize() - 1) / pageSize() * pageSize();
        void* room = ::mmap(nullptr, reserved, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (room != MAP_FAILED) {
            if (::mmap(room, size, PROT_READ, MAP_PRIVATE | MAP_FIXED, opened.fd(), 0) != MAP_FAILED) {
                std::shared_ptr<CatalogText> text(new CatalogText);
                text->m_mapped = room;
                text->m_mappedSize = reserved;
                text->m_data = static_cast<const char*>(room);
                text->m_size = size;
                return text;
            }
            ::munmap(room, reserved);
        }
        // A file system without mappings: read it as a small one.
    }
    auto bytes = files::read(file);
    if (!bytes) return nullptr;
    return copy(*bytes);
}

std::shared_ptr<const CatalogText> CatalogText::copy(std::string_view text) {
    std::shared_ptr<CatalogText> made(new CatalogText);
    made->m_copy.reserve(text.size() + kPadding);
    made->m_copy.assign(text);
    made->m_copy.append(kPadding, '\0');
    made->m_data = made->m_copy.data();
    made->m_size = text.size();
    return made;
}

CatalogText::~CatalogText() {
    if (m_mapped) ::munmap(m_mapped, m_mappedSize);
}

void CatalogText::release(std::string_view part) const {
    if (!m_mapped || part.empty()) return;
    // Whole pages inside the part only: one it shares with a neighbour is likely still being read.
    const auto base = reinterpret_cast<std::uintptr_t>(m_mapped);
    const auto from = reinterpret_cast<std::uintptr_t>(part.data());
    const std::uintptr_t first = (from - base + pageSize() - 1) / pageSize() * pageSize() + base;
    const std::uintptr_t last = (from - base + part.size()) / pageSize() * pageSize() + base;
    // The pages are never written, so dropping them loses nothing: a later read maps them again.
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace velmora
