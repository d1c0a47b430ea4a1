/*
 * Runs the canvas in a QML window over the fixture's library, mostly with photos written to disk
 * here, and reads the result back from pixels, item geometry and library state. The usual order is
 * edit(), loadCanvas(), waitForPreview(); the wait comes last because pixels mean nothing before a
 * preview is rendered. Gestures go in as mouse input or straight to the pane state, and the
 * library's edit tools hold the resulting zoom, pan and modes. ui.settle() stands between a change
 * and a look at the screen, except where a test wants the start of an animation.
 */
#include "CatalogViewFixture.h"
#include "QmlHarness.h"
#include "canvas/CanvasPaneState.h"
#include "canvas/CanvasPicture.h"
#include "canvas/CanvasState.h"
#include "canvas/ColorPickLayer.h"
#include "canvas/ZoomPan.h"
#include "library/EditModule.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Rendering.h"
#include "library/Screens.h"
#include "library/SelectionState.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace velmora::test {
namespace {

using ui::CanvasPaneState;
using ui::CanvasPicture;
using ui::CanvasState;
using ui::ColorPickLayer;

constexpr int kCanvasLoadTimeout = 60000;  // a photo's decode and analysis on a busy machine

// A margin of 80 leaves room for JPEG loss and rendering: the painted red is (220, 30, 30), 190
// apart.
bool reddish(const QColor& c) { return c.red() > c.blue() + 80; }

// Collects the binding loops QML reports while it lives; every message still goes on.
class BindingLoops {
public:
    // One instance at a time: the state is static because Qt takes a plain function as handler,
    // and a second instance would record handle as its own predecessor, so that handle would call
    // itself without end.
    BindingLoops() {
        s_seen = &m_seen;
        s_previous = qInstallMessageHandler(&BindingLoops::handle);
    }
    ~BindingLoops() {
        qInstallMessageHandler(s_previous);
        // s_seen points into this object, so it must not outlive it; handle checks it before
        // writing.
        s_seen = nullptr;
    }
    BindingLoops(const BindingLoops&) = delete;
    BindingLoops& operator=(const BindingLoops&) = delete;
    const QStringList& seen() const { return m_seen; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (s_seen && message.contains(QStringLiteral("Binding loop"))) s_seen->append(message);
        if (s_previous) s_previous(type, context, message);
    }
    static inline QStringList* s_seen = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QStringList m_seen;
};
bool bluish(const QColor& c) { return c.blue() > c.red() + 80; }

// The fixture catalog's library with photos of the test's own on disk, shown in the editor.
class CanvasViewTest : public CatalogViewFixture {
protected:
    // A 1200 × 800 photo, red on its left half and blue on its right: the boundary marks where
    // the photo's centre is drawn.
    PhotoRef halvesPhoto() {
        QImage image(1200, 800, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(0, 0, 600, 800, QColor(220, 30, 30));
        painter.fillRect(600, 0, 600, 800, QColor(30, 30, 220));
        painter.end();
        return photoFile(image, "halves.jpg");
    }

    PhotoRef photoFile(const QImage& image, const std::string& name) {
        const std::filesystem::path file = folder / "canvas" / name;
        std::filesystem::create_directories(file.parent_path());
        // The null format lets Qt choose by the name's suffix. ASSERT cannot be used in a function
        // that returns a value, so a failed save is recorded and the test goes on.
        EXPECT_TRUE(image.save(QString::fromStdString(file.string()), nullptr, 95)) << "the test photo";
        return addFile(file);
    }

    PhotoRef addFile(const std::filesystem::path& file) {
        auto item = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
        library->catalog().registerPhoto(item);
        return item;
    }

    void edit(const PhotoRef& item) {
        // Makes the photo current before entering the editor, so that the editor opens on it.
        library->navigation()->setViewMode(ViewMode::Edit);
        library->selectionState()->setCurrentID(item->id);
        library->navigation()->enterEdit();
    }

    void waitForPreview(QmlHarness& ui) {
        // ASSERT needs a void function and leaves just this one, so a timeout does not stop the
        // calling test. Both conditions count: a preview may exist while a newer render is still
        // running.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return library->rendering()->preview() != nullptr && !library->rendering()->rendering(); },
            kCanvasLoadTimeout));
        ui.settle();
    }

