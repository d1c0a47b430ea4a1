/*
 * Exercises what an album's owner does with guests: personal links, guest requests, printing their
 * picks and finding photos by a face. Most tests open an AlbumDetailState on the fixture's album
 * "gl", act on it, wait with eventually() for the service's answer, then check the state, the
 * navigation's last message and the requests the service logged. Picks gathered with toggle() feed
 * a new link, a link's photos or a request's list, and pickMode() tells which. The failures
 * checked leave lists and picks as they were, so the same action can be repeated. The first tests
 * cover the sorting, trimming and printing helpers without the service, and the last drives the
 * real screen.
 */
#include "AlbumDetailFixture.h"
#include "nimbra/FaceSource.h"
#include "nimbra/GuestRequestRows.h"
#include "nimbra/PersonalLinkSheetState.h"
#include "nimbra/PhotoPrinter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>

#include <opencv2/wechat_qrcode.hpp>

#include <fstream>
#include <vector>

namespace velmora::test {
namespace {

using ui::GuestRequestRows;
using ui::PersonalLinkSheetState;

// Takes the latest matching request, so after a failed try and a second one it shows the second.
// The log keeps the body as text, hence the parse; with no request it gives a JSON null, which
// equals no expected body.
nlohmann::json guestPanelsBody(TestService& service, const std::string& method, const std::string& path) {
    const auto calls = service.requests(method, path);
    return calls.empty() ? nlohmann::json() : nlohmann::json::parse(calls.back()["body"].get<std::string>());
}

std::vector<std::string> guestPanelsCodes(const QImage& image) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The matrix borrows the pixels of grey without copying, so grey must live until decoding is
    // done. The row length is passed because QImage pads rows to 4 bytes: a grey image 301 pixels
    // wide has rows of 304 bytes, and without it the picture would come out slanted.
    const cv::Mat pixels(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                         std::size_t(grey.bytesPerLine()));
    cv::wechat_qrcode::WeChatQRCode detector;
    return detector.detectAndDecode(pixels);
}

QByteArray guestPanelsJpeg(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    // One flat colour, so that the print test can tell from the middle of a page which image it
    // shows.
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return data;
}

TEST(GuestRequestRows, SortsNewAcceptedDeclinedThenOtherNewestFirstAndStably) {
    // The time is kept as text, which lets the last case use "same", a value that is no time at
    // all, for a tie.
    const auto request = [](std::string id, std::string status, std::string at) {
        gallery::GuestRequest r;
        r.id = std::move(id);
        r.status = std::move(status);
        r.createdAt = std::move(at);
        return r;
    };
    // The status outranks the time, and the time decides within a status. The ids are compared in
    // order, so an unstable sort would show in the last case.
    const struct {
        std::vector<gallery::GuestRequest> in;
        std::vector<std::string> want;
        const char* why;
    } cases[] = {
        {{request("a", "accepted", "2026-05-12T10:00:00Z"), request("n", "new", "2026-05-11T10:00:00Z")},
         {"n", "a"},
         "a new request of yesterday before an accepted one of today"},
        {{request("n1", "new", "2026-05-11T10:00:00Z"), request("n2", "new", "2026-05-12T10:00:00Z")},
         {"n2", "n1"},
         "newest first within a status"},
        {{request("x", "spam", "2026-05-13T10:00:00Z"), request("d", "declined", "2026-05-10T10:00:00Z")},
         {"d", "x"},
         "an unknown status after the declined ones"},
        {{request("s1", "new", "same"), request("s2", "new", "same"), request("s3", "new", "same")},
         {"s1", "s2", "s3"},
         "ties keep their order"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> got;
        for (const auto& r : GuestRequestRows::sorted(c.in)) got.push_back(r.id);
        EXPECT_EQ(got, c.want);
    }
}

TEST(GuestRequestRows, ThumbnailsAreTheDistinctIndexesOfBothListsWithTheirSigns) {
    gallery::GuestRequest r;
    // The lists together name 1, 2, 3 and 9. 9 has no photo, and 3 is in both lists, so it must
    // come out once with both signs.
    r.h = {3, 1, 9};
    r.p = {3, 2};
    std::vector<gallery::AlbumPhoto> photos;
    // Index 3 comes twice. When the fourth photo is made the list already holds three, so it is
    // named "P3b" and can be told from the first "P3".
    for (int i : {1, 2, 3, 3})
        photos.push_back({.i = i, .n = "P" + std::to_string(i) + (photos.size() == 3 ? "b" : "")});
    const auto thumbs = GuestRequestRows::thumbsOf(r, photos, {});
    ASSERT_EQ(thumbs.size(), 3u) << "9 has no photo; 3 shows once";
    EXPECT_EQ(thumbs[0].i, 1);
    EXPECT_TRUE(thumbs[0].heart && !thumbs[0].print);
    EXPECT_TRUE(!thumbs[1].heart && thumbs[1].print);
    EXPECT_TRUE(thumbs[2].heart && thumbs[2].print);
    EXPECT_EQ(thumbs[2].name, QStringLiteral("P3")) << "the first photo of an index wins";
    // The line counts the lists as the guest sent them: 3 hearts, though one of them has no photo
    // to show.
    EXPECT_TRUE(GuestRequestRows::metaLine(r).startsWith(QStringLiteral("♥ 3 lấy · 🖨 2 in")))
        << "no time when none parses";
}

// Line breaks at the ends and double spaces inside stay; a name of nothing but spaces and tabs
// becomes empty.
TEST(PersonalLinkSheetState, TrimsOnlySpacesAndTabs) {
    const struct {
        const char* in;
        const char* want;
    } cases[] = {{"  Hoa\t", "Hoa"}, {" \t ", ""}, {"\nHoa\n", "\nHoa\n"}, {" Chị  Hoa ", "Chị  Hoa"}};
    for (const auto& c : cases)
        EXPECT_EQ(PersonalLinkSheetState::trimmed(QString::fromUtf8(c.in)), QString::fromUtf8(c.want)) << c.in;
}

// Three images of which the second does not decode: two pages, in order, each fitted and turned
// to the paper.
TEST(PhotoPrinter, PrintsOnePagePerDecodableImageInOrder) {
    const auto folder = freshDirectory("photo-printer");
    const QString file = QString::fromStdString((folder / "job.pdf").string());
    const std::vector<QByteArray> images{guestPanelsJpeg({300, 200}, Qt::red), QByteArray("not an image"),
                                         guestPanelsJpeg({200, 300}, Qt::blue)};
    QString title;
    // The callback takes the place of the print dialog: it sets up the printer and returns true to
    // go on. The job title is read inside it, so it must already be set on the printer by then.
    // The corrupt image is not counted in the pages returned.
    const int pages = ui::PhotoPrinter::print(images, QStringLiteral("Tiệc · An"), [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        title = printer.docName();
        return true;
    });
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(title, QStringLiteral("Tiệc · An"));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(file), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 2);
    // Renders a page at a quarter of its size in points, so A4 of about 595 by 842 becomes about
    // 149 by 211 pixels, and returns the box around the dark pixels with the colour in the middle.
    const auto inkOf = [&](int page) {
        const QSizeF points = pdf.pagePointSize(page);
        const QImage image = pdf.render(page, (points / 4).toSize());
        QRect ink;
        // Pixels greyer than 200 count as paper. Pure red has a qGray of 87 and pure blue of 39,
        // so both images are well below the limit in spite of small JPEG shifts.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 200) ink |= QRect(x, y, 1, 1);
        return std::pair{ink, image.pixelColor(image.width() / 2, image.height() / 2)};
    };
    const auto [first, firstColour] = inkOf(0);
    const auto [second, secondColour] = inkOf(1);
    EXPECT_GT(firstColour.red(), 200);
    EXPECT_GT(secondColour.blue(), 200) << "in order, the corrupt one left out";
    EXPECT_GT(first.height(), first.width()) << "a landscape photo is turned to the portrait paper";
    // The rendered page is a quarter of the point width, so its middle lies at an eighth of it,
    // about 74 pixels for A4. Two pixels are allowed for rounding.
    EXPECT_NEAR(first.center().x(), pdf.pagePointSize(0).width() / 8, 2) << "centred";

    // The callback would return true and count itself if it were called. With no image that
    // decodes, print() must return 0 before it gets that far, so the user sees no dialog.
    int asked = 0;
    EXPECT_EQ(ui::PhotoPrinter::print({QByteArray("x")}, QString(), [&](QPrinter&) { return ++asked > 0; }), 0);
    EXPECT_EQ(asked, 0) << "nothing to print asks nothing";
}

class GuestPanelsTest : public AlbumDetailTest {
protected:
    // Adds a request straight to the service and returns its id. Tests call it before the detail
    // loads, since the requests are read at that point.
    std::string newRequest(const std::string& name, std::vector<int> h, std::vector<int> p) {
        return service.call("POST", "/test/galleries/gl/requests", {{"name", name}, {"h", h}, {"p", p}})["id"];
    }
    // The pointer leads into the state's own list and may not survive a change to it, so tests
    // look the request up again after each step. An unknown id gives nullptr.
    const gallery::GuestRequest* requestOf(AlbumDetailState& state, const std::string& id) {
        for (const auto& r : state.requests())
            if (r.id == id) return &r;
        return nullptr;
    }
};

TEST_F(GuestPanelsTest, PicksMakeALinkOfTheirIndexesSortedAndItJoinsTheLinks) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    // Drops the requests made while loading, so that the counts below cover the sheet alone.
    service.clearRequests();
    state.newShare();
    EXPECT_EQ(state.pickMode(), AlbumDetailState::PickMode::NewLink);
    // Toggled out of order on purpose: the sheet and the body sent must both have 2, 5, 9.
    for (int i : {9, 2, 5}) state.toggle(i);
    state.shareFromPicked();
    PersonalLinkSheetState* sheet = state.shareSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->photos(), (std::vector<std::int64_t>{2, 5, 9}));
    EXPECT_TRUE(state.picking()) << "the selection stays under the sheet";
    // appear() starts making the link by itself, which is why create() right after it counts as a
    // second press and must be ignored.
    sheet->appear();
    EXPECT_TRUE(sheet->busy());
    sheet->create();  // a second press while one runs sends nothing more
    ASSERT_TRUE(eventually([&] { return sheet->hasLink(); }));
    const auto posts = service.requests("POST", "/v1/gallery/gl/shares");
    ASSERT_EQ(posts.size(), 1u);
    const auto body = nlohmann::json::parse(posts[0]["body"].get<std::string>());
    EXPECT_EQ(body["i"], nlohmann::json({2, 5, 9}));
    EXPECT_EQ(body["title"], "Khách 3") << "the next free guest name";
    EXPECT_EQ(sheet->name(), QStringLiteral("Khách 3"));
    EXPECT_EQ(sheet->countText(), QStringLiteral("Khách quét mã hoặc mở link: chỉ thấy 3 ảnh của mình"));
    // The album starts with two links, so the new one is the third, which also gives the guest
    // name its number.
    ASSERT_EQ(state.shares().size(), 3u);
    EXPECT_EQ(state.shares().front().id, sheet->current()->id) << "the new link comes first";
    EXPECT_FALSE(state.picking()) << "a made link ends the selection";
    EXPECT_EQ(state.linksTitle(), QStringLiteral("Link riêng · 3"));
}

