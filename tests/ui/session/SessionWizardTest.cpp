// The session wizard drawn as the main window's sheet (540 × 700, roomy) over a real library and
// camera hub: its Wi-Fi remote on a simulated camera at 127.0.0.2, PTP/IP sessions with a simulated
// camera on 127.0.0.1, and USB cameras from a scripted browser whose devices refuse to open.
#include "CameraHubFixture.h"
#include "MemoryCredentialStore.h"
#include "QmlHarness.h"
#include "TestEnvironment.h"
#include "TestLibrary.h"
#include "TestService.h"
#include "camera/CameraFinderFactory.h"
#include "camera/PtpipCameraSim.h"
#include "delivery/GoogleDrive.h"
#include "delivery/LiveShare.h"
#include "library/Album.h"
#include "library/CameraUse.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/LibraryOptions.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/PresetUse.h"
#include "library/Screens.h"
#include "service/AuthManager.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

#include <cstdlib>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using test::QmlHarness;

// A USB camera that is found but cannot be opened, for the reason given.
class RefusingCamera final : public CameraDevice {
public:
    // The refusal text becomes the failure of each open, so a test picks the reason the wizard
    // gets to see.
    RefusingCamera(std::string name, std::string refusal) : m_refusal(std::move(refusal)) { m_info.name = name; }
    const CameraDeviceInfo& info() const override { return m_info; }
    Result<std::unique_ptr<UsbPtpLink>> open() override { return failure(m_refusal); }

private:
    CameraDeviceInfo m_info;
    std::string m_refusal;
};

// Lets a test plug in a camera by hand. The handler for removed cameras is dropped, so a plugged
// camera never leaves during a test.
class ScriptedBrowser final : public CameraBrowser {
public:
    void start(DeviceHandler added, DeviceHandler) override { m_added = std::move(added); }
    bool isBrowsing() const override { return bool(m_added); }
    // Browsing must have started first, since calling an empty handler throws.
    void plug(std::shared_ptr<CameraDevice> device) { m_added(std::move(device)); }

private:
    DeviceHandler m_added;
};

