/*
 * Checks the theme's font size scaling, its splitting of colours into components, and a few
 * palette values. The palette is read through Qt properties by name, so a renamed property fails
 * here as well as a changed colour.
 */
#include "kit/Theme.h"

#include <gtest/gtest.h>

using velmora::ui::Theme;

TEST(ThemeUi, ScalesOnlyRoomySizesBelowFourteen) {
    // The roomy results fit a factor of 1.36 rounded to a whole number: 9.5 * 1.36 = 12.92 gives
    // 13, and 13.9 * 1.36 = 18.904 gives 19. From 14 upwards nothing is scaled, so 13.9 ends up
    // larger than 14 does.
    const struct {
        double size;
        bool roomy;
        double want;
        const char* why;
    } cases[] = {
        {8, true, 11, "table value"},
        {9.5, true, 13, "12.92 rounds up"},
        {10.5, true, 14, "14.28 rounds down"},
        {12.5, true, 17, "17.0 exactly"},
        {13.5, true, 18, "18.36 rounds down"},
        {13.9, true, 19, "just below the threshold still scales"},
        {14, true, 14, "the threshold is strict"},
        {22, true, 22, "large sizes stay"},
        {11.5, false, 11.5, "compact returns fractions unchanged"},
        {9, false, 9, "compact returns the size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_DOUBLE_EQ(Theme::ui(c.size, c.roomy), c.want);
    }
}

TEST(ThemeColours, SrgbComponentsDropAlpha) {
    const auto red = Theme::srgbComponentsOf(QColor::fromRgbF(1, 0, 0));
    ASSERT_TRUE(red);
    EXPECT_DOUBLE_EQ((*red)[0], 1);
    EXPECT_DOUBLE_EQ((*red)[1], 0);
    EXPECT_DOUBLE_EQ((*red)[2], 0);

    const auto translucent = Theme::srgbComponentsOf(QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.3f));
    ASSERT_TRUE(translucent);
    EXPECT_NEAR((*translucent)[1], 0.4, 1e-6);
    // The QVariant form is a list of three, so the alpha of 0.3 is gone there too.
    EXPECT_EQ(Theme::srgbComponents(QColor::fromRgbF(0.2f, 0.4f, 0.6f, 0.3f)).toList().size(), 3);

    // An invalid colour gives no components in either form, and not black.
    EXPECT_FALSE(Theme::srgbComponentsOf(QColor()));
    EXPECT_FALSE(Theme::srgbComponents(QColor()).isValid());
}

TEST(ThemeColours, PaletteHoldsTheNamedValues) {
    const Theme theme;
    EXPECT_EQ(theme.property("accent").value<QColor>(), QColor::fromRgbF(0.47f, 0.42f, 1.0f));
    EXPECT_NEAR(theme.property("accentSoft").value<QColor>().alphaF(), 0.28, 1e-3);
    EXPECT_NEAR(theme.property("secondary").value<QColor>().alphaF(), 0.55, 1e-3);
    EXPECT_EQ(theme.property("temperatureTrack").toList().size(), 3);
    EXPECT_EQ(theme.property("tintTrack").toList().at(2).value<QColor>(), QColor::fromRgbF(0.95f, 0.3f, 0.85f));
}
