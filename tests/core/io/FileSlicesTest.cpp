/*
 * Writes a file of pseudo-random bytes, reads ranges of it back through SlicedFile and compares
 * them with the bytes that were written. The reads run inside TBB arenas of several sizes, so the
 * same range is fetched with one thread and with many, and the result must not depend on that. The
 * second test asks for ranges that run past the end and for a file that is not there, where the
 * read must return false.
 */
#include "io/FileSlices.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace velmora {
namespace {

// Bytes that differ from their neighbours' and from a shifted copy of themselves: a slice read
// into the wrong place, or from the wrong offset, shows.
std::vector<std::uint8_t> patterned(std::size_t bytes) {
    std::vector<std::uint8_t> data(bytes);
    // The start value must not be zero: xorshift maps zero to zero, and the bytes would then all
    // be equal.
    std::uint32_t state = 2463534242u;
    for (auto& b : data) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        b = std::uint8_t(state);
    }
    return data;
}

std::filesystem::path written(const std::vector<std::uint8_t>& data) {
    const auto file = test::freshDirectory("file-slices") / "data.bin";
    // The stream is a temporary, destroyed at the end of this statement, so the data is flushed
    // and the file closed before the path is handed back.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    return file;
}

TEST(SlicedFile, ReadsTheRangeAskedForOnAnyNumberOfCores) {
    // Over five slices of a megabyte, and a tail that is not a whole page.
    const auto data = patterned((std::size_t(5) << 20) + 4321);
    const SlicedFile file(written(data));
    ASSERT_TRUE(file.valid());
    EXPECT_EQ(file.size(), data.size());
    const struct {
        std::uint64_t offset;
        std::size_t bytes;
        const char* why;
    } cases[] = {
        {0, data.size(), "the whole file"},
        {777, data.size() - 777, "from inside a page to the end"},
        {4096 * 3 + 5, (std::size_t(3) << 20) + 11, "a range in the middle, neither end on a page"},
        {123, 1000, "less than a slice: one read"},
    };
    for (const int cores : {1, 3, 8}) {
        tbb::task_arena arena(cores);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.why) + ", cores " + std::to_string(cores));
            // Prefilled, so a byte the read leaves untouched stays 0xA5 and fails the comparison
            // wherever the pattern holds another value.
            std::vector<std::uint8_t> into(c.bytes, 0xA5);
            EXPECT_TRUE(arena.execute([&] { return file.read(c.offset, into); }));
            EXPECT_TRUE(std::equal(into.begin(), into.end(), data.begin() + std::ptrdiff_t(c.offset)));
        }
    }
}

TEST(SlicedFile, SaysSoWhenTheFileHoldsTooFewBytes) {
    const auto data = patterned(std::size_t(3) << 20);
    const SlicedFile file(written(data));
    tbb::task_arena arena(4);
    std::vector<std::uint8_t> into(data.size());
    // Offset 1 plus 3145728 bytes ends at 3145729, one more than the file holds.
    EXPECT_FALSE(arena.execute([&] { return file.read(1, into); })) << "one byte past the end";
    EXPECT_FALSE(arena.execute([&] { return file.read(data.size() + 10, {into.data(), 10}); })) << "wholly past it";

    const SlicedFile missing(test::sandbox() / "file-slices" / "missing.bin");
    EXPECT_FALSE(missing.valid());
    EXPECT_EQ(missing.size(), 0u);
    EXPECT_FALSE(missing.read(0, {into.data(), 10}));
}

}  // namespace
}  // namespace velmora
