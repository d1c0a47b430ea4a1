/*
 * Tests the album detail from its small parts up to the full screen: the time-left figure, the
 * sorting and filtering of rows, the state's loads and actions against the test service, and the
 * rendered view in both languages. Most tests open the state over the seeded album, act on it and
 * check three places: the state itself, the requests the service logged, and the message or
 * question left in the library. Work finishes asynchronously, so results are awaited with signal
 * spies or by polling, and polling intervals run on the fixture's hand-moved clock.
 */
#include "AlbumDetailFixture.h"
#include "library/CloudAlbumUploads.h"

namespace velmora::test {
namespace {

TEST(TimeLeft, CountsTheLargestWholeUnitAndIsUrgentUnderAWeek) {
    // A fixed moment in UTC keeps the results independent of the day and the time zone of the
    // machine.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    // A week is 604800 seconds and the limit is strict, so 604800 is calm and 604799 urgent. Units
    // round down: 604799 / 86400 is just under 7 and gives 6, and 3599 / 60 gives 59. The floor is
    // one minute, which also covers an end that has already passed.
    const struct {
        qint64 seconds;
        ui::TimeLeft want;
        const char* why;
    } cases[] = {
        {2 * 86400, {2, ui::TimeLeft::Unit::Days, true}, "two days is urgent"},
        {604800, {7, ui::TimeLeft::Unit::Days, false}, "exactly a week is not urgent"},
        {604799, {6, ui::TimeLeft::Unit::Days, true}, "a second less is"},
        {7 * 86400 + 3600, {7, ui::TimeLeft::Unit::Days, false}, "a week and an hour"},
        {25 * 3600, {1, ui::TimeLeft::Unit::Days, true}, "25 hours are one day"},
        {3599, {59, ui::TimeLeft::Unit::Minutes, true}, "59:59 rounds down to 59 minutes"},
        {30, {1, ui::TimeLeft::Unit::Minutes, true}, "under a minute still shows one"},
        {-3600, {1, ui::TimeLeft::Unit::Minutes, true}, "a past end: one minute, urgent"},
        {5 * 3600, {5, ui::TimeLeft::Unit::Hours, true}, "hours under a day"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ui::TimeLeft::until(now.addSecs(c.seconds), now), c.want);
    }
    EXPECT_EQ((ui::TimeLeft{1, ui::TimeLeft::Unit::Minutes, true}.label()), QStringLiteral("phút còn lại"));
}

TEST(AlbumPhotoRows, SortsByIndexHighestFirstStablyAndFiltersHeartsOnlyOutsideSelection) {
    // Two photos share number 7 on purpose. Highest first gives b (10), then c and d (7) in their
    // given order, then a (3).
    const std::vector<gallery::AlbumPhoto> photos{{3, "a"}, {10, "b"}, {7, "c"}, {7, "d"}};
    const auto names = [](const std::vector<gallery::AlbumPhoto>& shown) {
        std::string joined;
        for (const auto& photo : shown) joined += photo.n;
        return joined;
    };
    EXPECT_EQ(names(AlbumPhotoRows::shownList(photos, {})), "bcda") << "equal indexes keep the service's order";
    EXPECT_EQ(names(AlbumPhotoRows::shownList(photos, {.hearts = {7}, .onlyHearts = true})), "cd");
    EXPECT_EQ(names(AlbumPhotoRows::shownList(photos, {.hearts = {7}, .picking = true, .onlyHearts = true})), "bcda")
        << "selection always shows every photo";
    // The filter with no hearts shows an empty grid and does not fall back to the full list.
    EXPECT_EQ(names(AlbumPhotoRows::shownList(photos, {.hearts = {}, .onlyHearts = true})), "");

    // A mark change touches its rows without a reset; a video without a sane length shows no text.
    AlbumPhotoRows rows;
    // Display order is highest first, so row 2 is photo 1 and row 1 is photo 2. 75 seconds reads
    // as 1:15. A length of -1 still marks a video but has no text.
    rows.show({{1, "x", {}, 10, 75.0}, {2, "y", {}, 10, -1.0}, {3, "z"}}, {});
    EXPECT_EQ(rows.data(rows.index(2), AlbumPhotoRows::DurationRole).toString(), QStringLiteral("1:15"));
    EXPECT_EQ(rows.data(rows.index(1), AlbumPhotoRows::DurationRole).toString(), QString());
    EXPECT_TRUE(rows.data(rows.index(1), AlbumPhotoRows::VideoRole).toBool());
    // The spies are attached after the first show(), so only the updates that follow are counted.
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
    rows.show({{1, "x", {}, 10, 75.0}, {2, "y", {}, 10, -1.0}, {3, "z"}}, {.picked = {3}, .picking = true});
    EXPECT_EQ(resets.count(), 0);
    // The counts are running totals: three rows change on entering selection, and picking photo 1
    // as well adds a single signal, which makes four.
    EXPECT_EQ(changes.count(), 3) << "entering selection changes every row's look";
    rows.show({{1, "x", {}, 10, 75.0}, {2, "y", {}, 10, -1.0}, {3, "z"}}, {.picked = {3, 1}, .picking = true});
    EXPECT_EQ(changes.count(), 4) << "one more pick, one row";
}

TEST_F(AlbumDetailTest, ShowsTheGridTabsAndFiguresOfALiveAlbum) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    EXPECT_EQ(gridIndexes(state), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(rowsWith(state, AlbumPhotoRows::CoverRole), std::vector<int>{5});
    // The album's hearts are 3 and 7, listed here in grid order with the higher number first.
    EXPECT_EQ(rowsWith(state, AlbumPhotoRows::HeartedRole), (std::vector<int>{7, 3}));
    EXPECT_EQ(rowsWith(state, AlbumPhotoRows::VideoRole), std::vector<int>{2});
    EXPECT_EQ(state.tabText(AlbumDetailState::Tab::Photos), QStringLiteral("Ảnh 12"));
    EXPECT_EQ(state.tabText(AlbumDetailState::Tab::Links), QStringLiteral("Link riêng 2"));
    // Five requests were made and three declined in the set-up, so the tab counts the two new ones
    // and not all five.
    EXPECT_EQ(state.tabText(AlbumDetailState::Tab::Requests), QStringLiteral("Yêu cầu 2"));
    EXPECT_TRUE(state.tabHot(AlbumDetailState::Tab::Requests));
    EXPECT_TRUE(state.hasTimeLeft());
    EXPECT_EQ(state.timeLeftCount(), QStringLiteral("2"));
    EXPECT_EQ(state.timeLeftLabel(), QStringLiteral("ngày còn lại"));
    EXPECT_TRUE(state.timeLeftUrgent()) << "drawn in the warning tint";
    EXPECT_EQ(state.heartsText(), QStringLiteral("♥ 2"));
    // The card keeps the part of the title before the dot. The markup stays as plain characters,
    // and in the file name the slash of the closing tag becomes a dash.
    EXPECT_EQ(state.cardTitle(), QStringLiteral("Tiệc <b>cưới</b>"));
    EXPECT_EQ(state.qrFileName(false), QStringLiteral("QR - Tiệc <b>cưới<-b>.png")) << "a slash would name a folder";
    EXPECT_EQ(uploads.previewsAsked, std::vector<std::string>{"gl"}) << "requests are on: previews are made";
    EXPECT_FALSE(selection.isNew("gl"));
    // The guest page counts in the service's order, from 1.
    EXPECT_EQ(state.guestPageAt(3), QString::fromStdString(selection.galleries().front().link) + "#3");
    // Photo 5 already is the cover, so it cannot be made the cover again.
    EXPECT_FALSE(state.canMakeCover(5));
    EXPECT_TRUE(state.canMakeCover(6));

    // The hearts filter, and a tab press that leaves selection.
    state.setOnlyHearts(true);
    EXPECT_EQ(gridIndexes(state), (std::vector<int>{7, 3}));
    EXPECT_EQ(state.allOptionText(), QStringLiteral("Tất cả 12"));
    EXPECT_EQ(state.heartsOptionText(), QStringLiteral("♥ Khách chọn 2"));
    // The hearts filter is still on here, yet starting a selection brings all twelve photos back.
    state.startPicking();
    EXPECT_EQ(gridIndexes(state).size(), 12u);
    state.toggle(4);
    state.pressTab(AlbumDetailState::Tab::Photos);
    EXPECT_TRUE(state.picking()) << "the tab already shown keeps the selection";
    // Moving to another tab ends the selection and also forgets the picks, so the count returns to
    // zero.
    state.pressTab(AlbumDetailState::Tab::Links);
    EXPECT_FALSE(state.picking());
    EXPECT_EQ(state.pickedCount(), 0);
}

TEST_F(AlbumDetailTest, PicksSetTheCoverWithExactlyOne) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    EXPECT_EQ(state.gridTitle(), QStringLiteral("Ảnh trong album"));
    state.startPicking();
    for (int i : {9, 2, 5}) state.toggle(i);
    EXPECT_EQ(state.gridTitle(), QStringLiteral("Chọn ảnh · đã chọn 3"));
    EXPECT_FALSE(state.coverEnabled());
    EXPECT_EQ(state.removeText(), QStringLiteral("Xoá 3 ảnh"));
    EXPECT_EQ(state.removeTileText(), QStringLiteral("Xoá 3"));
    // A second toggle takes a photo out again. Photo 5 remains, and with exactly one pick the
    // cover button becomes available.
    state.toggle(9);
    state.toggle(2);
    EXPECT_TRUE(state.coverEnabled());
    state.coverFromPicked();
    EXPECT_FALSE(state.picking()) << "leaves selection without waiting";
    ASSERT_TRUE(
        eventually([&] { return library->navigation()->lastMessage() == "Đã đặt ảnh bìa — hiện khi chia sẻ link"; }));
    EXPECT_EQ(state.coverIndex(), 5);
    // Photo 5 was the cover from the start, so its index alone would not show that anything
    // happened; the logged request does.
    EXPECT_EQ(service.requests("POST", "/v1/gallery/gl/cover").size(), 1u);

