/*
 * Checks what a first launch puts on screen, from the bare decision up to the running window. The
 * GateDecision tests feed plain GateInputs to decideGate and needsOnboarding, with no QML and no
 * service. The FirstLaunchGateTest cases load a real AuthGate on top of the fixture's account
 * manager, warm-up state and test service, then read both the items shown and the AuthGateState
 * behind them. There a session and the onboarding settings are stored first, makeAuth restores the
 * session, and loadGate builds the view last, because its bindings name the manager. The final
 * test pages through the guide in the application's main window.
 */
#include "AnimationClock.h"
#include "FirstLaunchFixture.h"
#include "account/AuthGateState.h"
#include "account/GateDecision.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Screens.h"
#include "presets/PresetSync.h"
#include "shell/MenuCommands.h"

#include <QQuickItem>

#include <qcoro/qcorotask.h>

namespace velmora::test {
namespace {

using ui::GateInputs;
using ui::GateView;
using Root = GateView::Root;
using Status = AuthManager::Status;

// The terms version defaults to the current one, so a case sees the terms notice only when it
// passes another version. std::nullopt stands for an account whose accepted version is unknown,
// which is not the same as an old one.
Account account(const std::string& id, std::optional<std::string> terms = AuthManager::kTermsVersion) {
    Account a;
    a.id = id;
    a.email = id + "@example.test";
    a.termsVersion = std::move(terms);
    return a;
}

// Signed in and already onboarded. The id is read into the list before who is moved into the
// account; the other way round, the list would be built from a moved-from string. For the id "a"
// the list is ",a,".
GateInputs signedIn(Account who, QStringList arguments = {}) {
    GateInputs in;
    in.arguments = std::move(arguments);
    in.status = Status::SignedIn;
    in.onboardedAccounts = "," + who.id + ",";
    in.account = std::move(who);
    return in;
}

// Leaves the account unset, so needsOnboarding judges these inputs by level and consent instead of
// by the list of accounts.
GateInputs signedOut(QStringList arguments = {}) {
    GateInputs in;
    in.arguments = std::move(arguments);
    in.status = Status::SignedOut;
    return in;
}

// Each case starts from signedIn or signedOut and changes only what it is about through the small
// wrappers, which take the inputs by value and can be nested.
TEST(GateDecision, FollowsTheGateTable) {
    // Sets warmingUp along with showSplash, so a case that expects the splash alone also proves
    // that the badge stays hidden behind it.
    auto splashUp = [](GateInputs in) {
        in.showSplash = true;
        in.warmingUp = true;
        return in;
    };
    auto warming = [](GateInputs in) {
        in.warmingUp = true;
        return in;
    };
    auto unconfigured = [](GateInputs in) {
        in.configured = false;
        return in;
    };
    // Drops the account as well, as nothing is known about it until the stored session has been
    // read.
    auto checking = [](GateInputs in) {
        in.status = Status::Checking;
        in.account.reset();
        return in;
    };
    // Replaces the list that signedIn filled with one that does not hold the id "a" of the cases.
    auto notOnboarded = [](GateInputs in) {
        in.onboardedAccounts = "other";
        return in;
    };
    // The flags after the root are, in order, the splash, the badge, the welcome sheet and the
    // terms notice; those left out are false. So {Root::Content, false, true} is the content with
    // the badge and nothing else.
    const struct {
        GateInputs in;
        GateView want;
        const char* why;
    } cases[] = {
        {signedOut(), {Root::SignIn}, "signed out: the sign-in screen"},
        {signedIn(account("a")), {Root::Content}, "signed in and onboarded: the content alone"},
        {checking(signedIn(account("a"))), {Root::Waiting}, "the stored sign-in still settling: the wait screen"},
        {signedIn(account("a"), {"velmora", "--show-signin"}), {Root::SignIn}, "--show-signin whatever the state"},
        {splashUp(signedIn(account("a"), {"--show-signin"})), {Root::SignIn}, "--show-signin attaches no overlay"},
        {signedOut({"--snapshot"}), {Root::PassThrough}, "--snapshot passes without sign-in"},
        {splashUp(signedOut({"--snapshot"})), {Root::PassThrough}, "--snapshot alone shows no splash"},
        {splashUp(signedOut({"--snapshot", "--show-warmup"})),
         {Root::PassThrough, true},
         "--show-warmup: the splash while it is up"},
        {signedOut({"--snapshot", "--show-warmup"}), {Root::PassThrough}, "--show-warmup once the splash has ended"},
        {warming(signedOut({"--snapshot"})), {Root::PassThrough}, "the pass-through shows no badge"},
        {notOnboarded(signedIn(account("a"), {"--snapshot"})), {Root::PassThrough}, "the pass-through shows no sheet"},
        {splashUp(signedOut({"--show-warmup"})), {Root::SignIn}, "--show-warmup alone changes nothing"},
        {unconfigured(signedOut()), {Root::PassThrough}, "an unconfigured build passes"},
        {signedOut({"--show-signin=1", "-snapshot", "x--snapshot"}),
         {Root::SignIn},
         "flags match whole arguments only"},
        {signedOut({"--Snapshot"}), {Root::SignIn}, "flags are case-sensitive"},
        {splashUp(notOnboarded(signedIn(account("a")))), {Root::Content, true}, "the splash holds the sheets back"},
        {warming(signedIn(account("a"))), {Root::Content, false, true}, "a step after the splash: the badge"},
        {notOnboarded(signedIn(account("a"))), {Root::Content, false, false, true}, "a new account: the welcome sheet"},
        {signedIn(account("a", "2025-01-01")), {Root::Content, false, false, false, true}, "older terms: the notice"},
        {signedIn(account("a", "2027-01-01")),
         {Root::Content, false, false, false, true},
         "a later date is outdated too"},
        {signedIn(account("a", std::nullopt)), {Root::Content}, "no version known: no notice"},
        {notOnboarded(signedIn(account("a", "2025-01-01"))),
         {Root::Content, false, false, true, false},
         "the notice waits for onboarding"},
    };
    // The trace adds the case's reason to a failure, since the inputs alone would not tell which
    // row failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ui::decideGate(c.in), c.want);
    }
}

// With an account only the list counts: "a,bb" splits into "a" and "bb", neither equals "b", so
// onboarding is needed in spite of the level and consent. Without an account the list is ignored,
// and both a level and the consent are required.
TEST(GateDecision, OnboardingIsPerAccountOrByLevelAndConsent) {
    const struct {
        std::optional<std::string> account;
        std::string onboarded, level;
        bool consent, want;
        const char* why;
    } cases[] = {
        {"b", "a,b", "", false, false, "the id is listed"},
        {"b", ",,b,", "", false, false, "empty pieces are dropped"},
        {"b", "a,bb", "pro", true, true, "whole ids only; level and consent do not count for an account"},
        {"B", "b", "", false, true, "case-sensitive"},
        {std::nullopt, "", "", true, true, "no account, no level"},
        {std::nullopt, "", "pro", false, true, "no account, no consent"},
        {std::nullopt, "", "basic", true, false, "no account, level and consent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // signedIn lists the account as onboarded, so the list has to be overwritten after this
        // line for the case's own value to count.
        GateInputs in = c.account ? signedIn(account(*c.account)) : signedOut();
        in.onboardedAccounts = c.onboarded;
        in.uiLevel = c.level;
        in.consent = c.consent;
        EXPECT_EQ(ui::needsOnboarding(in), c.want);
    }
    // Appending also tidies the list: the empty pieces of ",a,,b" are dropped before "c" is added.
    // It does not look for duplicates, as the next check shows.
    EXPECT_EQ(ui::OnboardingSettings::appendAccount(",a,,b", "c"), "a,b,c");
    EXPECT_EQ(ui::OnboardingSettings::appendAccount("a", "a"), "a,a") << "appended even when listed";
}

// Loads the gate with the arguments and build state a test asks for. A test calls makeAuth first,
// because the gate's auth property is bound to testAuth.
class FirstLaunchGateTest : public FirstLaunchFixture {
protected:
    // Can be called repeatedly in one test to stand for launches with other arguments; the account
    // manager and the warm-up state carry over. The ASSERT at the end leaves only this helper, not
    // the test that called it.
    void loadGate(const QStringList& arguments = {}, bool configured = true) {
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testArguments"), arguments);
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), library.get());
        // The previous view goes before the new one is loaded, so two gates never react to the
        // same models. A gate pointer from an earlier call must not be used past this point; it is
        // looked up again below.
        delete ui.root();
        ui.load(QStringLiteral(R"(
            import Velmora.Account
            AuthGate {
                auth: testAuth; library: testLibrary; warmUp: testWarmUp; arguments: testArguments; configured: %1
            })")
                    .arg(configured ? "true" : "false"));
        ui.settle();
        gate = qobject_cast<ui::AuthGateState*>(ui.object("authGateState"));
        ASSERT_TRUE(gate);
    }
    bool showsContent() const { return ui.rootProperty("showsContent").toBool(); }

