#include "util/SpareMemory.h"

#include "util/HugePages.h"

#include <sys/mman.h>
#include <unistd.h>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>
#include <set>

namespace velmora::spares {

void FreeBlock::operator()(std::byte* data) const noexcept {
    if (mapped) munmap(data, mapped);
    else ::operator delete[](data, std::align_val_t{kAlignment});
}

std::size_t maxBytesFor(std::size_t machineBytes) {
    return std::clamp(machineBytes / 32, std::size_t(256) << 20, std::size_t(1024) << 20);
}

std::size_t maxBytes() {
    static const std::size_t bound = [] {
        const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
        const std::size_t physical = pages > 0 && pageSize > 0 ? std::size_t(pages) * std::size_t(pageSize) : 0;
        return maxBytesFor(physical);
    }();
    return bound;
}

namespace {

// The size a request of `bytes` is given: one of eight steps per doubling.
std::size_t roundedSize(std::size_t bytes) {
    const std::size_t least = std::max<std::size_t>(bytes, kAlignment);
    const std::size_t step = std::bit_floor(least) / 8;
    if (least > std::numeric_limits<std::size_t>::max() - step) throw std::bad_alloc();
    return (least + step - 1) / step * step;
}

// A large block is a mapping of its own, so that it can be grown without copying.
Block fresh(std::size_t bytes) {
    Block block;
    block.bytes = bytes;
    if (bytes < kMinBytes) {
        block.data.reset(static_cast<std::byte*>(::operator new[](bytes, std::align_val_t{kAlignment})));
        return block;
    }
    void* mapping = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    block.data = std::unique_ptr<std::byte[], FreeBlock>(static_cast<std::byte*>(mapping), FreeBlock{bytes});
    block.zeroed = true;
    block.mapping = reinterpret_cast<std::uintptr_t>(mapping);
    preferHugePages(mapping, bytes);
    return block;
}

// Oldest first; the oldest go when the bound is passed.
class Shelf {
public:
    // Never destroyed: buffers with static lifetime give their blocks back at exit.
    static Shelf& shared() {
        static Shelf& shelf = *new Shelf;
        return shelf;
    }

    void put(Block block) {
        // The allocator reuses small blocks well by itself; those are freed with `block`.
        if (!block.data || block.bytes < kMinBytes || block.bytes > maxBytes()) return;
        block.zeroed = false;      // it has been written
        std::vector<Block> freed;  // released outside the lock
        std::lock_guard lock(m_lock);
        if (block.bytes > boundLocked()) {
            freed.push_back(std::move(block));
            return;
        }
        try {
            m_blocks.push_back(std::move(block));
            m_bytes += m_blocks.back().bytes;
            while (m_bytes > boundLocked()) {
                freed.push_back(std::move(m_blocks.front()));
                m_bytes -= freed.back().bytes;
                m_blocks.erase(m_blocks.begin());
            }
        } catch (const std::bad_alloc&) {
            // No memory for the bookkeeping: the block is freed instead of kept.
        }
    }

    // Joins into one spare block the pieces cut off one mapping that lie side by side on the shelf
    // and together fit `bytes`, at most the size such a request is given (so no more memory than a
    // fresh block would take), the smallest such run: a frame's block cut apart for tiles serves the
    // next request of its size whole again, where its pieces' pages were moved into fresh memory,
    // one thread in the system's page moves while a render's others waited. False when none fits.
    bool joinPiecesFor(std::size_t bytes) {
        std::lock_guard lock(m_lock);
        std::vector<std::size_t> pieces;  // indices of blocks that are mappings of their own, by address
        for (std::size_t i = 0; i < m_blocks.size(); ++i)
            if (m_blocks[i].mapping != 0 && m_blocks[i].data.get_deleter().mapped == m_blocks[i].bytes)
                pieces.push_back(i);
        std::sort(pieces.begin(), pieces.end(),
                  [&](std::size_t a, std::size_t b) { return m_blocks[a].data.get() < m_blocks[b].data.get(); });
        const auto follows = [&](std::size_t before, std::size_t after) {
            const Block &a = m_blocks[before], &b = m_blocks[after];
            return a.mapping == b.mapping && a.data.get() + a.bytes == b.data.get();
        };
        std::size_t first = 0, last = 0, joined = 0;  // the run chosen: pieces[first, last)
        for (std::size_t i = 0; i < pieces.size();) {
            std::size_t end = i + 1, total = m_blocks[pieces[i]].bytes;
            for (; end < pieces.size() && follows(pieces[end - 1], pieces[end]); ++end)
                total += m_blocks[pieces[end]].bytes;
            if (end - i > 1 && total >= bytes && total <= roundedSize(bytes) && (joined == 0 || total < joined))
                first = i, last = end, joined = total;
            i = end;
        }
        if (joined == 0) return false;
        Block block;
        block.mapping = m_blocks[pieces[first]].mapping;
        std::byte* const start = m_blocks[pieces[first]].data.get();
        std::vector<std::size_t> gone(pieces.begin() + std::ptrdiff_t(first), pieces.begin() + std::ptrdiff_t(last));
        for (const std::size_t i : gone) (void)m_blocks[i].data.release();
        std::sort(gone.rbegin(), gone.rend());
        for (const std::size_t i : gone) m_blocks.erase(m_blocks.begin() + std::ptrdiff_t(i));
        block.data = std::unique_ptr<std::byte[], FreeBlock>(start, FreeBlock{joined});
        block.bytes = joined;
        m_blocks.push_back(std::move(block));  // in the room of the pieces erased: no allocation
        return true;
    }