TEST_F(GuestPanelsTest, AcceptingANewRequestPutsItsLinkFirstAndOpensItsSheet) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    const std::string dung = requestIds[3];
    ASSERT_EQ(requestOf(state, dung)->status, "new");
    EXPECT_EQ(state.newRequestsText(), QStringLiteral("2 mới"));

    // The failure comes first, on the same request that is accepted for good further down. That
    // way the second call also shows that a failed accept leaves nothing behind that blocks a new
    // one.
    service.script("POST", "/v1/gallery/gl/requests/" + dung + "/accept", 500, R"({"message": "Hết chỗ"})");
    state.acceptRequest(QString::fromStdString(dung));
    ASSERT_TRUE(eventually([&] { return library->navigation()->lastMessage().has_value(); }));
    // Looks for the service's words within the message, as the text around them is not fixed here.
    EXPECT_NE(library->navigation()->lastMessage()->find("Hết chỗ"), std::string::npos);
    EXPECT_EQ(requestOf(state, dung)->status, "new") << "a failed accept changes nothing";
    EXPECT_EQ(state.shares().size(), 2u);
    EXPECT_FALSE(state.shareSheet());

    // The scripted 500 has been used up, so this call gets the service's real answer.
    const std::size_t before = state.requests().size();
    state.acceptRequest(QString::fromStdString(dung));
    ASSERT_TRUE(eventually([&] { return state.shareSheet() != nullptr; }));
    PersonalLinkSheetState* sheet = state.shareSheet();
    ASSERT_TRUE(sheet->hasLink()) << "opened on the accepted link: nothing to make";
    EXPECT_EQ(state.requests().size(), before) << "replaced in place";
    EXPECT_EQ(requestOf(state, dung)->status, "accepted");
    EXPECT_EQ(state.shares().front().id, sheet->current()->id);
    // The request, the first link in the list and the open sheet must all name the same link. A
    // new link that was not tied to its request would leave showRequestLink() with nothing to
    // open.
    EXPECT_EQ(*requestOf(state, dung)->shareId, sheet->current()->id);
    EXPECT_EQ(state.newRequestsText(), QStringLiteral("1 mới"));
    // Tags in the album's title stay as plain characters; the guest's name follows the dot.
    EXPECT_EQ(sheet->cardTitle(), QStringLiteral("Tiệc <b>cưới</b> · Dung"));

    // The link of an accepted request, each time a fresh sheet; none for a request without one.
    state.closeShareSheet();
    state.showRequestLink(QString::fromStdString(dung));
    ASSERT_TRUE(state.shareSheet());
    EXPECT_NE(state.shareSheet(), sheet);
    state.closeShareSheet();
    state.showRequestLink(QString::fromStdString(requestIds[4]));
    EXPECT_FALSE(state.shareSheet());
}