    // Not owned: it belongs to the loaded view and is replaced by each loadGate.
    ui::AuthGateState* gate = nullptr;
    // Null unless a test creates one, so most gates here run without a library. The view holds a
    // plain pointer to it and must be cleared before it is reset.
    std::unique_ptr<Library> library;
};

// The same signed-out manager serves the first four loads, so the differences between them come
// from the arguments, the splash and the configured flag alone.
TEST_F(FirstLaunchGateTest, ShowsSignInContentOrPassesByFlag) {
    warmUp.setShowSplash(false);
    makeAuth();
    loadGate();
    EXPECT_TRUE(shown("signInView")) << "signed out";
    EXPECT_FALSE(showsContent());

    loadGate({"velmora", "--snapshot"});
    EXPECT_FALSE(shown("signInView"));
    EXPECT_TRUE(showsContent());
    EXPECT_FALSE(shown("warmUpView"));

    warmUp.setShowSplash(true);
    loadGate({"velmora", "--snapshot", "--show-warmup"});
    EXPECT_TRUE(showsContent());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("warmUpView"); }, kConditionTimeout));
    warmUp.setShowSplash(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown("warmUpView"); }, kConditionTimeout))
        << "fades out with the splash";

    // No flag is given here, so the content can only come from configured being false.
    loadGate({}, false);
    EXPECT_TRUE(showsContent()) << "an unconfigured build";

    // Offline: a stored session stays signed in when the service cannot be reached.
    const auto user = storeSession("offline@example.test");
    // Without this entry the restored account would count as new and the chooser check below would
    // fail.
    UserDefaults::shared().setString("onboardedAccounts", user["user"]["id"].get<std::string>());
    ScopedEnvironment offline("VELMORA_API", kUnreachableService);
    makeAuth(AppConfig{kUnreachableService, "123-abc.apps.googleusercontent.com"});
    loadGate();
    // makeAuth waits only until the status is no longer Checking, which a sign-out would satisfy
    // too; this asks for the signed-in outcome.
    EXPECT_TRUE(QTest::qWaitFor([&] { return auth->status() == AuthManager::Status::SignedIn; }, kConditionTimeout));
    EXPECT_TRUE(showsContent());
    EXPECT_FALSE(gate->chooser());
    EXPECT_FALSE(gate->terms());

    loadGate({"velmora", "--show-signin"});
    EXPECT_TRUE(shown("signInView")) << "--show-signin while signed in";
    EXPECT_FALSE(showsContent());
}

