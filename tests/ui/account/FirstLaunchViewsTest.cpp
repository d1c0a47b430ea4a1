/*
 * Tests the first-launch and account screens at two levels. The plain TESTs call drawing, warm-up,
 * code and guide-page logic directly, while the TEST_F cases load QML snippets through
 * FirstLaunchViewsTest and drive them with clicks and keys. Those cases share the fixture's
 * sign-in manager, scripted HTTP service, list of opened addresses and browserOpens switch. Where
 * a session is needed it is stored first, then makeAuth() builds the manager, then loadView()
 * builds the view that binds to it. Settings in UserDefaults and the usage counter outlive a
 * single object, so the tests that depend on them reset them.
 */
#include "FirstLaunchFixture.h"
#include "account/GoogleLogo.h"
#include "account/NimbraIntroScene.h"
#include "account/QuickStartPages.h"
#include "account/WebSignInState.h"

#include <QImage>
#include <QPainter>

namespace velmora::test {
namespace {

using ui::WarmUpState;
using ui::WebSignInState;

// The four colours of the mark, from the outside of its ring towards the middle of each arc.
TEST(GoogleLogo, DrawsTheRingRoundInTheSmallerSide) {
    QImage image(60, 40, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised memory; without this fill the two cases that expect
    // transparent pixels would read garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ui::GoogleLogo::draw(painter, image.size());
    // Ends painting before the pixels are read back, so that everything drawn has reached the
    // image.
    painter.end();
    // r = 20 (the height), ring width 8.4, arc radius 15.8 around (30, 20).
    const struct {
        // Distances from the centre (30, 20) decide what a point hits. The ring covers radii 11.6
        // to 20, so an offset of 16 lands in its band and an offset of 8 falls in the hole, where
        // only the bar to the right is painted. The point (4, 20) is 26 away: inside the 60-wide
        // image but outside the ring.
        QPoint at;
        QColor want;
        const char* why;
    } cases[] = {
        {{30, 20 + 16}, QColor::fromRgbF(0.20f, 0.66f, 0.33f), "90°: green at the bottom"},
        {{30 - 16, 20}, QColor::fromRgbF(0.98f, 0.74f, 0.02f), "180°: yellow on the left"},
        {{30, 20 - 16}, QColor::fromRgbF(0.92f, 0.26f, 0.21f), "270°: red at the top"},
        {{30 + 16, 20 + 6}, QColor::fromRgbF(0.26f, 0.52f, 0.96f), "just past 0°: blue on the right"},
        {{30 + 8, 20}, QColor::fromRgbF(0.26f, 0.52f, 0.96f), "the bar from the centre to the right"},
        {{30 - 8, 20}, QColor(Qt::transparent), "nothing left of the centre inside the ring"},
        {{4, 20}, QColor(Qt::transparent), "the ring keeps to the smaller side"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The tolerance of 10 absorbs the rounding from float colours to 8-bit channels; on
        // failure the actual colour is printed with its alpha.
        EXPECT_TRUE(near(image.pixelColor(c.at), c.want, 10))
            << image.pixelColor(c.at).name(QColor::HexArgb).toStdString();
    }
}

TEST(WarmUp, BarBadgeAndSplashCrop) {
    // The minimum wins over the proportion here: 280 × 0 would be 0, yet the bar still shows a
    // 10-wide stub.
    EXPECT_EQ(WarmUpState::fillWidth(280, 0), 10) << "never narrower than 10";
    EXPECT_EQ(WarmUpState::fillWidth(280, 0.5), 140);
    EXPECT_EQ(WarmUpState::percent(0.65), 65);
    // 0.999 × 100 is 99.9 and is cut to 99, so the badge does not claim 100 while a step is still
    // short of its end.
    EXPECT_EQ(WarmUpState::percent(0.999), 99) << "truncated, not rounded";
    // No value means no step is left, which counts as complete; progress() likewise reads 1 after
    // done() in the next test.
    EXPECT_EQ(WarmUpState::percent(std::nullopt), 100);

    // The picture is scaled by the larger of the two side ratios, then its focus point (57 %
    // across, 45 % down) is put at the view's centre and the offset is clamped so the view stays
    // covered. For 1000 × 200 the scale is 2.5, giving 1000 × 750 and y = 100 − 0.45 × 750 =
    // −237.5. For 700 × 600 the scale is 2 and x = 350 − 456 = −106, which would leave 6 uncovered
    // on the right, so it stops at 700 − 800 = −100.
    const struct {
        QSizeF view, picture;
        QRectF want;
        const char* why;
    } cases[] = {
        {{400, 300}, {400, 300}, {0, 0, 400, 300}, "same proportions: no crop"},
        {{1000, 200}, {400, 300}, {0, -237.5, 1000, 750}, "a wide window crops top and bottom around 45 %"},
        {{1000, 100}, {400, 300}, {0, -287.5, 1000, 750}, "…as long as no edge is uncovered"},
        {{200, 600}, {400, 300}, {-356, 0, 800, 600}, "a tall window crops left and right around 57 %"},
        {{100, 600}, {400, 300}, {-406, 0, 800, 600}, "…the point kept at the centre"},
        {{700, 600}, {400, 300}, {-100, 0, 800, 600}, "…until the right edge would show"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QRectF got = WarmUpState::splashRect(c.view, c.picture);
        // Compared with a margin because 0.57 and 0.45 have no exact binary form.
        EXPECT_NEAR(got.x(), c.want.x(), 0.01);
        EXPECT_NEAR(got.y(), c.want.y(), 0.01);
        EXPECT_NEAR(got.width(), c.want.width(), 0.01);
        EXPECT_NEAR(got.height(), c.want.height(), 0.01);
    }
}

TEST(WarmUp, StartsWithItsFirstStepAndEndsOnItsTimer) {
    // A signature left by an earlier run would make firstSetup() false below, so the key is
    // cleared before the state exists.
    UserDefaults::shared().remove(WarmUpState::kWarmedKey);
    WarmUpState state;
    EXPECT_TRUE(state.showSplash());
    EXPECT_EQ(state.stepLine(), QStringLiteral("Khởi động…"));
    EXPECT_EQ(state.progress(), 0);
    // Both durations are cut to milliseconds so that the wait for the splash to close stays short.
    // They are set before start().
    state.setSplashDurations(std::chrono::milliseconds(20), std::chrono::milliseconds(40));
    // The work must be set before start(), which runs it before returning: the badge is checked
    // straight after the call and already shows the step's 0.05 as 5%.
    state.setWork([](WarmUpState& s) { s.step(QStringLiteral("Nạp bộ xử lý ảnh và mô hình AI"), 0.05); });
    state.start();
    EXPECT_TRUE(state.firstSetup()) << "nothing warmed yet";
    EXPECT_EQ(state.badgeText(), QStringLiteral("Đang chuẩn bị công cụ AI · 5%"));
    // The splash closes on its timer while the step is still current; done() is called only
    // afterwards, so the two ends are independent of each other.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state.showSplash(); }, kConditionTimeout));
    state.done();
    EXPECT_FALSE(state.hasStep());
    EXPECT_EQ(state.stepLine(), QStringLiteral("Sẵn sàng…"));
    EXPECT_EQ(state.progress(), 1) << "a full bar once ready";

    // A second state stands for the next launch. The first has recorded its signature by now, so
    // this one is no first setup, and with no work set start() leaves no step behind.
    WarmUpState next;
    next.start();
    EXPECT_FALSE(next.firstSetup()) << "the same signature as the warmed one";
    EXPECT_FALSE(next.hasStep()) << "without an engine's work the warm-up ends at once";
    // Removes the stored signature again so that tests running later in the same process do not
    // inherit a warmed state.
    UserDefaults::shared().remove(WarmUpState::kWarmedKey);
}

TEST(WebSignIn, ACodeNeedsSixLettersOrDigits) {
    // What counts is letters and digits, not length: "------" has six characters but none that
    // count, while "ABC-123" and "ABC 123" have seven and pass because the separator is ignored.
    // Letters outside ASCII count too, as "ĐĂÂ-123" shows.
    const struct {
        const char* code;
        bool complete;
    } cases[] = {{"ABC-123", true}, {"ABC123", true}, {"ABC 123", true}, {"abc-123", true},
                 {"ABC-12", false}, {"", false},      {"------", false}, {"ĐĂÂ-123", true}};
    for (const auto& c : cases)
        EXPECT_EQ(WebSignInState::codeIsComplete(QString::fromUtf8(c.code)), c.complete) << c.code;
}

TEST(QuickStart, FourPagesWithTheDeviceWordFilledIn) {
    const QVariantList pages = ui::QuickStartPages::pages();
    // Stops the test here on a wrong count, since the lines below index the list directly.
    ASSERT_EQ(pages.size(), 4);
    const QVariantMap second = pages[1].toMap();
    EXPECT_EQ(second[QStringLiteral("rows")].toList()[0].toMap()[QStringLiteral("text")].toString(),
              QStringLiteral("Cắm dây USB-C từ máy ảnh vào máy tính rồi bật máy."));
    EXPECT_TRUE(pages[0].toMap()[QStringLiteral("rows")].toList().isEmpty()) << "page 1 has no cards";
    // A missing key reads as an empty list, so a page without a flow may simply leave the key out.
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(pages[i].toMap()[QStringLiteral("flow")].toList().isEmpty()) << i;
    const QVariantList steps = pages[2].toMap()[QStringLiteral("rows")].toList();
    // The icon number is the row's index plus one: row 0 gets "1.circle", row 1 gets "2.circle".
    EXPECT_EQ(steps[0].toMap()[QStringLiteral("icon")], "1.circle") << "the steps count from one";
    EXPECT_EQ(steps[1].toMap()[QStringLiteral("icon")], "2.circle");
    for (const QVariant& page : pages)
        for (const QVariant& row : page.toMap()[QStringLiteral("rows")].toList())
            EXPECT_FALSE(row.toMap()[QStringLiteral("text")].toString().contains(QStringLiteral("iPhone")))
                << "no phone app on this desktop";
}

class FirstLaunchViewsTest : public FirstLaunchFixture {
protected:
    // Replaces the view under test with the given snippet, which is written without the import
    // line. Deleting the old root destroys its items, so a QQuickItem pointer fetched before this
    // call must not be used after it; fetch it again from the new view.
    void loadView(const QString& qml) {
        delete ui.root();
        ui.load(QStringLiteral("import Velmora.Account\n") + qml);  // the harness owns the new root
        ui.settle();
    }
};

// Covers the sign-in view at rest in both languages, with a sign-in under way, and after one that
// failed at once.
TEST_F(FirstLaunchViewsTest, SignInShowsTheRunningSignInAndTheMessage) {
    for (const char* language : {"vi", "en"}) {
        useLanguage(language);
        makeAuth();
        loadView(
            QStringLiteral("Item { SignInView { anchors.fill: parent; account: AccountState { auth: testAuth } } }"));
        ui.screenshot(QStringLiteral("first-launch-signin-%1").arg(QLatin1String(language)));
    }
    // The loop ends in English, so the language is set back and the view rebuilt before the
    // interaction starts.
    useLanguage("vi");
    loadView(QStringLiteral("Item { SignInView { anchors.fill: parent; account: AccountState { auth: testAuth } } }"));

    // The browser opens and the user has not answered yet: both buttons wait, one spins.
    browserOpens = true;
    ui.click(find("googleButton"));
    ui.settle();
    // An ASSERT rather than an EXPECT because the next line reads element 0.
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_TRUE(openedUrls[0].toString().startsWith(QString::fromStdString(service.baseURL()) + "/o/oauth2/v2/auth"));
    EXPECT_FALSE(find("googleButton")->isEnabled());
    EXPECT_FALSE(find("appleButton")->isEnabled());
    EXPECT_TRUE(shown("googleButtonSpinner"));
    EXPECT_FALSE(shown("appleButtonSpinner")) << "the Apple button keeps its mark";
    ui.screenshot("first-launch-signin-running");

    // A browser that cannot open: the manager's message under the buttons, both enabled again.
    makeAuth();
    // The sign-in started above is still waiting for its answer. The new manager has none running,
    // so the buttons start enabled and only the refused browser decides the outcome.
    browserOpens = false;
    loadView(QStringLiteral("Item { SignInView { anchors.fill: parent; account: AccountState { auth: testAuth } } }"));
    ui.click(find("appleButton"));
    ui.settle();
    EXPECT_TRUE(find("googleButton")->isEnabled());
    // The text below is read from this item, so the test stops if it is not shown.
    ASSERT_TRUE(shown("signInError"));
    // Compared with the manager's own message rather than a fixed text, which shows that the view
    // passes it on unchanged.
    EXPECT_EQ(find("signInError")->property("text").toString(), QString::fromStdString(*auth->errorMessage()));
    EXPECT_LE(find("signInError")->width(), 360);
}

TEST_F(FirstLaunchViewsTest, WebPairApprovalSendsTheCodeAsTyped) {
    // The returned user is kept for its token, which the approval request must carry as its bearer
    // credential below.
    const auto user = storeSession("pair@example.test");
    makeAuth();
    loadView(QStringLiteral("Item { WebSignInSheet { objectName: \"sheet\"; width: 400; auth: testAuth } }"));
    // The sheet owns this state object; the test looks it up to watch the phase directly.
    // qobject_cast gives null for an object of another type, which the next line catches.
    auto* state = qobject_cast<WebSignInState*>(ui.object("webSignInState"));
    ASSERT_TRUE(state);
    ui.screenshot("first-launch-web-signin");

    ui.click(find("pairCodeField"));
    // Six characters but only five that count, so the code is still incomplete and the button
    // stays disabled.
    ui.type(QStringLiteral("abc-12"));
    EXPECT_FALSE(find("approveButton")->isEnabled());
    ui.key(Qt::Key_Return);
    EXPECT_EQ(state->phase(), WebSignInState::Phase::Idle) << "Return starts nothing before six letters or digits";
    // Typed into the same field, which still has the focus after Return, so the code becomes
    // "abc-123".
    ui.type(QStringLiteral("3"));
    ASSERT_TRUE(find("approveButton")->isEnabled());
    ui.click(find("approveButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->phase() == WebSignInState::Phase::Done; }, kConditionTimeout));
    ui.settle();

    // The earlier Return must not have sent anything, so exactly one request is expected in total.
    const auto sent = service.requests("POST", "/v1/crew/auth/pair/approve");
    ASSERT_EQ(sent.size(), 1u);
    // The service records the body as a string, hence the second parse. The hyphen and the lower
    // case must survive: neither is stripped or folded before sending.
    EXPECT_EQ(nlohmann::json::parse(sent[0]["body"].get<std::string>()), (nlohmann::json{{"code", "abc-123"}}));
    EXPECT_EQ(sent[0]["authorization"], "Bearer " + user["token"].get<std::string>());
    EXPECT_EQ(sent[0]["contentType"], "application/json");
    EXPECT_EQ(ui.property("webSignInTitle", "text").toString(), QStringLiteral("Đã đăng nhập trên web"));
    EXPECT_FALSE(shown("pairCodeField"));
    EXPECT_TRUE(shown("webSignInDone"));
    ui.screenshot("first-launch-web-signin-done");
}

// Takes one state object through an HTTP error, an undecodable reply and a delayed reply in turn,
// then tries a signed-out manager. Every approval starts from the phase the previous one left.
TEST_F(FirstLaunchViewsTest, WebPairFailuresShowTheirTextAndASlowServiceNeverBlocks) {
    storeSession("pair@example.test");
    makeAuth();
    loadView(QStringLiteral("Item { WebSignInSheet { width: 400; auth: testAuth } }"));
    auto* state = qobject_cast<WebSignInState*>(ui.object("webSignInState"));
    state->setCode(QStringLiteral("XYZ-789"));

    // The reply is scripted before approve() so that the request cannot arrive ahead of it.
    service.script("POST", "/v1/crew/auth/pair/approve", 410, R"({"message":"Mã đã hết hạn"})");
    state->approve();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->phase() == WebSignInState::Phase::Failed; }, kConditionTimeout));
    // The shown text joins the HTTP status with the "message" field of the reply's JSON body.
    EXPECT_EQ(state->message(), QStringLiteral("Máy chủ báo lỗi (410): Mã đã hết hạn"));
    ui.settle();
    EXPECT_TRUE(shown("webSignInMessage"));
    EXPECT_EQ(state->code(), QStringLiteral("XYZ-789")) << "the code stays for another try";

    service.script("POST", "/v1/crew/auth/pair/approve", 200, R"({"done":true})");
    // The phase is still Failed from the previous attempt. The wait below proves something only
    // because approve() switches to Sending before it returns, as the third attempt checks.
    state->approve();
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->phase() == WebSignInState::Phase::Failed; }, kConditionTimeout));
    EXPECT_FALSE(state->message().isEmpty()) << "a reply without \"ok\" is a decoding failure";

