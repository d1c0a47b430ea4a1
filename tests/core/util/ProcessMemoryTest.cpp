#include "util/ProcessMemory.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <thread>
#include <vector>

namespace velmora {
namespace {

// A batch gives memory back on its render thread while other threads still allocate; whichever
// allocator the build runs on (glibc's, or a sanitizer's own), every heap must stay usable.
TEST(ProcessMemory, GivingBackFreeMemoryLeavesEveryHeapUsable) {
    constexpr int kRounds = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([t] {
            for (int round = 0; round < kRounds; ++round) {
                std::vector<float> buffer(std::size_t(1 + (round + t) % 7) << 16, 1.0f);
                ASSERT_EQ(std::accumulate(buffer.begin(), buffer.end(), 0.0), double(buffer.size()));
            }
        });
    threads.emplace_back([] {
        for (int round = 0; round < kRounds; ++round) giveBackFreeMemory();
    });
    for (auto& thread : threads) thread.join();

    std::vector<float> after(1 << 20, 2.0f);
    EXPECT_EQ(std::accumulate(after.begin(), after.end(), 0.0), 2.0 * after.size());
    const auto footprint = memoryFootprint();
    ASSERT_TRUE(footprint);
    EXPECT_GT(footprint->current, 0);
    EXPECT_LE(footprint->current, footprint->peak);
}

// A render's small blocks freed between blocks still in use: a bound above their sum keeps their
// pages resident for the next render; one below it gives them back.
TEST(ProcessMemory, FreeHeapPagesAreGivenBackOnlyAboveTheBound) {
    constexpr std::size_t kBlock = 64 << 10, kBlocks = 512;  // 32 MB freed, heap-allocated
    std::vector<std::vector<char>> freed, kept;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        freed.emplace_back(kBlock, char(1));
        kept.emplace_back(64, char(1));  // holds each freed block in the middle of the heap
    }
    freed.clear();
    const std::size_t free = freeHeapBytes();
    if constexpr (!kGlibcHeaps) {
        // The sanitizer's allocator keeps no glibc heaps: nothing is counted or given back.
        EXPECT_EQ(free, 0u);
        EXPECT_FALSE(giveBackFreeMemoryAbove(0));
        return;
    }
    ASSERT_GE(free, kBlock * kBlocks);
    const auto resident = [] { return memoryFootprint().value_or(MemoryFootprint{}).current; };

    const std::int64_t before = resident();
    EXPECT_FALSE(giveBackFreeMemoryAbove(free + (std::size_t(1) << 30)));
    EXPECT_GT(resident(), before - std::int64_t(kBlock * kBlocks / 4)) << "kept below the bound";
    EXPECT_TRUE(giveBackFreeMemoryAbove(free / 2));
    EXPECT_LT(resident(), before - std::int64_t(kBlock * kBlocks / 2)) << "given back above it";
}

TEST(ProcessMemory, TheMachinesMemoryIsTheMemTotalLineInBytes) {
    const struct {
        const char* text;
        std::optional<std::int64_t> bytes;
    } cases[] = {
        {"MemTotal:       24677124 kB\nMemFree:         1000 kB\n", std::int64_t(24677124) * 1024},
        {"MemFree:         1000 kB\nMemTotal:    8000000 kB\n", std::int64_t(8000000) * 1024},
        {"MemFree:         1000 kB\n", std::nullopt},
        {"MemTotal:       lots\n", std::nullopt},
        {"MemTotal:       0 kB\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        std::istringstream meminfo(c.text);
        EXPECT_EQ(memTotalOf(meminfo), c.bytes) << c.text;
    }
    EXPECT_GT(machineMemory().value_or(0), 0) << "this machine's /proc tells";
}

}  // namespace
}  // namespace velmora