    // The next cover request is answered with a 500. The wait is for the success text to be
    // replaced, after which the cover must still be 5 and not 6.
    service.script("POST", "/v1/gallery/gl/cover", 500, "");
    state.setCover(6);
    ASSERT_TRUE(
        eventually([&] { return library->navigation()->lastMessage() != "Đã đặt ảnh bìa — hiện khi chia sẻ link"; }));
    EXPECT_EQ(state.coverIndex(), 5) << "a refused change keeps the cover";
}

TEST_F(AlbumDetailTest, RemovesPhotosAfterAskingAndUndoRestoresAndReloads) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    state.startPicking();
    for (int i : {3, 4, 6}) state.toggle(i);
    state.removePicked();
    const auto& alert = library->questions()->alert();
    // The question is read before it is answered, since answering takes it down.
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Xoá 3 ảnh khỏi album?");
    // Of the picked photos 3, 4 and 6 only 3 has a heart, which gives the "1" in the text.
    EXPECT_NE(alert->message.find(
                  "Từ lúc này khách mời và cô dâu chú rể không còn thấy các ảnh này (có 1 ảnh khách đã tim). "),
              std::string::npos)
        << alert->message;
    EXPECT_EQ(alert->confirmButton, "Chuyển vào Thùng rác");
    library->questions()->answerAlert(true);
    ASSERT_TRUE(eventually([&] { return library->trashBin()->undoOffer().has_value(); }));
    EXPECT_EQ(library->trashBin()->undoOffer()->message, "Đã chuyển 3 ảnh vào Thùng rác Nimbra");
    EXPECT_EQ(service.requests("POST", "/v1/gallery/gl/remove").size(), 1u);
    // Twelve photos less 3, 4 and 6 leaves nine, and of the two hearts only 7 remains.
    EXPECT_EQ(gridIndexes(state), (std::vector<int>{12, 11, 10, 9, 8, 7, 5, 2, 1}));
    EXPECT_EQ(rowsWith(state, AlbumPhotoRows::HeartedRole), std::vector<int>{7});
    EXPECT_FALSE(state.picking());