    void loadCanvas(QmlHarness& ui, bool barBelow = true) {
        // expose() comes first since the QML text names testLibrary. CanvasView is the root item,
        // which lets a test change barBelow later through ui.root().
        expose(ui);
        ui.load(QStringLiteral("import Velmora.Canvas\nCanvasView { library: testLibrary; barBelow: %1 }")
                    .arg(barBelow ? QStringLiteral("true") : QStringLiteral("false")));
        ui.settle();
    }

    template <class T>
    static T* as(QmlHarness& ui, const char* name) {
        // The cast gives null for an object of another type as well as for a null pointer. Either
        // is recorded, and the caller still has to assert before using the result.
        auto* object = qobject_cast<T*>(ui.object(QString::fromLatin1(name)));
        EXPECT_NE(object, nullptr) << name;
        return object;
    }
};

TEST_F(CanvasViewTest, DrawsThePreviewFittedThenZoomedAndPannedWithoutUploadingAgain) {
    const PhotoRef photo = halvesPhoto();
    edit(photo);
    QmlHarness ui(QSize(1000, 800));
    loadCanvas(ui);
    waitForPreview(ui);
    QQuickItem* pane = ui.item(QStringLiteral("singlePane"));
    auto* picture = as<CanvasPicture>(ui, "singlePanePicture");
    ASSERT_TRUE(picture);

    // Fitted: 968 × 645 in the middle of the 1000 × 800 pane, the halves meeting at x = 500.
    EXPECT_TRUE(reddish(ui.pixel(pane, {490, 400}))) << ui.pixel(pane, {490, 400}).name().toStdString();
    EXPECT_TRUE(bluish(ui.pixel(pane, {510, 400})));
    EXPECT_TRUE(reddish(ui.pixel(pane, {20, 400}))) << "the photo reaches the inset";
    EXPECT_FALSE(reddish(ui.pixel(pane, {200, 60})) || bluish(ui.pixel(pane, {200, 60}))) << "canvas above the photo";
    const int uploads = picture->uploads();
    const Rendering::Picture shown = library->rendering()->preview();
    EXPECT_GE(uploads, 1);

    // A pinch to 2 about the centre, then a drag 100 points right: the boundary follows to 600.
    auto* geometry = as<CanvasPaneState>(ui, "singlePaneState");
    ASSERT_TRUE(geometry);
    // Pinching about the pane's centre leaves the pan at 0. dragTo takes the distance from the
    // start of the drag: 25, 50, 75, 100 ends in a pan of 100, where adding up the steps would
    // give 250.
    geometry->pinchTo(2, 500, 400);
    geometry->pinchEnded();
    for (int step = 1; step <= 4; ++step) {
        geometry->dragTo(25 * step, 0);
        ui.settle();
    }
    geometry->dragEnded();
    ui.settle();
    EXPECT_DOUBLE_EQ(library->editTools()->zoom(), 2);
    EXPECT_EQ(library->editTools()->pan(), (PointD{100, 0}));
    EXPECT_TRUE(reddish(ui.pixel(pane, {590, 400})));
    EXPECT_TRUE(bluish(ui.pixel(pane, {610, 400})));
    EXPECT_TRUE(reddish(ui.pixel(pane, {500, 60}))) << "zoomed, the photo covers the pane";
    // A finished render may have replaced the preview in the meantime, which is a fair reason to
    // upload, so the count is compared just while the picture is the same.
    if (library->rendering()->preview() == shown) {
        EXPECT_EQ(picture->uploads(), uploads) << "zoom and pan only move the texture";
    }

    // The viewport the pane reported: x from 368 / 1936 to 1368 / 1936 of the photo.
    ASSERT_TRUE(library->rendering()->viewport());
    // 368 is half the overhang, (1936 − 1000) / 2 = 468, less the pan of 100. The last two
    // arguments are the file's 1200 pixels and a screen scale of 1.
    const auto expected = ui::canvas::visiblePart({1000, 800}, {1936, 1936.0 / 1.5}, {100, 0}, 1200, 1);
    ASSERT_TRUE(expected);
    EXPECT_NEAR(library->rendering()->viewport()->rect.x, expected->rect.x, 1e-3);
    EXPECT_NEAR(library->rendering()->viewport()->rect.width, expected->rect.width, 1e-3);
    EXPECT_NEAR(library->rendering()->viewport()->rect.y, expected->rect.y, 1e-3);

    // The sharper detail arrives for that part only and lies exactly over it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->rendering()->detail().has_value(); }, kCanvasLoadTimeout));
    ui.settle();
    QQuickItem* detail = ui.item(QStringLiteral("singlePaneDetail"));
    EXPECT_TRUE(detail->isVisible());
    // Mapped into pane coordinates, so that the position and scale of the items around the detail
    // count as well.
    const QRectF patch = detail->mapRectToItem(pane, QRectF(0, 0, detail->width(), detail->height()));
    EXPECT_NEAR(patch.left(), 0, 2) << "the patch covers the visible part and no more";
    EXPECT_NEAR(patch.right(), 1000, 2);
    EXPECT_NEAR(patch.top(), 0, 2);
    EXPECT_NEAR(patch.bottom(), 800, 2);
    // The visible part is 1000 / 1936 = 0.52 of the photo's width; 0.6 leaves a little room above
    // that.
    EXPECT_LT(library->rendering()->detail()->rect.width, 0.6) << "not the whole photo";
    EXPECT_TRUE(reddish(ui.pixel(pane, {590, 400})));
    EXPECT_TRUE(bluish(ui.pixel(pane, {610, 400})));
}