TEST_F(FirstLaunchGateTest, SplashThenBadgeWhileTheWarmUpRuns) {
    // The current terms version keeps the terms notice away, so only the warm-up's own overlays
    // can appear.
    storeSession("warm@example.test", [](Account& a) { a.termsVersion = AuthManager::kTermsVersion; });
    UserDefaults::shared().setString("onboardedAccounts",
                                     sessionDefaults.json(SessionStore::kAccountKey).value()["id"].get<std::string>());
    makeAuth();
    // The work reports one step and never calls done, so the warm-up stays at 0.65 until the test
    // ends it. The splash shows the step's text with "…" added, and the badge shows the fraction
    // as 65%.
    warmUp.setWork([](ui::WarmUpState& state) { state.step(QStringLiteral("Phân tích ảnh mẫu"), 0.65); });
    loadGate();
    EXPECT_TRUE(gate->splash());
    EXPECT_FALSE(gate->badge());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown("warmUpView"); }, kConditionTimeout));
    EXPECT_EQ(ui.property("warmUpStepLine", "text").toString(), QStringLiteral("Phân tích ảnh mẫu…"));

    warmUp.setShowSplash(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown("warmUpView"); }, kConditionTimeout));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("warmUpBadge"); }, kConditionTimeout));
    EXPECT_EQ(ui.property("warmUpBadgeText", "text").toString(), QStringLiteral("Đang chuẩn bị công cụ AI · 65%"));
    const QQuickItem* badge = find("warmUpBadge");
    // The badge's own bottom-right point must land exactly on the corner of the fixture's 1000 by
    // 760 window, so a margin around it would fail here.
    EXPECT_EQ(badge->mapToScene({badge->width(), badge->height()}), QPointF(1000, 760)) << "the bottom-right corner";

    warmUp.done();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown("warmUpBadge"); }, kConditionTimeout));
}