class SessionWizardTest : public testing::Test {
protected:
    // Settings the wizard and the importer store in the library's defaults. They are removed
    // before and after each test, so no test sees another's choices.
    static constexpr const char* kStoredKeys[] = {"newSessionCloud", "autoUploadNewSessions", "connectOverWiFi",
                                                  "importSettings"};
    // The three test names in here must be context properties before the text is loaded. The sheet
    // does not close itself: each close request only adds one to closes, so a test can count them
    // and go on using the wizard.
    static constexpr const char* kWizard = R"(
        import Velmora.Session
        TetherWizard {
            property int closes: 0
            Environment.roomy: true
            cameraUse: testLibrary.cameraUse
            uploads: testLibrary.uploads
            importer: testLibrary.importer
            presetUse: testLibrary.presetUse
            google: testGoogle
            finders: testFinders
            hasClose: true
            onCloseRequested: closes += 1
        }
    )";

    // Builds from the inside out: engine and Google account first, then the library that is given
    // the engine, then the camera hub that the library takes over. Files go to a fresh folder
    // named after the running test.
    void SetUp() override {
        folder = test::freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
        forgetStoredKeys();
        engine = std::make_unique<LiveShare>(LiveShare::Dependencies{
            folder / "queue" / "nimbra-queue.json", folder / "queue" / "tmp", nullptr, [] {}, {}});
        // With a token the engine counts as signed in, which is why the cloud switch starts on.
        // Tests of the signed-out state take it away.
        engine->setTokenOverride("t");
        // A random name keeps the stored account settings of one test apart from those of the
        // next.
        googleDefaults = std::make_unique<UserDefaults>("session-wizard-" + Uuid::random().string());
        GoogleDrive::Dependencies made;
        made.credentials = std::make_shared<test::MemoryCredentialStore>();
        made.defaults = googleDefaults.get();
        made.historyFile = folder / "googledrive-history.json";
        made.legacyTokenFile = folder / "googledrive.json";
        // Reports that no browser could be opened, so no test opens a real page for Google.
        made.openURL = [](const QUrl&) { return false; };
        google = std::make_unique<GoogleDrive>(made);

        LibraryOptions options;
        // The library's delayed work runs on this loop, and its time moves only when a test
        // advances it.
        options.loop = &loop;
        options.liveShare = engine.get();
        options.trialFolder = folder / "trial";
        library = test::makeTestLibrary(options);
        auto browsing = std::make_unique<ScriptedBrowser>();
        // The raw pointer is taken before the browser moves into the hub, so that tests can still
        // plug cameras in. It is valid only as long as the hub lives.
        browser = browsing.get();
        auto made_hub = std::make_unique<CameraController>(
            folder / "downloads", std::move(browsing), WiFiRemoteSetup{&loop, {wifiCamera.port(), wifiCamera.port()}});
        wifiCamera.onRequest = [this] { loop.post([] {}); };
        // The address is set beforehand because connectRemote names no host when it connects.
        made_hub->wifi().setHost(wifiCamera.address());
        hub = made_hub.get();
        // The library owns the hub from here on, and the pointer kept in the fixture is valid
        // until TearDown resets the library.
        library->cameraUse()->setCamera(std::move(made_hub));
        hub->start();
        ImportSettings settings = library->importer()->importSettings();
        // Sessions started by a test get their folders under the test's own directory instead of
        // the user's.
        settings.rootFolder = (folder / "Projects").string();
        library->importer()->setImportSettings(settings);
    }

    // The library goes first because it was given a plain pointer to the engine. The hub and
    // browser pointers must not be used after that.
    void TearDown() override {
        library.reset();
        google.reset();
        engine.reset();
        unsetenv("VELMORA_CATALOG");
        forgetStoredKeys();
    }

    static void forgetStoredKeys() {
        for (const char* key : kStoredKeys) Library::defaults().remove(key);
    }

    // The context properties are set before the load because the bindings name them. The QML
    // engine does not take ownership of them. Each test keeps its harness as a local, so the scene
    // is gone before TearDown destroys the objects behind it.
    QQuickItem* load(QmlHarness& ui) {
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"),
                                                      test::libraryObject(library.get()));
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testGoogle"), google.get());
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testFinders"), &finders);
        QQuickItem* root = ui.load(QString::fromLatin1(kWizard));
        ui.settle();
        return root;
    }
    QObject* wizardState(QmlHarness& ui) { return ui.object(QStringLiteral("sessionWizardState")); }
    QString text(QmlHarness& ui, const char* name) { return ui.property(QString::fromLatin1(name), "text").toString(); }
    bool shown(QmlHarness& ui, const char* name) { return ui.item(QString::fromLatin1(name))->isVisible(); }
    // Scrolls the step so that the item is on screen, and gives it back for a click.
    QQuickItem* reveal(QmlHarness& ui, const QString& name) {
        QQuickItem* item = ui.item(name);
        auto* scroller = ui.item(QStringLiteral("wizardScroller"));
        auto* content = scroller->property("contentItem").value<QQuickItem*>();
        const double top = item->mapToItem(content, QPointF(0, 0)).y();
        // Never below zero, even when the content is shorter than the view, because clamp needs
        // its lower bound not to exceed its upper one.
        const double most = std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height());
        // Leaves 80 above the item, within the scroll range. With content of 1000 in a view of 600
        // the limit is 400: an item at 300 scrolls to 220, one at 700 stops at 400, and one at 50
        // stays at 0.
        scroller->setProperty("contentY", std::clamp(top - 80, 0.0, most));
        ui.settle();
        return item;
    }
    // Waits on the condition while the network, the hub and the library's loop run. The remote's
    // waits take no time on the test's loop, but the hub's PTP/IP link and its opening of a USB
    // camera run on threads of their own: once the remote has nothing left to wait for, the
    // condition is waited for in real time.
    bool settle(QmlHarness& ui, const std::function<bool()>& done) {
        // The scene settles before each check, since many conditions read text or visibility that
        // changes only after the bindings have run.
        const auto settled = [&] {
            ui.settle();
            return done();
        };
        // The second wait starts only if the first one ends without the condition. It drains the
        // loop by hand on each try, so that work posted by the hub's threads gets run.
        return test::settleRemote(loop, hub->wifi(), settled) || test::CameraHubFixture::waitFor([&] {
                   loop.drain();
                   return settled();
               });
    }

    // The simulator gets its description, answers and value before the connection starts, as the
    // hub asks for them while connecting. The result tells whether the remote really connected, so
    // callers assert it.
    bool connectRemote() {
        wifiCamera.setDescription(test::LumixWiFiSim::description("DC-S5", "0"));
        wifiCamera.script("mode=accctrl&type=req_acc_g", {"err_unknown"});
        wifiCamera.script("mode=getinfo&type=allmenu", {"<camrply><result>ok</result></camrply>"});
        wifiCamera.setValue("shtrspeed", "2560/256");
        hub->connectWiFi(std::nullopt, "panasonic");
        return test::settleRemote(loop, hub->wifi(), [&] { return hub->wifi().isConnected(); });
    }

    std::filesystem::path folder;
    // The account's remembered album options are asked of a loopback port where nothing answers.
    test::ScopedEnvironment api{"VELMORA_API", "http://127.0.0.1:9"};
    // The loop and the simulated camera are declared before the library, so they outlive the hub
    // that uses them.
    test::ManualLoop loop;
    test::LumixWiFiSim wifiCamera;
    std::unique_ptr<LiveShare> engine;
    std::unique_ptr<UserDefaults> googleDefaults;
    std::unique_ptr<GoogleDrive> google;
    test::TestLibrary library;
    CameraController* hub = nullptr;     // the library's
    ScriptedBrowser* browser = nullptr;  // the hub's
    // The Wi-Fi box's finder: a loopback network where no camera answers.
    ui::CameraFinderFactory finders{[](MainLoop& finderLoop) {
        return std::make_unique<CameraFinder>(
            finderLoop,
            [] {
                // One fixed interface is handed over, so the search does not depend on the
                // networks of the machine that runs the test.
                return std::optional(std::vector<NetInterface>{{"lo-test", "127.0.0.10", true, false}});
            },
            CameraProbeSettings{9, 9, std::chrono::milliseconds(200), std::chrono::milliseconds(200)});
    }};
};

