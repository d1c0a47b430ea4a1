/*
 * Checks how the stored language choice and the running language relate, from the keys in the user
 * defaults up to a simulated restart of the whole application. Choosing a language writes the
 * defaults, while applyAtStartUp reads them together with the system's list and switches
 * translations and default locale; nearly every test plays one of the two against the other. Both
 * the defaults and the AppLanguage object are shared by the whole process, so the fixture empties
 * the two keys around each test and returns to Vietnamese afterwards. The restart test adds the
 * single-instance name and the catalog lock, which have to be free before the next process starts.
 */
#include "QmlHarness.h"
#include "ShellTesting.h"
#include "TestEnvironment.h"
#include "library/CatalogLock.h"
#include "shell/AppLanguage.h"
#include "shell/SingleInstance.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velmora {
namespace {

using Choice = AppLanguage::Choice;

class LanguageTest : public testing::Test {
protected:
    void SetUp() override { clear(); }
    // The keys go first because a stored choice wins over the system's list: with "en" still
    // stored, applying {"vi"} would leave English running for the next test.
    void TearDown() override {
        clear();
        AppLanguage::shared().applyAtStartUp({"vi"}, kTranslations);
    }
    static void clear() {
        UserDefaults::standard().remove(AppLanguage::kChoiceKey);
        UserDefaults::standard().remove(AppLanguage::kPreferredKey);
    }
    static std::optional<nlohmann::json> preferred() {
        return UserDefaults::standard().json(AppLanguage::kPreferredKey);
    }
    // The source texts are Vietnamese, and translate() returns its source when no translation is
    // found. The Vietnamese title therefore also shows that no English translation is in effect
    // any more.
    static QString clientTitle() { return QCoreApplication::translate("Velmora", "Màn hình khách"); }
    // Whether a new process could take the catalog now: a fresh open of its lock file locks.
    static bool catalogFree(const std::filesystem::path& catalog) {
        // flock locks belong to the open file description, not to the process. A second open
        // therefore conflicts with a lock this same process holds, which lets the test ask on
        // behalf of another process. O_CREAT makes a lock file that does not exist yet count as
        // free.
        const int fd = ::open(CatalogLock::lockFile(catalog).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        // LOCK_NB makes a held lock an immediate failure instead of a wait. The close that follows
        // gives up the lock just taken, so asking does not keep the catalog.
        const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        ::close(fd);
        return free;
    }

    static constexpr const char* kTranslations = VELMORA_TRANSLATIONS;
};

TEST_F(LanguageTest, ChoosingSavesTheChoiceAndOffersARestartOnce) {
    AppLanguage& language = AppLanguage::shared();
    QSignalSpy offers(&language, &AppLanguage::restartOffered);
    EXPECT_EQ(AppLanguage::current(), Choice::System);
    // With no key stored the choice reads as System, so "system" is no change even on a fresh
    // start.
    EXPECT_FALSE(language.choose("system")) << "the stored choice again does nothing";
    EXPECT_EQ(offers.count(), 0);

    EXPECT_TRUE(language.choose("en"));
    EXPECT_EQ(offers.count(), 1);
    EXPECT_EQ(UserDefaults::standard().string(AppLanguage::kChoiceKey), "en");
    EXPECT_EQ(preferred(), nlohmann::json::array({"en"}));
    EXPECT_FALSE(language.choose("en")) << "no second offer for the choice already stored";
    EXPECT_EQ(offers.count(), 1);

    // Going back to the system's language is a real change and returns true, but it removes the
    // preferred list instead of writing one. The list holds an entry only while a language is
    // chosen explicitly.
    EXPECT_TRUE(language.choose("system"));
    EXPECT_FALSE(UserDefaults::standard().contains(AppLanguage::kPreferredKey)) << "never stored as an empty list";
    // A language outside the offered choices is refused.
    EXPECT_FALSE(language.choose("de"));

    // Written past choose(), which would refuse it, to see how an unknown stored value is read: it
    // counts as System and stays in the defaults as it was.
    UserDefaults::standard().setString(AppLanguage::kChoiceKey, "klingon");
    EXPECT_EQ(AppLanguage::current(), Choice::System);
    EXPECT_EQ(UserDefaults::standard().string(AppLanguage::kChoiceKey), "klingon") << "nothing is rewritten";
}

TEST_F(LanguageTest, TheRunningLanguageIsDecidedAtStartUp) {
    AppLanguage& language = AppLanguage::shared();
    const struct {
        // Empty means that nothing is saved at all, which is not the same row as an explicitly
        // saved Choice::System; both have to follow the system's list.
        std::optional<Choice> stored;
        QStringList system;
        Choice shown;
        const char* why;
    } cases[] = {
        {std::nullopt, {"vi-VN", "en-US"}, Choice::Vi, "the system's order starts with Vietnamese"},
        {std::nullopt, {"en-GB", "vi"}, Choice::En, "the system's order starts with English"},
        {std::nullopt, {}, Choice::En, "an empty list gives English"},
        {Choice::En, {"vi-VN"}, Choice::En, "the stored list wins over the system"},
        {Choice::Vi, {"en-US"}, Choice::Vi, "and the other way round"},
        {Choice::System, {"vi"}, Choice::Vi, "system follows the system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A choice left by the row before would beat this row's system list.
        clear();
        if (c.stored) AppLanguage::save(*c.stored);
        EXPECT_EQ(language.applyAtStartUp(c.system, kTranslations), c.shown);
        // The rows move from Vietnamese to English and back, so this also checks that the English
        // texts are taken out again and not only put in.
        EXPECT_EQ(clientTitle(), c.shown == Choice::En ? "Client Screen" : "Màn hình khách");
    }

    // The choice changes the stored language only; the running one waits for the next start.
    clear();
    language.applyAtStartUp({"vi"}, kTranslations);
    // From here the stored and the running language differ: the defaults say "en" while shown()
    // and the translated title stay Vietnamese.
    language.choose("en");
    EXPECT_EQ(language.shown(), Choice::Vi);
    EXPECT_EQ(clientTitle(), "Màn hình khách");
}

TEST_F(LanguageTest, DatesAndNumbersFollowTheRunningLanguage) {
    const struct {
        Choice shown;
        const char* system;
        const char* locale;
        const char* why;
    } cases[] = {
        {Choice::En, "en_GB", "en_GB", "an English system keeps its region"},
        {Choice::En, "de_DE", "en_US", "English on another system"},
        {Choice::En, "vi_VN", "en_US", "English chosen on a Vietnamese system"},
        {Choice::Vi, "en_US", "vi_VN", "Vietnamese chosen on an English system"},
        {Choice::Vi, "vi_VN", "vi_VN", "Vietnamese on a Vietnamese system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The region survives only when the system already speaks the shown language: English on
        // en_GB stays en_GB, while English on de_DE falls back to en_US.
        EXPECT_EQ(AppLanguage::formattingLocale(c.shown, QLocale(QString::fromLatin1(c.system))).name(),
                  QString::fromLatin1(c.locale));
    }

    // The running language is the default locale of C++ and of QML.
    const QDate date(2026, 12, 27);
    // The QML engine exists before the language is applied, so the checks below show that an
    // engine already running sees each change of the default locale.
    test::QmlHarness harness({120, 60});
    harness.load("Item {}");
    AppLanguage::shared().applyAtStartUp({"vi"}, kTranslations);
    EXPECT_EQ(QLocale().toString(date, QStringLiteral("d MMM yyyy")), QStringLiteral("27 thg 12 2026"));
    // Vietnamese groups thousands with a dot and writes a decimal comma, the reverse of the
    // English result further down.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
    EXPECT_EQ(harness.evaluate("Qt.locale().name").toString(), QStringLiteral("vi_VN"));
    AppLanguage::shared().applyAtStartUp({"en"}, kTranslations);
    EXPECT_EQ(QLocale().toString(date, QStringLiteral("d MMM yyyy")), QStringLiteral("27 Dec 2026"));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1,234.5"));
    // JavaScript counts months from 0, so 11 is the December that QDate above calls 12.
    EXPECT_EQ(harness.evaluate("new Date(2026, 11, 27).toLocaleDateString(Qt.locale(), \"d MMM yyyy\")").toString(),
              QStringLiteral("27 Dec 2026"));
}

// Counts take the plural form of the running language: English says "1 photo" and "3 photos",
// Vietnamese has one form.
TEST_F(LanguageTest, CountsTakeThePluralFormOfTheRunningLanguage) {
    // The macro only marks the text for extraction and leaves it as it is. The translation happens
    // inside localizedCount, so one pointer serves both languages.
    const char* applied = QT_TRANSLATE_N_NOOP("Velmora", "Áp preset “%@” cho %n ảnh");
    const struct {
        const char* language;
        long long count;
        const char* shown;
    } cases[] = {
        {"en", 1, "Applied the preset “Portra” to 1 photo"},
        {"en", 3, "Applied the preset “Portra” to 3 photos"},
        {"en", 0, "Applied the preset “Portra” to 0 photos"},
        {"vi", 1, "Áp preset “Portra” cho 1 ảnh"},
        {"vi", 3, "Áp preset “Portra” cho 3 ảnh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        // Nothing is stored in this test, so the one-entry system list alone decides the language.
        AppLanguage::shared().applyAtStartUp({c.language}, kTranslations);
        // The count picks the form and replaces %n, and the list fills %@. In English 1 gives "1
        // photo", while 3 and also 0 take the plural, "0 photos".
        EXPECT_EQ(localizedCount(applied, c.count, {"Portra"}), c.shown);
    }
}

TEST_F(LanguageTest, TheToggleHighlightsTheRunningLanguageAndAsksForTheOther) {
    AppLanguage& language = AppLanguage::shared();
    language.applyAtStartUp({"vi"}, kTranslations);
    test::QmlHarness harness({120, 60});
    // Set before the load, because the binding "language: appLanguage" looks the name up while the
    // component is being created.
    harness.engine().rootContext()->setContextProperty("appLanguage", &language);
    harness.load("import Velmora.Shell\nItem { LanguageToggle { anchors.centerIn: parent; language: appLanguage } }");
    EXPECT_TRUE(harness.item("languageToggle-vi")->property("shown").toBool());
    EXPECT_FALSE(harness.item("languageToggle-en")->property("shown").toBool());
    harness.screenshot("shell-language-toggle");

    QSignalSpy offers(&language, &AppLanguage::restartOffered);
    harness.click(harness.item("languageToggle-vi"));
    EXPECT_EQ(offers.count(), 0) << "the running language asks nothing";
    harness.click(harness.item("languageToggle-en"));
    EXPECT_EQ(offers.count(), 1);
    // The click stores English, yet the highlight below stays on Vietnamese: the toggle shows what
    // is running, not what is stored.
    EXPECT_EQ(AppLanguage::current(), Choice::En);
    EXPECT_TRUE(harness.item("languageToggle-vi")->property("shown").toBool()) << "the running language stays";
}

// Restart into English and back: each restart frees the single-instance name and the catalog
// (written first) before the new process starts, then quits through the normal path; the next
// start-up runs in the new language.
TEST_F(LanguageTest, RestartStartsANewProcessAfterReleasingTheInstance) {
    const auto folder = test::freshDirectory("restart");
    // Set before the loop makes its first application, so that both passes work on the catalog in
    // this test's own folder.
    setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
    const QString name = QString::fromStdString((folder / "app.socket").string());
    AppLanguage& language = AppLanguage::shared();
    language.applyAtStartUp({"vi"}, kTranslations);

    // The second pass builds on the first: "en" is stored by then, so choosing "vi" is again a
    // change and raises a new offer.
    for (const char* next : {"en", "vi"}) {
        SCOPED_TRACE(next);
        // Declared before the application, which holds a pointer to it, and so destroyed after it
        // at the end of each pass.
        SingleInstance instance(name);
        ASSERT_TRUE(instance.claim());
        int started = 0, quits = 0;
        bool nameWasFree = false, catalogWasFree = false;
        auto options = test::appOptions({"velmora"});
        options.instance = &instance;
        // Takes the place of launching a process. The probes run inside it because the order is
        // the point: name and catalog must already be free at this moment, not just some time
        // after the restart.
        options.startNewProcess = [&] {
            SingleInstance probe(name);
            nameWasFree = probe.claim() && probe.isPrimary();
            // The lock file is separate from the catalog, so a free lock alone does not show that
            // anything was written; the second condition does.
            catalogWasFree = catalogFree(folder / "catalog.glintcat.json") &&
                             std::filesystem::exists(folder / "catalog.glintcat.json");
            ++started;
            return true;
        };
        // Counted instead of carried out, so that the test process lives on for the second pass.
        options.quit = [&] { ++quits; };
        VelmoraApp app(std::move(options));
        QSignalSpy startedUp(&app, &VelmoraApp::startedUp);
        ASSERT_TRUE(app.start());
        ASSERT_TRUE(startedUp.wait(30000));

        ASSERT_TRUE(language.choose(next));
        auto* dialog = app.mainWindow()->findChild<QObject*>("restartDialog");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }, 30000))
            << "the offer shows in the main window";
        // Called directly on the same thread, so releasing, starting and quitting have all
        // happened when it returns and the counters can be read without waiting.
        QMetaObject::invokeMethod(dialog, "accept");
        EXPECT_EQ(started, 1);
        EXPECT_TRUE(nameWasFree);
        EXPECT_TRUE(catalogWasFree) << "written and let go before the new process starts";
        EXPECT_EQ(quits, 1);
        test::saveScreenshot(app.mainWindow(), QStringLiteral("shell-language-restart-") + next);

        // The new process's start-up.
        const Choice shown = language.applyAtStartUp({"vi"}, kTranslations);
        EXPECT_EQ(AppLanguage::rawValue(shown), next);
        EXPECT_EQ(clientTitle(), std::string(next) == "en" ? "Client Screen" : "Màn hình khách");
    }
    unsetenv("VELMORA_CATALOG");
}

}  // namespace
}  // namespace velmora
