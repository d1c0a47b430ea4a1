/*
 * Checks the printed QR card from the bare code bitmap up to the QML sheet that shows it. The card
 * tests build one set of fields, write or render it, then read the result back with independent
 * tools: the PDF reader for text and page size, and a QR detector for the link in the pixels. The
 * view tests load small QML scenes, drive them by clicks and property changes, and settle the
 * scene before looking. One of them changes the shared motion setting and has to put it back,
 * because that setting outlives the test.
 */
#include "QmlHarness.h"
#include "TestEnvironment.h"
#include "kit/MotionSetting.h"
#include "nimbra/QRCard.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPdfDocument>
#include <QPdfSelection>

#include <opencv2/core.hpp>
#include <opencv2/wechat_qrcode.hpp>

#include <qrencode.h>

#include <filesystem>

namespace velmora::test {
namespace {

namespace QRCard = ui::QRCard;
using ui::QRCardFields;

constexpr const char* kLink = "https://nimbra.app/g/u1?k=abc";

// Turns on every optional part, so a test starts from the fullest card and switches parts off. The
// PIN is text, which keeps the leading zeros of 0042. The studio name is in lower case on purpose:
// the PDF test looks for it in capitals.
QRCardFields weddingCard() {
    QRCardFields card;
    card.title = QStringLiteral("Tiệc cưới");
    card.link = QString::fromUtf8(kLink);
    card.studio = QStringLiteral("studio ánh dương");
    card.date = QDateTime(QDate(2026, 12, 27), QTime(20, 0));
    card.pin = QStringLiteral("0042");
    card.faces = true;
    card.requests = true;
    return card;
}

TEST(QRCard, TheSameTextGivesTheSameSharpBitmap) {
    const auto first = QRCard::qr(QString::fromUtf8(kLink));
    const auto second = QRCard::qr(QString::fromUtf8(kLink));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);

    const QByteArray bytes(kLink);
    // Encodes the link a second time, straight through the library, to learn how many modules it
    // needs. Version 0 picks the smallest code that fits: the 29 bytes of kLink at level M need
    // version 3, 29 modules wide, so the bitmap should be (29 + 4) * 24 = 792 pixels. Another
    // error correction level could give another size.
    QRcode* code = QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                                     QR_ECLEVEL_M);
    ASSERT_TRUE(code);
    const int modules = code->width;
    QRcode_free(code);
    // Two modules of quiet zone on each side, 24 pixels a module.
    EXPECT_EQ(first->width(), (modules + 4) * 24);
    EXPECT_EQ(first->height(), first->width());
    // Walks the diagonal through the quiet zone, pixels 0 to 47. Pixel 48 is then the first one of
    // the code itself, and a finder pattern has a dark corner.
    for (int i = 0; i < 2 * 24; ++i) EXPECT_EQ(qGray(first->pixel(i, i)), 255) << "quiet zone at " << i;
    EXPECT_EQ(qGray(first->pixel(2 * 24, 2 * 24)), 0) << "the finder pattern's corner";
    // No grey pixel: nothing is smoothed.
    for (int y = 0; y < first->height(); y += 7)
        for (int x = 0; x < first->width(); x += 7) {
            // The step of 7 shares no factor with the 24 pixels of a module, so the samples land
            // on every offset inside a module, its edges included. Smoothing would show up there
            // first.
            const int grey = qGray(first->pixel(x, y));
            ASSERT_TRUE(grey == 0 || grey == 255) << x << "," << y;
        }

    EXPECT_FALSE(QRCard::qr(QString()));
    // Even the largest QR code holds fewer than 3000 bytes, so 4000 letters cannot be encoded and
    // the result is empty, as it is for no text.
    EXPECT_FALSE(QRCard::qr(QString(4000, u'x'))) << "longer than a code holds";
}