    // The service holds the reply until released: approve() returns at once and the window keeps running.
    service.hold("approve", "POST", "/v1/crew/auth/pair/approve", 200, R"({"ok":false})");
    state->approve();
    // Read without waiting: the phase must already have changed when approve() returns.
    EXPECT_EQ(state->phase(), WebSignInState::Phase::Sending);
    EXPECT_FALSE(state->canApprove()) << "one approval in flight at most";
    bool timerRan = false;
    // The timer can fire only if the event loop runs, so it shows that the held reply does not
    // block the thread. The lambda writes to a local variable, and the wait below keeps that
    // variable alive until it has fired.
    QTimer::singleShot(10, [&] { timerRan = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return timerRan; }, kConditionTimeout));
    EXPECT_EQ(state->phase(), WebSignInState::Phase::Sending) << "the event loop ran while the reply was on its way";
    // Released only after the checks on Sending; from here on the phase may change whenever events
    // are processed.
    service.release("approve");
    ASSERT_TRUE(QTest::qWaitFor([&] { return state->phase() == WebSignInState::Phase::Done; }, kConditionTimeout))
        << "{\"ok\": false} still ends in done";

    auth->signOut();
    // A separate state without a view, so the phase and message of the approvals above cannot
    // colour the result.
    WebSignInState signedOut;
    signedOut.setAuth(auth.get());
    signedOut.setCode(QStringLiteral("ABC123"));
    // Three approvals have been recorded by now; without clearing them the final check for no
    // request would fail.
    service.clearRequests();
    signedOut.approve();
    // No wait is needed: the missing session is noticed before anything is sent, so the failure is
    // set when approve() returns.
    EXPECT_EQ(signedOut.phase(), WebSignInState::Phase::Failed);
    EXPECT_EQ(signedOut.message(), QStringLiteral("Hãy đăng nhập app trước"));
    EXPECT_TRUE(service.requests("POST", "/v1/crew/auth/pair/approve").empty());
}

