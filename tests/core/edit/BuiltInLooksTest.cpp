#include "edit/Preset.h"
#include "edit/looks/LookBuilding.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace velmora {
namespace {

using json::Json;

// The keys of `actual` whose values differ from `base`, descending into objects.
Json changedFields(const Json& actual, const Json& base) {
    Json changed = Json::object();
    for (const auto& [key, value] : actual.items()) {
        const auto found = base.find(key);
        if (found != base.end() && value.is_object() && found->is_object()) {
            Json inner = changedFields(value, *found);
            if (!inner.empty()) changed[key] = std::move(inner);
        } else if (found == base.end() || value != *found) {
            changed[key] = value;
        }
    }
    return changed;
}

Json describe(const Preset& look, int position) {
    Json written, defaults;
    to_json(written, look);
    to_json(defaults, EditSettings());
    return {{"position", position},    {"id", written["id"]},
            {"name", written["name"]}, {"category", written["category"]},
            {"kind", written["kind"]}, {"settings", changedFields(written["settings"], defaults)}};
}

TEST(BuiltInLooks, EveryLookMatchesTheHandWrittenTable) {
    std::ifstream file(test::fixture("looks/builtInLooks.json"));
    ASSERT_TRUE(file) << "missing fixture";
    const Json golden = Json::parse(file);
    const auto& looks = Preset::looks();
    ASSERT_EQ(looks.size(), golden.size());
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const Json actual = describe(looks[i], static_cast<int>(i + 1));
        EXPECT_EQ(actual, golden[i]) << "position " << i + 1 << "\nbuilt:    " << actual.dump()
                                     << "\nexpected: " << golden[i].dump();
        EXPECT_TRUE(looks[i].builtIn);
        EXPECT_FALSE(looks[i].updatedAt);
    }
}

TEST(BuiltInLooks, FollowTheBasePresetsWithDistinctIdentifiers) {
    const auto& all = Preset::builtIns();
    const auto& looks = Preset::looks();
    ASSERT_EQ(all.size(), 6u + 132u);
    EXPECT_EQ(all[6], looks.front());
    EXPECT_EQ(looks[0].id.string(), "00000000-0000-0000-0000-000000000101");
    EXPECT_EQ(looks[32], Preset::sceneLooks().front());
    EXPECT_EQ(Preset::sceneLooks().size(), 100u);
    std::set<std::string> ids;
    for (const Preset& p : all) ids.insert(p.id.string());
    EXPECT_EQ(ids.size(), all.size());
}

TEST(BuiltInLooks, CategoryTextsWithoutTranslation) {
    EXPECT_EQ(Preset::colorCategory(), "Màu");
    EXPECT_EQ(Preset::filmCategory(), "Phim");
    EXPECT_EQ(Preset::styleCategory(), "Màu + làm đẹp");
    EXPECT_EQ(Preset::fixCategory(), "Sửa nhanh");
}

TEST(BuiltInLooks, BuildersReturnEqualValuesAndKeepGrainForTheFilmLook) {
    EXPECT_EQ(Preset::kodakGrade(), Preset::kodakGrade());
    EXPECT_EQ(Preset::koreanBeauty(), Preset::koreanBeauty());
    EXPECT_EQ(Preset::kodakGrade().extra.grain, 0);
    EXPECT_EQ(Preset::monoGrade().curveMaster, ToneCurve::presets()[1].points);

    // Rows 3 and 31 differ only in the grain of the film look.
    const auto& looks = Preset::looks();
    BasicAdjustments film = looks[2].settings.basic;
    EXPECT_EQ(film.extra.grain, 15);
    film.extra.grain = 0;
    film.extra.grainRoughness = 50;
    EXPECT_EQ(film, looks[30].settings.basic);

    EXPECT_EQ(Preset::nightBeauty().foreheadLines, 0.45 * 0.8);
    EXPECT_NE(Preset::nightBeauty().foreheadLines, 0.36);
}

TEST(BuiltInLooks, CurveAndBandsKeepWhatTheyAreGiven) {
    EXPECT_EQ(looks::bands({{1, 3}}), (std::vector<double>{0, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(looks::bands({}), std::vector<double>(8, 0.0));
    EXPECT_EQ(looks::bands({{8, 1}, {-1, 1}}), std::vector<double>(8, 0.0));
    EXPECT_EQ(looks::curve({{0.5, 0.5}, {0, 0}}), (Curve{{0.5, 0.5}, {0, 0}}));
}

}  // namespace
}  // namespace velmora
