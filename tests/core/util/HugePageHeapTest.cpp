#include "util/HugePageHeap.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The restart's environment: everything kept, the option added to the allocator's tunables
// however they stood, and no restart when they name it already.
TEST(HugePageHeap, TheRestartAddsTheHugePageOptionToTheEnvironmentOnce) {
    const struct {
        std::vector<const char*> before;
        std::optional<std::vector<std::string>> after;
    } cases[] = {
        {{"HOME=/root", "LANG=vi_VN.UTF-8"}, std::vector<std::string>{"HOME=/root", "LANG=vi_VN.UTF-8", "GLIBC_TUNABLES=glibc.malloc.hugetlb=1"}},
        {{}, std::vector<std::string>{"GLIBC_TUNABLES=glibc.malloc.hugetlb=1"}},
        {{"GLIBC_TUNABLES=glibc.malloc.arena_max=2", "HOME=/root"},
         std::vector<std::string>{"HOME=/root", "GLIBC_TUNABLES=glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"}},
        {{"GLIBC_TUNABLES=", "HOME=/root"}, std::vector<std::string>{"HOME=/root", "GLIBC_TUNABLES=glibc.malloc.hugetlb=1"}},
        {{"HOME=/root", "GLIBC_TUNABLES=glibc.malloc.hugetlb=0"}, std::nullopt},  // the user's own choice
        {{"GLIBC_TUNABLES=glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"}, std::nullopt},  // restarted already
    };
    for (const auto& c : cases) {
        std::vector<char*> envp;
        for (const char* entry : c.before) envp.push_back(const_cast<char*>(entry));
        envp.push_back(nullptr);
        EXPECT_EQ(withHugePageHeap(envp.data()), c.after) << (c.before.empty() ? "(empty)" : c.before.front());
    }
    EXPECT_EQ(withHugePageHeap(nullptr), (std::vector<std::string>{"GLIBC_TUNABLES=glibc.malloc.hugetlb=1"}));
}

}  // namespace
}  // namespace velmora