    Block take(std::size_t bytes) {
        std::lock_guard lock(m_lock);
        auto best = m_blocks.end();
        for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it)
            if (it->bytes >= bytes && it->bytes / 4 <= bytes && (best == m_blocks.end() || it->bytes < best->bytes))
                best = it;
        if (best == m_blocks.end()) return {};
        if (Block head = headOf(*best, bytes); head.data) return head;
        Block block = std::move(*best);
        m_blocks.erase(best);
        m_bytes -= block.bytes;
        return block;
    }

    // The first pages of `spare` that a request of `bytes` fills, cut off it when what it would leave
    // unused is a frame's worth or more: the rest stays spare, shorter by as much, in its place. Given
    // whole, a 24 MP picture's bytes took a spare twice their size, every page of it resident through
    // the export. Only a block that is one mapping of its own can be cut, at a page. Called under m_lock.
    Block headOf(Block& spare, std::size_t bytes) {
        constexpr std::size_t kLeftUnusedAtMost = std::size_t(32) << 20;
        const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
        const std::size_t head = (roundedSize(bytes) + page - 1) / page * page;
        if (spare.data.get_deleter().mapped != spare.bytes || spare.bytes < head + kLeftUnusedAtMost) return {};
        std::byte* const start = spare.data.release();
        spare.data = std::unique_ptr<std::byte[], FreeBlock>(start + head, FreeBlock{spare.bytes - head});
        spare.bytes -= head;
        m_bytes -= head;
        Block piece;
        piece.data = std::unique_ptr<std::byte[], FreeBlock>(start, FreeBlock{head});
        piece.bytes = head;
        piece.mapping = spare.mapping;
        return piece;
    }

    // The last `bytes` of the smallest spare block too large for take(), cut off it: the rest stays
    // spare, shorter by as much. A frame's spare block would otherwise sit idle through a stage that
    // asks for tiles a fraction of its size, each of them faulted in fresh beside it. Only a block
    // that is one mapping of its own can be cut, at a page: `bytes` must be a multiple of the page.
    Block cut(std::size_t bytes) {
        std::lock_guard lock(m_lock);
        auto best = m_blocks.end();
        for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it)
            if (it->bytes / 4 > bytes && it->data.get_deleter().mapped == it->bytes &&
                (best == m_blocks.end() || it->bytes < best->bytes))
                best = it;
        if (best == m_blocks.end()) return {};
        const std::size_t kept = best->bytes - bytes;
        std::byte* const start = best->data.release();
        best->data = std::unique_ptr<std::byte[], FreeBlock>(start, FreeBlock{kept});
        best->bytes = kept;
        m_bytes -= bytes;
        Block piece;
        piece.data = std::unique_ptr<std::byte[], FreeBlock>(start + kept, FreeBlock{bytes});
        piece.bytes = bytes;
        piece.mapping = best->mapping;
        return piece;
    }

    // The largest spare block smaller than `bytes`; empty when there is none.
    Block takeLargestBelow(std::size_t bytes) {
        std::lock_guard lock(m_lock);
        auto best = m_blocks.end();
        for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it)
            if (it->bytes < bytes && (best == m_blocks.end() || it->bytes > best->bytes)) best = it;
        if (best == m_blocks.end()) return {};
        Block block = std::move(*best);
        m_blocks.erase(best);
        m_bytes -= block.bytes;
        return block;
    }

    std::size_t bytes() {
        std::lock_guard lock(m_lock);
        return m_bytes;
    }

    void clear() {
        std::vector<Block> freed;  // released outside the lock
        std::lock_guard lock(m_lock);
        freed.swap(m_blocks);
        m_bytes = 0;
    }

    void addLimit(std::size_t bytes) {
        {
            std::lock_guard lock(m_lock);
            m_limits.insert(bytes);
        }
        trimTo(bytes);
    }

    void removeLimit(std::size_t bytes) {
        std::lock_guard lock(m_lock);
        if (const auto it = m_limits.find(bytes); it != m_limits.end()) m_limits.erase(it);
    }

    void trimTo(std::size_t bytes) {
        std::vector<Block> freed;  // released outside the lock
        std::lock_guard lock(m_lock);
        std::size_t oldest = 0;
        while (m_bytes > bytes && oldest < m_blocks.size()) {
            m_bytes -= m_blocks[oldest].bytes;
            ++oldest;
        }
        freed.insert(freed.end(), std::make_move_iterator(m_blocks.begin()),
                     std::make_move_iterator(m_blocks.begin() + std::ptrdiff_t(oldest)));
        m_blocks.erase(m_blocks.begin(), m_blocks.begin() + std::ptrdiff_t(oldest));
    }