TEST_F(CanvasViewTest, SideBySideLabelsBothPanesAndTheEditedOneReportsTheViewport) {
    const PhotoRef photo = halvesPhoto();
    edit(photo);
    QmlHarness ui(QSize(1000, 600));
    loadCanvas(ui);
    waitForPreview(ui);
    library->editTools()->setCompare(EditToolState::CompareMode::SideBySide);
    ui.settle();
    EXPECT_EQ(ui.property("beforePaneLabel", "text").toString(), QStringLiteral("TRƯỚC"));
    EXPECT_EQ(ui.property("afterPaneLabel", "text").toString(), QStringLiteral("SAU"));
    EXPECT_TRUE(ui.item(QStringLiteral("beforePaneLabel"))->isVisible());
    EXPECT_FALSE(ui.property("singleSlot", "active").toBool());
    ui.screenshot(QStringLiteral("canvas-side-by-side-halves"));

    // A pinch on the unedited pane zooms both; the viewport is that of the edited pane.
    auto* before = as<CanvasPaneState>(ui, "beforePaneState");
    auto* after = as<CanvasPaneState>(ui, "afterPaneState");
    ASSERT_TRUE(before && after);
    // Cleared first, so that the viewport read below has to come from the pinch and not from
    // loading.
    library->rendering()->setViewport(std::nullopt);
    before->pinchTo(3, before->boxWidth() / 2, before->boxHeight() / 2);
    before->pinchEnded();
    ui.settle();
    EXPECT_DOUBLE_EQ(after->drawnWidth(), before->drawnWidth()) << "one zoom for both panes";
    ASSERT_TRUE(library->rendering()->viewport());
    EXPECT_NEAR(library->rendering()->viewport()->screenWidth, after->drawnWidth(), 1e-6);
}

// Without a view around it, so that no other pane reports: the role alone decides.
TEST_F(CanvasViewTest, OnlyThePaneOfTheEditedPhotoReportsTheViewport) {
    edit(halvesPhoto());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return library->rendering()->preview() != nullptr && !library->rendering()->rendering(); },
        kCanvasLoadTimeout));
    // Declared before the pane that points to it, and so destroyed after it.
    CanvasState state;
    state.setLibrary(library.get());
    CanvasPaneState lone;
    lone.setCanvas(&state);
    // Role 1 is the unedited pane and role 2 the edited one. The viewport is cleared after the
    // set-up, so the zoom and pan below are what could cause a report. Switching the role then
    // makes the pane report without a further change of zoom or pan.
    lone.setRole(1);
    lone.setBoxWidth(400);
    lone.setBoxHeight(300);
    library->rendering()->setViewport(std::nullopt);
    library->editTools()->setZoom(2);
    library->editTools()->setPan({10, 0});
    EXPECT_FALSE(library->rendering()->viewport()) << "the unedited pane reported";
    lone.setRole(2);
    EXPECT_TRUE(library->rendering()->viewport()) << "the edited pane reports";
}

