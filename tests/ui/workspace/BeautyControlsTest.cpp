/*
 * Checks the parts behind the beauty controls directly, without opening a window: name and colour
 * tables, row layout, drawn illustrations, face crops, face rows, and the loading of pictures and
 * icons. Drawing is judged by pixels: art is rendered into a transparent image and compared with
 * another rendering or probed at chosen points. The loading tests use real files in a fresh
 * folder, and there the order of asking, writing and deleting is what shows which answers are
 * remembered. The icon tests share a fixture that also collects log lines.
 */
#include "beauty/ArtStore.h"
#include "beauty/BeautyIcons.h"
#include "beauty/BeautyIllustrations.h"
#include "beauty/BeautyTables.h"
#include "beauty/FaceRowModel.h"
#include "beauty/FaceThumb.h"
#include "beauty/ToolIcon.h"
#include "inspector/WrapLayout.h"

#include "TestEnvironment.h"
#include "edit/BeautyExtras.h"
#include "util/Log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace velmora::test {
namespace {

using namespace velmora::ui;

// Renders one illustration alone, so that comparing two results compares their pixels.
QImage drawn(const Illustration& art, QSize size = {90, 110}) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without this fill two equal drawings could compare
    // unequal.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawIllustration(painter, QSizeF(size), art);
    return image;
}

// Keys are lower case without accents, with hyphens for spaces. Đ needs its own case because
// Unicode gives it no decomposition: stripping combining marks turns ê into e but leaves đ as it
// is.
TEST(BeautyTables, ArtKeysFoldVietnameseNames) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Đen tự nhiên", "den-tu-nhien"}, {"Nâu choco", "nau-choco"}, {"", ""},
        {"Xanh ô liu", "xanh-o-liu"},     {"Đỏ rượu", "do-ruou"},
    };
    for (const auto& c : cases) EXPECT_EQ(artKeyForm(QString::fromUtf8(c.name)), QString::fromUtf8(c.key)) << c.name;
}

TEST(BeautyTables, LooksUseContourStylesThatExistAndTheEmptyLookAddsNothing) {
    const auto& looks = MakeupLook::all();
    ASSERT_EQ(looks.size(), 7u);
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // A look's id is also its position in the table, so reordering or inserting looks must
        // renumber them.
        EXPECT_EQ(looks[i].id, int(i));
        EXPECT_GE(looks[i].contourStyle, 0);
        EXPECT_LT(std::size_t(looks[i].contourStyle), BeautyExtras::contourStyles().size())
            << looks[i].name.toStdString();
    }
    const MakeupLook& empty = looks[0];
    EXPECT_EQ(empty.lip + empty.blush + empty.shadow + empty.contour + empty.brow, 0);
    EXPECT_EQ(LensColor::all().size(), 12u);
    EXPECT_EQ(HairColor::all().size(), 9u);
    EXPECT_EQ(SkinTone::all().size(), 8u);
    // Equal only when both the name and the colour match.
    const LensColor first = LensColor::all()[0];
    // Each of these two lines changes one half only: here the colour is kept under another name,
    // below the name is kept with another colour.
    EXPECT_NE(first, (LensColor{QStringLiteral("Nâu"), first.rgb}));
    EXPECT_NE(first, (LensColor{first.name, {0.42, 0.29, 0.22}}));
}

