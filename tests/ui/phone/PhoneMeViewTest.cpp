/*
 * Loads the account tab from inline QML in two settings: as the content of the account button's
 * sheet, and beside a PhoneHomeState as in the phone home. The QML reaches the C++ side through
 * the names testAuth and testLibrary, so both have to be in place before a test calls ui.load().
 * Tests act through phoneMeState and the library's questions, let the interface settle, and then
 * look at items by object name. The same page request is pushed inside the account sheet but opens
 * a sheet of its own in the home.
 */
#include "TestLibrary.h"
#include "account/AccountState.h"
#include "account/FirstLaunchFixture.h"
#include "library/Library.h"
#include "library/Questions.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

namespace velmora::test {
namespace {

// The account tab signed in against the local test service: in the desktop's account sheet and
// in the phone home.
class PhoneMeViewTest : public FirstLaunchFixture {
protected:
    // The session is stored before makeAuth(), so the account is there from the start. The catalog
    // variable is set before the library is made.
    void SetUp() override {
        FirstLaunchFixture::SetUp();
        storeSession("me@example.test");
        makeAuth();
        ASSERT_TRUE(auth->state().account) << "signed in";
        catalog = std::make_unique<ScopedEnvironment>("VELMORA_CATALOG",
                                                      (freshDirectory("phone-me") / "catalog.glintcat.json").string());
        library = makeTestLibrary();
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), libraryObject(library.get()));
    }
    // Bindings lose the library's name first. The library itself outlives the base tear-down, and
    // the catalog variable outlives the library.
    void TearDown() override {
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), nullptr);
        FirstLaunchFixture::TearDown();
        library.reset();
        catalog.reset();
    }
    // False when the sheet does not exist as well as when it is hidden.
    bool sheetShown() {
        QObject* sheet = ui.object("mePageSheet");
        return sheet && sheet->property("visible").toBool();
    }
    // A missing state object gives -1, which cannot be taken for an empty list.
    int places() {
        QObject* state = ui.object("phoneMeState");
        return state ? state->property("places").value<QAbstractItemModel*>()->rowCount() : -1;
    }

    // Declared before the library, so that destruction in reverse order also ends the library
    // first.
    std::unique_ptr<ScopedEnvironment> catalog;
    TestLibrary library;
};