// No wizard is loaded here, so each request stays where the library put it and can be read back. A
// loaded wizard would take and clear it.
TEST_F(SessionWizardTest, TheConnectionStepIsSkippedOnlyWhileTheCameraIsReachable) {
    const auto requested = [&](int step) {
        library->cameraUse()->openSessionWizard(step);
        EXPECT_TRUE(library->cameraUse()->sessionWizard());
        // A missing request becomes -1, which matches no step and fails the check.
        return library->cameraUse()->wizardStepRequest().value_or(-1);
    };
    EXPECT_EQ(requested(0), 0) << "nothing connected";
    EXPECT_EQ(requested(2), 2);

    ASSERT_TRUE(connectRemote());
    // A request for step 0 turns into step 1 while a camera is connected. A request for step 2
    // stays 2 either way.
    EXPECT_EQ(requested(0), 1) << "the Wi-Fi remote is connected";
    EXPECT_EQ(requested(2), 2);
    hub->wifi().disconnect();
    // The remote has to be gone before the next part, or its connection alone would explain the
    // skipped step.
    ASSERT_TRUE(test::settleRemote(loop, hub->wifi(), [&] { return !hub->wifi().isConnected(); }));

    test::PtpipCameraSim ptpCamera;
    hub->connectWiFi("127.0.0.1", "nikon", ptpCamera.port());
    ASSERT_TRUE(test::CameraHubFixture::waitFor([&] { return hub->sessionOpen(); }));
    EXPECT_EQ(requested(0), 1) << "a PTP/IP session is open";
    EXPECT_EQ(requested(2), 2);
    hub->closePTPIP();
    // The simulated camera is a local, so the link must be down before the test returns and
    // destroys it.
    ASSERT_TRUE(test::CameraHubFixture::waitFor([&] { return hub->ptpipState().kind == PTPIPState::Kind::off; }));
}

TEST_F(SessionWizardTest, TheFrameTakesStepRequestsClampsItsStepsAndClosesOnlyWithItsCloseAction) {
    QmlHarness ui({540, 700});
    QQuickItem* root = load(ui);
    QObject* state = wizardState(ui);
    EXPECT_EQ(text(ui, "wizardTitle"), QStringLiteral("Nối máy ảnh"));
    EXPECT_EQ(text(ui, "wizardProgress"), QStringLiteral("Bước 1/3"));
    EXPECT_FALSE(shown(ui, "wizardBack"));
    EXPECT_TRUE(shown(ui, "cableGuide")) << "cable by default";
    ui.screenshot(QStringLiteral("session-wizard-connect"));

    // The wizard is already on screen, so this checks that it follows a request made while it is
    // open, not only one made before it.
    library->cameraUse()->openSessionWizard(2);
    ui.settle();
    EXPECT_EQ(text(ui, "wizardTitle"), QStringLiteral("Gửi ảnh đi đâu?"));
    EXPECT_EQ(text(ui, "wizardProgress"), QStringLiteral("Bước 3/3"));
    EXPECT_FALSE(library->cameraUse()->wizardStepRequest()) << "taken and cleared";
    EXPECT_TRUE(shown(ui, "wizardStart"));
    EXPECT_FALSE(shown(ui, "wizardNext"));

    ui.click(ui.item(QStringLiteral("wizardBack")));
    ui.settle();
    EXPECT_EQ(text(ui, "wizardTitle"), QStringLiteral("Xuất ảnh lúc nào?"));
    ui.screenshot(QStringLiteral("session-wizard-timing"));
    // Steps run from 0 to 2: -3 is raised to 0 and 7 is lowered to 2. The pair with 1 comes last
    // so that the Next button below has a step to go to.
    for (const auto& [asked, shownStep] : {std::pair{-3, 0}, {7, 2}, {1, 1}}) {
        // A call on the same thread runs at once, so the step can be read without settling.
        QMetaObject::invokeMethod(state, "go", Q_ARG(int, asked));
        EXPECT_EQ(state->property("step").toInt(), shownStep) << asked;
    }
    ui.click(ui.item(QStringLiteral("wizardNext")));
    ui.settle();
    EXPECT_EQ(state->property("step").toInt(), 2);

    ui.click(ui.item(QStringLiteral("wizardCancel")));
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(root->property("closes").toInt(), 2) << "the cancel button and Escape";
    // Without a close action the button disappears and Escape does nothing, so the count stays at
    // 2.
    root->setProperty("hasClose", false);
    ui.settle();
    EXPECT_FALSE(shown(ui, "wizardCancel"));
    ui.key(Qt::Key_Escape);
    EXPECT_EQ(root->property("closes").toInt(), 2) << "a page has no cancel";
}

