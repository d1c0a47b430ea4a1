/*
 * Checks how launch arguments, stored values and requests from the library become a tab, first
 * through the free functions and then through PhoneHomeState without a window. A state object is
 * given its navigation and camera use before appear(), which applies the launch argument and a
 * screen that is already open. Requests made after that change the tab directly. Tether is
 * accepted as input but ends as Projects with tetherOpen set, and is stored that way.
 */
#include "CatalogViewFixture.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "phone/PhoneHomeState.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using ui::PhoneHomeState;
using ui::PhoneTab;

TEST(PhoneTabRulesTest, RawValuesStoredValuesAndTheLaunchArgument) {
    // Tether is part of the round trip: its raw value has to stay readable although the home turns
    // it into Projects.
    for (const PhoneTab tab :
         {PhoneTab::Home, PhoneTab::Projects, PhoneTab::Tether, PhoneTab::Community, PhoneTab::Cloud, PhoneTab::Me})
        EXPECT_EQ(ui::phoneTabFrom(ui::rawValue(tab)), tab) << ui::rawValue(tab);
    EXPECT_FALSE(ui::phoneTabFrom("Cloud")) << "raw values are exact";
    EXPECT_FALSE(ui::phoneTabFrom(""));

    // Where phoneTabFrom() answers with nothing, this one falls back to Home, so a caller always
    // gets a tab.
    EXPECT_EQ(ui::storedPhoneTab(std::nullopt), PhoneTab::Home);
    EXPECT_EQ(ui::storedPhoneTab("edit"), PhoneTab::Home) << "an unknown stored value reads as home";
    EXPECT_EQ(ui::storedPhoneTab("me"), PhoneTab::Me);

    // The first "--phone-tab" decides: "tether" followed by "me" gives Tether, still unconverted
    // at this level. An unknown or missing value gives no tab instead of Home, which lets the home
    // keep its stored tab. The second case also shows that "--phone" is not required.
    const struct {
        QStringList arguments;
        std::optional<PhoneTab> want;
    } cases[] = {
        {{"velmora", "--phone", "--phone-tab", "cloud"}, PhoneTab::Cloud},
        {{"velmora", "--phone-tab", "tether", "--phone-tab", "me"}, PhoneTab::Tether},
        {{"velmora", "--phone-tab", "bogus"}, std::nullopt},
        {{"velmora", "--phone", "--phone-tab"}, std::nullopt},
        {{"velmora", "--phone"}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::phoneTabArgument(c.arguments), c.want) << c.arguments.join(' ').toStdString();
}

class PhoneHomeStateTest : public CatalogViewFixture {
protected:
    void SetUp() override {
        CatalogViewFixture::SetUp();
        Library::defaults().remove(ui::kPhoneTabKey);
    }
    void TearDown() override {
        Library::defaults().remove(ui::kPhoneTabKey);
        CatalogViewFixture::TearDown();
    }

    // Empty when nothing is stored, which differs from a stored "home".
    std::optional<std::string> stored() const { return Library::defaults().string(ui::kPhoneTabKey); }
};

TEST_F(PhoneHomeStateTest, AStoredTetherOpensTheReceivePageAndIsStoredAsProjects) {
    // Written before the state object exists, as an earlier run would have left it.
    Library::defaults().setString(ui::kPhoneTabKey, "tether");
    PhoneHomeState home;
    home.setNavigation(library->navigation());
    home.setCameraUse(library->cameraUse());
    home.appear();
    EXPECT_EQ(home.tab(), PhoneTab::Projects);
    EXPECT_TRUE(home.tetherOpen());
    EXPECT_EQ(stored(), "projects");

    home.openProjects();
    EXPECT_FALSE(home.tetherOpen()) << "the feed's way to the projects shows the list, not the page";
    EXPECT_EQ(home.tab(), PhoneTab::Projects);
}

TEST_F(PhoneHomeStateTest, TheLaunchArgumentAppliesEachTimeTheHomeAppears) {
    PhoneHomeState home;
    home.setNavigation(library->navigation());
    home.setCameraUse(library->cameraUse());
    home.setArguments({"velmora", "--phone", "--phone-tab", "cloud"});
    home.appear();
    EXPECT_EQ(home.tab(), PhoneTab::Cloud);

    // appear() applies the argument again on each call, so a tab picked in between gives way to
    // it.
    home.setTab(PhoneTab::Home);  // the user picks the feed, opens a project and comes back
    home.appear();
    EXPECT_EQ(home.tab(), PhoneTab::Cloud);

    home.setArguments({"velmora", "--phone", "--phone-tab", "tether"});
    home.appear();
    EXPECT_EQ(home.tab(), PhoneTab::Projects);
    EXPECT_TRUE(home.tetherOpen());

    // Me is chosen before the unusable arguments are set, so a fallback to Home or a leftover of
    // the earlier "tether" argument would show.
    for (const QStringList& ignored :
         {QStringList{"velmora", "--phone-tab", "bogus"}, QStringList{"velmora", "--phone-tab"}}) {
        home.setTab(PhoneTab::Me);
        home.setArguments(ignored);
        home.appear();
        EXPECT_EQ(home.tab(), PhoneTab::Me) << ignored.join(' ').toStdString() << ": the stored tab stays";
    }
}

TEST_F(PhoneHomeStateTest, TheChosenTabIsTheTabOfTheNextRun) {
    {
        // The first object is gone before the next one is made, so the tab can only travel through
        // the stored value.
        PhoneHomeState first;
        first.setNavigation(library->navigation());
        first.setCameraUse(library->cameraUse());
        EXPECT_EQ(first.tab(), PhoneTab::Home) << "nothing stored: home";
        first.setTab(PhoneTab::Community);
    }
    EXPECT_EQ(stored(), "community");
    PhoneHomeState next;
    next.setNavigation(library->navigation());
    next.setCameraUse(library->cameraUse());
    next.appear();
    EXPECT_EQ(next.tab(), PhoneTab::Community);
}

TEST_F(PhoneHomeStateTest, NimbraScreenAndWizardRequestsBecomeTabs) {
    // The screen is open before the state is connected. Connecting leaves the tab alone; appear()
    // turns the screen into the Cloud tab and puts the library back on Home.
    library->navigation()->setScreen(Screen::Nimbra);
    PhoneHomeState home;
    home.setNavigation(library->navigation());
    home.setCameraUse(library->cameraUse());
    EXPECT_EQ(home.tab(), PhoneTab::Home) << "the screen present at start is for appear";
    home.appear();
    EXPECT_EQ(home.tab(), PhoneTab::Cloud);
    EXPECT_EQ(library->navigation()->screen(), Screen::Home);

    // With the library on Home again, setting Nimbra is a real change, and this time the tab
    // follows without appear().
    home.setTab(PhoneTab::Home);
    library->navigation()->setScreen(Screen::Nimbra);
    EXPECT_EQ(home.tab(), PhoneTab::Cloud) << "opening the Nimbra screen lands on its tab";
    EXPECT_EQ(library->navigation()->screen(), Screen::Home) << "and the library stays home";

    home.setTab(PhoneTab::Home);
    // No appear() here either: the tab, the receive page and the stored value have all changed by
    // the time the call returns.
    library->cameraUse()->openSessionWizard(0);
    EXPECT_EQ(home.tab(), PhoneTab::Projects);
    EXPECT_TRUE(home.tetherOpen());
    EXPECT_EQ(stored(), "projects");
}

}  // namespace
}  // namespace velmora::test