    // The log is emptied before the undo so that the first two entries are the ones it causes.
    // Their order matters: a reload sent before the restore could come back without the photos.
    service.clearRequests();
    QSignalSpy loaded(&state, &AlbumDetailState::loaded);
    library->trashBin()->undoOffer()->undo();
    ASSERT_TRUE(loaded.wait(30000));
    const auto log = service.requests();
    std::vector<std::string> calls;
    for (const auto& call : log)
        calls.push_back(call["method"].get<std::string>() + " " + call["path"].get<std::string>());
    // Guards the two indexed reads below.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "POST /v1/gallery/gl/photos/restore");
    EXPECT_EQ(calls[1], "GET /v1/g/gl");
    EXPECT_EQ(gridIndexes(state).size(), 12u);

    // Cancelling removes nothing; an empty selection never asks.
    state.askRemove({1});
    // Photo 1 has no heart, so the remark about hearted photos must be absent from the message.
    EXPECT_EQ(library->questions()->alert()->title, "Xoá 1 ảnh khỏi album?");
    EXPECT_EQ(library->questions()->alert()->message.find("(có"), std::string::npos);
    library->questions()->answerAlert(false);
    // The previous question has just been answered, so an alert found now could only come from
    // this call.
    state.askRemove({});
    EXPECT_FALSE(library->questions()->alert());
}