TEST_F(GuestPanelsTest, EditingTheirListSendsOnlyThatListSorted) {
    // Made before open(), with different photos in the two lists, so that a mix-up of hearts and
    // prints shows at once.
    const std::string ha = newRequest("Hà", {1, 4}, {7});
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    state.editRequestPhotos(QString::fromStdString(ha), QStringLiteral("h"));
    EXPECT_EQ(state.picked(), (std::set<std::int64_t>{1, 4}));
    state.editRequestPhotos(QString::fromStdString(ha), QStringLiteral("x"));
    EXPECT_EQ(state.picked(), (std::set<std::int64_t>{1, 4})) << "any code but p is the hearted list";
    // Choosing the other list replaces the picks: {1, 4} gives way to {7} and the two are not
    // merged.
    state.editRequestPhotos(QString::fromStdString(ha), QStringLiteral("p"));
    EXPECT_EQ(state.picked(), std::set<std::int64_t>{7});
    EXPECT_EQ(state.pickMode(), AlbumDetailState::PickMode::RequestEditing);
    // Toggling 7 takes it out again; 5 and 2 then make two picks, which is the number on the save
    // button.
    state.toggle(7);
    for (int i : {5, 2}) state.toggle(i);
    EXPECT_EQ(state.saveText(), QStringLiteral("Lưu 2 ảnh"));

    const std::string path = "/v1/gallery/gl/requests/" + ha;
    service.script("POST", path, 500, "");
    state.savePicked();
    // The request is logged before its answer has been handled, so the message is waited for
    // separately before the selection is checked.
    ASSERT_TRUE(eventually([&] { return service.requests("POST", path).size() == 1; }));
    ASSERT_TRUE(eventually([&] { return library->navigation()->lastMessage().has_value(); }));
    EXPECT_TRUE(state.picking()) << "a failed save keeps the selection";
    EXPECT_EQ(state.pickMode(), AlbumDetailState::PickMode::RequestEditing);

    // Cleared so that the message checked after the second save cannot be the one left by the
    // failure.
    library->navigation()->setLastMessage(std::nullopt);
    state.savePicked();
    ASSERT_TRUE(eventually([&] { return !state.picking(); }));
    // The body names the print list alone. If the hearted list were sent along, a copy out of date
    // on this side could overwrite the guest's own.
    EXPECT_EQ(guestPanelsBody(service, "POST", path), nlohmann::json::parse(R"({"p": [2, 5]})"));
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã lưu ảnh của “Hà”");
    EXPECT_EQ(requestOf(state, ha)->p, (std::vector<std::int64_t>{2, 5}));
    EXPECT_EQ(requestOf(state, ha)->h, (std::vector<std::int64_t>{1, 4})) << "the other list stays";
    // The single GET is the one made on loading; a second would mean that the save fetched the
    // links again.
    EXPECT_TRUE(service.requests("GET", "/v1/gallery/gl/shares").size() == 1) << "a new request's save keeps the links";
}