TEST(QRCard, WritesAOnePagePdfOfTheCard) {
    const auto folder = freshDirectory("qr-card-pdf");
    const auto file = folder / "QR - Tiệc cưới.pdf";
    ASSERT_TRUE(QRCard::writePDF(weddingCard(), file));

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(QString::fromStdString(file.string())), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 1);
    EXPECT_EQ(pdf.pagePointSize(0), QSizeF(298, 420));
    const QString text = pdf.getAllText(0).text();
    // The capitals prove that the studio line is converted when drawn, as the field holds lower
    // case. Finding the phrases also proves that the PDF carries real text with its Vietnamese
    // accents, not a picture of it.
    for (const char* shown :
         {"Quét mã để xem ảnh", "Mã PIN: 0042", "Tiệc cưới", "STUDIO ÁNH DƯƠNG", "Tìm ảnh có bạn bằng một tấm selfie"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " in " << text.toStdString();
    // The two headlines exclude each other: with requests on the card says "xem ảnh", with
    // requests off "nhận ảnh". The plain card below checks the other half.
    EXPECT_FALSE(text.contains(QStringLiteral("Quét mã để nhận ảnh")));

    QRCardFields plain = weddingCard();
    plain.requests = false;
    plain.pin.reset();
    plain.faces = false;
    plain.studio = QString();
    // Writes over the first PDF, so this also covers replacing an existing file. The folder still
    // holds a single entry afterwards, which the count at the end relies on.
    ASSERT_TRUE(QRCard::writePDF(plain, file));
    ASSERT_EQ(pdf.load(QString::fromStdString(file.string())), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pagePointSize(0), QSizeF(298, 420)) << "the page never changes size";
    const QString plainText = pdf.getAllText(0).text();
    EXPECT_TRUE(plainText.contains(QStringLiteral("Quét mã để nhận ảnh")));
    EXPECT_TRUE(plainText.contains(QStringLiteral("Ảnh chụp xong tự hiện, xem và tải về ngay")));
    EXPECT_FALSE(plainText.contains(QStringLiteral("Mã PIN")));
    EXPECT_FALSE(plainText.contains(QStringLiteral("selfie")));

    // The parent folder does not exist, so the write has to report failure and must not create the
    // folder: a new "missing" would raise the count below to 2.
    EXPECT_FALSE(QRCard::writePDF(weddingCard(), folder / "missing" / "card.pdf"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no temporary file is left";
}

TEST(QRCard, ThePngIsTheCardAtFourTimesAndItsCodeScans) {
    const auto folder = freshDirectory("qr-card-png");
    const auto file = folder / "card.png";
    ASSERT_TRUE(QRCard::writePNG(weddingCard(), file));
    const QImage image(QString::fromStdString(file.string()));
    // The page of 298 by 420 points at four pixels a point: 298 * 4 = 1192 and 420 * 4 = 1680.
    ASSERT_EQ(image.size(), QSize(1192, 1680));

    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The matrix borrows the pixels of the image and copies nothing, so the image has to stay
    // alive and unchanged while the detector reads. The row length is passed along because QImage
    // may pad its rows.
    const cv::Mat pixels(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                         std::size_t(grey.bytesPerLine()));
    // The traditional detector: no model files, nothing downloaded.
    cv::wechat_qrcode::WeChatQRCode detector;
    // Comparing the whole list demands exactly one code on the card, with the link unchanged byte
    // for byte.
    EXPECT_EQ(detector.detectAndDecode(pixels), std::vector<std::string>{kLink});

    EXPECT_FALSE(QRCard::writePNG(weddingCard(), folder / "missing" / "card.png"));
}

// The footer keeps its own line under the body whatever the card holds: a long two-line title,
// the studio, the PIN and selfie search. The rows just above "Powered by" are white, and the
// code still scans.
TEST(QRCard, TheBodyNeverRunsIntoTheFooter) {
    QRCardFields card = weddingCard();
    card.title = QStringLiteral("Tiệc cưới Minh Anh và Quốc Bảo tại nhà hàng Hoa Sen");
    card.studio = QStringLiteral("Studio Ánh Dương · Chụp ảnh cưới Đà Lạt");
    const QImage image = QRCard::render(card).convertToFormat(QImage::Format_Grayscale8);
    // Tells whether a row holds anything darker than 200. Grayscale8 keeps one byte a pixel, so
    // the row can be indexed by x. Paler marks, such as the light fringe of smoothed letters,
    // count as white.
    const auto inkRow = [&](int y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (row[x] < 200) return true;
        return false;
    };
    // Climbs from the bottom edge in three steps: over the white margin, over the footer's
    // letters, then over the white above them, which is what gets counted. On an entirely white
    // image y reaches 0 in the first step, the gap stays 0 and the check fails.
    int y = image.height() - 1;
    while (y > 0 && !inkRow(y)) --y;  // up to the footer's last row
    while (y > 0 && inkRow(y)) --y;   // up through its letters
    int gap = 0;
    while (y > 0 && !inkRow(y)) --y, ++gap;
    // The limit is in points and the gap in pixel rows, hence the factor: at four pixels a point,
    // 16 white rows are needed.
    EXPECT_GE(gap, 4 * QRCard::kPngScale) << "at least 4 points of white above the footer";
    image.save(QStringLiteral(VELMORA_SCREENSHOTS "/nimbra-qr-card-full.png"));

    const cv::Mat pixels(image.height(), image.width(), CV_8UC1, const_cast<uchar*>(image.constBits()),
                         std::size_t(image.bytesPerLine()));
    cv::wechat_qrcode::WeChatQRCode detector;
    EXPECT_EQ(detector.detectAndDecode(pixels), std::vector<std::string>{kLink});
}

TEST(QRViews, TheCodeTileThePlaceholderAndTheLiveDot) {
    QmlHarness ui({360, 200});
    ui.load(R"(
        import Velmora.Nimbra
        Rectangle {
            color: Theme.panel
            property bool live: true
            QRImage { objectName: "code"; x: 10; y: 10; width: 120; height: 120; text: "https://nimbra.app/g/u1" }
            QRImage { objectName: "none"; x: 150; y: 10; width: 80; height: 60; text: "" }
            LiveDot { objectName: "dot"; x: 260; y: 20; size: 12; on: live }
        })");
    ui.settle();
    EXPECT_FALSE(ui.property("code", "placeholder").toBool());
    EXPECT_TRUE(near(ui.pixel(ui.item("code"), {3, 60}), Qt::white)) << "the white tile's margin";
    EXPECT_TRUE(ui.property("none", "placeholder").toBool());
    EXPECT_FALSE(near(ui.pixel(ui.item("none"), {40, 30}), Qt::white)) << "a grey placeholder, not a code";

    EXPECT_TRUE(ui.item("liveHalo")->isVisible());
    EXPECT_TRUE(ui.property("livePulse", "running").toBool());
    ui.screenshot(QStringLiteral("nimbra-qr-views"));
    // The setting is shared by the whole process and also stored, so it is switched back and its
    // key removed further down. The checks in between are EXPECTs, which let the test go on to
    // that cleanup after a failure.
    ui::MotionSetting::shared().setReduced(true);
    ui.settle();
    EXPECT_FALSE(ui.item("liveHalo")->isVisible()) << "reduced motion: no halo";
    EXPECT_FALSE(ui.property("livePulse", "running").toBool());
    EXPECT_TRUE(UserDefaults::shared().boolean(ui::MotionSetting::kKey)) << "the choice is kept";
    ui::MotionSetting::shared().setReduced(false);
    ui.settle();
    EXPECT_TRUE(ui.property("livePulse", "running").toBool()) << "the pulse comes back with the setting";
    UserDefaults::shared().remove(ui::MotionSetting::kKey);
    // The dot's "on" is bound to this root property, so the change reaches it the way it would in
    // a real scene.
    ui.root()->setProperty("live", false);
    ui.settle();
    EXPECT_FALSE(ui.item("liveHalo")->isVisible()) << "paused: the halo goes at once";
    EXPECT_FALSE(ui.property("livePulse", "running").toBool());
}

TEST(QRViews, TheBigSheetScalesTheCardAndCopiesTheGuestLink) {
    QmlHarness ui({480, 660});
    ui.load(R"(
        import Velmora.Nimbra
        Rectangle {
            color: Theme.window
            property real side: 300
            BigQRSheet {
                objectName: "sheet"
                title: "Tiệc cưới"
                guestLink: "https://nimbra.app/g/u1"
                pin: "0042"
                requests: true
                qrSide: side
            }
        })");
    QMetaObject::invokeMethod(ui.object("sheet"), "open");
    ui.settle();
    // The card is 60 wider than its code side: 300 gives 360, and 210 further down gives 270. The
    // height follows the page's proportions, 420 * 360 / 298, about 507.4.
    EXPECT_NEAR(ui.item("bigQRPreview")->width(), 360, 0.01);
    EXPECT_NEAR(ui.item("bigQRPreview")->height(), 420.0 * 360 / 298, 0.01);
    ui.screenshot(QStringLiteral("nimbra-big-qr-sheet"));

    ui.root()->setProperty("side", 210);
    ui.settle();
    EXPECT_NEAR(ui.item("bigQRPreview")->width(), 270, 0.01);
    ui.click(ui.item("bigQRCopy"));
    ui.settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://nimbra.app/g/u1"));
    EXPECT_EQ(ui.property("bigQRCopyLabel", "text").toString(), QStringLiteral("Đã chép ✓"));
    EXPECT_EQ(ui.property("copiedTimer", "interval").toInt(), 2000);
    EXPECT_TRUE(ui.property("copiedTimer", "running").toBool());
    ui.screenshot(QStringLiteral("nimbra-big-qr-sheet-copied"));
    // Fires the timer's signal by hand, so the label's return is tested without waiting two
    // seconds. The interval itself was checked above.
    QMetaObject::invokeMethod(ui.object("copiedTimer"), "triggered");
    ui.settle();
    EXPECT_EQ(ui.property("bigQRCopyLabel", "text").toString(), QStringLiteral("Chép link khách mời"));

    ui.click(ui.item("bigQRClose"));
    ui.settle();
    EXPECT_FALSE(ui.property("sheet", "opened").toBool());
}

}  // namespace
}  // namespace velmora::test