TEST_F(AlbumDetailTest, DeletingTheAlbumNamesTheLiveProjectAndUndoPutsItsRecordsBack) {
    std::vector<Album> albums = library->catalog().albums();
    // Gives the first project in the catalog a live link to "gl". The question must then warn
    // about it, and deleting the album must cut the link.
    albums[0].live = LiveGallery{"gl", "", "", "2030-01-30", true, false, std::nullopt};
    library->catalog().setAlbums(albums);
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    // Attached before the question is answered, as the deletion may finish at any time after that.
    QSignalSpy deleted(&state, &AlbumDetailState::deleted);
    state.askDelete();
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Album “Tiệc <b>cưới</b> · Ảnh đã chỉnh” đang live — vẫn xoá?");
    EXPECT_NE(library->questions()->alert()->message.find("\n\nDự án “Tiệc cưới” đang gửi ảnh live vào album này"),
              std::string::npos);
    library->questions()->answerAlert(true);
    ASSERT_TRUE(deleted.wait(30000));
    // The catalog is read afresh for each check, because the copy taken at the top does not follow
    // later changes.
    EXPECT_FALSE(library->catalog().albums()[0].live) << "the project stops sending to it";
    ASSERT_TRUE(library->trashBin()->undoOffer());
    library->trashBin()->undoOffer()->undo();
    // The undo brings the link back asynchronously, so it is polled before its id is compared.
    ASSERT_TRUE(eventually([&] { return library->catalog().albums()[0].live.has_value(); }));
    EXPECT_EQ(library->catalog().albums()[0].live->id, "gl");
}

TEST_F(AlbumDetailTest, UploadProgressReloadsAtMostEveryFourSecondsWhileQueued) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    uploads.queued = 3;
    // Drops the loads made by open(), so the counts below start from zero.
    service.clearRequests();
    const int before = 0;
    // Sets the clock to an absolute second, raises the sent count so that there is real progress,
    // and then notifies the state.
    const auto sendAt = [&](double at) {
        clock.seconds = at;
        ++uploads.sentCount;
        state.uploadsProgressed();
    };
    QSignalSpy loaded(&state, &AlbumDetailState::loaded);
    sendAt(0);
    ASSERT_TRUE(loaded.wait(30000));
    // Reloads need more than four seconds between them: 3.0 and 4.0 come too soon after the load
    // at 0, while 4.1 is late enough. Had either early notice started a load that was merely slow,
    // the later count of two would expose it.
    sendAt(3.0);
    sendAt(4.0);
    EXPECT_EQ(guestViewLoads(), before + 1);
    sendAt(4.1);
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_EQ(guestViewLoads(), before + 2);
    EXPECT_TRUE(service.requests("GET", "/v1/gallery").empty()) << "uploads still queued: no list refresh";

    uploads.queued = 0;
    // Only 0.9 seconds have passed since the reload at 4.1. It goes through because nothing is
    // queued any more.
    sendAt(5.0);
    ASSERT_TRUE(eventually([&] { return !service.requests("GET", "/v1/gallery").empty(); }))
        << "the last upload lets a reload through at once and refreshes the list";
    EXPECT_EQ(guestViewLoads(), before + 3);
}

// The engine's notices reach the screen whatever order its parts come in, and once each.
TEST_F(AlbumDetailTest, TheEnginesNoticesOutliveANewHostAndComeOnce) {
    AlbumDetailState state;
    handParts(state, library.get());
    handParts(state, nullptr);
    handParts(state, library.get());
    state.setDependencies({.selection = &selection, .studio = &studio, .clock = &clock});
    QSignalSpy notices(&state, &AlbumDetailState::uploadsChanged);
    Q_EMIT engine->queueChanged();
    EXPECT_EQ(notices.count(), 1);
}