TEST_F(SessionWizardTest, TheStatusRowFollowsTheHub) {
    QmlHarness ui({540, 700});
    load(ui);
    // The tone is checked twice: here as the icon's colour property, and below as a pixel actually
    // drawn in the circle behind it.
    const auto dot = [&] {
        QQuickItem* icon = ui.item(QStringLiteral("cameraStatusIcon"));
        return icon->property("color").value<QColor>();
    };
    const auto drawnTone = [&] {
        // The circle behind the icon, away from its glyph.
        QQuickItem* circle = ui.item(QStringLiteral("cameraStatusDot"));
        return ui.pixel(circle, {23, 4});
    };
    const QColor gray("#8e8e93"), orange("#ff9f0a");
    // Sampled from the card itself, so the expected blend does not rest on a fixed theme colour.
    const QColor background = ui.pixel(ui.item(QStringLiteral("cameraStatusCard")), {4, 40});
    // The circle is the tone at 18 percent over the card. On a white card the gray's red channel
    // goes from 255 to 255 + (142 - 255) * 0.18, about 235.
    const auto blended = [&](const QColor& tone) {
        return QColor::fromRgbF(background.redF() + (tone.redF() - background.redF()) * 0.18,
                                background.greenF() + (tone.greenF() - background.greenF()) * 0.18,
                                background.blueF() + (tone.blueF() - background.blueF()) * 0.18);
    };

    // Nothing plugged in.
    EXPECT_EQ(text(ui, "cameraStatusTitle"), QStringLiteral("Chưa cắm máy ảnh"));
    EXPECT_EQ(text(ui, "cameraStatusSubtitle"), QStringLiteral("Cắm máy ảnh bằng cáp USB"));
    EXPECT_FALSE(shown(ui, "cameraConnect"));
    EXPECT_FALSE(shown(ui, "cameraStatusWarning"));
    EXPECT_TRUE(shown(ui, "connectionPills"));
    EXPECT_TRUE(test::near(dot(), gray));
    EXPECT_TRUE(test::near(drawnTone(), blended(gray), 8)) << drawnTone().name().toStdString();

    // A PTP/IP session has no USB device: gray still, but connected, and the ready line replaces the chooser.
    test::PtpipCameraSim ptpCamera;
    hub->connectWiFi("127.0.0.1", "nikon", ptpCamera.port());
    // An open session alone is not enough: the ready line checked below needs the hub to be ready
    // as well.
    ASSERT_TRUE(settle(ui, [&] { return hub->sessionOpen() && hub->ready(); }));
    EXPECT_EQ(text(ui, "cameraStatusTitle"), QStringLiteral("Đã kết nối Máy ảnh"));
    EXPECT_EQ(text(ui, "cameraStatusSubtitle"), QStringLiteral("0 đã chụp"));
    EXPECT_FALSE(shown(ui, "cameraConnect"));
    EXPECT_TRUE(shown(ui, "cameraReadyLine"));
    EXPECT_FALSE(shown(ui, "connectionChooser"));
    EXPECT_TRUE(test::near(dot(), gray));
    EXPECT_TRUE(test::near(drawnTone(), blended(gray), 8)) << drawnTone().name().toStdString();
    hub->closePTPIP();
    ASSERT_TRUE(test::CameraHubFixture::waitFor([&] { return hub->ptpipState().kind == PTPIPState::Kind::off; }));
    // The second wait also settles the scene and drains the loop, so the USB part starts from a
    // wizard that knows the session is closed.
    ASSERT_TRUE(settle(ui, [&] { return !hub->sessionOpen(); }));

    // A USB camera found that will not open: not connected, in orange, with "Kết nối".
    browser->plug(std::make_shared<RefusingCamera>("Sim Cam", "Thiết bị đang bận"));
    // Opening runs on another thread, so the title is waited for. The comparison is
    // case-sensitive: the lower-case word matches "chưa kết nối" but not the "Chưa cắm máy ảnh"
    // shown when nothing is plugged in.
    ASSERT_TRUE(settle(ui, [&] { return hub->camera() && text(ui, "cameraStatusTitle").contains(u"chưa"); }));
    EXPECT_EQ(text(ui, "cameraStatusTitle"), QStringLiteral("Sim Cam · chưa kết nối"));
    EXPECT_EQ(text(ui, "cameraStatusSubtitle"), QStringLiteral("Bấm Kết nối để bắt đầu nhận ảnh."));
    EXPECT_TRUE(shown(ui, "cameraConnect"));
    EXPECT_TRUE(test::near(dot(), orange));
    EXPECT_TRUE(test::near(drawnTone(), blended(orange), 8)) << drawnTone().name().toStdString();
    ui.screenshot(QStringLiteral("session-wizard-status-found"));

    // The user may not open it: the permission hint shows, with no maker hint.
    browser->plug(std::make_shared<RefusingCamera>("Locked Cam", std::string(kUsbAccessDenied) + ": Access denied"));
    // The first camera is still listed, so the second one has to be selected before the row speaks
    // of it.
    ASSERT_TRUE(settle(ui, [&] { return hub->cameras().size() == 2; }));
    hub->select(hub->cameras().back());
    // The hub's authorization and the title are printed on failure, to tell a refusal that was not
    // recognised from a camera that was not selected.
    ASSERT_TRUE(settle(ui, [&] { return shown(ui, "cameraStatusWarning"); }))
        << int(hub->authorization()) << " " << text(ui, "cameraStatusTitle").toStdString();
    // Only the word udev is checked, so the rest of the hint can be reworded freely.
    EXPECT_TRUE(text(ui, "cameraStatusWarning").contains(u"udev"));
    EXPECT_EQ(text(ui, "cameraStatusTitle"), QStringLiteral("Locked Cam · chưa kết nối"));
}