TEST(WrapLayout, BreaksLinesOnlyWhenARowWouldGrowPastTheWidth) {
    using Row = WrapLayout::Row;
    const struct {
        std::vector<QSizeF> sizes;
        // An expected row lists its item indices, its width with the gaps inside it, and the
        // height of its tallest item: 47 and 47 with a gap of 6 give 100, and heights 20 and 24
        // give 24.
        std::vector<Row> rows;
        const char* why;
    } cases[] = {
        {{{47, 20}, {47, 24}}, {Row{{0, 1}, 100, 24}}, "47 + 6 + 47 is exactly the width: one row"},
        {{{47, 20}, {48, 20}}, {Row{{0}, 47, 20}, Row{{1}, 48, 20}}, "one more point breaks the line"},
        {{}, {}, "no items, no rows"},
        {{{130, 10}, {20, 12}}, {Row{{0}, 130, 10}, Row{{1}, 20, 12}}, "a wide item stands alone, unshrunk"},
        {{{20, 10}, {130, 10}}, {Row{{0}, 20, 10}, Row{{1}, 130, 10}}, "and moves to a row of its own"},
    };
    for (const auto& c : cases) EXPECT_EQ(WrapLayout::arrange(c.sizes, 100, 6), c.rows) << c.why;

    // Without a proposed width the answer is what the items need, here nothing; with one, that
    // width is returned even when there are no items.
    EXPECT_EQ(WrapLayout::sizeThatFits({}, std::nullopt, 6), QSizeF(0, 0));
    EXPECT_EQ(WrapLayout::sizeThatFits({}, 100.0, 6), QSizeF(100, 0));
    // 47 + 6 + 48 is 101, one over the width, so the items stack: 20 + 6 + 30 gives the height of
    // 56.
    EXPECT_EQ(WrapLayout::sizeThatFits({{47, 20}, {48, 30}}, 100.0, 6), QSizeF(100, 56)) << "two rows and one gap";
    // The same two items with no limit stay side by side, 101 wide and as tall as the taller one.
    EXPECT_EQ(WrapLayout::sizeThatFits({{47, 20}, {48, 30}}, std::nullopt, 6), QSizeF(101, 30)) << "unbounded: one row";
    EXPECT_EQ(WrapLayout::sizeThatFits({{130, 10}}, 100.0, 6), QSizeF(100, 10)) << "the proposed width, not the item's";
}

TEST(BeautyIllustrations, FacesFromLooksDrawOnlyWhatTheLookHas) {
    const FaceArt empty = FaceArt::fromLook(MakeupLook::all()[0]);
    EXPECT_FALSE(empty.lip);
    EXPECT_FALSE(empty.blush);
    EXPECT_FALSE(empty.shadow);
    EXPECT_EQ(empty.contourStyle, 0) << "look 0 names contour style 1 but has no contour";
    EXPECT_EQ(empty.brow, 0);
    EXPECT_EQ(empty.hair, kDefaultHair);
    // Comparing the drawings as well covers whatever the field checks above leave out: the empty
    // look must be indistinguishable from a default face.
    EXPECT_EQ(drawn(empty), drawn(FaceArt{}));

    const FaceArt gentle = FaceArt::fromLook(MakeupLook::all()[6]);
    EXPECT_EQ(gentle.lip, MakeupLook::all()[6].lipTint);
    // A look's contour style is carried over only when the look has some contour; otherwise it
    // becomes 0, as look 2 shows below.
    EXPECT_EQ(gentle.contourStyle, 2);
    EXPECT_EQ(FaceArt::fromLook(MakeupLook::all()[2]).contourStyle, 0) << "contour 0 with style 1";
}