TEST_F(CanvasViewTest, BeforeButtonShowsTheOriginalWhileHeld) {
    const PhotoRef photo = halvesPhoto();
    edit(photo);
    QmlHarness ui(QSize(900, 600));
    // barBelow is false because the canvas holds the button in that layout.
    loadCanvas(ui, false);
    waitForPreview(ui);
    auto* state = as<CanvasState>(ui, "canvasState");
    auto* geometry = as<CanvasPaneState>(ui, "singlePaneState");
    ASSERT_TRUE(state && geometry);
    // Were both pictures one and the same, the comparisons below would pass whichever is shown.
    ASSERT_NE(library->rendering()->previewBefore(), library->rendering()->preview()) << "two pictures to tell apart";
    EXPECT_EQ(geometry->picture(), state->editedPicture());

    QQuickItem* button = ui.item(QStringLiteral("canvasBeforeButton"));
    ui.press(button);
    EXPECT_TRUE(library->editTools()->showBefore()) << "a press without a move shows the original at once";
    EXPECT_EQ(geometry->picture(), state->beforePicture());
    EXPECT_EQ(ui.property("beforeButtonText", "text").toString(), QStringLiteral("ĐANG XEM ẢNH GỐC"));
    ui.moveTo(button, {button->width() / 2 + 3, button->height() / 2});
    EXPECT_TRUE(library->editTools()->showBefore()) << "moving during the press changes nothing";
    ui.release(button, {button->width() / 2 + 3, button->height() / 2});
    EXPECT_FALSE(library->editTools()->showBefore());
    EXPECT_EQ(geometry->picture(), state->editedPicture());
    EXPECT_EQ(ui.property("beforeButtonText", "text").toString(), QStringLiteral("TRƯỚC"));

    // The button taken away mid-press (the bar moved below) ends the hold.
    ui.press(ui.item(QStringLiteral("canvasBeforeButton")));
    ASSERT_TRUE(library->editTools()->showBefore());
    // Moving the bar removes the button while it is pressed, so the hold has to end without a
    // release. The collector starts after the press and thus covers this change of layout alone.
    const BindingLoops loops;
    ui.root()->setProperty("barBelow", true);
    ui.settle();
    EXPECT_FALSE(ui.property("canvasBeforeSlot", "active").toBool());
    EXPECT_FALSE(library->editTools()->showBefore()) << "the photo never stays on its unedited view";
    EXPECT_TRUE(loops.seen().isEmpty()) << loops.seen().join(QStringLiteral("\n")).toStdString();
}

TEST_F(CanvasViewTest, FaceBoxesChooseAndClearThePersonBeingRetouched) {
    const PhotoRef photo = halvesPhoto();
    edit(photo);
    library->editTools()->setEditTab(EditModule::Portrait);
    QmlHarness ui(QSize(1000, 800));
    loadCanvas(ui);
    waitForPreview(ui);
    // The photo's own analysis has to be in place before the test puts another one over it.
    ASSERT_TRUE(photo->analysis);
    // Two faces overlapping in the middle of the photo (unit coordinates, origin bottom left).
    auto analysis = std::make_shared<PhotoAnalysis>();
    analysis->faces.resize(2);
    analysis->faces[0].bounds = {0.30, 0.40, 0.20, 0.20};
    analysis->faces[1].bounds = {0.45, 0.40, 0.20, 0.20};
    photo->analysis = analysis;
    // The analysis was assigned directly, so the signal that tells the views is sent by hand.
    Q_EMIT photo->changed();
    ui.settle();

    // The photo is drawn 968 × 645 from (16, 77.3): the overlap lies around x = 0.475.
    QQuickItem* pane = ui.item(QStringLiteral("singlePane"));
    // Turns unit coordinates with a bottom origin into pane points: (0.475, 0.5) gives (475.8,
    // 400). Boxes are grown by 24 points, about 0.025 of the width, so face 0 spans 0.275 to 0.525
    // and face 1 0.425 to 0.675: 0.33 and 0.6 each hit one face, 0.475 both.
    const auto at = [](double u, double v) { return QPointF(16 + u * 968, 800 / 2.0 - 645.33 / 2 + (1 - v) * 645.33); };
    ui.click(pane, at(0.475, 0.5));
    EXPECT_EQ(library->editTools()->beautyPerson(), 1) << "the later face lies on top";
    ui.click(pane, at(0.475, 0.5));
    EXPECT_EQ(library->editTools()->beautyPerson(), std::nullopt)
        << "clicking the chosen face leaves per-person editing";
    ui.click(pane, at(0.33, 0.5));
    EXPECT_EQ(library->editTools()->beautyPerson(), 0);
    ui.click(pane, at(0.6, 0.5));
    EXPECT_EQ(library->editTools()->beautyPerson(), 1) << "another face switches to it";

    // 0.001 is beyond the 0.0005 that counts as the full frame. The settings go back to neutral
    // before the second check, so that there the unedited view alone hides the faces.
    EditSettings moved = photo->settings();
    moved.crop.x = 0.001;
    library->setSettings(moved, photo);
    ui.settle();
    EXPECT_FALSE(ui.property("canvasState", "facesVisible").toBool()) << "a crop off the full frame";
    library->setSettings(EditSettings::neutral(), photo);
    library->editTools()->setShowBefore(true);
    ui.settle();
    EXPECT_FALSE(ui.property("canvasState", "facesVisible").toBool()) << "the unedited view";
}