// Two toggles in one view stand for two places in the app. A change made in either must reach the
// other through the shared setting, without a reload.
TEST_F(FirstLaunchViewsTest, InterfaceLevelToggleFollowsTheStoredLevel) {
    std::vector<std::string> events;
    // The settings object is shared by the whole process, and the lambda refers to the local
    // vector, so the counter must be taken off again before this test returns.
    ui::OnboardingSettings::shared().setUsageCounter([&](const std::string& event) { events.push_back(event); });
    loadView(
        QStringLiteral("Column { width: 320; UILevelToggle { objectName: \"first\"; width: 320 } "
                       "UILevelToggle { objectName: \"second\"; width: 320 } }"));
    QQuickItem* first = ui.item("first");
    QQuickItem* second = ui.item("second");
    // Both toggles contain items with the same object names, so the lookup is limited to the given
    // toggle.
    auto levelSwitch = [&](QQuickItem* toggle) { return ui.item(toggle, "levelSwitch"); };
    EXPECT_TRUE(levelSwitch(first)->property("checked").toBool()) << "unset reads as professional";
    EXPECT_TRUE(ui.item(first, "proSide")->property("on").toBool());

    ui.click(ui.item(first, "basicSide"));
    EXPECT_EQ(UserDefaults::shared().string("uiLevel"), "basic");
    EXPECT_FALSE(levelSwitch(second)->property("checked").toBool()) << "every toggle follows at once";
    EXPECT_TRUE(ui.item(second, "basicSide")->property("on").toBool());
    EXPECT_FALSE(ui.item(second, "proSide")->property("on").toBool());
    ui.screenshot("first-launch-level-basic");

    // Pressing the switch flips the level, here from basic to pro, whereas pressing a side sets
    // that side's level whatever the current one is.
    ui.click(levelSwitch(second));
    EXPECT_EQ(UserDefaults::shared().string("uiLevel"), "pro");
    EXPECT_TRUE(levelSwitch(first)->property("checked").toBool());
    ui.click(ui.item(first, "proSide"));
    EXPECT_EQ(UserDefaults::shared().string("uiLevel"), "pro") << "pressing the side that is on stores it again";
    EXPECT_EQ(events, (std::vector<std::string>{"uilevel.basic", "uilevel.pro", "uilevel.pro"}))
        << "each choice is counted, the repeated one too";
    // Detaches the lambda while the vector still exists. The checks above are EXPECTs, so the test
    // gets here even when one fails; an ASSERT added above would return early and skip this.
    ui::OnboardingSettings::shared().setUsageCounter({});
}

