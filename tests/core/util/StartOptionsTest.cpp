#include "util/StartOptions.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The start environment: everything kept, the allocator's option added to its tunables however
// they stood, the OpenMP wait policy added unless the user chose one, and no restart when the
// tunables name the allocator's option already.
TEST(StartOptions, AreAddedToTheEnvironmentOnceBesideTheUsersOwn) {
    const std::string hugePages = "GLIBC_TUNABLES=glibc.malloc.hugetlb=1", passive = "OMP_WAIT_POLICY=passive";
    const struct {
        std::vector<const char*> before;
        std::optional<std::vector<std::string>> after;
    } cases[] = {
        {{"HOME=/root", "LANG=vi_VN.UTF-8"},
         std::vector<std::string>{"HOME=/root", "LANG=vi_VN.UTF-8", hugePages, passive}},
        {{}, std::vector<std::string>{hugePages, passive}},
        {{"GLIBC_TUNABLES=glibc.malloc.arena_max=2", "HOME=/root"},
         std::vector<std::string>{"HOME=/root", "GLIBC_TUNABLES=glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1",
                                  passive}},
        {{"GLIBC_TUNABLES=", "HOME=/root"}, std::vector<std::string>{"HOME=/root", hugePages, passive}},
        {{"OMP_WAIT_POLICY=active", "HOME=/root"},
         std::vector<std::string>{"OMP_WAIT_POLICY=active", "HOME=/root", hugePages}},
        {{"HOME=/root", "GLIBC_TUNABLES=glibc.malloc.hugetlb=0"}, std::nullopt},             // the user's own choice
        {{"GLIBC_TUNABLES=glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"}, std::nullopt},  // restarted already
    };
    for (const auto& c : cases) {
        std::vector<char*> envp;
        for (const char* entry : c.before) envp.push_back(const_cast<char*>(entry));
        envp.push_back(nullptr);
        EXPECT_EQ(withStartOptions(envp.data()), c.after) << (c.before.empty() ? "(empty)" : c.before.front());
    }
    EXPECT_EQ(withStartOptions(nullptr), (std::vector<std::string>{hugePages, passive}));
}

}  // namespace
}  // namespace velmora