TEST_F(GuestPanelsTest, SavingALinksPhotosCountsAsTheServiceDoesAndDeletingAsks) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    // Both links are copied, because the state's list changes during the save and the deletion
    // while the old ids, titles and counts are still needed to compare.
    const gallery::Share first = state.shares().at(0);
    const gallery::Share second = state.shares().at(1);
    state.editSharePhotos(QString::fromStdString(first.id));
    EXPECT_EQ(state.pickMode(), AlbumDetailState::PickMode::LinkEditing);
    std::set<std::int64_t> want(first.i.begin(), first.i.end());
    EXPECT_EQ(state.picked(), want);
    // One photo more than the link had, hence the size plus one in the message and in the link's
    // count.
    state.toggle(11);
    state.savePicked();
    // Checked right after savePicked(), before any event is handled: the button must be off at
    // once, or a quick second press could save twice.
    EXPECT_EQ(state.saveText(), QStringLiteral("Đang lưu…"));
    EXPECT_FALSE(state.saveEnabled());
    ASSERT_TRUE(eventually([&] { return !state.picking(); }));
    EXPECT_TRUE(state.saveText().startsWith(QStringLiteral("Lưu")));
    EXPECT_EQ(library->navigation()->lastMessage(),
              "Đã lưu " + std::to_string(first.i.size() + 1) + " ảnh cho link “" + first.title + "”");
    EXPECT_EQ(state.shares().at(0).id, first.id) << "replaced in place";
    EXPECT_EQ(state.shares().at(0).count, std::int64_t(first.i.size() + 1));

    state.askDeleteShare(QString::fromStdString(second.id));
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Xoá link riêng “" + second.title + "”?");
    // A refused question leaves both links. The question has to be asked again for the second
    // answer, since answering it ends it.
    library->questions()->answerAlert(false);
    EXPECT_EQ(state.shares().size(), 2u);
    state.askDeleteShare(QString::fromStdString(second.id));
    library->questions()->answerAlert(true);
    ASSERT_TRUE(eventually([&] { return state.shares().size() == 1; }));
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã xoá link riêng “" + second.title + "”");
}

