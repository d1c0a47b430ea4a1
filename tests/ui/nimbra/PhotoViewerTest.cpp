/*
 * Checks a photo viewer from the inside out: first the pure gesture arithmetic, then the state
 * object that applies it, then video playback, and last the QML view driven by keys and clicks.
 * The state tests feed in made-up photos and callbacks that log into a call record, so a request
 * to set a cover or remove a photo is seen as an entry there. The last test goes through the album
 * screen fixture, where the viewer is opened and closed by the screen's own object. Gestures
 * follow a fixed order: updates come through pinch or drag, and the matching ended call settles
 * them.
 */
#include "AlbumDetailFixture.h"
#include "nimbra/CloudVideoPlayback.h"
#include "nimbra/PhotoViewerGestures.h"
#include "nimbra/PhotoViewerState.h"

#include <QQmlContext>

namespace velmora::test {
namespace {

using ui::CloudVideoPlayback;
using ui::PhotoViewerState;
namespace rules = ui::viewergestures;

// Wrapping is modular over the count: from index 11 of 12 a step forward gives 0, and from 0 a
// step back gives 11. A count of 1 stays on 0 in both directions, and a count of 0 must also give
// 0 instead of dividing by zero.
TEST(PhotoViewerGestures, StepsWrapAtBothEnds) {
    struct Case {
        int k, d, n, expected;
    };
    for (const Case& c : std::vector<Case>{
             {0, 1, 12, 1}, {11, 1, 12, 0}, {0, -1, 12, 11}, {4, -1, 12, 3}, {0, 1, 1, 0}, {0, -1, 1, 0}, {0, 1, 0, 0}})
        EXPECT_EQ(rules::step(c.k, c.d, c.n), c.expected) << c.k << " + " << c.d << " of " << c.n;
}

// The pinch multiplies the zoom it started from, then clamps: 2 × 4 = 8 becomes 6, and 3 × 0.1 =
// 0.3 becomes 1. Settling is a separate step, so 1.04 is still shown during the pinch and only
// drops to 1 afterwards, while 1.06 stays.
TEST(PhotoViewerGestures, ZoomStaysWithinOneToSixAndSpringsBackUnderOnePointZeroFive) {
    struct Case {
        double start, magnification, zoom, settled;
    };
    for (const Case& c : std::vector<Case>{
             {1, 3, 3, 3}, {1, 1.04, 1.04, 1}, {1, 1.06, 1.06, 1.06}, {2, 4, 6, 6}, {1, 0.5, 1, 1}, {3, 0.1, 1, 1}}) {
        const double zoom = rules::pinchZoom(c.start, c.magnification);
        EXPECT_DOUBLE_EQ(zoom, c.zoom) << c.start << " × " << c.magnification;
        EXPECT_DOUBLE_EQ(rules::settledZoom(zoom), c.settled) << c.start << " × " << c.magnification;
    }
    // Toggling zooms in only from exactly 1× here; a picture already enlarged, even slightly as at
    // 1.2, goes back to 1.
    EXPECT_DOUBLE_EQ(rules::toggledZoom(1), 2.5);
    EXPECT_DOUBLE_EQ(rules::toggledZoom(2.5), 1);
    EXPECT_DOUBLE_EQ(rules::toggledZoom(1.2), 1);
}

// The pan limit on each side is size × (zoom − 1) / 2. A 600 point side at 3× allows 600, a 400
// point side at 1.5× allows 100, and at 1× the limit is 0, so no offset survives.
TEST(PhotoViewerGestures, PanIsBoundByHalfTheExtraSizeAndSwipesNeedThirtyPoints) {
    struct Pan {
        double offset, size, zoom, expected;
    };
    for (const Pan& c : std::vector<Pan>{{500, 600, 3, 500},
                                         {900, 600, 3, 600},
                                         {-900, 600, 3, -600},
                                         {100, 600, 3, 100},
                                         {40, 600, 1, 0},
                                         {-80, 400, 1.5, -80},
                                         {-120, 400, 1.5, -100}})
        EXPECT_DOUBLE_EQ(rules::clampedPan(c.offset, c.size, c.zoom), c.expected)
            << c.offset << " in " << c.size << " at " << c.zoom;

    EXPECT_FALSE(rules::dragCounts(20, 0, 1)) << "20 points at 1× are no swipe";
    EXPECT_TRUE(rules::dragCounts(-80, 0, 1));
    EXPECT_TRUE(rules::dragCounts(1, 0, 2)) << "zoomed, a drag pans at once";
    // The horizontal distance comes first and its sign is opposite to the step: moving left by 80
    // gives +1. No value, as opposed to 0, marks a drag that is not a swipe.
    EXPECT_EQ(rules::swipeStep(-80, 10), 1) << "leftward shows the next";
    EXPECT_EQ(rules::swipeStep(80, 10), -1);
    EXPECT_EQ(rules::swipeStep(20, -60), std::nullopt) << "a vertical drag does nothing";
}

// Numbers start at 1, so the photo at index k has number k + 1. The tests below pass a start index
// but compare photo numbers.
std::vector<gallery::AlbumPhoto> viewerPhotos(int n) {
    std::vector<gallery::AlbumPhoto> photos;
    for (int i = 1; i <= n; ++i) photos.push_back({.i = i, .n = "IMG_" + std::to_string(i) + ".jpg"});
    return photos;
}

// The callbacks hold a reference to this record, so it has to be declared before the viewer that
// uses it. The cover answer is read when a cover is requested, which lets a test change it between
// two requests.
struct ViewerCalls {
    std::vector<std::int64_t> covers, removals;
    bool coverAnswer = true;
};

// The answer is a by-value parameter, so it is kept in the coroutine's own frame and does not
// depend on the lambda that asked for it.
QCoro::Task<bool> viewerCoverAnswer(bool answer) { co_return answer; }

PhotoViewerState::Inputs viewerInputs(std::vector<gallery::AlbumPhoto> photos, int start, ViewerCalls& calls) {
    // Copied before the list is moved from: the initializers run in order, so reading the start
    // photo inside them would index an emptied vector. The index is not checked and must lie
    // within a non-empty list.
    const auto opened = photos[std::size_t(start)];
    return {.photos = std::move(photos),
            .start = opened,
            .hearts = {3},
            .cover = 5,
            .canRemove = true,
            .setCover =
                [&calls](std::int64_t i) {
                    calls.covers.push_back(i);
                    return viewerCoverAnswer(calls.coverAnswer);
                },
            .askRemove = [&calls](std::int64_t i) { calls.removals.push_back(i); },
            .viewURL = [](const gallery::AlbumPhoto& p) -> std::optional<QUrl> {
                return QUrl("http://127.0.0.1:9/v/" + QString::number(p.i));
            },
            .videoURL = [](const gallery::AlbumPhoto& p) -> std::optional<QUrl> {
                // Photo 7 alone has no video address, which gives the video test its fallback to a
                // still picture.
                if (p.i == 7) return std::nullopt;
                return QUrl("http://127.0.0.1:9/video/" + QString::number(p.i));
            }};
}

TEST(PhotoViewerState, CountsStepsAndZoomsAsTheRulesSay) {
    ViewerCalls calls;
    PhotoViewerState viewer(viewerInputs(viewerPhotos(12), 4, calls));
    EXPECT_EQ(viewer.counterText(), QStringLiteral("5 / 12 · IMG_5.jpg"));
    EXPECT_TRUE(viewer.navShown());
    EXPECT_TRUE(viewer.isCover());
    EXPECT_FALSE(viewer.coverEnabled()) << "the cover is the cover already";

    // Two steps back from photo 5 reach photo 3, the one number in the hearts set.
    viewer.go(-1);
    viewer.go(-1);
    EXPECT_EQ(viewer.photo(), 3);
    EXPECT_TRUE(viewer.hearted());
    viewer.remove();
    EXPECT_EQ(calls.removals, std::vector<std::int64_t>{3});

    viewer.pinch(3, 600, 400);
    EXPECT_DOUBLE_EQ(viewer.zoom(), 3);
    EXPECT_FALSE(viewer.navShown());
    viewer.pinchEnded();
    viewer.go(1);
    EXPECT_EQ(viewer.photo(), 3) << "zoomed, stepping does nothing";
    // At 3× the limits are 600 × 2 / 2 = 600 across and 400 × 2 / 2 = 400 down, so the huge drag
    // stops at 600 and −400.
    viewer.drag(5000, -5000, 600, 400);
    EXPECT_DOUBLE_EQ(viewer.panX(), 600);
    EXPECT_DOUBLE_EQ(viewer.panY(), -400);
    viewer.dragEnded(5000, -5000);
    viewer.doubleClicked();
    EXPECT_DOUBLE_EQ(viewer.zoom(), 1);
    EXPECT_DOUBLE_EQ(viewer.panX(), 0);

    viewer.pinch(1.04, 600, 400);
    viewer.pinchEnded();
    EXPECT_DOUBLE_EQ(viewer.zoom(), 1) << "springs back";
    // Ending the pinch makes 2× the base for the next one, so 1.5 gives 3. The drag in between
    // must leave that base alone.
    viewer.pinch(2, 600, 400);
    viewer.pinchEnded();
    viewer.drag(100, 0, 600, 400);
    viewer.dragEnded(100, 0);
    viewer.pinch(1.5, 600, 400);  // 3×, from where the last pinch ended
    EXPECT_DOUBLE_EQ(viewer.zoom(), 3);

    // Back to 1× first, since a drag on an enlarged picture pans and the swipes below would not
    // step.
    viewer.doubleClicked();
    viewer.drag(-20, 0, 600, 400);
    viewer.dragEnded(-20, 0);
    EXPECT_EQ(viewer.photo(), 3) << "20 points are no swipe";
    viewer.drag(-80, 5, 600, 400);
    viewer.dragEnded(-80, 5);
    EXPECT_EQ(viewer.photo(), 4);
    EXPECT_EQ(viewer.direction(), 1);
    // Runs 4, 5, 4, 3, so the direction reflects the latest step and the nine steps that follow
    // end on 12.
    viewer.go(1);
    viewer.go(-1);
    viewer.go(-1);
    EXPECT_EQ(viewer.direction(), -1);

    // Stepping to the end wraps; a step resets the zoom.
    for (int k = 0; k < 9; ++k) viewer.go(1);
    EXPECT_EQ(viewer.photo(), 12);
    viewer.pinch(2, 600, 400);
    viewer.pinchEnded();
    // The zoom has to be undone before stepping, because a step on an enlarged picture is ignored.
    viewer.doubleClicked();
    viewer.go(1);
    EXPECT_EQ(viewer.photo(), 1);
    EXPECT_DOUBLE_EQ(viewer.zoom(), 1);
}

TEST(PhotoViewerState, TheCoverMarkFollowsAChangeMadeHereAndAFailureChangesNothing) {
    ViewerCalls calls;
    PhotoViewerState viewer(viewerInputs(viewerPhotos(6), 1, calls));
    ASSERT_EQ(viewer.photo(), 2);
    calls.coverAnswer = false;
    viewer.makeCover();
    // The answer arrives through a task, so the event loop is given time to run before the result
    // is checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.coverEnabled(); }));
    EXPECT_FALSE(viewer.isCover());
    calls.coverAnswer = true;
    viewer.makeCover();
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.isCover(); }));
    // Both attempts asked for photo 2: the refused one reached the callback too and did not block
    // a second try.
    EXPECT_EQ(calls.covers, (std::vector<std::int64_t>{2, 2}));
    viewer.go(1);
    viewer.go(1);
    viewer.go(1);
    EXPECT_EQ(viewer.photo(), 5);
    EXPECT_FALSE(viewer.isCover()) << "the old cover is no longer it";
    EXPECT_TRUE(viewer.coverEnabled());
}

