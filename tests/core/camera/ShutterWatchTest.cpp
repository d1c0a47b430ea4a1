/*
 * Feeds ShutterWatch made-up camera state replies and checks how many pictures it reports for
 * each. A Poll describes one reply and its expected count, stateReply turns it into XML, and
 * update compares it with what earlier polls left behind. The order within a case therefore
 * matters, and each case starts with a fresh watch. The last two tests look at the stored state
 * and the number parser directly.
 */
#include "camera/wifi/ShutterWatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// A missing element and an empty one are different inputs: nullptr leaves the tag out, "" writes a
// tag without text. Second 10 lies past the quiet time of 3 s set in the table test, second 2
// within it.
struct Poll {
    const char* capacity;  // nullptr: no element
    const char* access;    // nullptr: no element
    std::int64_t expected;
    bool busy = false;
    const char* mode = "rec";
    int second = 10;  // when the poll is evaluated
};

std::string stateReply(const Poll& poll) {
    std::string reply = "<camrply><result>ok</result><state><cammode>" + std::string(poll.mode) + "</cammode>";
    if (poll.capacity) reply += "<remaincapacity>" + std::string(poll.capacity) + "</remaincapacity>";
    if (poll.access) reply += "<sd_access>" + std::string(poll.access) + "</sd_access>";
    return reply + "</state></camrply>";
}

TEST(ShutterWatch, CountsCapacityDropsAndEndedWrites) {
    // A fall in capacity counts its size, up to 20: 523 to 520 gives 3. The end of a write counts
    // one only if no drop was counted for it, so 523 "on" followed by 520 "off" gives 3, not 4.
    // Unreadable values leave 523 in place, which is why "+521" then gives 2.
    const struct {
        const char* why;
        std::vector<Poll> polls;
    } cases[] = {
        {"the first reply only learns the capacity", {{"523", "off", 0}, {"520", "off", 3}}},
        {"a drop of 25 counts as 20", {{"600", "off", 0}, {"575", "off", 20}}},
        {"a rising capacity counts nothing and is kept", {{"500", "off", 0}, {"510", "off", 0}, {"509", "off", 1}}},
        {"a write that ends without a drop is one picture", {{"523", "off", 0}, {"523", "on", 0}, {"523", nullptr, 1}}},
        {"a drop during a write counts once",
         {{"523", "off", 0}, {"520", "on", 3}, {"520", "on", 0}, {"520", "off", 0}}},
        {"a drop as the write ends counts the drop only",
         {{"523", "off", 0}, {"523", "on", 0}, {"520", "off", 3}, {"520", "off", 0}}},
        {"a write then a later drop count both",
         {{"523", "off", 0}, {"523", "on", 0}, {"523", "off", 1}, {"522", "off", 1}}},
        {"a recording camera counts nothing, not even later",
         {{"523", "off", 0}, {"520", "on", 0, true}, {"520", "off", 0}, {"519", "off", 1}}},
        {"a camera in playback counts nothing",
         {{"523", "off", 0}, {"520", "on", 0, false, "play"}, {"520", "off", 0}}},
        {"the quiet time after a capture counts nothing",
         {{"523", "off", 0}, {"520", "on", 0, false, "rec", 2}, {"520", "off", 0}}},
        {"an unreadable capacity keeps the last one",
         {{"523", "off", 0}, {"lots", "off", 0}, {"", "off", 0}, {"+521", "off", 2}}},
        {"capacities at the 64-bit limits do not overflow",
         {{"9223372036854775807", "off", 0}, {"-9223372036854775808", "off", 20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ShutterWatch watch;
        watch.quietUntil = ShutterWatch::Time(std::chrono::seconds(3));
        std::vector<std::int64_t> counts, expected;
        for (const auto& poll : c.polls) {
            counts.push_back(
                watch.update(stateReply(poll), ShutterWatch::Time(std::chrono::seconds(poll.second)), poll.busy));
            expected.push_back(poll.expected);
        }
        EXPECT_EQ(counts, expected);
        EXPECT_FALSE(watch.first);
    }
}

TEST(ShutterWatch, QuietPollsStillLearnTheCapacityAndClearTheWrite) {
    ShutterWatch watch;
    watch.update(stateReply({"523", "on", 0}), {}, false);
    EXPECT_TRUE(watch.writing);
    // The busy poll stores 510 and forgets the pending write although access still reads "on";
    // otherwise the end of that write would later count as a picture.
    watch.update(stateReply({"510", "on", 0}), {}, true);
    EXPECT_EQ(watch.capacity, 510);
    EXPECT_FALSE(watch.writing);
    EXPECT_FALSE(watch.counted);
}

TEST(ShutterWatch, ReadsOnlyPlainDecimalNumbers) {
    // Surrounding whitespace and one sign are accepted, but the rest must be digits to the end:
    // "1e3" is refused, not read as 1. Twenty nines do not fit 64 bits and give no value.
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {{"523", 523},
                 {" +12\n", 12},
                 {"-3", -3},
                 {"1e3", std::nullopt},
                 {"", std::nullopt},
                 {"++1", std::nullopt},
                 {"0x10", std::nullopt},
                 {"99999999999999999999", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ShutterWatch::decimal(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace velmora