// Follows the page from a stored account through a cancelled deletion to a confirmed one, which
// must end signed out.
TEST_F(FirstLaunchViewsTest, AccountPageShowsTheAccountAndItsActions) {
    storeSession("page@example.test");
    for (const char* language : {"vi", "en"}) {
        useLanguage(language);
        makeAuth();
        loadView(QStringLiteral("AccountServicesView { account: AccountState { auth: testAuth } }"));
        ui.screenshot(QStringLiteral("first-launch-account-page-%1").arg(QLatin1String(language)));
    }
    useLanguage("vi");
    loadView(QStringLiteral("AccountServicesView { account: AccountState { auth: testAuth } }"));
    // The stored account has no name, so both the name line and the mail line show the address.
    EXPECT_EQ(ui.property("accountName", "text").toString(), QStringLiteral("page@example.test"))
        << "no name: the e-mail";
    EXPECT_EQ(ui.property("accountMail", "text").toString(), QStringLiteral("page@example.test"));
    EXPECT_FALSE(find("emailNewsSwitch")->isEnabled()) << "never chosen: off and disabled";
    EXPECT_EQ(find("studioSectionSlot")->height(), 0) << "later sections take no space";

    // Deleting asks first; "Hủy" changes nothing.
    ui.click(find("deleteAccountButton"));
    ui.settle();
    ASSERT_TRUE(shown("deleteCancel"));
    ui.click(find("deleteCancel"));
    ui.settle();
    // Opening the question and cancelling it must not reach the service; only the confirm button
    // may.
    EXPECT_TRUE(service.requests("DELETE", "/v1/me").empty());

    // Holding the reply keeps the deletion in flight long enough to check the busy text and the
    // disabled button.
    service.hold("delete", "DELETE", "/v1/me", 200, R"({"ok":true})");
    ui.click(find("deleteAccountButton"));
    ui.settle();
    ui.click(find("deleteForever"));
    ui.settle();
    EXPECT_EQ(find("deleteAccountButton")->property("text").toString(), QStringLiteral("Đang xoá…"));
    EXPECT_FALSE(find("deleteAccountButton")->isEnabled()) << "no second deletion while one runs";
    service.release("delete");
    // The sign-out follows the service's reply, so it is awaited rather than read at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return auth->status() == AuthManager::Status::SignedOut; }, kConditionTimeout));
    ui.settle();
    EXPECT_EQ(service.requests("DELETE", "/v1/me").size(), 1u);
    EXPECT_TRUE(shown("notSignedIn"));
    EXPECT_TRUE(shown("nimbraSection")) << "the services stay";
}

