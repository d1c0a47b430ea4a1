#include "shell/InstanceMessage.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// What a launch forwards reaches the running app as the same addresses.
TEST(InstanceMessage, AddressesGoThroughAsTheyWereSent) {
    const QList<QUrl> sent = {QUrl::fromLocalFile("/home/u/Ảnh cưới/IMG_1.JPG"), QUrl::fromLocalFile("/tmp/a#b.jpg"),
                              QUrl(QStringLiteral("velmora-photo://album/G1?pin=1234"))};
    EXPECT_EQ(decodeInstanceMessage(encodeInstanceMessage(sent)), sent);
    EXPECT_TRUE(decodeInstanceMessage(encodeInstanceMessage({})).isEmpty());
}

// Any process of the user may write to the socket: only addresses in the form a launch writes
// are opened, so none is read as another one.
TEST(InstanceMessage, OnlyAddressesInTheWrittenFormOpen) {
    const struct {
        const char* message;
        int opened;
    } cases[] = {
        {R"({"open": ["file:///tmp/a.jpg", 5, null, "velmora-photo://album/G1"]})", 2},
        {R"({"open": ["l#/v/:l/mora-photoae#/v/:l/h"]})", 0},  // a second "#" would be read as "%23"
        {R"({"open": ["file:///tmp/a b.jpg"]})", 0},
        {R"({"open": ["file:///tmp/%E1%BA%A2nh.jpg"]})", 1},
        {R"({"open": "file:///tmp/a.jpg"})", 0},
        {R"(["file:///tmp/a.jpg"])", 0},
        {"not json", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const QList<QUrl> urls = decodeInstanceMessage(QByteArray(c.message));
        EXPECT_EQ(urls.size(), c.opened);
        EXPECT_EQ(decodeInstanceMessage(encodeInstanceMessage(urls)), urls);
    }
    EXPECT_TRUE(decodeInstanceMessage(QByteArray(kMaxInstanceMessage + 1, ' ')).isEmpty());
}

}  // namespace
}  // namespace velmora