TEST_F(AlbumDetailTest, AnOlderLoadAnsweringLastLeavesTheNewerPhotos) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    // The first load's answer is from before the last two uploads and arrives after the second's.
    nlohmann::json older = nlohmann::json::array();
    // This answer differs from the album in two ways, with ten photos instead of twelve and one
    // heart instead of two, so either would give away a late overwrite.
    for (int i = 1; i <= 10; ++i) older.push_back({{"i", i}, {"n", "IMG_" + std::to_string(1000 + i) + ".jpg"}});
    service.hold("older", "GET", "/v1/g/gl", 200, nlohmann::json{{"photos", older}, {"hearts", {3}}}.dump());
    QSignalSpy loaded(&state, &AlbumDetailState::loaded);
    state.load();
    // The second load starts only when the service is known to hold the first; otherwise the held
    // answer could go to the wrong load.
    ASSERT_TRUE(eventually([&] { return service.call("GET", "/test/held").size() == 1; }));
    state.load();
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_EQ(gridIndexes(state).size(), 12u);
    // The log was not cleared, so the three request lists awaited below belong to open(), the
    // newer load and the older one. The poll adds none, because the clock does not move.
    service.release("older");
    // The older load asks for requests only after its photos came back, so they have been judged.
    ASSERT_TRUE(eventually([&] { return service.requests("GET", "/v1/gallery/gl/requests").size() >= 3; }));
    EXPECT_EQ(gridIndexes(state).size(), 12u) << "the older answer wrote nothing";
    EXPECT_EQ(rowsWith(state, AlbumPhotoRows::HeartedRole), (std::vector<int>{7, 3}));
    // The overtaken load must not leave the state looking busy either.
    EXPECT_FALSE(state.loading());
}

TEST_F(AlbumDetailTest, ANewRequestIsAnnouncedOnceByNameAsPlainText) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    ASSERT_EQ(clock.waits.size(), 1u) << "a live album polls its requests";
    // The clock stands at 0, so the due time equals the interval of eight seconds.
    EXPECT_DOUBLE_EQ(clock.waits.front().first, 8.0);
    // Emptied so that a message found later can only come from the poll.
    library->navigation()->setLastMessage(std::nullopt);
    clock.advance(8);
    // advance() takes the due wait out of the list, so a size of one again means that the round
    // has finished and booked the next.
    ASSERT_TRUE(eventually([&] { return clock.waits.size() == 1; }));
    EXPECT_FALSE(library->navigation()->lastMessage()) << "an unchanged list says nothing";

    service.call("POST", "/test/galleries/gl/requests", {{"name", "Lan"}, {"h", {2}}});
    clock.advance(8);
    ASSERT_TRUE(eventually([&] { return library->navigation()->lastMessage().has_value(); }));
    EXPECT_EQ(*library->navigation()->lastMessage(), "📩 Yêu cầu mới từ Lan");
    // The two new requests from the set-up and the one from Lan make three.
    EXPECT_EQ(state.tabText(AlbumDetailState::Tab::Requests), QStringLiteral("Yêu cầu 3"));
    library->navigation()->setLastMessage(std::nullopt);
    // The next round must be booked before time moves on, otherwise advance() would find nothing
    // to run and the check for a repeat would prove nothing.
    ASSERT_TRUE(eventually([&] { return clock.waits.size() == 1; }));
    clock.advance(8);
    // The next round is scheduled only after this one's answer was read.
    ASSERT_TRUE(eventually([&] { return clock.waits.size() == 1; }));
    EXPECT_FALSE(library->navigation()->lastMessage()) << "once";

    // A guest's name is shown as written, markup and all.
    service.call("POST", "/test/galleries/gl/requests", {{"name", "<i>Mai</i>"}, {"h", {2}}});
    clock.advance(8);
    ASSERT_TRUE(eventually([&] { return library->navigation()->lastMessage().has_value(); }));
    EXPECT_EQ(*library->navigation()->lastMessage(), "📩 Yêu cầu mới từ <i>Mai</i>");

    state.leave();
    clock.advance(8);
    EXPECT_TRUE(eventually([&] { return clock.waits.empty(); })) << "off screen the poll ends";
}