TEST(PhotoViewerState, AVideoPlaysAndTakesNoGesturesOneAlonesNavigationIsAbsent) {
    ViewerCalls calls;
    auto photos = viewerPhotos(8);
    // Index 5 is photo 6, which has a video address; index 6 is photo 7, which has none.
    photos[5].m = 4000000;
    photos[6].m = 5000000;  // no address: shown as a still
    PhotoViewerState viewer(viewerInputs(photos, 5, calls));
    EXPECT_TRUE(viewer.video());
    EXPECT_EQ(viewer.videoUrl(), QUrl("http://127.0.0.1:9/video/6"));
    viewer.pinch(3, 600, 400);
    viewer.doubleClicked();
    viewer.drag(-200, 0, 600, 400);
    viewer.dragEnded(-200, 0);
    EXPECT_EQ(viewer.photo(), 6);
    EXPECT_DOUBLE_EQ(viewer.zoom(), 1);
    viewer.go(1);
    EXPECT_EQ(viewer.photo(), 7) << "the buttons still step";
    EXPECT_FALSE(viewer.video());
    EXPECT_EQ(viewer.imageUrl(), QUrl("http://127.0.0.1:9/v/7"));

    PhotoViewerState alone(viewerInputs(viewerPhotos(1), 0, calls));
    EXPECT_FALSE(alone.navShown());
    // The swipe is long enough to count, but stepping within a list of one wraps back to the same
    // photo.
    alone.dragEnded(-200, 0);
    EXPECT_EQ(alone.counterText(), QStringLiteral("1 / 1 · IMG_1.jpg"));
    ViewerCalls none;
    auto inputs = viewerInputs(viewerPhotos(3), 0, none);
    inputs.canRemove = false;
    PhotoViewerState kept(std::move(inputs));
    kept.remove();
    EXPECT_TRUE(none.removals.empty());
}