TEST_F(FirstLaunchViewsTest, SignOutAndEmailNewsOnThePage) {
    // With no choice stored the news switch is disabled, as the account page test shows. Storing
    // an explicit false makes it usable and off, so one click must turn it on.
    storeSession("news@example.test", [](Account& a) {
        a.name = "An";
        a.emailNews = false;
    });
    makeAuth();
    loadView(QStringLiteral("AccountServicesView { account: AccountState { auth: testAuth } }"));
    EXPECT_EQ(ui.property("accountName", "text").toString(), QStringLiteral("An"));
    QQuickItem* news = find("emailNewsSwitch");
    ASSERT_TRUE(news->isEnabled());
    ui.click(news);
    // Waits on the manager's account, not on the switch, so the check passes only once the new
    // choice is in the stored state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return auth->state().account->emailNews == true; }, kConditionTimeout));
    ui.settle();
    EXPECT_TRUE(news->property("checked").toBool());

    // Drops the requests made by the news change, so that any request seen afterwards comes from
    // signing out.
    service.clearRequests();
    ui.click(find("signOutButton"));
    ui.settle();
    EXPECT_EQ(auth->status(), AuthManager::Status::SignedOut);
    EXPECT_TRUE(shown("notSignedIn"));
    EXPECT_TRUE(service.requests().empty()) << "signing out asks the service nothing";
}