TEST_F(AlbumDetailTest, TheQRCardFilesAreTheCardsSizeAndAFailedWriteIsAFileError) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    const QString png = QString::fromStdString((folder / "card.png").string());
    // The second argument chooses the format: false writes a PNG, true a PDF.
    ASSERT_TRUE(state.saveQR(QUrl::fromLocalFile(png), false));
    const QImage image(png);
    // The image has four pixels per unit of the card, while the PDF page below measures one point
    // per unit.
    EXPECT_EQ(image.size(), QSize(int(ui::QRCard::kWidth * 4), int(ui::QRCard::kHeight * 4)));
    const QString pdf = QString::fromStdString((folder / "card.pdf").string());
    ASSERT_TRUE(state.saveQR(QUrl::fromLocalFile(pdf), true));
    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_EQ(document.pagePointSize(0), QSizeF(ui::QRCard::kWidth, ui::QRCard::kHeight));
    EXPECT_EQ(opened.size(), 2u) << "each written file opens";

    library->navigation()->setLastMessage(std::nullopt);
    // The folder "missing" is never created, so the write fails. The message must name the file
    // and must not blame the network, and no file is opened.
    EXPECT_FALSE(
        state.saveQR(QUrl::fromLocalFile(QString::fromStdString((folder / "missing" / "x.png").string())), false));
    ASSERT_TRUE(library->navigation()->lastMessage());
    EXPECT_NE(library->navigation()->lastMessage()->find("Không ghi được tệp “x.png”"), std::string::npos);
    EXPECT_EQ(library->navigation()->lastMessage()->find("mạng"), std::string::npos) << "not a network error";
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(AlbumDetailTest, APendingOriginalsCopyForThisAlbumOpensTheSheetOnce) {
    // Set before the state opens, for a different album: the state must neither react to it nor
    // clear it.
    library->uploads()->setPendingRawCopy("other");
    AlbumDetailState state;
    QSignalSpy requested(&state, &AlbumDetailState::rawCopyRequested);
    ASSERT_NO_FATAL_FAILURE(open(state));
    EXPECT_EQ(requested.count(), 0);
    EXPECT_EQ(library->uploads()->pendingRawCopy(), "other") << "another album's request stays";
    // This time the album is already on screen, so the request is taken up at once and cleared.
    // Appearing again therefore finds nothing and does not open the sheet a second time.
    library->uploads()->setPendingRawCopy("gl");
    EXPECT_EQ(requested.count(), 1);
    EXPECT_FALSE(library->uploads()->pendingRawCopy());
    state.appear();
    EXPECT_EQ(requested.count(), 1);
    // The count is the number of hearted photos, 3 and 7.
    EXPECT_EQ(state.rawButtonText(), QStringLiteral("Chép RAW 2 ảnh khách chọn"));

    // Links: the mark moves with the copy; only the pick link ticks the guide.
    Library::defaults().remove("liveGuide.link.gl");
    state.copyLink(state.guestLink(), QStringLiteral("link"));
    EXPECT_EQ(state.copied(), state.guestLink());
    EXPECT_FALSE(Library::defaults().boolean("liveGuide.link.gl"));
    state.copyLink(state.albumLink(), QStringLiteral("heart"));
    EXPECT_EQ(state.copied(), state.albumLink());
    EXPECT_TRUE(Library::defaults().boolean("liveGuide.link.gl"));
}

