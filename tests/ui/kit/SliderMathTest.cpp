/*
 * Pins down the arithmetic behind the sliders with plain values and no scene: snapping to a step
 * and clamping, turning a pointer position into a fraction, and parsing and formatting typed
 * numbers. The cases are tables whose last column is printed by SCOPED_TRACE when a row fails.
 */
#include "kit/SliderMath.h"

#include <gtest/gtest.h>

using velmora::ui::SliderMath;

TEST(SliderMath, SnapRoundsHalvesAwayFromZeroThenClamps) {
    const struct {
        double raw, step, lower, upper, want;
        const char* why;
    } cases[] = {
        {2.5, 1, -100, 100, 3, "half goes up"},
        {-2.5, 1, -100, 100, -3, "negative half goes down"},
        {0.4, 1, -100, 100, 0, "a knob click snaps an outside value onto the grid"},
        {1.26, 0.1, 0, 10, 1.3, "decimal steps"},
        {-250, 1, -100, 100, -100, "clamped to the lower bound"},
        {250, 1, -100, 100, 100, "clamped to the upper bound"},
    };
    // The comparison has a tolerance because steps such as 0.1 have no exact binary form: 1.26
    // lies nearest to thirteen steps of 0.1, which need not equal the literal 1.3 bit for bit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(SliderMath::snap(c.raw, c.step, c.lower, c.upper), c.want, 1e-9);
    }
}

TEST(SliderMath, FractionOfANarrowStripIsThePointerItself) {
    // 50 of 200 is 0.25, a pointer left of the strip gives 0, and 3 on a strip of width 1 is held
    // at 1.
    EXPECT_DOUBLE_EQ(SliderMath::fraction(50, 200), 0.25);
    EXPECT_DOUBLE_EQ(SliderMath::fraction(-5, 200), 0);
    EXPECT_DOUBLE_EQ(SliderMath::fraction(0.4, 0.5), 0.4);  // width at most 1 counts as 1
    EXPECT_DOUBLE_EQ(SliderMath::fraction(3, 1), 1);
}

TEST(SliderMath, TypedEntries) {
    const struct {
        const char* typed;
        double step, lower, upper;
        std::optional<double> want;
        const char* why;
    } cases[] = {
        {"1,5", 0.1, -10, 10, 1.5, "a comma is a decimal point"},
        {"+12 %", 1, -100, 100, 12, "plus, blank and percent are dropped"},
        {"abc", 1, -100, 100, std::nullopt, "letters only do not parse"},
        {"-250", 1, -100, 100, -100, "clamped into the range"},
        {"", 1, -100, 100, std::nullopt, "empty text"},
        {"1.2.3", 1, -100, 100, std::nullopt, "two points do not parse"},
        {"7.6", 1, -100, 100, 8, "snapped to the step"},
        {"\u2212"
         "40",
         1, -100, 100, -40, "a minus sign counts as a minus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QVariant result = SliderMath::parseTyped(QString::fromUtf8(c.typed), c.step, c.lower, c.upper);
        // Text that does not parse yields an invalid QVariant, which callers can tell apart from a
        // typed zero.
        if (!c.want) {
            EXPECT_FALSE(result.isValid());
        } else {
            ASSERT_TRUE(result.isValid());
            EXPECT_NEAR(result.toDouble(), *c.want, 1e-9);
        }
    }
}

TEST(SliderMath, DefaultFormatHasNoDecimals) {
    EXPECT_EQ(SliderMath::format(12.4), "12");
    EXPECT_EQ(SliderMath::format(-7.6), "-8");
    // Cleaning turns the comma into a point and drops the blank and the unit, but keeps the sign
    // and both decimals; no rounding happens at this stage.
    EXPECT_EQ(SliderMath::cleanTyped("-0,25 EV"), "-0.25");
}
