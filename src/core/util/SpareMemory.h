#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

// The process's spare memory for pictures: blocks of finished renders and dropped buffers, kept
// within a bound for the next block of about their size. Fresh memory costs a page fault and the
// system's zeroing per page, which on a large photo costs more than the pixels written into it,
// and a batch of exports would pay it again for every photo. Thread-safe.
namespace velmora::spares {

inline constexpr std::size_t kAlignment = 64;
inline constexpr std::size_t kMinBytes = std::size_t(1) << 20;  // smaller blocks are not kept
// How many bytes the spares keep at most on this machine (maxBytesFor its physical memory).
std::size_t maxBytes();
// A thirty-second of `machineBytes`, at least 256 MB and at most 1 GB: what a batch of plain 24 MP
// exports reuses photo after photo. Blocks kept past that sit beside the next render's fresh ones,
// so a larger bound raised the resident memory of an hour's editing by gigabytes, not its speed.
std::size_t maxBytesFor(std::size_t machineBytes);

// Frees a block: a mapping of its own (`mapped` bytes long) or, when small, the allocator's.
struct FreeBlock {
    std::size_t mapped = 0;
    void operator()(std::byte* data) const noexcept;
};

// Uninitialised memory, aligned for any pixel type.
struct Block {
    std::unique_ptr<std::byte[], FreeBlock> data;
    std::size_t bytes = 0;
    bool zeroed = false;  // fresh from the system: every byte reads 0
    // Where the system mapping that the block is (or was cut from) starts; 0 for the allocator's.
    std::uintptr_t mapping = 0;

    template <class T>
    T* as() const {
        return reinterpret_cast<T*>(data.get());
    }
};

// A block's memory while something other than a Block holds it (a byte vector's allocator, a
// bitmap's deleter); put() takes it back.
struct Held {
    std::byte* start = nullptr;
    std::size_t bytes = 0;
    std::size_t mapped = 0;
    std::uintptr_t mapping = 0;
};
Held release(Block block) noexcept;

// The smallest spare block of at least `bytes`, if it is at most four times as large (a much
// larger one stays for a request of its size); empty when none is.
Block take(std::size_t bytes);
// A spare block that fits; else a piece cut off a larger spare block; else fresh memory into which
// the pages of smaller spare blocks are moved, so only the pages they lack are fresh. Sizes are
// rounded up to one of eight per doubling, so that a later, slightly larger request fits the block
// too (at most an eighth more memory).
Block takeOrAllocate(std::size_t bytes);
// Keeps the block, dropping the oldest past the bound; a small block is freed at once.
void put(Block block);
void put(Held held);
// Moves the pages of spare blocks into the memory from `start` on (at a page, `bytes` long, mapped
// privately and not shared), back to back from its start, each piece the largest spare that fits
// what is left: what they held is its content there, and only the rest of its pages is faulted in
// fresh. The bytes filled.
std::size_t moveSparesInto(std::byte* start, std::size_t bytes);
std::size_t bytes();
// Frees every spare block now, for a known start in tests and benchmarks.
void clear();
// Frees the oldest spare blocks until at most `bytes` are kept.
void trimTo(std::size_t bytes);

// While alive, the spares keep at most `bytes` (the least of the limits alive, when several are):
// through a render that works in gigabytes of blocks of its own sizes, the blocks it and the
// renders beside it give back would otherwise sit on the shelf beside its next fresh ones.
class Limit {
public:
    explicit Limit(std::size_t bytes);
    ~Limit();
    Limit(const Limit&) = delete;
    Limit& operator=(const Limit&) = delete;

private:
    std::size_t m_bytes;
};

// A block that goes back to the spares when dropped: the memory of a long-lived buffer.
class Lent {
public:
    Lent() = default;
    explicit Lent(Block block) : m_block(std::move(block)) {}
    Lent(Lent&& other) noexcept : m_block(std::exchange(other.m_block, {})) {}
    Lent& operator=(Lent&& other) noexcept {
        if (this != &other) {
            put(std::exchange(m_block, {}));
            m_block = std::exchange(other.m_block, {});
        }
        return *this;
    }
    ~Lent() { put(std::move(m_block)); }

    template <class T>
    T* as() const {
        return m_block.as<T>();
    }

private:
    Block m_block;
};

// Memory for `bytes` in a block of its own, uninitialised; give it back with putBytes.
std::byte* takeBytes(std::size_t bytes);
void putBytes(std::byte* data) noexcept;

// For a picture's bytes (decoded, or about to be encoded): their memory comes from the spare
// blocks and goes back to them, so a picture's worth of pages is not faulted in for every photo.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        return reinterpret_cast<T*>(takeBytes(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t) noexcept { putBytes(reinterpret_cast<std::byte*>(p)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

// The same memory for a buffer whose every value is written before it is read: growing it leaves
// the new values unset, where a vector's resize would first write a zero into each of them.
template <class T>
struct UnsetAllocator : Allocator<T> {
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };
    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

}  // namespace velmora::spares

namespace velmora {

// A picture's samples: see spares::Allocator.
using PictureBytes = std::vector<std::uint8_t, spares::Allocator<std::uint8_t>>;
// A picture's samples that its maker writes in full: see spares::UnsetAllocator.
using UnsetPictureBytes = std::vector<std::uint8_t, spares::UnsetAllocator<std::uint8_t>>;

}  // namespace velmora
