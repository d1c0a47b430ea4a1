/*
 * Checks how shortcuts in portable notation are turned into the labels shown to users, with
 * modifiers reordered and some keys renamed, and how single keys are named.
 */
#include "util/KeyNames.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(KeyNames, NameShortcutsTheWayLinuxKeyboardsAreLabelled) {
    const struct {
        const char* portable;
        const char* shown;
        const char* why;
    } cases[] = {
        {"Ctrl+Shift+Z", "Ctrl+Shift+Z", "already in order"},
        {"Shift+Ctrl+S", "Ctrl+Shift+S", "modifiers in the desktop's order"},
        {"Shift+Alt+Ctrl+C", "Ctrl+Alt+Shift+C", "all three modifiers"},
        {"Control+]", "Ctrl+]", "the long modifier name"},
        {"Ctrl+Return", "Ctrl+Enter", "the key is labelled Enter"},
        {"Escape", "Esc", "a named key alone"},
        {"Meta+Left", "Super+←", "the logo key and an arrow"},
        {"Ctrl++", "Ctrl++", "the plus key itself"},
        {"Ctrl+-", "Ctrl+-", "the minus key"},
        {"Alt+1", "Alt+1", "a digit"},
        {"", "", "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(shortcutName(c.portable), c.shown);
    }
}

// A modifier given alone is treated as a key and keeps its name instead of being taken for a
// prefix.
TEST(KeyNames, NameModifierKeysAlone) {
    EXPECT_EQ(keyName("Ctrl"), "Ctrl");
    EXPECT_EQ(keyName("Alt"), "Alt");
    EXPECT_EQ(keyName("Shift"), "Shift");
    EXPECT_EQ(keyName("Space"), "Space");
    EXPECT_EQ(keyName("F5"), "F5") << "a key it does not know stays as written";
}

}  // namespace
}  // namespace velmora