TEST_F(FirstLaunchGateTest, WelcomeRecordsConsentAndOnboardsTheAccount) {
    const auto user = storeSession("new@example.test");
    const std::string id = user["user"]["id"];
    // Stray commas are put in on purpose: the pieces "someone" and "else" must survive and the
    // empty ones must go when the new id is appended.
    UserDefaults::shared().setString("onboardedAccounts", ",someone,,else");
    warmUp.setShowSplash(false);
    makeAuth();
    loadGate();
    ASSERT_TRUE(gate->chooser());
    ASSERT_TRUE(shown("uiLevelChooser"));
    ui.settle();
    ui.screenshot("first-launch-welcome");

    QQuickItem* start = find("startButton");
    EXPECT_FALSE(start->isEnabled());
    ui.click(find("newsBox"));
    EXPECT_FALSE(start->isEnabled()) << "the news box alone does not enable it";
    // Unticks the news box again; the request checked below must carry emailNews as false.
    ui.click(find("newsBox"));
    ui.click(find("agreeBox"), {10, 10});  // the box: the text holds links
    ASSERT_TRUE(start->isEnabled());
    // Forgets the requests made while the session was restored, so that index 0 below is the one
    // this click sends.
    service.clearRequests();
    ui.click(start);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gate->chooser(); }, kConditionTimeout))
        << "the gate takes the welcome away";

    EXPECT_TRUE(UserDefaults::shared().boolean("privacyConsent"));
    EXPECT_EQ(UserDefaults::shared().string("onboardedAccounts"), "someone,else," + id);
    // The test picks no level, so this is the one the welcome stores when the user leaves the
    // choice alone.
    EXPECT_EQ(UserDefaults::shared().string("uiLevel"), "pro");
    EXPECT_FALSE(gate->chooser()) << "the gate takes the welcome away";
    ASSERT_TRUE(waitForRequests("POST", "/v1/me/terms", 1));
    EXPECT_EQ(nlohmann::json::parse(service.requests("POST", "/v1/me/terms")[0]["body"].get<std::string>()),
              (nlohmann::json{{"version", "2026-12-03"}, {"emailNews", false}}));
    EXPECT_EQ(auth->state().account->termsVersion, "2026-12-03");
}

