/*
 * Drives Studio against the test service with a real user's token: saving the profile, uploading,
 * loading and removing the logo, and the errors shown when one of these fails. Each call is
 * awaited, so info(), logoData(), error() and busy() can be compared right after it, along with
 * the requests the service recorded.
 */
#include "ServiceFixture.h"
#include "TestEnvironment.h"
#include "service/Studio.h"

#include <gtest/gtest.h>

#include <QImage>

namespace velmora {
namespace {

class StudioTest : public test::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        token = service.createUser("studio@example.test")["token"];
        // Reads the member at the time of the call, so a case can sign the user out later by
        // resetting it.
        studio.setTokenSource([this] { return token; });
    }
    // Wholly transparent, so whatever colour shows in the finished logo comes from the background
    // behind it.
    std::filesystem::path logoFile() {
        QImage image(300, 100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        const auto path = test::freshDirectory("studio-logo") / "logo.png";
        EXPECT_TRUE(image.save(QString::fromStdString(path.string())));
        return path;
    }

    std::optional<std::string> token;
    Studio studio;
};

TEST_F(StudioTest, ProfileAndLogoRoundTrip) {
    QCoro::waitFor(
        studio.save("Studio Ánh Dương", Studio::Contact{"0901 234 567", {}, {}, {}, {}, "https://anhduong.test"}));
    ASSERT_TRUE(studio.info());
    EXPECT_EQ(studio.info()->name, "Studio Ánh Dương");
    EXPECT_EQ(studio.info()->contact->website, "https://anhduong.test");
    EXPECT_FALSE(studio.info()->logo);
    EXPECT_FALSE(studio.logoData());
    EXPECT_TRUE(service.requests("GET", "/v1/studio/logo").empty()) << "no logo, no download";

    QCoro::waitFor(studio.upload(logoFile()));
    EXPECT_FALSE(studio.error());
    ASSERT_TRUE(studio.info()->logo);
    ASSERT_TRUE(studio.logoData());
    const QImage logo = QImage::fromData(*studio.logoData(), "PNG");
    EXPECT_EQ(logo.size(), QSize(512, 512));
    EXPECT_EQ(logo.pixelColor(256, 256), QColor(Qt::white)) << "transparency is flattened onto white";

    // Without a contact the field is left out of the body, not sent as null, and the profile that
    // comes back has none.
    QCoro::waitFor(studio.save("Studio B", std::nullopt));
    const auto saves = service.requests("POST", "/v1/studio");
    EXPECT_EQ(json::parse(saves.back()["body"].get<std::string>()).value(), (json::Json{{"name", "Studio B"}}));
    EXPECT_EQ(studio.info()->contact, std::nullopt);

    QCoro::waitFor(studio.removeLogo());
    // Removing is a POST without a body, hence no content type.
    EXPECT_TRUE(service.requests("POST", "/v1/studio/logo/delete").back()["contentType"].is_null());
    EXPECT_FALSE(studio.info()->logo);
    EXPECT_FALSE(studio.logoData());
    EXPECT_FALSE(studio.busy());
    EXPECT_FALSE(studio.error());
}

TEST_F(StudioTest, RefusalsAreShownAndTheProfileIsReloaded) {
    service.script("POST", "/v1/studio", 200, R"({"ok":false})");
    QCoro::waitFor(studio.save("A", std::nullopt));
    EXPECT_FALSE(studio.error()) << "the value of ok is not examined";

    service.clearRequests();
    service.script("POST", "/v1/studio", 500, R"({"message":"hỏng"})");
    QCoro::waitFor(studio.save("B", std::nullopt));
    EXPECT_EQ(studio.error(), "Máy chủ báo lỗi (500): hỏng");
    // Counted from clearRequests(), so this one GET is the reload after the refused save.
    EXPECT_EQ(service.requests("GET", "/v1/studio").size(), 1u);
    EXPECT_FALSE(studio.busy());

    // The body is not JSON and offers no message, so the text falls back to "upload". A scripted
    // reply serves one request: the last upload in this case succeeds.
    service.script("POST", "/v1/studio/logo", 413, "<html>too large</html>");
    QCoro::waitFor(studio.upload(logoFile()));
    EXPECT_EQ(studio.error(), "Máy chủ báo lỗi (413): upload");

    QCoro::waitFor(studio.upload(test::freshDirectory("studio-none") / "missing.png"));
    EXPECT_EQ(studio.error(), "Không đọc được ảnh logo");

    QCoro::waitFor(studio.upload(logoFile()));
    ASSERT_TRUE(studio.info()->logo);
    // The profile says there is a logo but its download fails; the profile is kept and only the
    // image is missing.
    service.script("GET", "/v1/studio/logo", 404, "{}");
    QCoro::waitFor(studio.load());
    EXPECT_TRUE(studio.info());
    EXPECT_FALSE(studio.logoData());
    EXPECT_FALSE(studio.error()) << "a load never sets the error";
}

TEST_F(StudioTest, WithoutATokenNothingIsSent) {
    // Being signed out is not an error: all four calls end quietly, before any request.
    token.reset();
    QCoro::waitFor(studio.load());
    QCoro::waitFor(studio.save("A", std::nullopt));
    QCoro::waitFor(studio.upload(logoFile()));
    QCoro::waitFor(studio.removeLogo());
    EXPECT_TRUE(service.requests().empty());
    EXPECT_FALSE(studio.info());
    EXPECT_FALSE(studio.error());
    EXPECT_FALSE(studio.busy());
}

}  // namespace
}  // namespace velmora