// Styles and amounts outside the drawable range must still give a picture. The first table pairs
// inputs that have to look alike, the second pairs inputs that must not.
TEST(BeautyIllustrations, OutOfRangeStylesDrawTheirNearestStyle) {
    FaceArt beyond, last;
    beyond.contourStyle = 9;
    last.contourStyle = 6;
    FaceArt faint, none;
    faint.blush = Rgb{0.95, 0.45, 0.5};
    faint.blushAmount = 0.01;
    // Amounts 0.7 and 1 must look the same, so 0.7 already reaches the opacity cap of 0.9: the
    // amount is scaled up before it is capped. The lip pair below does the same with 0.8 and 1.
    FaceArt capped, capped2;
    capped.blush = capped2.blush = Rgb{0.95, 0.45, 0.5};
    capped.blushAmount = 0.7;
    capped2.blushAmount = 1;
    FaceArt pure, full;
    pure.lip = full.lip = Rgb{0.7, 0.12, 0.2};
    pure.lipAmount = 0.8;
    full.lipAmount = 1;
    const struct {
        Illustration a, b;
        const char* why;
    } same[] = {
        {beyond, last, "contour style 9 uses the last style, 6"},
        {faint, none, "blush at 0.01 is not drawn"},
        {capped, capped2, "blush opacity caps at 0.9"},
        {pure, full, "lip mixing caps at the pure colour"},
        {BrowArt{7}, BrowArt{0}, "unknown brow style: the natural brow"},
        {LinerArt{-1}, LinerArt{0}, "liner below 0: the short wing"},
        {LinerArt{5}, LinerArt{2}, "liner beyond 2: the long wing"},
        {EyeArt{kDefaultIris, 9}, EyeArt{kDefaultIris, 0}, "a catchlight without shapes draws none"},
        {SkinArt{0}, SkinArt{3}, "finish 0 and 3 both draw the strong sheen"},
    };
    for (const auto& c : same) EXPECT_EQ(drawn(c.a), drawn(c.b)) << c.why;
    // These pairs give the equalities above their meaning: a drawing function that painted nothing
    // at all would pass every one of those.
    const struct {
        Illustration a, b;
        const char* why;
    } different[] = {
        {last, FaceArt{}, "contour shows"},
        {capped, none, "blush shows"},
        {BrowArt{1}, BrowArt{0}, "brow styles differ"},
        {LinerArt{1}, LinerArt{0}, "liner styles differ"},
        {EyeArt{kDefaultIris, 3}, EyeArt{kDefaultIris, 0}, "catchlights show"},
        {SkinArt{1}, SkinArt{2}, "texture and soft sheen differ"},
    };
    for (const auto& c : different) EXPECT_NE(drawn(c.a), drawn(c.b)) << c.why;
}

TEST(BeautyIllustrations, MapFormRoundTrips) {
    // The lip colour is set while the blush colour is not, so the map has to carry both a present
    // and an absent colour. The blush style is set all the same and must survive without a colour
    // to go with it.
    FaceArt face;
    face.lip = Rgb{0.1, 0.2, 0.3};
    face.lipAmount = 0.4;
    face.blushStyle = 2;
    face.hair = Rgb{0.5, 0.4, 0.3};
    for (const Illustration& art : {Illustration(face), Illustration(BrowArt{2}), Illustration(LinerArt{1}),
                                    Illustration(EyeArt{{0.5, 0.5, 0.51}, 12}), Illustration(SkinArt{3})})
        EXPECT_EQ(illustrationFromMap(toVariantMap(art)), art);
    // An unknown kind yields no illustration instead of falling back to a default one.
    EXPECT_FALSE(illustrationFromMap({{"kind", "tree"}}));
}

TEST(FaceThumb, CropIsASquareAroundTheFaceClampedToThePicture) {
    // The face bounds are fractions of the picture: 0.1 of 4000 is 400 and 0.2 of 3000 is 600. The
    // longer side sets the square, 600 × 1.4 = 840, which fits inside the picture and so stays
    // whole.
    const auto crop = FaceThumb::cropRect(QRectF(0.45, 0.4, 0.1, 0.2), 4000, 3000);
    ASSERT_TRUE(crop);
    EXPECT_DOUBLE_EQ(crop->width(), 840) << "max(400, 600) × 1.4";
    EXPECT_DOUBLE_EQ(crop->height(), 840);
    EXPECT_DOUBLE_EQ(crop->center().y(), 0.5 * 3000) << "the vertical middle flips to top-left rows";

    // The face is 100 × 100 pixels with its centre at x = 50, so a square of 140 would begin at
    // -20. Cutting it at 0 leaves a width of 120 beside the full height of 140.
    const auto edge = FaceThumb::cropRect(QRectF(0, 0.4, 0.1, 0.1), 1000, 1000);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->left(), 0);
    EXPECT_LT(edge->width(), edge->height()) << "clamped on the left, so narrower than tall";
    EXPECT_FALSE(FaceThumb::cropRect(QRectF(0.4, 0.4, 0.1, 0.1), 0, 0));
    EXPECT_FALSE(FaceThumb::cropRect(QRectF(3, 3, 0.1, 0.1), 100, 100)) << "wholly outside";
}