TEST_F(FirstLaunchGateTest, TermsNoticeAppearsOncePerVersion) {
    // An older version brings up the notice, and emailNews set to true makes the box start ticked,
    // so that unticking it later is a visible change.
    const auto user = storeSession("terms@example.test", [](Account& a) {
        a.termsVersion = "2025-06-01";
        a.emailNews = true;
    });
    UserDefaults::shared().setString("onboardedAccounts", user["user"]["id"].get<std::string>());
    warmUp.setShowSplash(false);
    makeAuth();
    loadGate();
    ASSERT_TRUE(gate->terms());
    ASSERT_TRUE(shown("termsUpdateSheet"));
    ui.settle();
    ui.screenshot("first-launch-terms");

    QQuickItem* accept = find("acceptTermsButton");
    EXPECT_FALSE(accept->isEnabled()) << "not read to the end yet";
    EXPECT_TRUE(shown("termsHint"));
    EXPECT_EQ(find("termsNewsBox")->property("checked").toBool(), true) << "preset from the account";

    QQuickItem* scroll = find("termsScroll");
    // The largest contentY the text can be scrolled to. With more than 30 points of it, the
    // position 26 points short of the end is still below the top, so the next check really
    // scrolls.
    const double end = scroll->property("contentHeight").toDouble() - scroll->height();
    ASSERT_GT(end, 30) << "the text must not fit, or there is nothing to read to";
    // The marker sits above the 24-point bottom margin: 2 points short of it is not enough.
    scroll->setProperty("contentY", end - 24 - 2);
    ui.settle();
    EXPECT_FALSE(accept->isEnabled());
    // The exact boundary: for an end of 300, a contentY of 274 left the button disabled and 276
    // enables it.
    scroll->setProperty("contentY", end - 24);
    ui.settle();
    EXPECT_TRUE(accept->isEnabled());
    scroll->setProperty("contentY", 0);
    ui.settle();
    EXPECT_TRUE(accept->isEnabled()) << "scrolling back keeps it enabled";
    EXPECT_FALSE(shown("termsHint"));

    ui.click(find("termsNewsBox"), {11, 5});
    service.clearRequests();
    ui.click(accept);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gate->terms(); }, kConditionTimeout));
    ASSERT_TRUE(waitForRequests("POST", "/v1/me/terms", 1));
    EXPECT_EQ(nlohmann::json::parse(service.requests("POST", "/v1/me/terms")[0]["body"].get<std::string>()),
              (nlohmann::json{{"version", "2026-12-03"}, {"emailNews", false}}))
        << "unticked sends false, never an absent value";

    // The next launch restores the accepted version: no notice again for it.
    makeAuth();
    // The manager made above restores the same stored session, and the edited record was scripted
    // for one answer only, so the old version does not come back.
    loadGate();
    EXPECT_FALSE(gate->terms());
}