TEST_F(GuestPanelsTest, PrintingDownloadsThePrintCopiesUnderTheGuestsJobTitle) {
    // One guest with two photos to print and one with none. The hearted photo 1 is in both
    // requests and must not be printed, so two images are expected for the first.
    const std::string ha = newRequest("Hà", {1}, {4, 6});
    const std::string an = newRequest("An", {1}, {});
    std::vector<std::pair<std::size_t, QString>> printed;
    AlbumDetailState state;
    // Set up by hand instead of through open(), because the test needs its own print callback. It
    // records how many images arrive and under which title, so no printer is touched.
    state.setDependencies(
        {.selection = &selection,
         .studio = &studio,
         .uploads = &uploads,
         .clock = &clock,
         .openFile = {},
         .print = [&](std::vector<QByteArray> images, QString title) { printed.emplace_back(images.size(), title); }});
    handParts(state, library.get());
    state.setAlbumId(QStringLiteral("gl"));
    // The spy has to exist before appear(), as loading may finish soon after it.
    QSignalSpy loaded(&state, &AlbumDetailState::loaded);
    state.appear();
    ASSERT_TRUE(loaded.wait(30000));

    state.printRequest(QString::fromStdString(ha));
    EXPECT_TRUE(state.printing()) << "busy from the press";
    ASSERT_TRUE(eventually([&] { return !printed.empty(); }));
    EXPECT_FALSE(state.printing());
    EXPECT_EQ(printed[0].first, 2u);
    EXPECT_EQ(printed[0].second, QStringLiteral("Tiệc <b>cưới</b> · Hà")) << "without the edited-photos ending";
    // Each copy is fetched once under the album's public path; photo 4 stands for the two.
    EXPECT_EQ(service.requests("GET", "/v1/g/gl/dl/4").size(), 1u);

    // With an empty print list there is nothing to hand on: the state reports a message, ends the
    // busy mark and leaves the recorded jobs at one.
    state.printRequest(QString::fromStdString(an));
    ASSERT_TRUE(
        eventually([&] { return library->navigation()->lastMessage() == "Chưa tải được ảnh để in — kiểm tra mạng"; }));
    EXPECT_FALSE(state.printing());
    EXPECT_EQ(printed.size(), 1u);
}