TEST_F(SessionWizardTest, WiFiShowsTheCameraBoxAndAConnectedRemoteShowsTheReadyLine) {
    QmlHarness ui({540, 700});
    load(ui);
    QObject* state = wizardState(ui);
    // True stands for Wi-Fi and false for the cable. The property is set directly, and the choice
    // must reach the stored defaults as well.
    state->setProperty("link", true);
    ui.settle();
    EXPECT_TRUE(shown(ui, "wifiCameraBox"));
    EXPECT_TRUE(Library::defaults().boolean("connectOverWiFi")) << "stored";
    ASSERT_TRUE(connectRemote());
    // The wizard shows the ready line for a connected remote even though the title still says that
    // no camera is plugged in. The title speaks of USB, the line of any connection.
    ASSERT_TRUE(settle(ui, [&] { return shown(ui, "cameraReadyLine"); }));
    EXPECT_EQ(text(ui, "cameraStatusTitle"), QStringLiteral("Chưa cắm máy ảnh")) << "no USB camera";
    EXPECT_FALSE(ui.item(QStringLiteral("liveViewButton"))->isVisible()) << "never in the sheet";
}

TEST_F(SessionWizardTest, TheCableGuideUnfoldsOneMakerAtATime) {
    QmlHarness ui({540, 700});
    load(ui);
    EXPECT_EQ(text(ui, "cableHint"), QStringLiteral("Cắm dây USB-C từ máy ảnh vào máy tính rồi bật máy."));
    // Lists the open makers as text, so two open at once would read "0,3" and fail against a
    // single number.
    const auto unfolded = [&] {
        QStringList open;
        for (int i = 0; i < 6; ++i)
            if (ui.item(QStringLiteral("makerSetting_%1").arg(i))->isVisible()) open << QString::number(i);
        return open.join(u',');
    };
    EXPECT_EQ(unfolded(), QString());
    ui.click(ui.item(QStringLiteral("makerButton_0")));
    ui.settle();
    EXPECT_EQ(unfolded(), QStringLiteral("0"));
    const QString panasonic = ui.item(QStringLiteral("makerSetting_0"))->property("text").toString();
    EXPECT_TRUE(panasonic.contains(u"PC(Tether)")) << "Panasonic first: " << panasonic.toStdString();
    // The fourth maker can lie below the visible part, and a click needs the button on screen, so
    // it is scrolled into view first.
    ui.click(reveal(ui, QStringLiteral("makerButton_3")));
    ui.settle();
    EXPECT_EQ(unfolded(), QStringLiteral("3"));
    // A second click on the open maker folds it, which leaves none open.
    ui.click(reveal(ui, QStringLiteral("makerButton_3")));
    ui.settle();
    EXPECT_EQ(unfolded(), QString());
}

