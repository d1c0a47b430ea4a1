/*
 * Drives the live-album form and its building blocks the way a user would, checking the row
 * arithmetic, the QML items and the requests that leave the form. The first tests need no server:
 * one calls the layout function directly, two load small QML snippets. The rest share a fixture in
 * which a test prepares the service's replies, opens the form, acts on it, then compares the
 * form's model, the stored album and the recorded POST. Order matters there: replies must be set
 * up or held before the request they answer, and bindings and layout must settle before they are
 * read.
 */
#include "NimbraPanelFixture.h"
#include "QmlHarness.h"
#include "albumoptions/EqualRowsGrid.h"
#include "delivery/LiveGallery.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "nimbra/CreateLiveAlbumState.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>

namespace velmora::test {
namespace {

using ui::EqualRows;

// Cell width is what remains after the spacing, split over the columns: (610 - 10) / 2 = 300.
// Heights {40, 90, 30} pair up as max(40, 90) = 90 and a lone 30, so the total is 90 + 10 + 30 =
// 130. At width 6 the same formula gives -2, which must come out as 0.
TEST(EqualRows, RowsTakeTheirTallestCell) {
    const struct {
        double width;
        int cells;
        std::vector<double> heights;
        double cellWidth;
        std::vector<double> rows;
        double height;
        const char* why;
    } cases[] = {
        {610, 3, {40, 90, 30}, 300, {90, 30}, 130, "three cards: the third is alone in its row"},
        {610, 0, {}, 300, {}, 0, "no cards"},
        {6, 2, {10, 20}, 0, {20}, 20, "narrower than the spacing: no negative cells"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const EqualRows rows = EqualRows::of(c.width, 2, 10, c.heights);
        EXPECT_EQ(rows.cellWidth, c.cellWidth);
        EXPECT_EQ(rows.rowHeights, c.rows);
        EXPECT_EQ(rows.height(10), c.height);
    }
}

// At width 410 the cells are (410 - 10) / 2 = 200 wide, so the second column starts at 210, and
// the second row at 90 + 10 = 100.
TEST(EqualRowsGrid, PlacesCellsInEqualRowsAndAsksFor600WithoutAWidth) {
    QmlHarness ui({700, 400});
    ui.load(R"(
        import Velmora.Nimbra
        Item {
            EqualRowsGrid {
                objectName: "unset"
            }
            EqualRowsGrid {
                objectName: "grid"
                width: 410
                Rectangle { objectName: "a"; implicitHeight: 40 }
                Rectangle { objectName: "b"; implicitHeight: 90 }
                Rectangle { objectName: "c"; implicitHeight: 30 }
            }
        })");
    ui.settle();
    EXPECT_EQ(ui.item("unset")->implicitWidth(), 600);
    EXPECT_EQ(ui.item("unset")->implicitHeight(), 0);
    // Positions are relative to the cell's parent, so the expected rectangles don't depend on
    // where the grid sits in the scene.
    const auto geometry = [&](const char* name) {
        QQuickItem* cell = ui.item(name);
        return QRectF(cell->position(), cell->size());
    };
    EXPECT_EQ(geometry("a"), QRectF(0, 0, 200, 90)) << "as tall as its neighbour";
    EXPECT_EQ(geometry("b"), QRectF(210, 0, 200, 90));
    EXPECT_EQ(geometry("c"), QRectF(0, 100, 200, 30)) << "alone in the left column of the second row";
    EXPECT_EQ(ui.item("grid")->implicitHeight(), 130);

    // The shortest row is now 50 high, so the grid asks for 90 + 10 + 50. Changing the implicit
    // height on a loaded item proves the grid follows its cells after the first layout too.
    ui.item("c")->setImplicitHeight(50);
    ui.settle();
    EXPECT_EQ(ui.item("grid")->implicitHeight(), 150) << "a cell that grows grows its row";
}

// Four to six digits pass. The cases sit on both sides of each limit (3 and 4, 6 and 7), and
// "12a4" has a valid length but a letter in it.
TEST(PinField, MarksTextsThatBreakTheRule) {
    QmlHarness ui({300, 80});
    ui.load(R"(
        import Velmora.Nimbra
        Item { PinField { objectName: "pin"; width: 200 } })");
    // Both colours are read from the theme at run time, so a new palette doesn't break the test.
    const QColor stroke = ui.evaluate("Theme.stroke").value<QColor>();
    const QColor warning = ui.evaluate("Theme.warning").value<QColor>();
    const struct {
        const char* text;
        bool ok;
    } cases[] = {{"", false},    {"123", false},  {"1234567", false}, {"12a4", false},
                 {"1234", true}, {"12345", true}, {"123456", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ui.item("pin")->setProperty("text", QString::fromUtf8(c.text));
        ui.settle();
        EXPECT_EQ(ui.property("pin", "ok").toBool(), c.ok);
        // QML's border is a grouped property: it arrives as an object, and the colour has to be
        // read from that object.
        EXPECT_EQ(ui.property("pinBorder", "border").value<QObject*>()->property("color").value<QColor>(),
                  c.ok ? stroke : warning);
    }
}

class CreateLiveAlbumFormTest : public NimbraPanelFixture {
protected:
    // Pass false when the test holds back the defaults reply; otherwise loading would not end and
    // the wait would fail. The fixture is exposed before loading because the QML binds testLibrary
    // and testProject.
    void open(bool waitForDefaults = true) {
        expose(ui);
        ui.load(R"(
            import Velmora.Nimbra
            Rectangle {
                color: Theme.panel
                CreateLiveAlbumForm {
                    objectName: "form"
                    x: 16; y: 16; width: 480
                    uploads: testLibrary.uploads
                    projectId: testProject
                }
            })");
        state = qobject_cast<ui::CreateLiveAlbumState*>(ui.object("createLiveAlbumState"));
        ASSERT_TRUE(state);
        if (waitForDefaults) {
            ASSERT_TRUE(eventually([&] { return !state->options()->loading(); }));
        }
        ui.settle();
    }
    void create() {
        // The spy must exist before the click, and its count is checked before waiting: wait()
        // only sees later emissions, so a finish during the click would otherwise cost the full 30
        // seconds and fail.
        QSignalSpy finished(state, &ui::CreateLiveAlbumState::finished);
        ui.click(ui.item("createLiveAlbum"));
        EXPECT_TRUE(finished.count() > 0 || finished.wait(30000));
        ui.settle();
    }
    // Gives the body of the latest POST, or a null value when none was recorded. Null also lacks
    // every key, so check that an album was created before asserting that a key is absent.
    nlohmann::json lastPost() {
        const auto posts = service.requests("POST", "/v1/gallery");
        return posts.empty() ? nlohmann::json() : nlohmann::json::parse(posts.back()["body"].get<std::string>());
    }
    QString lastMessage() const { return library->navigation()->property("lastMessage").toString(); }

    QmlHarness ui{QSize(520, 640)};
    // Looked up in the loaded QML, so it stays null until open() has run.
    ui::CreateLiveAlbumState* state = nullptr;
};

TEST_F(CreateLiveAlbumFormTest, RememberedPinShowsFourDigitsAndTheAlbumLandsInTheProject) {
    // Must come before open(), because the form asks for its defaults as it loads.
    service.call("POST", "/test/gallery/defaults", {{"reply", {{"pin", true}, {"faces", true}}}});
    open();
    EXPECT_TRUE(ui.item("pinField")->isVisible());
    const QString pin = ui.property("pinField", "text").toString();
    // \A and \z match the whole text; a plain $ would also accept a trailing newline.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\A[0-9]{4}\\z")).match(pin).hasMatch()) << pin.toStdString();
    ui.screenshot(QStringLiteral("nimbra-create-form"));

    create();
    ASSERT_TRUE(album().live);
    const LiveGallery& live = *album().live;
    EXPECT_TRUE(live.on);
    EXPECT_EQ(live.pin, pin.toStdString());
    EXPECT_EQ(live.full, false) << "a reply without \"full\" is stored as false, not absent";
    // Comparing the whole body catches extra keys as well as wrong values; key order plays no
    // part.
    EXPECT_EQ(lastPost(),
              nlohmann::json::parse(R"({"title":"Tiệc cưới","days":30,"live":true,"full":false,)"
                                    R"("pin":")" +
                                    pin.toStdString() + R"(","faces":true,"requests":false,"remember":true})"));
}

TEST_F(CreateLiveAlbumFormTest, APinThatIsOffIsNotSentAndABadOneBlocksTheButton) {
    open();
    ui.click(ui.item("pinCard"), {20, 20});
    ui.settle();
    ASSERT_TRUE(ui.item("pinField")->isVisible());
    EXPECT_EQ(ui.property("pinField", "text").toString().size(), 4) << "switching the PIN on draws one";
    // Emptying the field first makes the typed keys the entire PIN: "123" is too short and still
    // reaches the model, then "4" completes it.
    ui.item("pinField")->setProperty("text", "");
    ui.click(ui.item("pinField"));
    ui.type(QStringLiteral("123"));
    ui.settle();
    EXPECT_EQ(state->options()->pin(), QStringLiteral("123"));
    EXPECT_FALSE(ui.item("createLiveAlbum")->isEnabled());
    ui.type(QStringLiteral("4"));
    ui.settle();
    EXPECT_TRUE(ui.item("createLiveAlbum")->isEnabled());

    ui.click(ui.item("pinCard"), {20, 20});
    ui.settle();
    EXPECT_FALSE(ui.item("pinField")->isVisible());
    EXPECT_EQ(state->options()->pin(), QStringLiteral("1234")) << "switching off keeps the digits";
    state->options()->setPin(QStringLiteral("x"));
    EXPECT_TRUE(ui.item("createLiveAlbum")->isEnabled()) << "a PIN that is off is not checked";
    create();
    ASSERT_TRUE(album().live);
    EXPECT_FALSE(lastPost().contains("pin"));
}

// Three ways to fail: an error status with a message, a dropped reply, and no token. Each must
// still emit finished, which create() waits for, and leave the button usable.
TEST_F(CreateLiveAlbumFormTest, FailuresAreToldAndTheFormStays) {
    open();
    service.script("POST", "/v1/gallery", 403, R"({"message":"x"})");
    create();
    EXPECT_EQ(lastMessage(), QStringLiteral("Máy chủ báo lỗi (403): x"));
    EXPECT_EQ(engine->lastError(), "Máy chủ báo lỗi (403): x");
    EXPECT_FALSE(album().live);
    EXPECT_TRUE(ui.item("createLiveAlbum")->isEnabled());

    service.drop("POST", "/v1/gallery", 200, R"({"id":"a","link":"l","guestLink":"g","expiresAt":"e"})", 4);
    create();
    EXPECT_EQ(lastMessage(), QStringLiteral("Không tạo được album trên Nimbra — kiểm tra mạng"));
    EXPECT_FALSE(album().live);

    engine->setTokenOverride(std::nullopt);
    // Forgets the two earlier POSTs, so the empty list below shows that no request is sent without
    // a token.
    service.clearRequests();
    create();
    EXPECT_EQ(lastMessage(), QStringLiteral("Đăng nhập tài khoản Velmora để giao ảnh live"));
    EXPECT_TRUE(service.requests("POST", "/v1/gallery").empty());
    EXPECT_TRUE(ui.item("createLiveAlbum")->isEnabled());
}

TEST_F(CreateLiveAlbumFormTest, TheButtonWaitsWhileCreating) {
    open();
    service.hold("create", "POST", "/v1/gallery");
    // A direct click, since create() would wait for a finish that cannot come while the reply is
    // held.
    ui.click(ui.item("createLiveAlbum"));
    ui.settle();
    EXPECT_TRUE(state->creating());
    EXPECT_FALSE(ui.item("createLiveAlbum")->isEnabled());
    EXPECT_EQ(ui.property("createLiveAlbum", "text").toString(), QStringLiteral("Đang tạo…"));
    ui.screenshot(QStringLiteral("nimbra-create-form-creating"));
    QSignalSpy finished(state, &ui::CreateLiveAlbumState::finished);
    service.release("create");
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_FALSE(state->creating());
    EXPECT_TRUE(album().live);
}

// One touched option discards the whole reply, not just the matching key: only faces is clicked,
// yet full stays false and days stays 30 although the reply says true and 7. The remembered signal
// still fires, which gives the test something to wait for.
TEST_F(CreateLiveAlbumFormTest, AnOptionChangedBeforeTheDefaultsArriveIsKept) {
    service.hold("defaults", "GET", "/v1/gallery/defaults", 200, R"({"days":7,"full":true,"requests":true})");
    open(false);
    ASSERT_TRUE(state->options()->loading());
    ui.click(ui.item("facesCard"), {20, 20});
    QSignalSpy arrived(state->options(), &ui::LiveAlbumOptionsModel::remembered);
    service.release("defaults");
    ASSERT_TRUE(arrived.wait(30000));
    ui.settle();
    EXPECT_TRUE(state->options()->faces());
    EXPECT_FALSE(state->options()->full()) << "the reply does not overwrite a touched form";
    EXPECT_EQ(state->options()->days(), 30);
}

// In a narrow panel the keep-days line wraps: nothing runs past the form's right edge.
TEST_F(CreateLiveAlbumFormTest, TheKeepLineWrapsInANarrowPanel) {
    open();
    QQuickItem* form = ui.item("form");
    form->setWidth(220);
    ui.settle();
    QQuickItem* row = ui.item("keepRow");
    ASSERT_NE(row, nullptr);
    for (QQuickItem* part : row->childItems()) {
        if (!part->isVisible()) continue;
        // Maps each part's right edge into the form's coordinates, so offsets of the items between
        // them count. Half a pixel is allowed for fractional positions.
        EXPECT_LE(part->mapToItem(form, {part->width(), 0}).x(), form->width() + 0.5);
    }
    ui.screenshot(QStringLiteral("nimbra-album-form-narrow"));
}

// The counterpart of the touched form: here the reply's 7 days and full are taken over, and with
// no pin in the reply the PIN field stays hidden.
TEST_F(CreateLiveAlbumFormTest, UntouchedOptionsTakeTheRememberedOnes) {
    service.call("POST", "/test/gallery/defaults", {{"reply", {{"days", 7}, {"full", true}}}});
    open();
    EXPECT_TRUE(state->options()->full());
    EXPECT_EQ(ui.property("keepDays", "displayText").toString(), QStringLiteral("7 ngày"));
    EXPECT_EQ(ui.property("keepDays", "count").toInt(), 8);
    EXPECT_TRUE(ui.property("fullCard", "isOn").toBool());
    EXPECT_FALSE(ui.item("pinField")->isVisible());
    ui.screenshot(QStringLiteral("nimbra-album-options"));
}

}  // namespace
}  // namespace velmora::test