// Signed out, the account page offers the sign-in once the service is configured (a build
// that was not is configured here by the environment), and the button opens the provider's page.
TEST_F(FirstLaunchViewsTest, SignedOutTheAccountPageOffersTheSignIn) {
    makeAuth();
    loadView(QStringLiteral("AccountServicesView { account: AccountState { auth: testAuth } }"));
    EXPECT_TRUE(shown("notSignedIn"));
    EXPECT_FALSE(shown("signInButton")) << "no sign-in client: nothing to press";

    // Stays set until the test returns, so the English half below finds the service configured as
    // well.
    ScopedEnvironment client{"VELMORA_GOOGLE_CLIENT_ID", "123-abc.apps.googleusercontent.com"};
    // The view is built again now that the variable is set; the one before was created without a
    // client.
    loadView(QStringLiteral("AccountServicesView { account: AccountState { auth: testAuth } }"));
    EXPECT_TRUE(shown("notSignedIn"));
    ASSERT_TRUE(shown("signInButton"));
    ui.screenshot(QStringLiteral("account-sign-in"));
    ui.click(find("signInButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !openedUrls.empty(); }, kConditionTimeout));
    EXPECT_TRUE(openedUrls[0].toString().startsWith(QString::fromStdString(service.baseURL() + "/o/oauth2/v2/auth?")));
    // The button's failure text appears only when the attempt is over, so the opened address alone
    // is not enough to wait for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !auth->signingIn(); }, kConditionTimeout));
    ui.settle();
    EXPECT_TRUE(shown("signInFailure")) << "the browser did not open: the page says so";

    useLanguage("en");
    makeAuth();
    loadView(QStringLiteral("AccountServicesView { account: AccountState { auth: testAuth } }"));
    ui.click(find("signInButton"));
    // The list of opened addresses carries on across makeAuth(), so this second attempt is
    // recognised by a size of 2. Both conditions matter: the size shows that the attempt began,
    // signingIn() that it ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return openedUrls.size() == 2 && !auth->signingIn(); }, kConditionTimeout));
    ui.settle();
    EXPECT_EQ(ui.property("signInFailure", "text").toString(), QStringLiteral("Could not open the sign-in window"));
    EXPECT_EQ(ui.property("notSignedIn", "text").toString(), QStringLiteral("Not signed in."));
    EXPECT_EQ(ui.property("signInButton", "text").toString(), QStringLiteral("Sign in with Google"));
    ui.screenshot(QStringLiteral("account-sign-in-en"));
}

// Sets configured in the snippet itself, so the result does not depend on the environment. An
// absent button is recognised by its width of 0, because the item still exists in the row.
TEST_F(FirstLaunchViewsTest, AccountButtonOnlyForASignedInUser) {
    makeAuth();
    loadView(QStringLiteral("Row { AccountButton { account: AccountState { auth: testAuth; configured: true } } }"));
    EXPECT_EQ(find("accountButton")->width(), 0) << "signed out: absent";

    storeSession("button@example.test");
    makeAuth();
    loadView(QStringLiteral("Row { AccountButton { account: AccountState { auth: testAuth; configured: true } } }"));
    QQuickItem* button = find("accountButton");
    ASSERT_EQ(button->width(), 30);
    EXPECT_EQ(ui.item(button, "avatarLetter")->property("text").toString(), QStringLiteral("B"))
        << "the e-mail's letter";
    // Building the manager may already have loaded the account; clearing first means the one
    // request awaited below comes from opening the sheet.
    service.clearRequests();
    ui.click(button);
    ui.settle();
    EXPECT_TRUE(button->property("shown").toBool());
    EXPECT_TRUE(waitForRequests("GET", "/v1/me", 1)) << "the sheet reloads the account";
    ui.click(find("accountSheetDone"));
    ui.settle();
    EXPECT_FALSE(button->property("shown").toBool());

    // Opened a second time so that the sign-out happens underneath an open sheet.
    ui.click(button);
    ui.settle();
    auth->signOut();
    ui.settle();
    EXPECT_EQ(button->width(), 0);
    EXPECT_FALSE(button->property("shown").toBool()) << "signing out closes the sheet";

    loadView(QStringLiteral("Row { AccountButton { account: AccountState { auth: testAuth; configured: false } } }"));
    // Signs in again, so that in the last view only configured: false can explain the missing
    // button.
    storeSession("button@example.test");
    makeAuth();
    loadView(QStringLiteral("Row { AccountButton { account: AccountState { auth: testAuth; configured: false } } }"));
    EXPECT_EQ(find("accountButton")->width(), 0) << "an unconfigured build shows no button";
}

// Walks the guide forwards in both languages with a session to start, then once more without one.
// The root item only records the signals and never closes the guide, so it can be used further
// after a dismissal.
TEST_F(FirstLaunchViewsTest, QuickStartGuidePagesThroughAndCloses) {
    for (const char* language : {"vi", "en"}) {
        useLanguage(language);
        loadView(QStringLiteral(R"(Item {
            property int closed: 0
            property var order: []
            QuickStartGuide { objectName: "guide"; width: 480; height: 540; hasStart: true
                onDismiss: { parent.closed++; parent.order = parent.order.concat(["dismiss"]) }
                onStart: parent.order = parent.order.concat(["start"]) } })"));
        // Fetched inside the loop because each loadView() destroys the guide of the previous
        // language.
        QQuickItem* guide = ui.item("guide");
        for (int page = 0; page < 4; ++page) {
            SCOPED_TRACE(page);
            ui.settle();
            EXPECT_EQ(guide->property("page").toInt(), page);
            EXPECT_EQ(find(qPrintable(QStringLiteral("pageDot%1").arg(page)))->width(), 18) << "the long dot";
            EXPECT_EQ(shown("guideBack"), page >= 1);
            EXPECT_EQ(shown("guideNext"), page < 3);
            EXPECT_EQ(shown("guideStart"), page == 3);
            EXPECT_EQ(shown("guideLater"), page == 3);
            EXPECT_FALSE(shown("guideDone"));
            EXPECT_EQ(shown("guideFlow"), page == 0);
            ui.screenshot(QStringLiteral("first-launch-guide-%1-%2").arg(page + 1).arg(QLatin1String(language)));
            // No click on the last page, where the Next button is gone; the loop thus ends with
            // the guide on page index 3.
            if (page < 3) ui.click(find("guideNext"));
        }
        // Goes from index 3 back to 2 and then forward again, because Return starts the session
        // only from the last page.
        ui.click(find("guideBack"));
        EXPECT_EQ(guide->property("page").toInt(), 2);
        ui.click(find("guideNext"));
        // Key presses go to the item with the active focus, so the guide takes it back after the
        // clicks.
        guide->forceActiveFocus();
        ui.key(Qt::Key_Return);
        // The snippet appends each signal's name as it arrives, which makes the order visible and
        // not just the counts.
        EXPECT_EQ(ui.evaluate(QStringLiteral("order.join(',')")).toString(), QStringLiteral("dismiss,start"))
            << "Return closes, then starts the session";
    }
    useLanguage("vi");

    loadView(QStringLiteral(R"(Item {
        property int closed: 0
        property int started: 0
        QuickStartGuide { objectName: "guide"; width: 480; height: 540
            onDismiss: parent.closed++; onStart: parent.started++ } })"));
    ui.click(find("skipButton"));
    EXPECT_EQ(ui.rootProperty("closed").toInt(), 1) << "\"Bỏ qua\" on the first page";
    // Skipping only raised the signal and left the guide on its first page, so three clicks lead
    // from index 0 to 3.
    for (int i = 0; i < 3; ++i) ui.click(find("guideNext"));
    EXPECT_TRUE(shown("guideDone")) << "no session to start: \"Xong\"";
    EXPECT_FALSE(shown("guideStart"));
    ui.click(find("guideDone"));
    // One dismissal from the skip button and one from the done button; without hasStart neither
    // may start a session.
    EXPECT_EQ(ui.rootProperty("closed").toInt(), 2);
    EXPECT_EQ(ui.rootProperty("started").toInt(), 0);
}

TEST_F(FirstLaunchViewsTest, SplashScreenshots) {
    warmUp.setWork([](WarmUpState& s) { s.step(QStringLiteral("Phân tích ảnh mẫu"), 0.65); });
    UserDefaults::shared().remove(WarmUpState::kWarmedKey);
    // An hour for both durations keeps the splash from closing by its timer while the two
    // languages are loaded and captured.
    warmUp.setSplashDurations(std::chrono::hours(1), std::chrono::hours(1));
    warmUp.start();
    // The headline checked below belongs to a first setup, so there is no point in going on
    // without one.
    ASSERT_TRUE(warmUp.firstSetup());
    for (const char* language : {"vi", "en"}) {
        useLanguage(language);
        loadView(QStringLiteral("Item { WarmUpView { anchors.fill: parent; warmUp: testWarmUp } }"));
        EXPECT_TRUE(shown("firstSetupHeadline"));
        // The work reports 0.65 and done() is never called, so the fill stays at 280 × 0.65 = 182,
        // give or take one for rounding.
        EXPECT_NEAR(find("warmUpFill")->width(), 280 * 0.65, 1);
        ui.screenshot(QStringLiteral("first-launch-splash-%1").arg(QLatin1String(language)));
    }
}

TEST_F(FirstLaunchViewsTest, AvatarFallsBackToTheUpperCasedLetter) {
    const struct {
        const char* url;
        const char* name;
        const char* letter;
        const char* why;
    } cases[] = {
        {"", "an", "A", "no address; a lower-case name shows its capital"},
        {"not a web address", "Bình", "B", "a malformed address"},
        {"http://127.0.0.1:1/me.png", "Đức", "Đ", "a picture that fails to load"},
        {"", "", "", "no name: the bare gradient"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        loadView(QStringLiteral("Item { Avatar { objectName: \"avatar\"; size: 40; url: \"%1\"; name: \"%2\" } }")
                     .arg(QString::fromUtf8(c.url), QString::fromUtf8(c.name)));
        ui.settle();
        EXPECT_FALSE(ui.property("avatar", "pictureShown").toBool());
        // The case with no name expects no letter, so there the check lets a hidden letter item
        // pass.
        EXPECT_TRUE(shown("avatarLetter") || QByteArray(c.letter).isEmpty());
        EXPECT_EQ(ui.property("avatarLetter", "text").toString(), QString::fromUtf8(c.letter));
    }

    // A 2 × 2 picture in the text form of PPM, served by the test service.
    service.call("POST", "/test/script",
                 {{"method", "GET"},
                  {"path", "/me.ppm"},
                  {"status", 200},
                  {"body", "P3\n2 2\n255\n255 0 0  255 0 0\n255 0 0  255 0 0\n"},
                  {"contentType", "image/x-portable-pixmap"}});
    loadView(QStringLiteral("Item { Avatar { objectName: \"avatar\"; size: 40; url: \"%1/me.ppm\"; name: \"An\" } }")
                 .arg(QString::fromStdString(service.baseURL())));
    // The picture arrives over HTTP, so the test waits for it; until then the avatar shows the
    // fallback letter.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.property("avatar", "pictureShown").toBool(); }, kConditionTimeout));
    ui.settle();
    EXPECT_FALSE(shown("avatarLetter"));
    // The avatar is 40 wide, so (20, 20) is its centre. The point (1, 1) lies about 27 from it,
    // beyond the circle's radius of 20, and must not show the red that fills the whole square
    // picture.
    EXPECT_TRUE(near(ui.pixel(ui.item("avatar"), {20, 20}), QColor(255, 0, 0), 10)) << "the picture fills the circle";
    EXPECT_FALSE(near(ui.pixel(ui.item("avatar"), {1, 1}), QColor(255, 0, 0), 60)) << "…clipped to it";
}

TEST_F(FirstLaunchViewsTest, NimbraIntroDrawsWithoutItsSamplePhotos) {
    loadView(QStringLiteral("Item { NimbraIntro { width: 420 } }"));
    ui.settle();
    // Casts to the C++ class to reach photoCount(), and checks on the way that the named item
    // really is the painted scene.
    auto* scene = qobject_cast<ui::NimbraIntroScene*>(find("nimbraIntroScene"));
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->photoCount(), 0) << "the sample album is not shipped: an empty grid";
    EXPECT_GT(scene->height(), ui::NimbraIntroScene::kPhone.height());
    ui.screenshot("first-launch-nimbra-intro");
    // Two columns, filled row by row.
    EXPECT_EQ(ui::NimbraIntroScene::cell(0, 88), QRectF(0, 0, 42.5, 44));
    // With a width of 88 and a gap of 3, each of the two columns is (88 − 3) / 2 = 42.5 wide, so
    // the second starts at 45.5. Index 2 wraps to the next row at y = 44 + 3 = 47.
    EXPECT_EQ(ui::NimbraIntroScene::cell(1, 88), QRectF(45.5, 0, 42.5, 44));
    EXPECT_EQ(ui::NimbraIntroScene::cell(2, 88), QRectF(0, 47, 42.5, 44));
}

}  // namespace
}  // namespace velmora::test