TEST_F(GuestPanelsTest, TheLinkSheetSignedOutAsksForTheSignInAndRenamesOneAtATime) {
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    service.clearRequests();
    state.startPicking();
    state.toggle(4);
    // Signing out after the album has loaded keeps its photos and picks, so the sheet still opens
    // and it is the making of the link that has to notice the missing session.
    engine->setTokenOverride(std::nullopt);
    ASSERT_FALSE(selection.signedIn());
    state.shareFromPicked();
    PersonalLinkSheetState* sheet = state.shareSheet();
    ASSERT_TRUE(sheet);
    sheet->appear();
    EXPECT_FALSE(sheet->busy()) << "no spinner waiting on a link that never comes";
    EXPECT_EQ(sheet->error(), QStringLiteral("Đăng nhập tài khoản Velmora để tạo link riêng, rồi bấm Thử lại"));
    EXPECT_TRUE(service.requests("POST", "/v1/gallery/gl/shares").empty());

    engine->setTokenOverride(token);
    // The same sheet recovers once the session is back: create() clears the error and uses the
    // picks it was opened with.
    sheet->create();  // "Thử lại"
    ASSERT_TRUE(eventually([&] { return sheet->hasLink(); }));
    EXPECT_TRUE(sheet->error().isEmpty());
    const std::string path = "/v1/gallery/gl/shares/" + sheet->current()->id;

    // The row for saving a name shows only when the trimmed name is neither empty nor equal to the
    // link's present title.
    sheet->setName(QStringLiteral("  \t"));
    EXPECT_FALSE(sheet->saveRowShown());
    sheet->setName(QString::fromStdString(" " + sheet->current()->title + " "));
    EXPECT_FALSE(sheet->saveRowShown()) << "the same title apart from spaces";
    sheet->setName(QStringLiteral("  Chị <b>Hoa</b> "));
    EXPECT_TRUE(sheet->saveRowShown());
    // Return and the button can both fire for one edit. The first call marks the sheet busy and
    // the next two must do nothing, so the service sees one request.
    sheet->rename();  // Return
    sheet->rename();  // "Lưu tên"
    sheet->rename();
    ASSERT_TRUE(eventually([&] { return !sheet->busy(); }));
    EXPECT_EQ(service.requests("POST", path).size(), 1u);
    // The title is sent trimmed, while the field keeps its spaces so that the text does not jump
    // under the user's cursor.
    EXPECT_EQ(guestPanelsBody(service, "POST", path), nlohmann::json::parse(R"({"title": "Chị <b>Hoa</b>"})"));
    EXPECT_EQ(sheet->current()->title, "Chị <b>Hoa</b>");
    EXPECT_EQ(sheet->name(), QStringLiteral("  Chị <b>Hoa</b> ")) << "the field keeps what was typed";
    // The detail's own list has to follow the rename, or the links tab would go on showing the old
    // title.
    EXPECT_EQ(state.shares().front().title, "Chị <b>Hoa</b>");
    // Slashes become hyphens in the file name, so "</b>" turns into "<-b>"; the other characters
    // of the two titles stay.
    EXPECT_EQ(sheet->qrFileName(false), QStringLiteral("QR - Tiệc <b>cưới<-b> · Chị <b>Hoa<-b>.png"));
    EXPECT_EQ(sheet->copyText(), QStringLiteral("Chép link"));
    // A second copy while the tick still shows must leave the text as it is and not switch it
    // back.
    sheet->copy();
    sheet->copy();
    EXPECT_EQ(sheet->copyText(), QStringLiteral("Đã chép ✓"));
}

// A selfie "selfie:A" is a face along the first axis; anything else shows no face. Photos are never
// read here: the album's faces come from the service's index.
class GuestPanelsFaces : public FaceReader {
public:
    // The vector has 128 numbers and length 1, the same size as a face in the index below. An
    // empty optional means that no face was found, which the state reports as a message.
    std::optional<std::vector<float>> selfie(std::span<const std::uint8_t> image) override {
        const std::string text(image.begin(), image.end());
        if (text != "selfie:A") return std::nullopt;
        std::vector<float> vector(128, 0.0f);
        vector[0] = 1.0f;
        return vector;
    }
    std::optional<std::vector<std::int8_t>> vectors(std::span<const std::uint8_t>) override { return std::nullopt; }
};

// The service's face index: per photo its key, its number of faces and 128 signed bytes each.
std::vector<std::uint8_t> guestPanelsFaceIndex(const std::vector<std::pair<std::uint32_t, int>>& photos) {
    std::vector<std::uint8_t> index;
    for (const auto& [key, axis] : photos) {
        // The key is written with its lowest byte first: 99 becomes the bytes 99, 0, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) index.push_back(std::uint8_t(key >> shift));
        // One face for each photo, so a record is 4 + 1 + 128 = 133 bytes and the three photos of
        // the test make 399.
        index.push_back(1);
        std::vector<std::uint8_t> face(128, 0);
        // 127 is the largest signed byte, so the face points fully along its axis. Axis 0 matches
        // "selfie:A" exactly, and another axis stands at a right angle to it, which is no match at
        // all.
        face[std::size_t(axis)] = 127;
        index.insert(index.end(), face.begin(), face.end());
    }
    return index;
}

