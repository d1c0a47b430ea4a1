// The camera diagnostics at the panel's width over a PTP/IP session with a simulated camera:
// the raw operation the camera receives, the confirmation before erasing ones, the log's copy.
#include "CameraTabFixture.h"
#include "session/DiagnosticsState.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace velmora {
namespace {

using test::QmlHarness;
using Raw = ui::DiagnosticsState::RawCommand;

// The section can be folded, and whether it is open lives in the shared UserDefaults. That key is
// removed around each test, since a test that opens the section would otherwise change how the
// next one starts.
class DiagnosticsSectionTest : public test::CameraTabFixture {
protected:
    using PtpipCameraSimRequest = test::PtpipCameraSim::Request;
    static constexpr const char* kOpenKey = "advanced.sessionPanel.camera";
    static constexpr const char* kSection = R"(
        import Velmora.Session
        Rectangle {
            color: Theme.panel
            DiagnosticsSection { width: 320; camera: testCamera }
        })";
    // Hides the SetUp() of CameraTabFixture, so that one is called explicitly; without the call
    // its own stored key would not be reset.
    void SetUp() override {
        CameraTabFixture::SetUp();
        UserDefaults::shared().remove(kOpenKey);
    }
    // The base comes last, as it closes a session that the test left open and waits for its end.
    void TearDown() override {
        UserDefaults::shared().remove(kOpenKey);
        CameraTabFixture::TearDown();
    }
    // Asks the simulator what arrived, which shows more than the interface can: that an operation
    // was really sent, or was not. The matches are copied in the order of arrival, so front() is
    // the first one and size() the number of sends.
    std::vector<PtpipCameraSimRequest> sent(std::uint16_t code) const {
        std::vector<PtpipCameraSimRequest> found;
        for (const auto& request : ptpCamera.requests())
            if (request.code == code) found.push_back(request);
        return found;
    }
    // The state object is made by the QML, so load() has to come first; without it, or with an
    // object of another type, there is no state to return.
    ui::DiagnosticsState* state(QmlHarness& ui) {
        return qobject_cast<ui::DiagnosticsState*>(ui.object(QStringLiteral("diagnosticsState")));
    }
};