TEST_F(PhoneMeViewTest, TheAvatarsSheetShowsTheAccountTabAndSigningOutClosesIt) {
    ui.load(QStringLiteral(R"(
        import Velmora.Account
        import Velmora.Phone
        Item {
            AccountState { id: signedIn; objectName: "signedIn"; auth: testAuth; configured: true }
            AccountButton {
                id: button
                objectName: "button"
                account: signedIn
                sheetContent: Component {
                    PhoneMe {
                        exports: testLibrary.exports
                        navigation: testLibrary.navigation
                        questions: testLibrary.questions
                        catalog: testLibrary.catalog
                        browsing: testLibrary.browsing
                        account: signedIn
                        auth: testAuth
                        inSheet: true
                        onCloseRequested: button.shown = false
                    }
                }
            }
        })"));
    // Stands for a press on the avatar. PhoneMe's close request clears this same property, which
    // is why the last check of the test reads it.
    ui.item("button")->setProperty("shown", true);
    ui.settle();
    ASSERT_TRUE(shown("phoneMe")) << "the sheet holds the account tab";
    EXPECT_EQ(places(), 5) << "signed in: Nimbra, export, studio, services, library";
    EXPECT_TRUE(shown("meSignOut"));
    EXPECT_EQ(find("meName")->property("text").toString(), "me@example.test") << "no name: the e-mail in both lines";
    EXPECT_EQ(find("meEmail")->property("text").toString(), "me@example.test");
    // 0 is Qt's plain text format, so a name with angle brackets is shown as it was typed.
    EXPECT_EQ(find("meName")->property("textFormat").toInt(), 0) << "the account's name is plain text";
    ui.screenshot("desktop-account-sheet");

    // With inSheet set, the page has to appear within the content already shown, so mePageSheet
    // must stay closed.
    QMetaObject::invokeMethod(ui.object("phoneMeState"), "openPage", Q_ARG(QString, "services"));
    ui.settle();
    EXPECT_TRUE(shown("mePushedPage")) << "inside the sheet a page is pushed";
    EXPECT_FALSE(sheetShown());
    QMetaObject::invokeMethod(ui.object("phoneMeState"), "openPage", Q_ARG(QString, ""));
    ui.settle();

    // The sign-out card sits below the sheet's fold; its button's action.
    const auto signOut = [&] {
        // Q_ARG passes the type's name as written, and it has to match the method's parameter,
        // hence the full namespace.
        QMetaObject::invokeMethod(
            ui.object("phoneMeState"), "askSignOut",
            Q_ARG(velmora::ui::AccountState*, qobject_cast<ui::AccountState*>(ui.object("signedIn"))));
    };
    signOut();
    ASSERT_TRUE(library->questions()->alert()) << "sign-out asks first";
    EXPECT_EQ(library->questions()->alert()->title, "Đăng xuất khỏi Velmora?");
    library->questions()->answerAlert(false);
    EXPECT_TRUE(auth->state().account) << "cancelled: still signed in";
    // The cancelled question is used up, so signing out has to be asked again before it can be
    // confirmed.
    signOut();
    library->questions()->answerAlert(true);
    // Signing out finishes in the event loop, so the account is polled before the button is looked
    // at.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !auth->state().account; }, kConditionTimeout));
    ui.settle();
    EXPECT_FALSE(ui.item("button")->property("shown").toBool()) << "signing out closes the sheet";
}

// Without inSheet, and with tabs given, the account tab behaves as part of the home, and its pages
// open in mePageSheet.
TEST_F(PhoneMeViewTest, InTheHomeTheStudioSheetHasDoneAndEscapeClosesIt) {
    ui.load(QStringLiteral(R"(
        import Velmora.Account
        import Velmora.Phone
        Item {
            AccountState { id: signedIn; auth: testAuth; configured: true }
            PhoneHomeState { id: homeTabs; navigation: testLibrary.navigation; cameraUse: testLibrary.cameraUse }
            PhoneMe { anchors.fill: parent; exports: testLibrary.exports; navigation: testLibrary.navigation; questions: testLibrary.questions; catalog: testLibrary.catalog; browsing: testLibrary.browsing; account: signedIn; auth: testAuth; tabs: homeTabs }
        })"));
    QObject* state = ui.object("phoneMeState");
    QMetaObject::invokeMethod(state, "run", Q_ARG(QString, "studio"));
    ui.settle();
    ASSERT_TRUE(sheetShown());
    EXPECT_TRUE(shown("mePageDone")) << "the studio sheet has a way out";
    EXPECT_TRUE(shown("meStudio"));
    ui.key(Qt::Key_Escape);
    ui.settle();
    EXPECT_FALSE(sheetShown()) << "Escape closes it";
    // A page still chosen behind a closed sheet would leave the state and the screen in
    // disagreement, and choosing it again would be no change.
    EXPECT_EQ(state->property("page").toInt(), 0) << "and no page is left chosen";

    QMetaObject::invokeMethod(state, "run", Q_ARG(QString, "services"));
    ui.settle();
    ASSERT_TRUE(sheetShown());
    QObject* sheet = ui.object("mePageSheet");
    EXPECT_GE(sheet->property("width").toDouble(), 520) << "the services sheet is at least 520 × 620 where it fits";
    EXPECT_GE(sheet->property("height").toDouble(), 620);
    // The second way out: a real click on the button, where the studio sheet was closed from the
    // keyboard.
    ui.click(find("mePageDone"));
    ui.settle();
    EXPECT_FALSE(sheetShown());
}

}  // namespace
}  // namespace velmora::test
