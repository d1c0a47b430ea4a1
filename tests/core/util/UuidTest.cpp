#include "util/Uuid.h"

#include <gtest/gtest.h>
#include <tbb/parallel_for.h>

#include <mutex>
#include <set>

namespace velmora {
namespace {

TEST(Uuid, ParsesEitherCaseAndRejectsMalformedText) {
    EXPECT_EQ(Uuid::parse("00000000-0000-0000-0000-000000000001")->bytes()[15], 1);
    EXPECT_EQ(Uuid::parse("abcdef00-0000-0000-0000-000000000000"), Uuid::parse("ABCDEF00-0000-0000-0000-000000000000"));
    for (const char* bad : {"", "00000000-0000-0000-0000-00000000001", "00000000-0000-0000-0000-0000000000001",
                            "0000000000000-0000-0000-00000000000", "g0000000-0000-0000-0000-000000000000"})
        EXPECT_FALSE(Uuid::parse(bad)) << bad;
}

TEST(Uuid, RandomIdsAreVersion4AndDistinct) {
    std::set<Uuid> seen;
    for (int i = 0; i < 100; ++i) {
        const Uuid id = Uuid::random();
        EXPECT_EQ(id.string()[14], '4');
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Uuid, IdsDrawnOnWorkerThreadsAreDistinct) {
    std::mutex lock;
    std::set<Uuid> seen;
    tbb::parallel_for(0, 4000, [&](int) {
        const Uuid id = Uuid::random();
        std::lock_guard guard(lock);
        seen.insert(id);
    });
    EXPECT_EQ(seen.size(), 4000u);
}

TEST(Uuid, NameBasedIdsFollowTheStandard) {
    // RFC 4122's DNS namespace and the widely published v5 id of "python.org".
    const auto dns = *Uuid::parse("6ba7b810-9dad-11d1-80b4-00c04fd430c8");
    EXPECT_EQ(Uuid::nameBased(dns, "python.org").string(), "886313E1-3B8A-5372-9B90-0C9AEE199E5D");
    EXPECT_NE(Uuid::nameBased(dns, "a"), Uuid::nameBased(dns, "b"));
}

}  // namespace
}  // namespace velmora