TEST_F(CanvasViewTest, SplitHandleHoldsTheDividerBetweenTheEdges) {
    const PhotoRef photo = halvesPhoto();
    edit(photo);
    library->editTools()->setCompare(EditToolState::CompareMode::Split);
    QmlHarness ui(QSize(1000, 800));
    loadCanvas(ui);
    waitForPreview(ui);
    auto* state = as<CanvasState>(ui, "canvasState");
    ASSERT_TRUE(state);
    EXPECT_DOUBLE_EQ(state->split(), 0.5);
    EXPECT_EQ(ui.property("beforeTag", "text").toString(), QStringLiteral("TRƯỚC"));
    EXPECT_EQ(ui.property("afterTag", "text").toString(), QStringLiteral("SAU"));

    QQuickItem* handle = ui.item(QStringLiteral("splitHandle"));
    // The drag runs in the handle's own coordinates. From the middle, 800 points to the left pass
    // the photo's edge, and from there 1600 to the right pass the other one, 968 away, so both
    // drags test the limits.
    ui.drag(handle, {11, 11}, {-800, 11});
    ui.settle();
    EXPECT_EQ(state->split(), 0.0) << "past the left edge";
    handle = ui.item(QStringLiteral("splitHandle"));
    ui.drag(handle, {11, 11}, {1600, 11});
    ui.settle();
    EXPECT_EQ(state->split(), 1.0) << "past the right edge";
    EXPECT_NEAR(ui.item(QStringLiteral("splitBefore"))->width(), 968, 0.5) << "the whole photo unedited";
}

TEST_F(CanvasViewTest, MessagesStayTheirOwnTimeAndAreClearedOnlyByTheirOwnWait) {
    CanvasState state;
    state.setLibrary(library.get());
    auto& linger = state.messageLinger();

    library->navigation()->setLastMessage("Đã sao chép");
    EXPECT_EQ(linger.waitingFor(), QStringLiteral("Đã sao chép"));
    library->navigation()->setLastMessage("Đã dán");
    EXPECT_EQ(linger.waitingFor(), QStringLiteral("Đã dán")) << "a new text waits afresh";
    EXPECT_EQ(linger.starts(), 2);
    library->navigation()->setLastMessage("Đã dán");
    EXPECT_EQ(linger.starts(), 2) << "the same text keeps its wait";
    // Ends the wait on the spot, without time passing. The message shown is still the one waited
    // for, so it is cleared.
    linger.expireNow();
    EXPECT_EQ(library->navigation()->lastMessage(), std::nullopt);
    EXPECT_TRUE(linger.waitingFor().isEmpty());

    // A wait that ends while another text shows leaves it alone.
    library->navigation()->setLastMessage("Một");
    // With signals blocked the linger does not hear of the second text and goes on waiting for the
    // first. Its end then meets a different text, which must stay.
    library->navigation()->blockSignals(true);
    library->navigation()->setLastMessage("Hai");
    library->navigation()->blockSignals(false);
    linger.expireNow();
    EXPECT_EQ(library->navigation()->lastMessage(), std::optional<std::string>("Hai"));
}

