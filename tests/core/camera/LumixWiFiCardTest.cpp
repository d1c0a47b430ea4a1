/*
 * Checks the camera client's pure helpers on fixed inputs, without a connection: card listings,
 * original file names, the browse request, live view datagrams and focus coordinates. The small
 * functions in front of the tests build a listing as a reply carries it, with the inner XML
 * escaped inside a Result element, and flatten the parsed items for comparison.
 */
#include "camera/wifi/LumixWiFi.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using CardItem = LumixWiFi::CardItem;

// Leaves '&' as it is, so it suits only listings that contain none.
std::string escaped(const std::string& didl) {
    std::string out;
    for (const char c : didl) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// An empty original leaves the attribute out, which makes a file without a recorded name.
std::string res(const std::string& url, const std::string& original = "") {
    return "<res protocolInfo=\"http-get:*:image/jpeg:*\"" +
           (original.empty() ? std::string() : " pana:OriginalFileName=\"" + original + "\"") + ">" + url + "</res>";
}

// CardItem's own equality ignores file names, so the tests compare these pairs, which hold address
// and name.
std::vector<std::pair<std::string, std::string>> files(const CardItem& item) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& file : item.files) out.emplace_back(file.url, file.name);
    return out;
}

TEST(LumixWiFiCard, ReadsTheItemsOfABrowseReply) {
    const std::string didl =
        "<DIDL-Lite><item id=\"1\"><dc:title>100-0123</dc:title>" +
        res("http://127.0.0.2:50001/DO1000123.RW2", "/DCIM/100_PANA/P1000123.RW2") +
        res("http://127.0.0.2:50001/do1000123.jpg") + res("http://127.0.0.2:50001/DT1000123.JPG", "T.JPG") +
        "</item><item id=\"2\">" + res("http://127.0.0.2:50001/DO1000124.jpg") + "</item>" +
        "<item id=\"3\"><dc:title>thumbs only</dc:title>" + res("http://127.0.0.2:50001/DL1.JPG") + "</item>" +
        "<item id=\"4\"><dc:title>bad</dc:title>" + res("not a url") + res("http://127.0.0.2/DO9.JPG", "A/B/") +
        "</item><item id=\"5\"><dc:title>cut</dc:title>" + res("http://127.0.0.2/DO5.JPG");
    const auto items = LumixWiFi::cardItems("<s:Envelope><Result>" + escaped(didl) + "</Result></s:Envelope>");

    // Five items go in. The third offers only a thumbnail and the fifth is never closed, so the
    // first, second and fourth remain.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].title, "100-0123");
    // The DT address is left out although it has a name. The JPEG has no recorded name, so one is
    // built from the title: P, then "100-0123" without its hyphen, then the address's extension in
    // capitals.
    EXPECT_EQ(files(items[0]), (std::vector<std::pair<std::string, std::string>>{
                                   {"http://127.0.0.2:50001/DO1000123.RW2", "P1000123.RW2"},
                                   {"http://127.0.0.2:50001/do1000123.jpg", "P1000123.JPG"},
                               }));
    EXPECT_EQ(items[1].title, "");
    // With no title, nothing stands between the P and the extension.
    EXPECT_EQ(files(items[1]).at(0).second, "P.JPG");
    // The address that does not parse is dropped. The name "A/B/" ends in a slash, and its last
    // piece that is not empty counts.
    EXPECT_EQ(files(items[2]), (std::vector<std::pair<std::string, std::string>>{{"http://127.0.0.2/DO9.JPG", "B"}}));
}

TEST(LumixWiFiCard, EntitiesAreUndoneWithAmpersandLast) {
    const auto items = LumixWiFi::cardItems(
        "<Result>&lt;item&gt;&lt;dc:title&gt;a&amp;lt;b &amp;amp; &apos;c&apos;"
        "&lt;/dc:title&gt;&lt;res&gt;http://127.0.0.2/DO1.JPG&lt;/res&gt;&lt;/item&gt;</Result>");
    ASSERT_EQ(items.size(), 1u);
    // One layer of escaping is undone: "&amp;lt;" becomes "&lt;" and stays so. With the ampersand
    // undone first, it would go on to become '<' and change the title.
    EXPECT_EQ(items[0].title, "a&lt;b &amp; 'c'");
    // Without a Result element the whole reply is read.
    EXPECT_EQ(LumixWiFi::cardItems("<item><res>http://h/DO2.JPG</res></item>").size(), 1u);
}

