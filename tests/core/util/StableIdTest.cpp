#include "util/StableId.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using json::Json;

TEST(StableId, IsTheNameBasedIdOfPositionAndText) {
    const Json element = Json::parse(R"({"hue": 0.5, "sat": 1})");
    // Other list readers derive ids by the same rule; this pins it.
    const Uuid space = *Uuid::parse("5E0C1B7A-3D2F-4C8E-9A61-7F4B2D9E0C13");
    EXPECT_EQ(json::stableId(element, 3), Uuid::nameBased(space, R"(3:{"hue":0.5,"sat":1})"));
    EXPECT_EQ(json::stableId(element, 3), json::stableId(Json::parse(R"({"sat": 1, "hue": 0.5})"), 3))
        << "key order carries no meaning";
    EXPECT_NE(json::stableId(element, 3), json::stableId(element, 4));
    EXPECT_NE(json::stableId(element, 3), json::stableId(Json::parse(R"({"hue": 0.5, "sat": 0.9})"), 3));
}

}  // namespace
}  // namespace velmora
