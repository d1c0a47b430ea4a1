/*
 * Checks how a memory budget is sized for a machine and then shared between caches and work about
 * to start. The tables list caches, the bytes the work asks for, and what the plan should leave
 * and grant. Bytes are taken from the least recently used cache first, down to its minimum, until
 * caches and work fit; the work then gets at most what is left.
 */
#include "util/CacheBudget.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

constexpr std::size_t MB = std::size_t(1) << 20;

// Caches as given, work asking for room, and what the plan should leave each and grant the work.
struct PlanCase {
    // A cache is written as its bytes, the bytes it keeps at least, its last use (higher is later)
    // and, optionally, whether the work can reuse its memory.
    std::vector<CacheBudget::Cache> caches;
    std::size_t working;
    std::vector<std::size_t> keep;
    std::size_t granted;
    const char* why;
};

template <std::size_t N>
void expectPlans(const CacheBudget& budget, const PlanCase (&cases)[N]) {
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.why);
        const CacheBudget::Plan plan = budget.plan(c.caches, c.working);
        // keep lists the caches in the order given, not in the order they give back.
        EXPECT_EQ(plan.keep, c.keep);
        EXPECT_EQ(plan.granted, c.granted);
    }
}

TEST(CacheBudget, FollowsTheMachineWithinItsBounds) {
    // A sixteenth of the machine's memory, held to 256…1024 MB: 2048 MB would give 128 and is
    // raised, 64 GB would give 4096 and is cut.
    const struct {
        std::int64_t machine;
        std::size_t want;
        const char* why;
    } cases[] = {
        {0, 256 * MB, "an unknown machine gets the least"},
        {2048 * std::int64_t(MB), 256 * MB, "a small machine still keeps a photo's caches"},
        {8192 * std::int64_t(MB), 512 * MB, "a laptop keeps a sixteenth"},
        {64 * 1024 * std::int64_t(MB), 1024 * MB, "a workstation keeps no more than the cap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CacheBudget::forMachine(c.machine).totalBytes, c.want);
    }
}

TEST(CacheBudget, TheLeastRecentlyUsedGiveBackFirstAndNoneBelowWhatItKeeps) {
    // Third case: 300 + 1100 is 400 over the budget of 1000, so the older cache gives its 300 and
    // the newer one the other 100.
    const PlanCase cases[] = {
        {{{400, 0, 1}, {500, 0, 2}}, 0, {400, 500}, 0, "within the budget nothing goes"},
        {{{600, 0, 2}, {600, 0, 1}}, 0, {600, 400}, 0, "the older cache gives back what passes the budget"},
        {{{300, 0, 1}, {1100, 0, 2}}, 0, {0, 1000}, 0, "an old cache empties before a newer one gives"},
        {{{300, 200, 1}, {900, 0, 2}}, 0, {200, 800}, 0, "what a cache keeps at least stays; the next one gives"},
        {{{300, 0, 5}, {300, 0, 5}, {600, 0, 5}}, 0, {100, 300, 600}, 0, "of equals, the first given goes first"},
        {{{500, 0, 2}, {300, 0, 1}}, 600, {400, 0}, 600, "work that starts gets room from the caches"},
        {{{500, 500, 2}, {300, 100, 1}}, 600, {500, 100}, 400, "work gets what the kept bytes leave"},
        {{{900, 900, 1}}, 600, {900}, 100, "kept bytes can leave the work all but nothing"},
        {{{1200, 1200, 1}}, 600, {1200}, 0, "kept bytes over the budget grant nothing"},
    };
    expectPlans(CacheBudget{1000}, cases);
}

// Spare picture memory is where a render's buffers come from: it counts toward the work, and
// only what lies beyond the work's size goes.
TEST(CacheBudget, MemoryTheWorkReusesStaysUpToTheWorksSize) {
    // Reused bytes count once. In the fourth case the spares cover 200 of the 600, so 200 + 900 +
    // 400 is 500 over and the other cache drops to 400.
    const PlanCase cases[] = {
        {{{600, 0, 1, true}, {300, 0, 2}}, 600, {600, 300}, 600, "the work reuses the spares: nothing goes"},
        {{{800, 0, 1, true}, {300, 0, 2}}, 400, {700, 300}, 400, "spares past the work's size go"},
        {{{800, 0, 1, true}, {600, 0, 2}}, 400, {400, 600}, 400, "spares down to the work's size, no lower"},
        {{{200, 0, 1, true}, {900, 0, 2}}, 600, {200, 400}, 600, "what the spares lack the others make room for"},
        {{{900, 0, 1, true}, {400, 0, 2}}, 0, {600, 400}, 0, "without work the spares give back like any cache"},
    };
    expectPlans(CacheBudget{1000}, cases);
}

}  // namespace
}  // namespace velmora