private:
    // The bound, or the smallest limit alive when it is lower. Called under m_lock.
    std::size_t boundLocked() const { return m_limits.empty() ? maxBytes() : std::min(maxBytes(), *m_limits.begin()); }

    std::mutex m_lock;
    std::vector<Block> m_blocks;
    std::size_t m_bytes = 0;
    std::multiset<std::size_t> m_limits;
};

}  // namespace

Block take(std::size_t bytes) { return Shelf::shared().take(bytes); }

namespace {

// Moves `bytes` of pages from `from` to `to`, replacing what is mapped there. A block made of
// pieces is several mappings, which the system moves one at a time: a range it refuses is moved
// in halves. Whatever cannot be moved is freed, so `from` is unmapped afterwards either way.
void movePages(std::byte* from, std::size_t bytes, std::byte* to) {
    if (mremap(from, bytes, bytes, MREMAP_MAYMOVE | MREMAP_FIXED, to) != MAP_FAILED) return;
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    if (errno != EFAULT || bytes <= page) {
        munmap(from, bytes);  // `to` keeps its fresh pages there
        return;
    }
    const std::size_t half = bytes / 2 / page * page;
    movePages(from, half, to);
    movePages(from + half, bytes - half, to + half);
}

}  // namespace

std::size_t moveSparesInto(std::byte* start, std::size_t bytes) {
    constexpr int kMostPieces = 8;  // each is a mapping of its own: keep their number small
    std::size_t filled = 0;
    for (int piece = 0; piece < kMostPieces && filled < bytes; ++piece) {
        Block spare = Shelf::shared().takeLargestBelow(bytes - filled + 1);
        if (!spare.data) break;
        const std::size_t mapped = spare.data.get_deleter().mapped;
        if (mapped != spare.bytes || filled + mapped > bytes) {
            put(std::move(spare));
            break;
        }
        movePages(spare.data.release(), mapped, start + filled);
        filled += mapped;
    }
    return filled;
}

namespace {

// Moves the pages of spare blocks smaller than `block` into it, so that only the rest of it is
// fresh.
void fillWithSpares(Block& block) {
    if (moveSparesInto(block.data.get(), block.bytes) > 0) block.zeroed = false;
}

}  // namespace

Block takeOrAllocate(std::size_t bytes) {
    const std::size_t size = roundedSize(bytes);
    if (size < kMinBytes) return fresh(size);  // the allocator's business: never kept, so never looked for
    if (Block spare = take(bytes); spare.data) return spare;
    if (size % std::size_t(sysconf(_SC_PAGESIZE)) == 0)
        if (Block piece = Shelf::shared().cut(size); piece.data) return piece;
    if (Shelf::shared().joinPiecesFor(bytes))
        if (Block spare = take(bytes); spare.data) return spare;
    Block block = fresh(size);
    fillWithSpares(block);
    return block;
}

void put(Block block) { Shelf::shared().put(std::move(block)); }

std::size_t bytes() { return Shelf::shared().bytes(); }

void clear() { Shelf::shared().clear(); }

void trimTo(std::size_t bytes) { Shelf::shared().trimTo(bytes); }

Limit::Limit(std::size_t bytes) : m_bytes(bytes) { Shelf::shared().addLimit(bytes); }

Limit::~Limit() { Shelf::shared().removeLimit(m_bytes); }

Held release(Block block) noexcept {
    const std::size_t mapped = block.data.get_deleter().mapped;
    return {block.data.release(), block.bytes, mapped, block.mapping};
}

void put(Held held) {
    if (!held.start) return;
    Block block;
    block.data = std::unique_ptr<std::byte[], FreeBlock>(held.start, FreeBlock{held.mapped});
    block.bytes = held.bytes;
    block.mapping = held.mapping;
    put(std::move(block));
}

// The block's first kAlignment bytes say how it is held; the caller's bytes follow them.
static_assert(sizeof(Held) <= kAlignment);

std::byte* takeBytes(std::size_t bytes) {
    if (bytes > std::numeric_limits<std::size_t>::max() / 2) throw std::bad_alloc();
    const Held held = release(takeOrAllocate(bytes + kAlignment));
    std::memcpy(held.start, &held, sizeof held);
    return held.start + kAlignment;
}

void putBytes(std::byte* data) noexcept {
    if (!data) return;
    Held held{};
    std::memcpy(&held, data - kAlignment, sizeof held);
    put(held);
}

}  // namespace velmora::spares