// Binding an account resets the navigation and syncs the presets. The test shows that this happens
// when an account arrives, and not while signed out, on a refresh of the same account or on
// signing out.
TEST_F(FirstLaunchGateTest, EachAccountChangeBindsTheLibrary) {
    // Set before the Library is constructed, so that it works on a catalog in a fresh directory.
    ScopedEnvironment catalog("VELMORA_CATALOG", (freshDirectory("gate-catalog") / "catalog.glintcat.json").string());
    library = std::make_unique<Library>();
    // Starts away from the home screen and the grid, since a reset could not be seen from there.
    library->navigation()->setScreen(Screen::Project);
    library->navigation()->setViewMode(ViewMode::Edit);
    // One store gets a value to be overwritten and the other is emptied, so a write to the wrong
    // one shows up in either check.
    Library::defaults().setString("phoneTab", "edit");
    Library::standardDefaults().remove("phoneTab");
    warmUp.setShowSplash(false);
    makeAuth();
    loadGate();
    ASSERT_EQ(gate->root(), ui::AuthGateState::Root::SignIn);
    EXPECT_EQ(library->navigation()->screen(), Screen::Project) << "no account: the navigation stays";

    EXPECT_TRUE(service.requests("GET", "/v1/presets").empty()) << "signed out: the preset sync sends nothing";

    const auto user =
        storeSession("later@example.test", [](Account& a) { a.termsVersion = AuthManager::kTermsVersion; });
    makeAuth();
    UserDefaults::shared().setString("onboardedAccounts", auth->state().account->id);
    loadGate();
    EXPECT_EQ(gate->root(), ui::AuthGateState::Root::Content);
    EXPECT_EQ(library->navigation()->screen(), Screen::Home);
    EXPECT_EQ(library->navigation()->viewMode(), ViewMode::Grid);
    EXPECT_EQ(Library::defaults().string("phoneTab"), "home") << "the settings store the phone home reads";
    EXPECT_FALSE(Library::standardDefaults().contains("phoneTab")) << "not a second store beside it";
    ASSERT_TRUE(waitForRequests("GET", "/v1/presets", 1)) << "the binding syncs the presets";
    EXPECT_EQ(service.requests("GET", "/v1/presets")[0]["authorization"], "Bearer " + user["token"].get<std::string>());
    // A reference tied to the library's preset use, so it must not be read after library.reset
    // below.
    const PresetSync& sync = PresetSync::of(*library->presetUse());
    // Waits for the sync to finish and leave its note; otherwise the later check that the note is
    // cleared would prove nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sync.note().has_value() && !sync.syncing(); }, kConditionTimeout));

    // Moves off the home screen again, so that a second binding would be seen as a jump back to
    // it.
    library->navigation()->setScreen(Screen::Project);
    QCoro::waitFor(auth->refresh());
    ui.settle();  // a wait for something that must not happen: no condition can end it sooner
    EXPECT_EQ(library->navigation()->screen(), Screen::Project) << "the same account again binds nothing";

    auth->signOut();
    ui.settle();
    EXPECT_EQ(gate->root(), ui::AuthGateState::Root::SignIn) << "signing out brings the sign-in back";
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
    EXPECT_FALSE(sync.note()) << "a run while signed out clears the note";
    // Still the single request of the first binding: neither the refresh nor the sign-out sent
    // another.
    EXPECT_EQ(service.requests("GET", "/v1/presets").size(), 1u);
    // The view goes first because it points at the library. Both go inside the test body, while
    // the catalog override is still in place; TearDown runs only after that has ended.
    clearView();
    library.reset();
    Library::defaults().remove("phoneTab");
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// The main window hosts the guide in its sheet: paged to the end, it offers the session start,
// and "Để sau" closes it without one.
class FirstLaunchWindowTest : public ShellFixture {};

TEST_F(FirstLaunchWindowTest, TheGuidesLastPageOffersTheSessionStartOrLater) {
    // Cleared first, so that the value found at the end was written by this run of the guide.
    Library::defaults().remove("guideSeen");
    QQuickWindow* window = app->mainWindow();
    window->resize(1200, 800);
    app->commands().post(QStringLiteral("velmora.showGuide"));
    // Looks the item up anew for each click, as paging may change what is there, and presses its
    // centre in window coordinates. A missing item fails the test but leaves only the lambda, so
    // the steps after it still run.
    auto click = [&](const char* name) {
        QQuickItem* item = child(window, name);
        ASSERT_NE(item, nullptr) << name;
        QTest::mouseClick(window, Qt::LeftButton, {},
                          item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
        settleWindow(window);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return child(window, "quickStartGuide") != nullptr; }, kConditionTimeout));
    // Three steps forward reach the last page, where the start button takes the place of the done
    // button.
    for (int i = 0; i < 3; ++i) click("guideNext");
    settleWindow(window);
    saveScreenshot(window, "first-launch-guide-in-window");
    EXPECT_TRUE(child(window, "guideStart")->isVisible());
    EXPECT_FALSE(child(window, "guideDone")->isVisible());
    click("guideLater");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->property("showGuide").toBool(); }, kConditionTimeout));
    EXPECT_FALSE(app->library().cameraUse()->sessionWizard()) << "later: no wizard";
    EXPECT_TRUE(Library::defaults().boolean("guideSeen"));
    // The settings outlive this test, so the mark is removed again for whatever runs next.
    Library::defaults().remove("guideSeen");
}

}  // namespace
}  // namespace velmora::test