// Each appearance is a new player from the start; leaving pauses and drops it.
TEST(CloudVideoPlayback, ANewPlayerEachAppearancePausedAndDroppedOnLeaving) {
    struct Log {
        std::vector<std::string> events;
    } log;
    class FakePlayer : public ui::VideoPlayer {
    public:
        FakePlayer(Log& log, int n) : m_log(log), m_n(std::to_string(n)) { m_log.events.push_back("make " + m_n); }
        // Logged from the destructor, so the record shows when the playback gives up its player
        // and not merely when it pauses it.
        ~FakePlayer() override { m_log.events.push_back("release " + m_n); }
        void play() override { m_log.events.push_back("play " + m_n); }
        void pause() override { m_log.events.push_back("pause " + m_n); }

    private:
        Log& m_log;
        std::string m_n;
    };
    // The counter and the log come before the playback because its maker refers to both, and a
    // player destroyed with it would still write to the log. Locals are destroyed in reverse
    // order.
    int made = 0;
    CloudVideoPlayback playback;
    playback.setMaker([&](const QUrl&, QVideoSink*) { return std::make_unique<FakePlayer>(log, ++made); });
    playback.appear();
    EXPECT_TRUE(log.events.empty()) << "no address, no player";
    playback.setUrl(QUrl("http://127.0.0.1:9/video/2"));
    playback.appear();
    EXPECT_TRUE(playback.ready());
    EXPECT_TRUE(playback.playing());
    playback.toggle();
    EXPECT_FALSE(playback.playing());
    playback.toggle();
    playback.disappear();
    EXPECT_FALSE(playback.ready());
    playback.appear();
    playback.disappear();
    // The toggles act on player 1 without making another, and each departure pauses before
    // releasing. The second appearance makes player 2, which starts playing at once.
    EXPECT_EQ(log.events, (std::vector<std::string>{"make 1", "play 1", "pause 1", "play 1", "pause 1", "release 1",
                                                    "make 2", "play 2", "pause 2", "release 2"}));
}