TEST_F(GuestPanelsTest, AFaceAddsTheAlbumsPhotosThatShowItToThePicks) {
    // Photo 2 shows the selfie's face, 99 shows it too but is not in the album, and 1 shows
    // another. Photo 3 has no record, so it can only be picked by hand.
    const auto index = guestPanelsFaceIndex({{2, 0}, {99, 0}, {1, 1}});
    const auto indexFile = folder / "faces.bin";
    {
        // The stream closes at the end of this block, so the whole index is on disk before the
        // service is told of the file.
        std::ofstream out(indexFile, std::ios::binary);
        out.write(reinterpret_cast<const char*>(index.data()), std::streamsize(index.size()));
    }
    service.call("POST", "/test/galleries",
                 {{"token", token},
                  {"gallery", {{"id", "gf"}, {"title", "Mặt"}, {"live", true}, {"faces", true}}},
                  {"photos", {{{"n", "1.jpg"}}, {{"n", "2.jpg"}}, {{"n", "3.jpg"}}}},
                  {"facesFile", indexFile.string()}});
    GuestPanelsFaces faces;
    // A selection of its own, because this test needs its own face reader. The reader is declared
    // first and the detail state last, so each is destroyed before what it uses.
    ClientSelection albums{{.engine = &link, .faces = &faces, .usage = &usage, .defaults = &selectionDefaults}};
    QCoro::waitFor(albums.refreshGalleries());
    AlbumDetailState state;
    state.setDependencies({.selection = &albums, .studio = &studio, .uploads = &uploads, .clock = &clock});
    handParts(state, library.get());
    state.setAlbumId(QStringLiteral("gf"));
    QSignalSpy loaded(&state, &AlbumDetailState::loaded);
    state.appear();
    ASSERT_TRUE(loaded.wait(30000));
    ASSERT_EQ(state.photos().size(), 3u);

    state.newShare();
    // Picked by hand first, so that a search which replaced the picks instead of adding to them
    // would be seen.
    state.toggle(3);
    EXPECT_TRUE(state.faceOffered());
    state.selectByFace("selfie:B");
    EXPECT_TRUE(state.faceBusy());
    EXPECT_EQ(state.faceText(), QStringLiteral("Đang tìm…"));
    ASSERT_TRUE(eventually([&] { return !state.faceBusy(); }));
    EXPECT_EQ(library->navigation()->lastMessage(),
              "Không thấy khuôn mặt trong ảnh — chọn ảnh rõ mặt, nhìn thẳng, đủ sáng");
    EXPECT_EQ(state.picked(), std::set<std::int64_t>{3}) << "a failed search changes nothing";

    state.selectByFace("selfie:A");
    ASSERT_TRUE(eventually([&] { return !state.faceBusy(); }));
    EXPECT_EQ(state.picked(), (std::set<std::int64_t>{2, 3})) << "99 is no photo of the album";
    // The message counts the photos added, not those found to match; the search further down finds
    // photo 2 again and reports 0.
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã chọn thêm 1 ảnh có khuôn mặt này");
    EXPECT_EQ(state.pickMode(), AlbumDetailState::PickMode::NewLink) << "the search only adds to the picks";

    // Ends the selection and its picks, so the next search has to start one and holds photo 2
    // alone.
    state.done();
    state.selectByFace("selfie:A");
    ASSERT_TRUE(eventually([&] { return !state.faceBusy(); }));
    EXPECT_TRUE(state.picking()) << "a search outside selection starts it";
    EXPECT_EQ(state.picked(), std::set<std::int64_t>{2});
    state.selectByFace("selfie:A");
    ASSERT_TRUE(eventually([&] { return !state.faceBusy(); }));
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã chọn thêm 0 ảnh có khuôn mặt này");
}

// The face photo goes on as stored, byte for byte; one over 50 MB is refused unread.
TEST_F(GuestPanelsTest, TheChosenFaceFileIsDeliveredAsStored) {
    const auto file = folder / "face.heic";
    std::string stored;
    // 131 is odd, so the pattern runs through all 256 byte values before it repeats. The bytes are
    // no real image, which shows that reading does not decode or convert them.
    for (int i = 0; i < 70000; ++i) stored.push_back(char((i * 131) % 256));
    std::ofstream(file, std::ios::binary).write(stored.data(), std::streamsize(stored.size()));
    const auto read = ui::FaceSource::read(QString::fromStdString(file.string()));
    ASSERT_TRUE(read.bytes);
    // Compares hashes, so that a failure prints 32 bytes for each side instead of 70,000.
    EXPECT_EQ(QCryptographicHash::hash(*read.bytes, QCryptographicHash::Sha256),
              QCryptographicHash::hash(QByteArray::fromStdString(stored), QCryptographicHash::Sha256));

    const auto huge = folder / "huge.tif";
    {
        QFile out(QString::fromStdString(huge.string()));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest size that must be refused.
        ASSERT_TRUE(out.resize(ui::FaceSource::kMaxBytes + 1));  // sparse: nothing is written
    }
    const auto refused = ui::FaceSource::read(QString::fromStdString(huge.string()));
    EXPECT_FALSE(refused.bytes);
    EXPECT_TRUE(refused.tooLarge);
    // A file that cannot be opened gives no bytes either, so callers have to test bytes before
    // using them and look at tooLarge to choose the message.
    EXPECT_FALSE(ui::FaceSource::read(QString::fromStdString((folder / "none.jpg").string())).bytes);

    // Through the screen: the file's bytes reach the search, and a refusal ends the busy mark.
    AlbumDetailState state;
    ASSERT_NO_FATAL_FAILURE(open(state));
    // The read may end before the call returns (a quick refusal on a busy machine), so the busy
    // mark is watched as it changes, not looked at after.
    std::vector<bool> busy;
    QObject::connect(&state, &AlbumDetailState::changed, [&] { busy.push_back(state.faceBusy()); });
    state.selectFaceFile(QUrl::fromLocalFile(QString::fromStdString(huge.string())));
    ASSERT_TRUE(eventually([&] { return !state.faceBusy(); }));
    // Must stop the test when no change was signalled, since front() and back() of an empty vector
    // are undefined.
    ASSERT_FALSE(busy.empty());
    EXPECT_TRUE(busy.front()) << "busy while the file is read";
    EXPECT_FALSE(busy.back());
    EXPECT_EQ(library->navigation()->lastMessage(), "Ảnh quá lớn (trên 50 MB) — chọn một ảnh rõ mặt khác");
}