TEST(ArtStore, AMissingPictureIsLookedForOnce) {
    const auto folder = test::freshDirectory("ArtStoreMissing");
    ArtStore store(QString::fromStdString(folder.string()));
    // Asked for before the file exists, so the failure itself is what the store remembers when
    // look-2.jpg appears below.
    EXPECT_FALSE(store.image(QStringLiteral("look-2")));
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString((folder / "look-2.jpg").string())));
    // look-3 is written before it is first asked for, which shows that a remembered failure
    // belongs to one key and not to the whole folder.
    ASSERT_TRUE(picture.save(QString::fromStdString((folder / "look-3.jpg").string())));
    EXPECT_FALSE(store.image(QStringLiteral("look-2"))) << "a key that failed is never tried again";
    const auto found = store.image(QStringLiteral("look-3"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->size(), QSize(8, 6));
    // With the file gone, the next request can only be answered from memory.
    std::filesystem::remove(folder / "look-3.jpg");
    EXPECT_TRUE(store.image(QStringLiteral("look-3"))) << "decoded once, kept";
    EXPECT_FALSE(store.image(QStringLiteral("../look-3"))) << "keys stay inside the folder";
}

// Separators at the start are skipped, the next one ends the title, and everything after it is the
// file name. So "Mịn da||a.png" gives the title "Mịn da" and the file name "|a.png".
TEST(BeautyIcons, IndexLinesGiveATitleAndAFileName) {
    const struct {
        const char* line;
        const char* key;
        const char* file;
        const char* why;
    } cases[] = {
        {"Mịn da|min-da.png", "Mịn da", "min-da.png", "plain"},
        {" Mịn da | a.png ", " Mịn da ", " a.png ", "nothing is trimmed"},
        {"|Mịn da|a.png", "Mịn da", "a.png", "a leading separator is skipped"},
        {"||Mịn da|a.png", "Mịn da", "a.png", "so is one right after it"},
        {"Mịn da|a|b.png", "Mịn da", "a|b.png", "later separators belong to the file name"},
        {"Mịn da||a.png", "Mịn da", "|a.png", "even one right after the first"},
        {"Mịn da|a.png\r", "Mịn da", "a.png\r", "a carriage return stays; the extension drops it again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto entry = parseIconIndexLine(QString::fromUtf8(c.line));
        ASSERT_TRUE(entry) << entry.error().message;
        EXPECT_EQ(entry->key, QString::fromUtf8(c.key));
        EXPECT_EQ(entry->fileName, QString::fromUtf8(c.file));
    }
}

TEST(BeautyIcons, MalformedLongOrHostileLinesAreSkippedWithAReason) {
    // Apart from its length this line is well formed, so nothing else can refuse it; the last
    // check cuts the same line to the limit and it is accepted, which makes the limit inclusive.
    const QString tooLong = QStringLiteral("Mịn da|") + QString(BeautyIcons::kMaxLineLength, u'a');
    const struct {
        QString line;
        const char* reason;
    } cases[] = {
        {QStringLiteral("Mịn da"), "not a title and a file name"},
        {QStringLiteral("|a.png"), "not a title and a file name"},
        {QStringLiteral("Mịn da|"), "not a title and a file name"},
        {QStringLiteral("|||"), "not a title and a file name"},
        {tooLong, "longer than 512 characters"},
        {QStringLiteral("../Mịn da|a.png"), "the title holds \"/\""},
        {QStringLiteral("Mịn da|../../etc/a.png"), "the file name holds \"/\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.left(40).toStdString());
        const auto entry = parseIconIndexLine(c.line);
        ASSERT_FALSE(entry);
        // Only part of the message is matched, so the wording around the reason may change freely.
        EXPECT_NE(entry.error().message.find(c.reason), std::string::npos) << entry.error().message;
    }
    EXPECT_TRUE(parseIconIndexLine(tooLong.left(BeautyIcons::kMaxLineLength))) << "the longest line allowed is read";
}

// Gives each test a fresh icon folder and keeps the text of every line logged while it runs.
class BeautyIconsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test::freshDirectory("BeautyIcons");
        Log::shared().setSink(
            [this](Log::Level, std::string_view, std::string_view line) { logged.emplace_back(line); });
    }
    // The sink captures this fixture, while the shared log lives on after it. Left in place, the
    // sink would be called on a destroyed object by the next line logged.
    void TearDown() override { Log::shared().setSink({}); }

    QString path(const char* name) const { return QString::fromStdString((folder / name).string()); }
    // Opening with WriteOnly truncates, so a second write to the same name replaces the file; the
    // index tests rely on that. A failed ASSERT here marks the test as failed but returns only
    // from this helper, not from the test.
    void write(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // A 6 × 4 icon: opaque red on its left half, clear on its right.
    void writeIcon(const char* name, QSize size = {6, 4}) const {
        // The format needs an alpha channel, since the clear right half is what later tells a mask
        // from a filled box.
        QImage icon(size, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width() / 2; ++x) icon.setPixelColor(x, y, Qt::red);
        ASSERT_TRUE(icon.save(path(name), "PNG"));
    }

    std::filesystem::path folder;
    std::vector<std::string> logged;
};

TEST_F(BeautyIconsFolder, TheIndexIsReadOnceLaterTitlesWinAndSkippedLinesAreLogged) {
    write("index.txt", "Mịn da|first.png\n\nnot a pair\nMịn da|second.svg\r\nMắt|eyes.png\n|\n");
    BeautyIcons icons(QString::fromStdString(folder.string()));
    const QHash<QString, QString> want{{QStringLiteral("Mịn da"), QStringLiteral("second.svg\r")},
                                       {QStringLiteral("Mắt"), QStringLiteral("eyes.png")}};
    EXPECT_EQ(icons.index(), want);
    // Must be an ASSERT: the lines below index into the log and would read past its end if fewer
    // lines had been written.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("line 3 skipped"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("line 6 skipped"), std::string::npos) << logged[1];
    write("index.txt", "Tóc|hair.png\n");
    EXPECT_EQ(icons.index(), want) << "never reloaded";
}

// Every check builds a new BeautyIcons, because an object that has read its index keeps that
// answer even after the file changes.
TEST_F(BeautyIconsFolder, AnAbsentOversizedOrUndecodableIndexIsEmpty) {
    EXPECT_TRUE(BeautyIcons(QString::fromStdString(folder.string())).index().isEmpty()) << "absent";
    const QByteArray line = "Mịn da|a.png\n";
    // The padding brings the file to exactly one byte over the limit. It is made of newlines
    // because blank lines add no entries, so at the limit itself, further down, the index still
    // has one.
    write("index.txt", line + QByteArray(BeautyIcons::kMaxIndexBytes - line.size() + 1, '\n'));
    EXPECT_TRUE(BeautyIcons(QString::fromStdString(folder.string())).index().isEmpty()) << "too large";
    // The byte FF cannot occur in UTF-8. One such byte discards the whole index, including the
    // valid first line.
    write("index.txt", "Mịn da|a.png\nM\xff|b.png\n");
    EXPECT_TRUE(BeautyIcons(QString::fromStdString(folder.string())).index().isEmpty()) << "not UTF-8";
    write("index.txt", line + QByteArray(BeautyIcons::kMaxIndexBytes - line.size(), '\n'));
    EXPECT_EQ(BeautyIcons(QString::fromStdString(folder.string())).index().size(), 1) << "the largest index allowed";
}

TEST_F(BeautyIconsFolder, AnIconIsTheIndexedBaseNameAsPngKeptAsATemplate) {
    // The index names smooth.svg, yet the file written below is smooth.png: the extension in the
    // index is replaced before the file is looked up.
    write("index.txt", "Mịn da|smooth.svg\nMắt|eyes.png\nTóc|hair.png\nRăng|big.png\n");
    BeautyIcons icons(QString::fromStdString(folder.string()));
    // Unlike ArtStore, which gives up on a key after one failure, this lookup is repeated, so an
    // icon added later is found.
    EXPECT_FALSE(icons.image(QStringLiteral("Mịn da"))) << "not there yet";
    writeIcon("smooth.png");
    const auto icon = icons.image(QStringLiteral("Mịn da"));
    ASSERT_TRUE(icon) << "a failure is not remembered";
    EXPECT_EQ(icon->size(), QSize(6, 4));
    // Only the alpha is kept, so the icon's own red is lost and the result serves as a mask for
    // any tint. Column 0 lies in the opaque half, column 5 in the clear one.
    EXPECT_EQ(icon->format(), QImage::Format_Alpha8);
    EXPECT_EQ(qAlpha(icon->pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(icon->pixel(5, 0)), 0);
    std::filesystem::remove(folder / "smooth.png");
    EXPECT_TRUE(icons.image(QStringLiteral("Mịn da"))) << "decoded once, kept";

    writeIcon("other.png");
    EXPECT_FALSE(icons.image(QStringLiteral("Tai"))) << "a title the index lacks";
    // The bytes begin with the PNG signature, so the file looks like a PNG at first and fails only
    // when its contents are read.
    write("eyes.png", "\x89PNG\r\n\x1a\n not a picture");
    EXPECT_FALSE(icons.image(QStringLiteral("Mắt"))) << "undecodable";
    // A valid picture that is one pixel too wide, so its size is the only ground for refusal;
    // hair.png below, exactly at the limit, is accepted.
    writeIcon("big.png", {BeautyIcons::kMaxIconEdge + 1, 2});
    EXPECT_FALSE(icons.image(QStringLiteral("Răng"))) << "larger than any icon is refused before decoding";
    writeIcon("hair.png", {BeautyIcons::kMaxIconEdge, 2});
    EXPECT_TRUE(icons.image(QStringLiteral("Tóc")));
}

// Calls the item's paint directly, with no window or scene behind it. The image takes the item's
// current size, so the item must have been given one first.
QImage painted(ToolIcon& item) {
    QImage image(int(item.width()), int(item.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

TEST_F(BeautyIconsFolder, AToolIconShowsTheTintedIconOnlyInBeautyMode) {
    write("index.txt", "Mịn da|smooth.png\n");
    writeIcon("smooth.png");
    BeautyIcons icons(QString::fromStdString(folder.string()));
    ToolIcon item;
    item.setIcons(&icons);
    item.setTitle(QStringLiteral("Mịn da"));
    item.setSymbol(QStringLiteral("sparkles"));
    item.setPointSize(20);
    item.setColor(Qt::blue);
    // The icon for this title exists and is indexed, so only the mode keeps it from showing.
    EXPECT_FALSE(item.showsIcon()) << "beauty is off";
    EXPECT_EQ(item.implicitWidth(), 20);
    item.setSize(QSizeF(item.implicitWidth(), item.implicitHeight()));
    const QImage symbol = painted(item);
    // A clear corner shows that the symbol is drawn without a background.
    EXPECT_EQ(symbol.pixelColor(0, 0).alpha(), 0);
    // Only pixels more than half opaque are counted and checked for the tint, which leaves out the
    // faint edges of the glyph.
    int inked = 0;
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x)
            if (symbol.pixelColor(x, y).alpha() > 128) {
                ++inked;
                EXPECT_EQ(symbol.pixelColor(x, y).blue(), 255);
            }
    EXPECT_GT(inked, 20) << "the symbol's glyph is drawn";

    item.setBeauty(true);
    ASSERT_TRUE(item.showsIcon());
    EXPECT_EQ(item.implicitWidth(), 31) << "20 × 1.55";
    // An explicit size was set earlier, and from then on the item no longer follows its implicit
    // size, so the larger one has to be applied by hand.
    item.setSize(QSizeF(31, 31));
    const QImage icon = painted(item);
    // The 6 × 4 icon stretched to 31 × 31: its opaque left half fills the square's left half.
    EXPECT_EQ(icon.pixelColor(3, 1), QColor(Qt::blue)) << "tinted, not the icon's own red";
    // Kept at 6:4, an icon 31 wide would be about 21 high and, if centred, would leave rows 1 and
    // 29 empty.
    EXPECT_EQ(icon.pixelColor(3, 29), QColor(Qt::blue)) << "stretched, not kept at 6:4";
    EXPECT_EQ(icon.pixelColor(28, 15).alpha(), 0);
    // The colour is applied when painting, so a new tint shows without touching the icon again.
    item.setColor(Qt::green);
    EXPECT_EQ(painted(item).pixelColor(3, 15), QColor(Qt::green));

    item.setTitle(QStringLiteral("Mắt"));
    EXPECT_FALSE(item.showsIcon()) << "no icon for the title: the symbol again";
}

// Three faces: two automatic women, one man tagged by hand; the third one's guess is too unsure.
TEST(FaceRow, FactsFollowTagsGuessesAndTheChosenFace) {
    BeautySettings beauty;
    std::vector<PhotoAnalysis::Face> faces(4);
    faces[0].bounds = {0.1, 0.5, 0.1, 0.1};
    faces[0].autoGroup = PersonGroup::Woman;
    faces[0].autoConfidence = 0.55;
    faces[1].bounds = {0.4, 0.5, 0.1, 0.1};
    // This confident guess of Man disagrees with the tag given to the same face below, so the row
    // shows which of the two wins.
    faces[1].autoGroup = PersonGroup::Man;
    faces[1].autoConfidence = 0.876;
    faces[2].bounds = {0.7, 0.5, 0.1, 0.1};
    faces[2].autoGroup = PersonGroup::Child;
    faces[2].autoConfidence = 0.40;
    faces[3].bounds = {0.7, 0.1, 0.1, 0.1};
    beauty.defaultGroup = PersonGroup::ElderWoman;
    // Tags and profiles are matched to faces by position, not by index: (0.45, 0.55) is the centre
    // of face 1, and (0.75, 0.15) on the next line is the centre of face 3.
    beauty.faceTags.push_back({0.45, 0.55, PersonGroup::Woman});
    beauty.personProfiles.push_back({0.75, 0.15, GroupProfile::standard(PersonGroup::Man)});

    // No face is chosen, and faces 0 and 1 are highlighted: those two are ringed at full opacity
    // and the others dimmed to 0.55.
    const auto rows = FaceRow::of(beauty, faces, std::nullopt, {0, 1});
    const struct {
        PersonGroup group;
        bool tagged, automatic, own;
        int percent;
        double opacity;
        const char* why;
    } want[] = {
        {PersonGroup::Woman, false, true, false, 55, 1, "confidence exactly 0.55 counts"},
        {PersonGroup::Woman, true, false, false, 87, 1, "the tag wins over a confident guess"},
        {PersonGroup::ElderWoman, false, false, false, 40, 0.55, "an unsure guess gives the default group"},
        {PersonGroup::ElderWoman, false, false, true, 0, 0.55, "no guess: the default group; own profile"},
    };
    // The loop below indexes the expected table by row, so a different number of rows has to stop
    // the test here.
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(want[i].why);
        EXPECT_EQ(rows[i].group, want[i].group);
        EXPECT_EQ(rows[i].tagged, want[i].tagged);
        EXPECT_EQ(rows[i].automatic, want[i].automatic);
        EXPECT_EQ(rows[i].ownProfile, want[i].own);
        // The percentage is cut, not rounded: 0.876 gives 87. It is reported even when the guess
        // is not used, as with the 40 of face 2.
        EXPECT_EQ(rows[i].percent, want[i].percent);
        EXPECT_EQ(rows[i].opacity, want[i].opacity);
        EXPECT_EQ(rows[i].ringed, i < 2);
    }
    // Face 2 is chosen though it is not highlighted, and face 0 is highlighted but not chosen, so
    // the ring must move from the highlight to the choice.
    const auto chosen = FaceRow::of(beauty, faces, 2, {0, 1});
    EXPECT_TRUE(chosen[2].chosen && chosen[2].ringed);
    EXPECT_FALSE(chosen[0].ringed) << "while a face is chosen only it is ringed";
    const auto none = FaceRow::of(beauty, faces, std::nullopt, {});
    for (const FaceRow& row : none) EXPECT_EQ(row.opacity, 1) << "an empty highlight dims nobody";
}

}  // namespace
}  // namespace velmora::test