TEST_F(SessionWizardTest, TheTimingStepWritesTheImportSettings) {
    Preset portrait;
    portrait.name = "Chân dung";
    // Inserted at the front, so it is the first preset in the effect menu. Entry 0 there is the
    // previous photo's edit, which makes this preset entry 1.
    library->presetUse()->editPresets([&](std::vector<Preset>& presets) { presets.insert(presets.begin(), portrait); });
    ImportSettings stale = library->importer()->importSettings();
    stale.nextEffect = ImportSettings::NextEffect::Preset;
    // A fresh random identifier matches no preset in the library, so the chip has to fall back.
    stale.presetID = Uuid::random();  // a preset no longer there
    library->importer()->setImportSettings(stale);

    QmlHarness ui({540, 700});
    load(ui);
    library->cameraUse()->openSessionWizard(1);
    ui.settle();
    EXPECT_EQ(ui.property(QStringLiteral("fileTypesChip"), "text").toString(), QStringLiteral("Chỉ JPEG/HEIF"));
    EXPECT_EQ(ui.property(QStringLiteral("effectChip"), "text").toString(), QStringLiteral("Giống ảnh trước"))
        << "a missing preset reads as the previous photo's edit";

    // Counts change signals. It is connected after the stale settings were written, so only the
    // clicks below are counted.
    int writes = 0;
    QObject::connect(library->importer(), &Importer::importSettingsChanged, [&] { ++writes; });
    ui.click(ui.item(QStringLiteral("timingAfterShoot")));
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(library->importer()->importSettings().autoExport);
    // Read back from the stored defaults, not from the importer, to show that the choice would
    // survive a restart.
    EXPECT_EQ(Library::load<ImportSettings>("importSettings")->autoExport, false) << "stored";

    ui.click(reveal(ui, QStringLiteral("fileTypesChip")));
    ui.settle();
    ui.click(ui.item(QStringLiteral("fileTypesMenu_2")));
    EXPECT_EQ(writes, 2);
    // One click reaches both the importer's settings and the hub, which are checked separately
    // because the camera keeps its own copy of the choice.
    EXPECT_EQ(library->importer()->importSettings().cameraFileTypes, ImportFileTypes::Both);
    EXPECT_EQ(hub->importTypes(), ImportFileTypes::Both) << "handed to the camera";

    ui.click(reveal(ui, QStringLiteral("effectChip")));
    ui.settle();
    ui.screenshot(QStringLiteral("session-wizard-timing-effects"));
    ui.click(ui.item(QStringLiteral("effectMenu_1")));
    // Two writes here would mean that listeners could see the new effect together with the old
    // preset for a moment.
    EXPECT_EQ(writes, 3) << "the effect and the preset in one write";
    EXPECT_EQ(library->importer()->importSettings().presetID, portrait.id);
    EXPECT_EQ(library->importer()->importSettings().nextEffect, ImportSettings::NextEffect::Preset);
    ui.settle();
    EXPECT_EQ(ui.property(QStringLiteral("effectChip"), "text").toString(), QStringLiteral("Chân dung"));

    ui.click(reveal(ui, QStringLiteral("effectChip")));
    ui.settle();
    ui.click(ui.item(QStringLiteral("effectMenu_0")));
    EXPECT_EQ(library->importer()->importSettings().nextEffect, ImportSettings::NextEffect::SyncPrevious);
    // Going back to the previous photo's edit changes only the effect and keeps the preset's
    // identifier.
    EXPECT_EQ(library->importer()->importSettings().presetID, portrait.id) << "the preset stays chosen for later";

    // The destinations step reminds of the choice made here.
    library->cameraUse()->openSessionWizard(2);
    ui.settle();
    // Automatic export was turned off by the first click in this test, so the text speaks of
    // exporting by hand.
    EXPECT_EQ(text(ui, "sendTimingText"), QStringLiteral("Ảnh lên khi bạn chọn ảnh rồi Xuất"));
    EXPECT_EQ(ui.property(QStringLiteral("sendTimingSymbol"), "symbol").toString(), QStringLiteral("clock"));
}