// The two texts are treated differently. An opcode that is not a 16-bit hexadecimal number rejects
// the whole command, while a bad parameter drops only itself and the later ones move up: "0x1 word
// 0x2" becomes {1, 2}.
TEST_F(DiagnosticsSectionTest, TypedOperationsParseTheirPiecesAndSkipBadOnes) {
    const struct {
        const char* opcode;
        const char* params;
        std::optional<Raw> want;
        const char* why;
    } cases[] = {
        {" 0X9404 ", "0x03000011  0x1", Raw{0x9404, {0x03000011, 1}}, "spaces around, two spaces between"},
        {"9404", "", Raw{0x9404, {}}, "no prefix, no parameters"},
        {"0x9404", "0x1 word 0x2", Raw{0x9404, {1, 2}}, "a piece that is not hexadecimal is skipped"},
        {"0x9404", "-0", Raw{0x9404, {0}}, "minus zero"},
        {"0x9404", "0x100000000 0xFFFFFFFF", Raw{0x9404, {0xFFFFFFFF}}, "a piece beyond 32 bits is skipped"},
        {"0x1FFFF", "0x1", std::nullopt, "an opcode beyond 16 bits"},
        {"0xZZ", "", std::nullopt, "letters outside a-f"},
        {"", "0x1", std::nullopt, "no opcode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ui::DiagnosticsState::parse(c.opcode, c.params), c.want);
    }
    // A name marks an operation as erasing, which makes the section ask before it sends; nullopt,
    // as for 0x9404, lets it go out at once.
    EXPECT_EQ(ui::DiagnosticsState::destructiveName(0x100B), QStringLiteral("DeleteObject"));
    EXPECT_EQ(ui::DiagnosticsState::destructiveName(0x100F), QStringLiteral("FormatStore"));
    EXPECT_EQ(ui::DiagnosticsState::destructiveName(0x9404), std::nullopt);
}

// Walks through three outcomes of the send button: an ordinary operation goes straight to the
// camera, an erasing one stops at a confirmation that can be cancelled or accepted, and an opcode
// that cannot be parsed sends nothing.
TEST_F(DiagnosticsSectionTest, TheRawSendReachesTheCameraAndErasingOnesWaitForAConfirmation) {
    describeStandardCamera();
    ASSERT_TRUE(openSession());
    QmlHarness ui({320, 900});
    load(ui, kSection);
    EXPECT_TRUE(shown(ui, "advancedSummary")) << "closed when the setting is absent";
    EXPECT_EQ(text(ui, "advancedSummary"), QStringLiteral("Cách chụp, kiểm tra kết nối, nhật ký"));
    ui.click(ui.item(QStringLiteral("advancedToggle")));
    ui.settle();
    EXPECT_TRUE(UserDefaults::shared().boolean(kOpenKey));
    // Opening the section does not guarantee that the line is there at once, so each look first
    // lets the QML settle.
    ASSERT_TRUE(waitFor([&] {
        ui.settle();
        return shown(ui, "diagnosticsInfoLine");
    }));
    EXPECT_EQ(text(ui, "diagnosticsInfoLine"),
              QStringLiteral("Simcam S 1 · fw 1.10 · 10 lệnh · Hãng: ") + QString::fromStdString(hub.vendorName()));
    EXPECT_TRUE(ui.item(QStringLiteral("diagnosticsReadInfo"))->isEnabled());
    EXPECT_FALSE(ui.item(QStringLiteral("diagnosticsProbe"))->isEnabled()) << "not a Panasonic camera";
    EXPECT_EQ(text(ui, "diagnosticsOpcode"), QStringLiteral("0x9404"));
    EXPECT_EQ(text(ui, "diagnosticsParams"), QStringLiteral("0x03000011"));
    ui.screenshot(QStringLiteral("session-camera-diagnostics"));

    QQuickItem* section = ui.item(QStringLiteral("diagnosticsSection"));
    // Loose spacing and an upper-case prefix are used on purpose, to show that the button's path
    // goes through the same parsing as the table above: the camera must receive 0x9404 with
    // {0x03000011, 1}.
    section->setProperty("opcode", QStringLiteral(" 0X9404 "));
    section->setProperty("params", QStringLiteral("0x03000011  0x1"));
    ui.settle();
    ui.click(ui.item(QStringLiteral("diagnosticsSend")));
    // The request travels over a socket, so its arrival is awaited; only then is there a front()
    // to read.
    ASSERT_TRUE(waitFor([&] { return !sent(0x9404).empty(); }));
    EXPECT_EQ(sent(0x9404).front().params, (std::vector<std::uint32_t>{0x03000011, 1}));
    ASSERT_TRUE(waitFor([&] { return logged("Lệnh tùy chỉnh 0x9404"); }));

    section->setProperty("opcode", QStringLiteral("0x100F"));
    section->setProperty("params", QStringLiteral("0x00010001"));
    ui.settle();
    ui.click(ui.item(QStringLiteral("diagnosticsSend")));
    ui.settle();
    EXPECT_TRUE(shown(ui, "diagnosticsConfirm"));
    EXPECT_TRUE(text(ui, "diagnosticsConfirmText").contains(QStringLiteral("0x100F FormatStore")));
    ui.screenshot(QStringLiteral("session-camera-diagnostics-confirm"));
    // Cancelling has to drop the command, not just close the box: the count of 0x100F further down
    // would be 2 if it had been sent here.
    ui.click(ui.item(QStringLiteral("diagnosticsConfirmCancel")));
    ui.settle();
    EXPECT_FALSE(shown(ui, "diagnosticsConfirm"));

    // Nothing erasing reached the camera; a send after the one confirmed is the last request.
    ui.click(ui.item(QStringLiteral("diagnosticsSend")));
    ui.settle();
    ui.click(ui.item(QStringLiteral("diagnosticsConfirmSend")));
    // The hub may have sent 0x1001 itself while connecting, so the count so far is the base and
    // one more is expected.
    const std::size_t infoReads = sent(0x1001).size();
    section->setProperty("opcode", QStringLiteral("0x1001"));
    ui.settle();
    ui.click(ui.item(QStringLiteral("diagnosticsSend")));
    // The later 0x1001 serves as a marker. Once it has arrived, the erasing sends before it have
    // arrived too, so a count of one for 0x100F covers the cancelled click as well as the
    // confirmed one.
    ASSERT_TRUE(waitFor([&] { return sent(0x1001).size() == infoReads + 1; }));
    ASSERT_EQ(sent(0x100F).size(), 1u) << "sent once, after its confirmation";
    EXPECT_EQ(sent(0x100F).front().params, (std::vector<std::uint32_t>{0x00010001}));

    section->setProperty("opcode", QStringLiteral("0x1FFFF"));
    const std::size_t before = ptpCamera.requests().size();
    // Called on the state directly because its return value tells that the command was refused:
    // 0x1FFFF does not fit into 16 bits. No confirmation may open and the number of requests must
    // stay the same.
    EXPECT_FALSE(state(ui)->send(QStringLiteral("0x1FFFF"), QString()));
    EXPECT_FALSE(shown(ui, "diagnosticsConfirm"));
    EXPECT_EQ(ptpCamera.requests().size(), before);
}

TEST_F(DiagnosticsSectionTest, TheLogIsShownCopiedWithoutErrorMarksAndCleared) {
    // Stored before the QML is loaded, so that the section starts open and needs no click on its
    // toggle.
    UserDefaults::shared().setBoolean(kOpenKey, true);
    QmlHarness ui({320, 900});
    load(ui, kSection);
    // Removes whatever the hub has logged so far; the counts below and the indexes into hub.log()
    // need an empty start.
    hub.clearLog();
    ui.settle();
    EXPECT_EQ(text(ui, "diagnosticsLogToggle"), QStringLiteral("Xem nhật ký (0)"));
    EXPECT_FALSE(ui.item(QStringLiteral("diagnosticsSend"))->isEnabled()) << "no session";

    hub.append("Chụp bằng: Tự động");
    // The second argument marks the line as an error. The mark belongs to the display only and
    // must not show up in the copied text.
    hub.append("Chưa kết nối máy ảnh.", true);
    ui.settle();
    EXPECT_EQ(text(ui, "diagnosticsLogToggle"), QStringLiteral("Xem nhật ký (2)"));
    ui.click(ui.item(QStringLiteral("diagnosticsLogToggle")));
    ui.settle();
    EXPECT_EQ(text(ui, "diagnosticsLogToggle"), QStringLiteral("Ẩn nhật ký"));
    EXPECT_TRUE(shown(ui, "diagnosticsLog"));
    EXPECT_EQ(ui.item(QStringLiteral("diagnosticsLog"))->height(), 220);
    ui.screenshot(QStringLiteral("session-camera-diagnostics-log"));

    QString copied = QStringLiteral("untouched");
    // The lambda stands in for the system clipboard and writes to the local variable. Its starting
    // text shows whether the copy button called it at all.
    state(ui)->setClipboard([&](const QString& text) { copied = text; });
    ui.click(ui.item(QStringLiteral("diagnosticsCopyLog")));
    // Takes the time from the log line itself and formats it as local time, so the expected text
    // holds whenever and in whichever time zone the test runs.
    const auto clock = [](const auto& line) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(line.time.time_since_epoch()).count();
        return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss"));
    };
    ASSERT_EQ(hub.log().size(), 2u);
    // One line break between the entries and none after the last.
    EXPECT_EQ(copied, clock(hub.log()[0]) + QStringLiteral(" Chụp bằng: Tự động\n") + clock(hub.log()[1]) +
                          QStringLiteral(" Chưa kết nối máy ảnh."));

    // The log is cleared while it is open. Its toggle shows the number of lines only when the log
    // is closed, so it is folded again before the zero can be read.
    ui.click(ui.item(QStringLiteral("diagnosticsClearLog")));
    ui.click(ui.item(QStringLiteral("diagnosticsLogToggle")));
    ui.settle();
    EXPECT_TRUE(hub.log().empty());
    EXPECT_EQ(text(ui, "diagnosticsLogToggle"), QStringLiteral("Xem nhật ký (0)"));
    // The variable still holds the two lines copied before, so an empty text proves that the
    // button copied again.
    ui.click(ui.item(QStringLiteral("diagnosticsCopyLog")));
    EXPECT_EQ(copied, QString()) << "an empty log copies empty text";

    // The index is the shared key: position 2 in the list of methods has to give the same method
    // in the hub and the same entry in the drop-down.
    state(ui)->setCaptureMethod(2);
    EXPECT_EQ(title(hub.captureMethod()), "PTP InitiateCapture");
    EXPECT_EQ(ui.property("diagnosticsCaptureMethod", "currentIndex").toInt(), 2);
    EXPECT_EQ(ui::DiagnosticsState::captureMethods().front(), QStringLiteral("Tự động"));
}

}  // namespace
}  // namespace velmora