// The tabs as the album manager shows them: the links and requests lists with the guests' text
// shown literally, and the sheet of an accepted request whose code scans to its link.
TEST_F(AlbumDetailScreenTest, TheLinksAndRequestsTabsAndTheSheetOfAnAcceptedRequest) {
    // The name and the note both carry tags. If a text item read them as rich text, the collected
    // strings would still be right only where the item keeps the raw text, so the screenshot shows
    // the result as well.
    service.call("POST", "/test/galleries/gl/requests",
                 {{"name", "<b>x</b><img src=y>"}, {"note", "<i>note</i>"}, {"h", {1, 2}}, {"p", {2}}});
    QmlHarness ui{QSize(1000, 800)};
    ASSERT_NO_FATAL_FAILURE(openManager(ui));
    ui.click(ui.item("linksTab"));
    ui.settle();
    ASSERT_EQ(detail->shownTab(), AlbumDetailState::Tab::Links);
    EXPECT_TRUE(ui.item("personalLinks")->isVisible());
    EXPECT_FALSE(ui.item("linksGuide")->isVisible());
    EXPECT_EQ(ui.item("linksTitle")->property("text").toString(), QStringLiteral("Link riêng · 2"));
    ui.screenshot(QStringLiteral("nimbra-album-links-tab-1000x800"));

    ui.click(ui.item("requestsTab"));
    ui.settle();
    ASSERT_EQ(detail->shownTab(), AlbumDetailState::Tab::Requests);
    EXPECT_TRUE(ui.item("guestRequests")->isVisible());
    std::map<QString, QString> texts;
    // Gathers the texts within the requests panel, so the checks below do not depend on where in
    // it each one stands. The three new requests are the album's two and the one added above.
    collectTexts(ui.item("guestRequests"), QString(), texts);
    EXPECT_TRUE(texts.contains(QStringLiteral("<b>x</b><img src=y>")));
    EXPECT_TRUE(texts.contains(QStringLiteral("“<i>note</i>”")));
    EXPECT_TRUE(texts.contains(QStringLiteral("3 mới")));
    ui.screenshot(QStringLiteral("nimbra-album-requests-tab-1000x800"));

    detail->acceptRequest(QString::fromStdString(requestIds[3]));
    ASSERT_TRUE(eventually([&] { return detail->shareSheet() != nullptr; }));
    ui.settle();
    QQuickItem* code = ui.item("shareQR");
    ASSERT_TRUE(code->isVisible());
    // Takes 8 units more on each side than the code itself, because a QR reader needs a light
    // border around the pattern to find it.
    const QRectF box = code->mapRectToScene(QRectF(-8, -8, code->width() + 16, code->height() + 16));
    const QImage grab = ui.grab();
    const qreal ratio = grab.devicePixelRatio();
    // The grab is in device pixels and the box in scene units, so the box is scaled first: at a
    // ratio of 2, a box at 100 starts at pixel 200. Unscaled, the cut would miss part of the code
    // on a dense screen.
    const QImage tile = grab.copy(QRectF(box.topLeft() * ratio, box.size() * ratio).toRect());
    // Reads the code from the pixels on the screen, so it covers the drawing as well as the link:
    // exactly one code, holding the accepted request's link.
    EXPECT_EQ(guestPanelsCodes(tile), std::vector<std::string>{detail->shares().front().link});
    EXPECT_EQ(detail->shares().front().id, detail->shareSheet()->current()->id);
    ui.screenshot(QStringLiteral("nimbra-personal-link-sheet-1000x800"));
    ui.click(ui.item("sheetDone"));
    ui.settle();
    // The button must clear the sheet in the state and not just hide it, or the detail would still
    // count it as open.
    EXPECT_FALSE(detail->shareSheet());
}

}  // namespace
}  // namespace velmora::test