TEST_F(SessionWizardTest, TheDestinationsStepGatesStartOnThePinAndStartsAfterTheSheetHasGone) {
    QmlHarness ui({540, 700});
    QQuickItem* root = load(ui);
    QObject* state = wizardState(ui);
    library->cameraUse()->openSessionWizard(2);
    ui.settle();
    EXPECT_TRUE(ui.property(QStringLiteral("cloudSwitch"), "checked").toBool()) << "signed in, on by default";
    EXPECT_TRUE(shown(ui, "cloudSetup"));
    EXPECT_TRUE(shown(ui, "liveAlbumOptionsFields"));
    EXPECT_EQ(text(ui, "sendTimingText"), QStringLiteral("Ảnh lên ngay khi chụp"));
    ui.screenshot(QStringLiteral("session-wizard-destinations"));

    QQuickItem* start = ui.item(QStringLiteral("wizardStart"));
    // The PIN fields belong to a separate options object held by the wizard's state, and the test
    // writes to it directly.
    QObject* options = state->property("options").value<QObject*>();
    options->setProperty("usePin", true);
    // Too short, too long, with a letter, with a line break at the end, and with digits that are
    // not ASCII. The last two would pass a loose check, such as a pattern whose end anchor allows
    // a final line break or a test for any Unicode digit.
    for (const char* pin : {"123", "1234567", "12a4", "1234\n", "١٢٣٤"}) {
        options->setProperty("pin", QString::fromUtf8(pin));
        ui.settle();
        EXPECT_FALSE(start->isEnabled()) << pin;
    }
    options->setProperty("pin", QStringLiteral("1234"));
    ui.settle();
    EXPECT_TRUE(start->isEnabled());
    // The PIN is made invalid again before the album is turned off, so an enabled Start can only
    // mean that the PIN is no longer looked at.
    options->setProperty("pin", QStringLiteral("12"));
    state->setProperty("cloudDefault", false);
    ui.settle();
    EXPECT_TRUE(start->isEnabled()) << "without an album the PIN plays no part";
    EXPECT_FALSE(shown(ui, "cloudSetup"));
    // The fallback is true, so a key that was never written would fail here instead of passing as
    // false.
    EXPECT_FALSE(Library::defaults().boolean("newSessionCloud", true)) << "stored";

    state->setProperty("name", QStringLiteral("Không gửi"));
    ui.click(start);
    // Closing is requested right away, while the session is made later on the loop. The button
    // shows the waiting text in between.
    EXPECT_EQ(root->property("closes").toInt(), 1) << "the sheet is asked to close at once";
    EXPECT_EQ(text(ui, "wizardStart"), QStringLiteral("Đang tạo…"));
    // The two advances pin the delay to exactly 450 ms: nothing exists at 449, and the work may
    // begin one millisecond later.
    loop.advance(449ms);
    EXPECT_TRUE(library->catalog().albums().empty()) << "not before the sheet has gone";
    loop.advance(1ms);
    // The loop's time has reached the delay, but the result is still waited for, as making the
    // session may take more than one turn.
    ASSERT_TRUE(settle(ui, [&] { return !library->catalog().albums().empty(); }));
    const Album& session = library->catalog().albums().back();
    // The name "Không gửi" was typed into the wizard's field, and with the album off the session
    // gets a generated name instead.
    EXPECT_TRUE(session.name.starts_with("Phiên chụp ")) << "without an album the typed name is not used";
    EXPECT_EQ(library->catalog().activeSessionID(), session.id);
    EXPECT_EQ(library->navigation()->screen(), Screen::Project);
}

// The name typed in the new-project sheet is the session's, shown in the wizard's field, and
// stands without an album too.
TEST_F(SessionWizardTest, TheNameTypedBeforeTheWizardNamesTheSession) {
    QmlHarness ui({540, 700});
    load(ui);
    QObject* state = wizardState(ui);
    // The spaces around the name are there on purpose: the field must show it trimmed.
    library->cameraUse()->openSessionWizard(2, "  Tiệc tối ");
    ui.settle();
    EXPECT_EQ(state->property("name").toString(), QStringLiteral("Tiệc tối"));
    state->setProperty("cloudDefault", false);
    ui.settle();
    ui.click(ui.item(QStringLiteral("wizardStart")));
    loop.advance(450ms);
    ASSERT_TRUE(settle(ui, [&] { return !library->catalog().albums().empty(); }));
    // Unlike a name typed into the wizard's own field, one that came with the request is kept with
    // the album off.
    EXPECT_EQ(library->catalog().albums().back().name, "Tiệc tối");
}