// The name is the last piece of the path, and it needs text between two quotes; an empty, unquoted
// or unclosed value gives none.
TEST(LumixWiFiCard, OriginalNames) {
    const struct {
        const char* tag;
        std::optional<std::string> name;
    } cases[] = {
        {"<res OriginalFileName=\"/A/B/P1000123.RW2\">", "P1000123.RW2"},
        {"<res x=\"1\" pana:OriginalFileName=\"P1.JPG\" y=\"2\">", "P1.JPG"},
        {"<res OriginalFileName=\"\">", std::nullopt},
        {"<res OriginalFileName=\"P1.JPG>", std::nullopt},
        {"<res OriginalFileName=P1.JPG>", std::nullopt},
        {"<res OriginalFileName=\"../../etc/passwd\">", "passwd"},
        {"<res>", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LumixWiFi::originalName(c.tag), c.name) << c.tag;
}

TEST(LumixWiFiCard, ItemsAreEqualByTitleAndAddressesNotNames) {
    const CardItem a{"100-0001", {{"http://h/DO1.JPG", "P1.JPG"}}};
    EXPECT_EQ(a, (CardItem{"100-0001", {{"http://h/DO1.JPG", "OTHER.JPG"}}}));
    EXPECT_NE(a, (CardItem{"100-0001", {{"http://h/DO2.JPG", "P1.JPG"}}}));
    EXPECT_NE(a, (CardItem{"100-0002", {{"http://h/DO1.JPG", "P1.JPG"}}}));
}

TEST(LumixWiFiCard, TheBrowseRequestAsksForOneWindow) {
    const std::string body = LumixWiFi::browseBody(5, 3);
    EXPECT_TRUE(body.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<s:Envelope "));
    // The one line break follows the XML declaration; the envelope itself is a single line.
    EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 1);
    EXPECT_NE(
        body.find("<ObjectID>0</ObjectID><BrowseFlag>BrowseDirectChildren</BrowseFlag><Filter>*</Filter>"
                  "<StartingIndex>5</StartingIndex><RequestedCount>3</RequestedCount><SortCriteria></SortCriteria>"
                  "<pana:X_FromCP>LumixLink2.0</pana:X_FromCP>"),
        std::string::npos);
}

TEST(LumixWiFiLiveView, CutsThePictureOutOfADatagram) {
    Bytes exactly40(40, 0);
    // A picture start is present, yet 40 bytes give nothing; the next datagram, one byte longer,
    // is accepted.
    exactly40[32] = 0xFF, exactly40[33] = 0xD8, exactly40[34] = 0xFF;
    EXPECT_FALSE(LumixWiFi::liveViewJPEG(exactly40));

    Bytes withHeader(41, 0);
    // Bytes 30 and 31 hold the length of a further header, high byte first, and the picture
    // follows it: 32 + 5 = 37.
    withHeader[31] = 5;
    withHeader[37] = 0xFF, withHeader[38] = 0xD8, withHeader[39] = 0xFF, withHeader[40] = 0x01;
    EXPECT_EQ(LumixWiFi::liveViewJPEG(withHeader), Bytes({0xFF, 0xD8, 0xFF, 0x01}));

    Bytes elsewhere(60, 0);  // the header points past the picture: it is searched for
    // Points to 32 + 2 = 34, where there are only zeros.
    elsewhere[31] = 2;
    elsewhere[45] = 0xFF, elsewhere[46] = 0xD8, elsewhere[47] = 0xFF, elsewhere[48] = 0xE0;
    const auto found = LumixWiFi::liveViewJPEG(elsewhere);
    ASSERT_TRUE(found);
    // The picture runs from the place where it was found to the end of the datagram: 60 - 45 = 15.
    EXPECT_EQ(found->size(), 15u);

    Bytes huge(64, 0);  // a header length past the datagram must not be read
    huge[30] = 0xFF, huge[31] = 0xFF;
    EXPECT_FALSE(LumixWiFi::liveViewJPEG(huge));
}

TEST(LumixWiFiShooting, FocusPointsAreThousandthsOfThePicture) {
    const struct {
        double fraction;
        int sent;
    } cases[] = {{0.5, 500}, {0, 0}, {1.2, 1000}, {0.0625, 63}, {0.0624, 62}, {-0.3, 0}, {std::nan(""), 0}, {1, 1000}};
    // Halves round up: 0.0625 is 62.5 thousandths and gives 63, while 0.0624 gives 62. Values
    // outside 0 to 1 are clamped, and NaN, which no comparison would catch, becomes 0.
    for (const auto& c : cases) EXPECT_EQ(LumixWiFi::focusCoordinate(c.fraction), c.sent) << c.fraction;
}

}  // namespace
}  // namespace velmora
