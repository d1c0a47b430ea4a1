#pragma once

#include <atomic>
#include <cstdint>

namespace velmora {

// A process-unique number naming one object for as long as the process runs. Caches key on it
// instead of an address, which the allocator hands out again once the object is freed. A copy is
// a new object and draws a new number; numbers are never reused.
class ObjectSerial {
public:
    ObjectSerial() : m_value(next()) {}
    ObjectSerial(const ObjectSerial&) : ObjectSerial() {}
    ObjectSerial& operator=(const ObjectSerial&) { return *this; }  // the object keeps its own number

    std::uint64_t value() const { return m_value; }

private:
    static std::uint64_t next() {
        static std::atomic<std::uint64_t> counter{0};
        return counter.fetch_add(1, std::memory_order_relaxed) + 1;  // 0 stays free for "no object"
    }

    std::uint64_t m_value;
};

}  // namespace velmora