TEST_F(CanvasViewTest, EmptyStateAndPlaceholders) {
    library->selectionState()->setCurrentID(std::nullopt);  // the fixture catalog opens on a photo
    QmlHarness ui(QSize(800, 600));
    loadCanvas(ui);
    EXPECT_TRUE(ui.item(QStringLiteral("canvasEmpty"))->isVisible());
    EXPECT_EQ(ui.property("emptyStateTitle", "text").toString(), QStringLiteral("Chưa có ảnh để chỉnh"));
    EXPECT_TRUE(ui.item(QStringLiteral("canvasImport"))->isVisible());

    // A photo that cannot be read shows why, and no reading badge.
    const std::filesystem::path broken = folder / "canvas" / "broken.jpg";
    std::filesystem::create_directories(broken.parent_path());
    { std::ofstream(broken) << "not a photo"; }
    const PhotoRef photo = addFile(broken);
    edit(photo);
    // waitForPreview() would not do here: it needs a preview, which an unreadable file does not
    // give, so the test waits for the status.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return photo->status().kind == PhotoItem::Status::Kind::Failed; }, kCanvasLoadTimeout));
    ui.settle();
    EXPECT_FALSE(ui.item(QStringLiteral("canvasEmpty"))->isVisible());
    EXPECT_TRUE(ui.item(QStringLiteral("canvasFailure"))->isVisible());
    EXPECT_EQ(ui.property("canvasState", "workStatus").toString(), QString());
}

TEST_F(CanvasViewTest, DoubleClickZoomEasesFromTheFittedPhotoToOneToOne) {
    edit(halvesPhoto());
    QmlHarness ui(QSize(1000, 800));
    loadCanvas(ui);
    waitForPreview(ui);
    QQuickItem* pane = ui.item(QStringLiteral("singlePane"));
    QQuickItem* photo = ui.item(QStringLiteral("singlePanePhoto"));
    auto* geometry = as<CanvasPaneState>(ui, "singlePaneState");
    ASSERT_TRUE(geometry);
    // mapToItem takes the transforms between photo and pane into account, so this shows the ease
    // as it is drawn, while the library already holds the final zoom.
    const auto centreOfPhoto = [&] { return photo->mapToItem(pane, QPointF(photo->width() / 2, photo->height() / 2)); };
    EXPECT_NEAR(centreOfPhoto().x(), 500, 0.01);
    EXPECT_NEAR(centreOfPhoto().y(), 400, 0.01);

    // 250 points left of the centre: 1:1 of this small file is below 1.5, so 1.5 about that point
    // moves the photo's centre 125 points right. The library holds that at once; the picture
    // starts where it was and arrives when the ease has run.
    geometry->doubleClick(250, 400);
    EXPECT_DOUBLE_EQ(library->editTools()->zoom(), 1.5);
    EXPECT_EQ(library->editTools()->pan(), (PointD{125, 0}));
    EXPECT_NEAR(geometry->easeScale(), 1 / 1.5, 1e-9);
    EXPECT_NEAR(centreOfPhoto().x(), 500, 0.01);
    EXPECT_NEAR(photo->mapToItem(pane, QPointF(0, 0)).x(), 16, 0.01) << "the left edge still at the inset";
    ui.settle();
    EXPECT_EQ(geometry->easeScale(), 1);
    EXPECT_NEAR(centreOfPhoto().x(), 625, 0.01);
    EXPECT_NEAR(photo->mapToItem(pane, QPointF(0, 0)).x(), 625 - 968 * 1.5 / 2, 0.01);

    // Back to fitted the same way; a pinch during the ease ends it on the spot.
    geometry->doubleClick(500, 400);
    EXPECT_EQ(library->editTools()->zoom(), 1);
    EXPECT_NEAR(centreOfPhoto().x(), 625, 0.01) << "starts from the zoomed view";
    geometry->pinchTo(1.2, 500, 400);
    EXPECT_EQ(geometry->easeScale(), 1);
    EXPECT_EQ(geometry->easeX(), 0);
    geometry->pinchEnded();
}