// The keys and the double click in the view itself; Escape closes it.
TEST(NimbraPhotoViewer, ArrowKeysStepOnlyAtOneTimesAndADoubleClickToggles) {
    ViewerCalls calls;
    // Declared before the harness so that it outlives the QML engine, which holds only a pointer
    // to it and does not own it.
    PhotoViewerState viewer(viewerInputs(viewerPhotos(12), 4, calls));
    QmlHarness ui{QSize(1100, 800)};
    // Set before loading, so the name resolves when the viewer binding is first evaluated.
    ui.engine().rootContext()->setContextProperty(QStringLiteral("testViewer"), &viewer);
    ui.load(QStringLiteral(R"(
        import Velmora.Nimbra
        Item {
            property int dismissals: 0
            NimbraPhotoViewer { objectName: "viewer"; viewer: testViewer; onDismissed: parent.dismissals++ }
        })"));
    QMetaObject::invokeMethod(ui.object("viewer"), "open");
    ui.settle();
    EXPECT_EQ(ui.item("viewerCounter")->property("text").toString(), QStringLiteral("5 / 12 · IMG_5.jpg"));
    EXPECT_TRUE(ui.item("viewerNav")->isVisible());
    EXPECT_FALSE(ui.item("viewerCover")->isEnabled());
    EXPECT_EQ(ui.item("viewerCover")->property("text").toString(), QStringLiteral("Ảnh bìa"));
    ui.key(Qt::Key_Right);
    EXPECT_EQ(viewer.photo(), 6);
    ui.key(Qt::Key_Left);
    ui.key(Qt::Key_Left);
    EXPECT_EQ(viewer.photo(), 4);
    ui.key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(viewer.photo(), 4) << "only without modifiers";

    ui.doubleClick(ui.item("viewerArea"));
    ui.settle();
    EXPECT_DOUBLE_EQ(viewer.zoom(), 2.5);
    EXPECT_FALSE(ui.item("viewerNav")->isVisible());
    ui.key(Qt::Key_Left);
    EXPECT_EQ(viewer.photo(), 4) << "zoomed, the arrows do nothing";
    ui.doubleClick(ui.item("viewerArea"));
    ui.settle();
    EXPECT_DOUBLE_EQ(viewer.zoom(), 1);
    ui.click(ui.item("viewerNext"));
    EXPECT_EQ(viewer.photo(), 5);

    ui.key(Qt::Key_Escape);
    ui.settle();
    EXPECT_EQ(ui.rootProperty("dismissals").toInt(), 1);
}

// From the grid: a click opens the viewer on that photo over the grid's order, "Xóa" asks and
// closes it, and "Xem lớn" of the photo menu opens it too.
TEST_F(AlbumDetailScreenTest, ACellOpensThePhotoViewerAndItsRemovalAsksFirst) {
    QmlHarness ui{QSize(1100, 800)};
    // A fatal assertion inside a helper only returns from that helper; this wrapper stops the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(openManager(ui));
    ui.click(ui.item("albumCell_3"));
    ASSERT_TRUE(eventually([&] { return detail->viewer() != nullptr; }));
    ui.settle();
    // This pointer is good only while the viewer is open. After the removal closes it, the test
    // asks the screen for the viewer again.
    PhotoViewerState* viewer = detail->viewer();
    EXPECT_EQ(viewer->photo(), 3);
    // With twelve photos in descending order, photo 3 stands at 12 − 3 + 1 = 10.
    EXPECT_EQ(viewer->counterText(), QStringLiteral("10 / 12 · IMG_1003.jpg")) << "the grid shows the newest first";
    EXPECT_TRUE(ui.item("viewerHearted")->isVisible());
    // Waits for the picture to load so that the screenshot does not catch an empty frame.
    EXPECT_TRUE(eventually([&] { return ui.item("viewerPicture")->property("loaded").toBool(); }));
    ui.settle();
    ui.screenshot(QStringLiteral("nimbra-photo-viewer-1100x800"));

    ui.click(ui.item("viewerRemove"));
    ASSERT_TRUE(eventually([&] { return library->questions()->alert().has_value(); }));
    const auto question = *library->questions()->alert();
    EXPECT_EQ(question.title, "Xoá 1 ảnh khỏi album?");
    EXPECT_NE(question.message.find("(có 1 ảnh khách đã tim)"), std::string::npos);
    // Nothing is removed until this answer; agreeing closes the viewer and takes the list from 12
    // photos to 11.
    library->questions()->answerAlert(true);
    ASSERT_TRUE(eventually([&] { return detail->viewer() == nullptr; }));
    ASSERT_TRUE(eventually([&] { return detail->photos().size() == 11; }));

    ui.settle();
    // The argument is a photo number, not a grid position, as the check on the opened photo shows.
    detail->view(5);
    ui.settle();
    ASSERT_TRUE(detail->viewer());
    EXPECT_EQ(detail->viewer()->photo(), 5);
    ui.click(ui.item("viewerDone"));
    ui.settle();
    EXPECT_FALSE(detail->viewer());
}

}  // namespace
}  // namespace velmora::test