TEST_F(AlbumDetailScreenTest, SelectingAnAlbumShowsItsScreen) {
    // The second album is created before the manager opens; its PIN is needed for the thumbnail
    // checks at the end.
    service.call("POST", "/test/galleries",
                 {{"token", token},
                  {"gallery", {{"id", "gp"}, {"title", "PIN"}, {"pin", "4321"}, {"live", true}}},
                  {"photos", {{{"n", "A.jpg"}}, {{"n", "B.jpg"}}}}});
    QmlHarness ui{QSize(1000, 800)};
    ASSERT_NO_FATAL_FAILURE(openManager(ui));
    EXPECT_TRUE(ui.item("albumDetail")->isVisible());
    EXPECT_EQ(ui.item("albumTitle")->property("text").toString(), QStringLiteral("Tiệc <b>cưới</b> · Ảnh đã chỉnh"));
    // The title contains tags, so the text item must be set to plain text or they would be read as
    // formatting.
    EXPECT_EQ(ui.item("albumTitle")->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(ui.item(ui.item("timeTile"), "statValue")->property("text").toString(), QStringLiteral("2"));
    // rgb() leaves the alpha out, so the comparison is of the colour alone.
    EXPECT_EQ(ui.item(ui.item("timeTile"), "statValue")->property("color").value<QColor>().rgb(),
              ui.evaluate(QStringLiteral("Theme.warning")).value<QColor>().rgb());
    EXPECT_TRUE(ui.item("albumCell_5"));
    // The marks are looked up inside a given cell because their names repeat from cell to cell.
    // Photo 5 is the cover, 7 is hearted and 8 is not.
    EXPECT_TRUE(ui.item(ui.item("albumCell_5"), "cellCover")->isVisible());
    EXPECT_TRUE(ui.item(ui.item("albumCell_7"), "cellHeart")->isVisible());
    EXPECT_FALSE(ui.item(ui.item("albumCell_8"), "cellHeart")->isVisible());
    ui.screenshot(QStringLiteral("nimbra-album-detail-1000x800"));

    // Outside selection mode there is no selection by face; a live album offers adding photos.
    std::map<QString, QString> texts;
    collectTexts(ui.item("albumDetail"), QString(), texts);
    for (const auto& [text, where] : texts)
        EXPECT_FALSE(text.startsWith(QStringLiteral("Chọn theo khuôn mặt")))
            << text.toStdString() << " at " << where.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Thêm ảnh")));
    // The photo menu: the viewer, cover (not for the cover itself), the guest page, and removal in
    // a live album.
    const auto menuOf = [&](int photo) {
        // Calls the QML function by name and flattens its answer into titles by section, adding "
        // (off)" to disabled entries so that one comparison covers both text and state.
        QVariant sections;
        QMetaObject::invokeMethod(ui.item("albumDetail"), "menuSections", Q_RETURN_ARG(QVariant, sections),
                                  Q_ARG(QVariant, photo));
        std::vector<std::vector<std::string>> titles;
        // The function returns a JavaScript array, which reaches C++ as a QJSValue inside the
        // QVariant and has to be unwrapped before it can be read as a list.
        const QVariantList list = sections.value<QJSValue>().toVariant().toList();
        for (const QVariant& section : list) {
            titles.emplace_back();
            for (const QVariant& entry : section.toList())
                titles.back().push_back(entry.toMap().value("title").toString().toStdString() +
                                        (entry.toMap().value("enabled").toBool() ? "" : " (off)"));
        }
        return titles;
    };
    EXPECT_EQ(menuOf(6), (std::vector<std::vector<std::string>>{{"Xem lớn", "Đặt làm ảnh bìa", "Xem trên trang khách"},
                                                                {"Xoá khỏi album"}}));
    EXPECT_EQ(menuOf(5).front()[1], "Đặt làm ảnh bìa (off)");

    // Another album is a fresh screen; its thumbnails carry the PIN and go out without a token.
    service.clearRequests();
    manager->select(QStringLiteral("gp"));
    // Waits for both the new id and the end of loading, since either alone may hold while the old
    // cells are still shown.
    ASSERT_TRUE(eventually([&] { return detail->albumId() == QStringLiteral("gp") && !detail->loading(); }));
    ui.settle();
    QQuickItem* cell = ui.item("albumCell_2");
    ASSERT_TRUE(cell);
    QQuickItem* thumb = ui.item(cell, "cellThumb");
    ASSERT_TRUE(thumb);
    EXPECT_STREQ(thumb->metaObject()->className(), "velmora::ui::RemoteThumb");
    EXPECT_TRUE(thumb->property("source").toUrl().toString().contains(QStringLiteral("p=4321")));
    ASSERT_TRUE(eventually([&] { return !service.requests("GET", "/v1/g/gp/img/2/t").empty(); }));
    // The request exists, as awaited just above, so this loop is sure to check at least one call.
    for (const auto& call : service.requests("GET", "/v1/g/gp/img/2/t"))
        EXPECT_TRUE(call["authorization"].is_null() || call["authorization"] == "") << "no token with the PIN";
}

TEST_F(AlbumDetailScreenTest, InEnglishTheScreenShowsNoVietnameseButTheUsersOwnNames) {
    // Stored choices are removed so that the system language list passed below decides.
    for (const char* key : {AppLanguage::kChoiceKey, AppLanguage::kPreferredKey}) UserDefaults::standard().remove(key);
    ASSERT_EQ(AppLanguage::shared().applyAtStartUp({"en-US"}, VELMORA_TRANSLATIONS), AppLanguage::Choice::En);
    // The language is shared by the whole process and other tests compare Vietnamese texts. The
    // guard puts it back even when a fatal assertion leaves the test early.
    const auto backToVietnamese =
        qScopeGuard([] { AppLanguage::shared().applyAtStartUp({"vi"}, VELMORA_TRANSLATIONS); });
    // One pick waits on a name clash, so the banner and its tile show too.
    library->uploads()->cloudUploads().conflicts().record(
        "gl",
        {{.pick = {.file = folder / "IMG_1003.png", .name = "IMG_1003.png"}, .old = {.i = 3, .n = "IMG_1003.jpg"}}});
    QmlHarness ui{QSize(1000, 800)};
    ASSERT_NO_FATAL_FAILURE(openManager(ui));
    std::map<QString, QString> texts;
    collectTexts(ui.item("albumDetail"), QString(), texts);
    EXPECT_TRUE(
        texts.contains(QStringLiteral("1 photo has the name of a different photo in the album — not uploaded yet")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Waiting")));
    // Selection mode has texts of its own, so the screen is read a second time with one photo
    // picked.
    detail->startPicking();
    detail->toggle(3);
    ui.settle();
    // The map is reused, and texts from the first reading would otherwise count as still being
    // shown.
    texts.clear();
    collectTexts(ui.item("albumDetail"), QString(), texts);
    // An empty or half-built screen would hold no Vietnamese either; the minimum keeps the check
    // below meaningful.
    EXPECT_GT(texts.size(), 15u);
    // Findings are joined into one string so that a failure lists them all with their places. The
    // album's title and the photo names belong to the user and are let through.
    std::string vietnamese;
    for (const auto& [text, where] : texts)
        if (hasVietnameseLetter(text) && !text.contains(QStringLiteral("Tiệc")) &&
            !text.startsWith(QStringLiteral("IMG_")))
            vietnamese += "\n  \"" + text.toStdString() + "\" at " + where.toStdString();
    EXPECT_TRUE(vietnamese.empty()) << "shows Vietnamese:" << vietnamese;
    ui.screenshot(QStringLiteral("english-nimbra-album-detail-1000x800"));

    // The links and requests tabs and the link sheet: only the guests' own names and titles.
    const auto english = [&](QQuickItem* root) {
        // Also lets through the link names, which begin with "Khách ", and the guest "Bình",
        // matched as a whole so that a longer sentence containing the name would still be
        // reported.
        std::map<QString, QString> shown;
        collectTexts(root, QString(), shown);
        std::string found;
        for (const auto& [text, where] : shown)
            if (hasVietnameseLetter(text) && !text.contains(QStringLiteral("Tiệc")) &&
                !text.contains(QStringLiteral("Khách ")) && text != QStringLiteral("Bình"))
                found += "\n  \"" + text.toStdString() + "\" at " + where.toStdString();
        return found;
    };
    detail->pressTab(AlbumDetailState::Tab::Links);
    ui.settle();
    EXPECT_EQ(english(ui.item("personalLinks")), "");
    detail->pressTab(AlbumDetailState::Tab::Requests);
    ui.settle();
    EXPECT_EQ(english(ui.item("guestRequests")), "");
    // The id comes from the state's own list, as the service chose it when the link was made.
    detail->openShare(QString::fromStdString(detail->shares().front().id));
    ui.settle();
    // The sheet is found as a plain object, so its texts are collected from its contentItem, which
    // is the visual root the walk needs.
    EXPECT_EQ(english(ui.object("personalLinkSheet")->property("contentItem").value<QQuickItem*>()), "");
    ui.screenshot(QStringLiteral("english-nimbra-personal-link-sheet-1000x800"));
    // The sheet and the tab are left before the viewer opens, so that the viewer is tested from
    // the ordinary screen.
    detail->closeShareSheet();
    detail->done();

    // The photo viewer: only the photo's own name.
    detail->view(3);
    ui.settle();
    ASSERT_TRUE(ui.object("photoViewer"));
    EXPECT_EQ(english(ui.object("photoViewer")->property("contentItem").value<QQuickItem*>()), "");
    // Photo 3 is one of the two hearted ones, so the viewer shows this label, here in its English
    // wording.
    EXPECT_EQ(ui.item("viewerHearted")->property("text").toString(), QStringLiteral("♥ client pick"));
}

}  // namespace
}  // namespace velmora::test