TEST_F(CanvasViewTest, EyedropperLayerShowsTheLoupeAndPicksTheHeldPixel) {
    const PhotoRef photo = halvesPhoto();
    edit(photo);
    QmlHarness ui(QSize(1000, 800));
    loadCanvas(ui);
    waitForPreview(ui);
    EXPECT_FALSE(ui.property("colorPickSlot", "active").toBool()) << "nothing armed";
    EditOperations& ops = *library->editOperations();
    ops.setColorPick(EditOperations::ColorPick::WhiteBalance);
    ui.settle();
    auto* layer = as<ColorPickLayer>(ui, "colorPickLayer");
    ASSERT_TRUE(layer);
    QQuickItem* pane = ui.item(QStringLiteral("singlePane"));
    EXPECT_NEAR(layer->width(), 968, 1) << "the layer covers the drawn photo";
    const QCursor cursor = layer->cursor();
    EXPECT_TRUE(cursor.shape() == Qt::BitmapCursor || cursor.shape() == Qt::CrossCursor);
    if (cursor.shape() == Qt::BitmapCursor) {
        EXPECT_EQ(cursor.hotSpot(), QPoint(3, 19)) << "on the tip";
    }
    QQuickItem* loupe = ui.item(QStringLiteral("colorLoupe"));
    EXPECT_FALSE(loupe->isVisible());

    // Near the top-left corner: beside the pointer, away from the near edge; the part of the
    // circle beyond the photo shows the canvas colour, the ring the red sampled there.
    ui.press(layer, {4, 4});
    ui.settle();
    ASSERT_TRUE(loupe->isVisible());
    const QPointF centre = loupe->mapToItem(pane, QPointF(56, 56));
    const QPointF pointer = layer->mapToItem(pane, QPointF(4, 4));
    EXPECT_NEAR(centre.x() - pointer.x(), 106, 1);
    EXPECT_NEAR(centre.y(), layer->mapToItem(pane, QPointF(0, 56)).y(), 0.01);
    const QColor canvasColour = ui.evaluate("Theme.canvas").value<QColor>();
    // The picked point is 4 points from the photo's corner, so the magnified photo soon ends up
    // and left of the loupe's centre; (−30, −30) is past that end but within the circle, at a
    // radius of 42.
    const QColor outside = ui.pixel(pane, (centre + QPointF(-30, -30)).toPoint());
    EXPECT_LT(std::abs(outside.red() - canvasColour.red()) + std::abs(outside.blue() - canvasColour.blue()), 12)
        << outside.name().toStdString();
    for (const QPointF spot : {QPointF(20, 20), QPointF(-10, 40), QPointF(40, 10), QPointF(30, 30)})
        EXPECT_TRUE(reddish(ui.pixel(pane, (centre + spot).toPoint())))
            << "the photo magnified at " << spot.x() << ", " << spot.y();
    // 51 points from the centre lies in the ring, close inside the radius of 56.
    EXPECT_TRUE(reddish(ui.pixel(pane, (centre + QPointF(51, 0)).toPoint()))) << "the ring in the sampled red";

    // Over the blue half with room above: 106 points up, the ring blue.
    ui.moveTo(layer, {700, 400});
    ui.settle();
    const QPointF above = loupe->mapToItem(layer, QPointF(56, 56));
    EXPECT_NEAR(above.x(), 700, 1);
    EXPECT_NEAR(above.y(), 294, 1);
    EXPECT_TRUE(bluish(ui.pixel(pane, loupe->mapToItem(pane, QPointF(107, 56)).toPoint())));
    ui.screenshot(QStringLiteral("canvas-colour-loupe"));

    // Released beyond the corner: the last pixel is picked, not the edge.
    QSignalSpy picked(layer, &ColorPickLayer::picked);
    const double w = layer->width(), h = layer->height();
    ui.release(layer, {w + 10, h + 10});
    ASSERT_EQ(picked.count(), 1);
    EXPECT_NEAR(picked[0][0].toDouble(), (w - 1) / w, 1e-9);
    EXPECT_NEAR(picked[0][1].toDouble(), (h - 1) / h, 1e-9);
    ui.settle();
    EXPECT_FALSE(ops.colorPick()) << "one pick ends the eyedropper";
    EXPECT_GT(photo->settings().basic.temperature, 0) << "the blue pixel is warmed to grey";
    EXPECT_FALSE(ui.property("colorPickSlot", "active").toBool());

    // The eyedropper is armed again before the unedited view is shown, so the layer has to give
    // way although a pick is still waiting.
    ops.setColorPick(EditOperations::ColorPick::Point);
    library->editTools()->setShowBefore(true);
    ui.settle();
    EXPECT_FALSE(ui.property("colorPickSlot", "active").toBool()) << "the unedited view takes no pick";
    library->editTools()->setShowBefore(false);
    ops.setColorPick(std::nullopt);
}