TEST_F(SessionWizardTest, TheDriveSwitchStoresOnlyWhileGoogleIsConnected) {
    QmlHarness ui({540, 700});
    load(ui);
    QObject* state = wizardState(ui);
    library->cameraUse()->openSessionWizard(2);
    ui.settle();
    EXPECT_EQ(ui.property(QStringLiteral("driveToggle"), "subtitle").toString(),
              QStringLiteral("Kết nối Google một lần khi bật"));
    EXPECT_FALSE(shown(ui, "driveError"));

    // Puts tokens in directly, so the account counts as connected without a sign-in page. The
    // toggle then shows the account's address in place of the hint.
    google->install(GoogleDrive::Tokens{.refresh = "r", .email = "studio@example.test"});
    ui.settle();
    EXPECT_EQ(ui.property(QStringLiteral("driveToggle"), "subtitle").toString(), QStringLiteral("studio@example.test"));
    QMetaObject::invokeMethod(state, "setAutoUpload", Q_ARG(bool, true));
    ui.settle();
    EXPECT_TRUE(Library::defaults().boolean("autoUploadNewSessions"));
    EXPECT_TRUE(ui.property(QStringLiteral("driveSwitch"), "checked").toBool());
    reveal(ui, QStringLiteral("driveCard"));
    ui.screenshot(QStringLiteral("session-wizard-destinations-drive"));
    QMetaObject::invokeMethod(state, "setAutoUpload", Q_ARG(bool, false));
    // Read with a fallback of true, so only a stored false passes.
    EXPECT_FALSE(Library::defaults().boolean("autoUploadNewSessions", true));

    // Signed out of the service: no album, and the switch cannot be turned.
    engine->setTokenOverride(std::nullopt);
    ui.settle();
    EXPECT_FALSE(ui.property(QStringLiteral("cloudSwitch"), "checked").toBool());
    // Both are checked because they differ: the switch must read as off, and it must not react to
    // a click.
    EXPECT_FALSE(ui.item(QStringLiteral("cloudSwitch"))->isEnabled());
    EXPECT_EQ(text(ui, "cloudSubtitle"), QStringLiteral("Đăng nhập tài khoản Velmora để dùng"));
    EXPECT_FALSE(shown(ui, "cloudSetup"));
}

// Signed out with the service configured (here by the environment), the cloud card offers the
// sign-in, and its button starts the provider's page in the browser.
TEST_F(SessionWizardTest, SignedOutTheCloudCardOffersTheSignIn) {
    // Set before the manager is made, and different from the client identifier in its
    // configuration, so the opened page shows which of the two was used.
    test::ScopedEnvironment client{"VELMORA_GOOGLE_CLIENT_ID", "123-abc.apps.googleusercontent.com"};
    std::vector<QUrl> opened;
    UserDefaults accountDefaults("session-wizard-account-" + Uuid::random().string());
    // The opener records the address and returns false, as if no browser could be started. One
    // click thus tests both the page that is asked for and the failure message.
    AuthManager auth(AuthManager::Dependencies{AppConfig{"http://127.0.0.1:9", "REPLACE_WITH_GOOGLE_CLIENT_ID"},
                                               std::make_shared<test::MemoryCredentialStore>(), &accountDefaults,
                                               folder / "session.token", [&](const QUrl& url) {
                                                   opened.push_back(url);
                                                   return false;
                                               }});
    // The manager reaches its signed-out state some time after it is made, so the wizard is loaded
    // only once that is settled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return auth.status() == AuthManager::Status::SignedOut; }, 10000));
    engine->setTokenOverride(std::nullopt);
    engine->setAuth(&auth);
    // The engine outlives this test's manager, so its pointer must be cleared. The guard is
    // declared after the manager and so runs before it is destroyed, even when an assertion ends
    // the test early.
    const auto detach = qScopeGuard([&] { engine->setAuth(nullptr); });

    QmlHarness ui({540, 700});
    load(ui);
    library->cameraUse()->openSessionWizard(2);
    ui.settle();
    EXPECT_EQ(text(ui, "cloudSubtitle"), QStringLiteral("Đăng nhập tài khoản Velmora để dùng"));
    ASSERT_TRUE(shown(ui, "signInButton"));
    ui.screenshot(QStringLiteral("session-wizard-destinations-sign-in"));
    ui.click(reveal(ui, QStringLiteral("signInButton")));
    // This has to be an assertion that ends the test, because the first opened address is read
    // next.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.empty(); }, 10000));
    EXPECT_TRUE(opened[0].toString().contains(QStringLiteral("client_id=123-abc.apps.googleusercontent.com")))
        << "the environment's client";
    // The failure text is read only after the sign-in has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !auth.signingIn(); }, 10000));
    ui.settle();
    EXPECT_EQ(text(ui, "signInFailure"), QStringLiteral("Không mở được cửa sổ đăng nhập")) << "no browser: said so";
}

}  // namespace
}  // namespace velmora
