#include "util/UserDefaults.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(UserDefaults, ValuesSurviveANewInstanceOfTheSameSuite) {
    {
        UserDefaults defaults("Velmora Defaults Round Trip");
        defaults.setString("ptpipGUID", "0123");
        defaults.setBoolean("flag", true);
        defaults.setReal("level", 0.25);
        defaults.setJson("exportSettings", nlohmann::json{{"quality", 90}, {"name", "Đà Lạt"}});
        defaults.sync();
    }
    UserDefaults again("Velmora Defaults Round Trip");
    EXPECT_EQ(again.string("ptpipGUID"), "0123");
    EXPECT_TRUE(again.boolean("flag"));
    EXPECT_EQ(again.real("level"), 0.25);
    EXPECT_EQ(again.json("exportSettings")->at("name"), "Đà Lạt");
    EXPECT_FALSE(again.contains("missing"));
    EXPECT_EQ(again.integer("missing", 7), 7);
}

TEST(UserDefaults, SuitesAreSeparateAndBadJsonReadsAsAbsent) {
    UserDefaults one("Velmora Suite One");
    UserDefaults two("Velmora Suite Two");
    one.setString("key", "{not json");
    EXPECT_FALSE(two.contains("key"));
    EXPECT_FALSE(one.json("key"));
    EXPECT_EQ(UserDefaults::shared().suite(), "Velmora Photo Tests");
}

}  // namespace
}  // namespace velmora