TEST_F(CanvasViewTest, TheLibrarysPicturesLieOverTheEditedPhotoWhileTheirToolShows) {
    edit(halvesPhoto());
    QmlHarness ui(QSize(1000, 800));
    loadCanvas(ui);
    waitForPreview(ui);
    EditOperations& ops = *library->editOperations();
    QQuickItem* pane = ui.item(QStringLiteral("singlePane"));
    const auto active = [&](const char* slot) { return ui.property(QString::fromLatin1(slot), "active").toBool(); };

    // The clipping warning, drawn pixel for pixel; the unedited view hides it.
    ops.setShowClipping(true);
    // The image is not there as soon as the refresh is asked for, hence the wait.
    ops.refreshClipping();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ops.clippingImage() != nullptr; }, kCanvasLoadTimeout));
    ui.settle();
    ASSERT_TRUE(active("clippingPictureSlot"));
    auto* clipping = as<CanvasPicture>(ui, "clippingPicture");
    ASSERT_TRUE(clipping);
    // Interpolation would blend a marked pixel with its neighbours. The widths have to match so
    // that the marks lie on the pixels they mean.
    EXPECT_FALSE(clipping->interpolate());
    EXPECT_EQ(clipping->width(), ui.item(QStringLiteral("singlePanePhoto"))->width());
    library->editTools()->setShowBefore(true);
    ui.settle();
    EXPECT_FALSE(active("clippingPictureSlot"));
    library->editTools()->setShowBefore(false);
    // Switched off before the next part, so that the plain colour sampled below has no warning
    // drawn into it.
    ops.setShowClipping(false);
    ops.refreshClipping();
    ui.settle();
    EXPECT_FALSE(active("clippingPictureSlot"));

    // The selected mask's tint on the local tab: the blue inside the ellipse turns redder.
    const QColor plain = ui.pixel(pane, {600, 400});
    library->editTools()->setEditTab(EditModule::Local);
    ops.addMask(MaskComponent::Kind::Radial);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ops.maskOverlay() != nullptr; }, kCanvasLoadTimeout));
    ui.settle();
    ASSERT_TRUE(active("maskPictureSlot"));
    // x = 600 is in the blue half, which starts at 500, so there is little red before the tint and
    // a rise of 40 has to come from it.
    EXPECT_GT(ui.pixel(pane, {600, 400}).red(), plain.red() + 40);
    library->editTools()->setEditTab(EditModule::Color);
    ui.settle();
    EXPECT_FALSE(active("maskPictureSlot"));

    // The heal visualisation with the heal tool only.
    library->editTools()->setEditTab(EditModule::Retouch);
    // The visualisation depends on the tool and not just the tab: switching to Slim leaves the
    // Retouch tab open and still hides it.
    library->editTools()->setRetouchTool(EditToolState::RetouchTool::Heal);
    ops.setHealVisualize(true);
    ops.refreshVisualize();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ops.visualizeImage() != nullptr; }, kCanvasLoadTimeout));
    ui.settle();
    EXPECT_TRUE(active("visualizePictureSlot"));
    library->editTools()->setRetouchTool(EditToolState::RetouchTool::Slim);
    ui.settle();
    EXPECT_FALSE(active("visualizePictureSlot"));
}

TEST_F(CanvasViewTest, RealPhotoAtFitOneToOneAndSideBySide) {
    // The macro has to be a string literal, as the compiler joins it with the relative path.
    const PhotoRef photo = addFile(VELMORA_UI_SOURCE_DIR "/../../resources/samples/sample.jpg");
    edit(photo);
    QmlHarness ui(QSize(1100, 760));
    loadCanvas(ui);
    waitForPreview(ui);
    ui.screenshot(QStringLiteral("canvas-real-photo-fit"));

    QQuickItem* pane = ui.item(QStringLiteral("singlePane"));
    // (550, 380) is the middle of the 1100 × 760 window, so the zoom keeps the photo centred.
    ui.doubleClick(pane, {550, 380});
    ui.settle();
    EXPECT_NEAR(library->editTools()->zoom(), 1.5, 1e-9) << "1:1 of this small file is below 1.5";
    // The screenshot waits until the sharper render of the visible part has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !library->rendering()->detailRendering(); }, kCanvasLoadTimeout));
    ui.settle();
    ui.screenshot(QStringLiteral("canvas-real-photo-1to1"));

    ui.doubleClick(pane, {550, 380});
    ui.settle();
    EXPECT_EQ(library->editTools()->zoom(), 1) << "and back to fitted";
    library->editTools()->setCompare(EditToolState::CompareMode::SideBySide);
    ui.settle();
    ui.screenshot(QStringLiteral("canvas-real-photo-side-by-side"));
}

}  // namespace
}  // namespace velmora::test
