#pragma once

#include "edit/LUTStore.h"
#include "presets/PackedLUT.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>

namespace velmora::test {

// An identity table of edge n; the comment makes the text, and so its store id, its own. The
// shared store caches every table it parsed, so each test names its tables apart.
inline std::string identityCube(int n, const std::string& comment) {
    std::string text = "# " + comment + "\nLUT_3D_SIZE " + std::to_string(n) + "\n";
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r)
                text += std::to_string(double(r) / (n - 1)) + " " + std::to_string(double(g) / (n - 1)) + " " +
                        std::to_string(double(b) / (n - 1)) + "\n";
    return text;
}

// The shared LUT store on a fresh folder of this test, given back afterwards.
class LUTStoreFolder {
public:
    explicit LUTStoreFolder(const std::string& name)
        : m_previous(LUTStore::shared().directory()), m_folder(freshDirectory(name) / "LUTs") {
        LUTStore::shared().setDirectory(m_folder);
    }
    ~LUTStoreFolder() { LUTStore::shared().setDirectory(m_previous); }
    LUTStoreFolder(const LUTStoreFolder&) = delete;
    LUTStoreFolder& operator=(const LUTStoreFolder&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }
    LUTRef add(const std::string& text, const std::string& name) {
        auto ref = LUTStore::shared().add(text, name);
        EXPECT_TRUE(ref) << "the test's table did not store";
        return ref.value_or(LUTRef{});
    }

private:
    std::optional<std::filesystem::path> m_previous;
    std::filesystem::path m_folder;
};

// A valid table whose packed text is exactly `packedLength` characters (a multiple of 4): a size-2
// table after a comment of random letters, lengthened until the packed form fits.
inline std::string cubeOfPackedLength(std::size_t packedLength) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::mt19937 random(7);
    std::string noise;
    const auto textOf = [&](std::size_t length) {
        while (noise.size() < length) noise += kLetters[random() % 64];
        return identityCube(2, noise.substr(0, length));
    };
    std::size_t length = packedLength * 3 / 4;  // random letters pack to about their own length
    for (int attempt = 0; attempt < 400; ++attempt) {
        const std::string text = textOf(length);
        const std::size_t packed = packed::pack(text).value_or("").size();
        if (packed == packedLength) return text;
        const long long miss = (long long)packedLength - (long long)packed;
        length = std::size_t((long long)length + (std::llabs(miss) > 16 ? miss * 3 / 4 : (miss > 0 ? 1 : -1)));
    }
    ADD_FAILURE() << "no table packs to " << packedLength << " characters";
    return {};
}

inline std::string testName() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

}  // namespace velmora::test
