// A library part a view's state follows: the state hears only the part it holds, connections kept
// beside the part go with it, and a part that is gone reads null.

#include "kit/HeldPart.h"
#include "library/Navigation.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora::test {
namespace {

TEST(HeldPart, AStateHearsOnlyThePartItHoldsAndForgetsAPartThatIsGone) {
    auto first = std::make_unique<Navigation>();
    auto second = std::make_unique<Navigation>();
    QObject state;
    int heard = 0, keptHeard = 0;
    ui::HeldPart<Navigation> navigation;
    const auto hold = [&](Navigation* part) {
        if (!navigation.hold(part)) return false;
        navigation.follow({&Navigation::screenChanged}, &state, [&] { ++heard; });
        navigation.keep(QObject::connect(part, &Navigation::lastMessageChanged, &state, [&] { ++keptHeard; }));
        return true;
    };

    EXPECT_TRUE(hold(first.get()));
    EXPECT_FALSE(hold(first.get())) << "the same part again keeps its connections, once";
    Q_EMIT first->screenChanged();
    Q_EMIT first->lastMessageChanged();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(keptHeard, 1);

    EXPECT_TRUE(hold(second.get()));
    EXPECT_EQ(navigation.get(), second.get());
    Q_EMIT first->screenChanged();
    Q_EMIT first->lastMessageChanged();
    EXPECT_EQ(heard, 1) << "the part held before is no longer heard";
    EXPECT_EQ(keptHeard, 1) << "nor what was kept beside it";
    Q_EMIT second->screenChanged();
    Q_EMIT second->lastMessageChanged();
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(keptHeard, 2);

    second.reset();
    EXPECT_EQ(navigation.get(), nullptr);
    EXPECT_TRUE(hold(first.get())) << "a part after one that is gone is held afresh";
    EXPECT_FALSE(hold(first.get()));
}

}  // namespace
}  // namespace velmora::test
