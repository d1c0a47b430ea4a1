/*
 * Runs ClientSelection against a test service and checks four things after a call: its result, the
 * requests sent, the error text and the usage counts. Tests seed galleries first, then wait for
 * each call to finish before looking at anything. A scripted reply answers one request, after
 * which the service replies for itself again. Seeding leaves no trace in the recorded requests,
 * but earlier calls do, so tests clear the record before they count. The error text stays between
 * calls, which lets a test show that a quiet failure left it alone.
 */
#include "GalleryFixture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace velmora {
namespace {

using WireJson = nlohmann::json;

class ClientSelectionTest : public test::GalleryFixture {};

// Keeps the order, so one comparison checks both which galleries are there and how they are
// sorted.
std::vector<std::string> idsOf(const std::vector<ClientSelection::Remote>& galleries) {
    std::vector<std::string> ids;
    for (const auto& gallery : galleries) ids.push_back(gallery.id);
    return ids;
}

TEST_F(ClientSelectionTest, TheListComesNewestFirstAndDatesWithoutAFractionSortLast) {
    // The service lists them by id: a, b, c.
    seed({{"id", "a-plain"}, {"createdAt", "2024-05-03T10:00:00Z"}});
    // This one is of May 1 and c-second of May 2, so c-second leads. The two plain dates are later
    // still, May 3 and 4, and would come first if they were read.
    seed({{"id", "b-first"}, {"createdAt", "2024-05-01T10:00:00.000Z"}});
    seed({{"id", "c-second"}, {"createdAt", "2024-05-02T10:00:00.000Z"}});
    seed({{"id", "d-plain"}, {"createdAt", "2024-05-04T10:00:00Z"}});
    QSignalSpy loading(&selection, &ClientSelection::loadingGalleriesChanged);
    wait(selection.refreshGalleries());
    EXPECT_EQ(idsOf(selection.galleries()), (std::vector<std::string>{"c-second", "b-first", "a-plain", "d-plain"}))
        << "unreadable dates are the distant past and keep the service's order";
    // One signal for loading turning on and one for it turning off.
    EXPECT_EQ(loading.count(), 2);
    EXPECT_FALSE(selection.loadingGalleries());
    ASSERT_TRUE(selection.usage());
    EXPECT_EQ(selection.usage()->max, 5000);
    const auto sent = service.requests("GET", "/v1/gallery").at(0);
    EXPECT_EQ(sent["authorization"], "Bearer " + token);
    EXPECT_TRUE(sent["contentType"].is_null()) << "a call without a body sends no content type";

    QSignalSpy galleries(&selection, &ClientSelection::galleriesChanged);
    selection.reorder();
    EXPECT_EQ(galleries.count(), 0) << "an unchanged order announces nothing";
    // An upload made now is later than c-second's date in May 2024, so b-first moves from second
    // place to first without another request for the list.
    engine.uploads["b-first"] = QDateTime::currentDateTimeUtc();
    selection.reorder();
    EXPECT_EQ(galleries.count(), 1);
    EXPECT_EQ(selection.galleries().front().id, "b-first");

    // A submission or an update counts as activity too.
    EXPECT_EQ(idsOf(ClientSelection::latestFirst(
                  {{.id = "x", .createdAt = "2024-05-01T10:00:00.000Z", .submittedAt = "2024-06-01T10:00:00.5Z"},
                   {.id = "y", .createdAt = "2024-05-02T10:00:00.000Z"},
                   {.id = "z", .createdAt = "2024-05-01T10:00:00.000Z", .updatedAt = "2024-07-01T10:00:00.000+02:00"}},
                  {})),
              (std::vector<std::string>{"z", "x", "y"}));

    service.call("POST", "/test/galleries/usage", {{"token", token}, {"usage", nullptr}});
    wait(selection.refreshGalleries());
    EXPECT_FALSE(selection.usage()) << "a list without usage clears it";
}

TEST_F(ClientSelectionTest, WithoutATokenNothingIsSentCountedOrChanged) {
    seed({{"id", "g1"}});
    // Leaves a known error behind, so the check further down can tell an error that was kept from
    // one that was never set.
    service.script("GET", "/v1/gallery", 500, R"({"message":"x"})");
    wait(selection.refreshGalleries());
    ASSERT_EQ(selection.error(), "Máy chủ báo lỗi (500): x");
    service.clearRequests();

    // From here there is no token at all, which differs from the empty one set at the end of the
    // test.
    engine.tokenValue.reset();
    QSignalSpy loading(&selection, &ClientSelection::loadingGalleriesChanged);
    wait(selection.refreshGalleries());
    wait(selection.refresh("g1"));
    EXPECT_FALSE(wait(selection.setPin(std::nullopt, "g1")));
    EXPECT_FALSE(wait(selection.createShare("Khách 1", {1}, "g1")));
    EXPECT_FALSE(wait(selection.acceptRequest("r1", "g1")));
    EXPECT_FALSE(wait(selection.removePhotos(std::vector<std::int64_t>{1}, "g1")));
    EXPECT_TRUE(wait(selection.deleteGalleries({"g1"})).empty());
    EXPECT_FALSE(wait(selection.photosWithFaceOf("selfie:A", "g1", true, {})));
    // These two still hold a value without a token, unlike the calls above that test false, so a
    // caller can't take a value here as proof that the service was asked.
    EXPECT_EQ(wait(selection.trashed()).value(), ClientSelection::Trash{});
    EXPECT_TRUE(wait(selection.purge(std::nullopt)).has_value());
    selection.notifySubmissions();
    EXPECT_TRUE(service.requests().empty());
    EXPECT_EQ(selection.error(), "Máy chủ báo lỗi (500): x") << "the error keeps its value";
    EXPECT_EQ(loading.count(), 0);
    EXPECT_FALSE(defaults.contains("nimbraNotified"));
    EXPECT_EQ(sentUsage(), (WireJson{{"app.open", 1}})) << "no usage event of the calls";

    // An override that is an empty text is still a token.
    engine.tokenValue = "";
    wait(selection.refreshGalleries());
    ASSERT_EQ(service.requests("GET", "/v1/gallery").size(), 1u);
    EXPECT_EQ(selection.error(), "Máy chủ báo lỗi (401): unauthorized");
}

TEST_F(ClientSelectionTest, AFailedListKeepsTheLastOneAndSaysWhy) {
    seed({{"id", "g1"}});
    wait(selection.refreshGalleries());
    ASSERT_EQ(selection.galleries().size(), 1u);
    // A refusal by status puts the status and the service's message in the error, with a stock
    // text when the body is empty. A reply that can't be read or breaks off gives the general
    // network text instead.
    const struct {
        const char* what;
        std::function<void()> fault;
        const char* error;
    } cases[] = {
        {"refusal", [&] { service.script("GET", "/v1/gallery", 403, R"({"message":"x"})"); },
         "Máy chủ báo lỗi (403): x"},
        {"refusal without a body", [&] { service.script("GET", "/v1/gallery", 500, ""); },
         "Máy chủ báo lỗi (500): lỗi không rõ"},
        {"a gallery without its title",
         [&] {
             // The JSON is well formed and the status is 200; only the title is absent. The whole
             // list is refused, so g2 must not appear and g1 stays.
             service.script("GET", "/v1/gallery", 200,
                            R"({"galleries":[{"id":"g2","link":"l","hearts":0,)"
                            R"("count":0,"bytes":0,"createdAt":"c","expiresAt":"e"}]})");
         },
         "Chưa tải được danh sách album — kiểm tra mạng"},
        {"dropped connection", [&] { service.drop("GET", "/v1/gallery", 200, R"({"galleries":[]})", 5); },
         "Chưa tải được danh sách album — kiểm tra mạng"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.fault();
        wait(selection.refreshGalleries());
        EXPECT_EQ(selection.error(), c.error);
        EXPECT_EQ(idsOf(selection.galleries()), std::vector<std::string>{"g1"});
        EXPECT_FALSE(selection.loadingGalleries());
    }
    // Nothing has to be reset first, since each fault was used up by its own refresh.
    wait(selection.refreshGalleries());
    EXPECT_FALSE(selection.error()) << "a later success clears it";
}

TEST_F(ClientSelectionTest, PicksAnnounceOnlyWhatChanged) {
    seed({{"id", "g1"}}, names(3));
    // Hearts are photo numbers counted from 1, so 1 and 3 come back below as the names IMG_1.JPG
    // and IMG_3.JPG.
    service.call("POST", "/test/galleries/g1/submit", {{"hearts", {1, 3}}, {"note", "Cảm ơn!"}});
    QSignalSpy details(&selection, &ClientSelection::detailsChanged);
    wait(selection.refresh("g1"));
    wait(selection.refresh("g1"));
    // Two refreshes, one signal: the second brought the same picks.
    EXPECT_EQ(details.count(), 1);
    const auto& picks = selection.details().at("g1");
    EXPECT_EQ(picks.hearted, (std::vector<std::string>{"IMG_1.JPG", "IMG_3.JPG"}));
    EXPECT_EQ(picks.note, "Cảm ơn!");
    EXPECT_EQ(picks.count, 2);

    // An empty object is valid JSON but holds no picks. It counts as a failure, and the two picks
    // known before stay in place.
    service.script("GET", "/v1/gallery/g1", 200, "{}");
    wait(selection.refresh("g1"));
    EXPECT_EQ(selection.error(), "Chưa tải được lựa chọn — kiểm tra mạng");
    EXPECT_EQ(selection.details().at("g1").count, 2);
}

TEST_F(ClientSelectionTest, SettingsAreCountedSentAndReloaded) {
    seed({{"id", "g1"}});
    EXPECT_TRUE(wait(selection.setPin(std::nullopt, "g1")));
    EXPECT_TRUE(wait(selection.setPin("12&34", "g1")));
    // Taking the PIN away sends an object without the key, not a null value.
    EXPECT_EQ(service.requests("POST", "/v1/gallery/g1/pin").at(0)["body"], "{}");
    EXPECT_EQ(bodies("POST", "/v1/gallery/g1/pin").at(1), (WireJson{{"pin", "12&34"}}));
    EXPECT_EQ(service.requests("POST", "/v1/gallery/g1/pin").at(1)["contentType"], "application/json");
    EXPECT_EQ(selection.galleries().at(0).pin, "12&34") << "the reload shows the service's new state";

    EXPECT_TRUE(wait(selection.setFaces(false, "g1")));
    EXPECT_TRUE(engine.indexed.empty());
    EXPECT_TRUE(wait(selection.setFaces(true, "g1")));
    // Order matters in this comparison: false marks the pass that follows the reload and true the
    // one setFaces asks for itself. Turning faces off left the list empty just before.
    EXPECT_EQ(engine.indexed, (std::vector<std::pair<std::string, bool>>{{"g1", false}, {"g1", true}}))
        << "the reload's own pass, then the forced one";
    EXPECT_TRUE(wait(selection.setRequests(true, "g1")));
    EXPECT_EQ(engine.previewed.back(), (std::pair<std::string, bool>{"g1", true}));
    EXPECT_TRUE(wait(selection.setCover(2, "g1")));
    EXPECT_TRUE(wait(selection.rename("g1", "Cưới An & Bình")));
    EXPECT_EQ(selection.galleries().at(0).title, "Cưới An & Bình");

    EXPECT_EQ(wait(selection.keep("g1", 30)), 30);
    EXPECT_EQ(bodies("POST", "/v1/gallery/g1/keep").at(0), (WireJson{{"days", 30}}));
    // The request still asks for 30 days; the 14 returned can only come from the reply.
    service.script("POST", "/v1/gallery/g1/keep", 200, R"({"days":14})");
    EXPECT_EQ(wait(selection.keep("g1", 30)), 14) << "whatever the service granted";

    // Taken before the two failures below, so that an equal count afterwards shows neither of them
    // fetched the list.
    const auto reloads = service.requests("GET", "/v1/gallery").size();
    service.script("POST", "/v1/gallery/g1/title", 200, R"({"ok":true})");
    EXPECT_FALSE(wait(selection.rename("g1", "B")));
    EXPECT_EQ(selection.error(), "Chưa đổi được tên album — kiểm tra mạng") << "a reply without its key is a failure";
    service.script("POST", "/v1/gallery/g1/cover", 409, R"({"error":"không có ảnh này"})");
    EXPECT_FALSE(wait(selection.setCover(9, "g1")));
    EXPECT_EQ(selection.error(), "Máy chủ báo lỗi (409): không có ảnh này");
    EXPECT_EQ(service.requests("GET", "/v1/gallery").size(), reloads) << "a failure reloads nothing";

    // Usage counts attempts, not successes: cover and rename stand at 2 although the second of
    // each failed. The calls to keep both succeeded.
    EXPECT_EQ(sentUsage(), (WireJson{{"app.open", 1},
                                     {"nimbra.pin.off", 1},
                                     {"nimbra.pin.on", 1},
                                     {"nimbra.faces.off", 1},
                                     {"nimbra.faces.on", 1},
                                     {"nimbra.requests.on", 1},
                                     {"nimbra.cover", 2},
                                     {"nimbra.rename", 2},
                                     {"nimbra.keep", 2}}));
}

TEST_F(ClientSelectionTest, StoredFilesOfAGallery) {
    seed({{"id", "g1"}}, {{{"n", "A.JPG"}, {"uid", "U-A"}, {"hash", "h1"}}, {{"n", "B.JPG"}, {"uid", "U-B"}}});
    const auto files = wait(selection.files("g1"));
    ASSERT_TRUE(files);
    // File numbers start at 1, and a file stored without a hash has an empty one here.
    EXPECT_EQ(*files, (std::vector<ClientSelection::AlbumFile>{{1, "A.JPG", "U-A", "h1"}, {2, "B.JPG", "U-B", {}}}));
    // A reply without the files key is a gallery with no files, while the refusal below gives no
    // list at all. Callers can tell the two apart.
    service.script("GET", "/v1/gallery/g1", 200, R"({"hearted":[],"count":0})");
    EXPECT_EQ(wait(selection.files("g1")), std::vector<ClientSelection::AlbumFile>{}) << "no files: an empty list";
    service.script("GET", "/v1/gallery/g1", 404, R"({"message":"x"})");
    EXPECT_FALSE(wait(selection.files("g1")));
    EXPECT_EQ(selection.error(), "Máy chủ báo lỗi (404): x");
}

TEST_F(ClientSelectionTest, PrivateLinks) {
    seed({{"id", "g1"}}, names(4));
    const auto created = wait(selection.createShare("Khách 1", {2, 4}, "g1"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->i, (std::vector<std::int64_t>{2, 4}));
    EXPECT_EQ(bodies("POST", "/v1/gallery/g1/shares").at(0), (WireJson{{"title", "Khách 1"}, {"i", {2, 4}}}));
    const std::string path = "/v1/gallery/g1/shares/" + created->id;

    // With neither title nor photos given the body is an empty object and the link keeps its
    // title. Only the fields that are given are sent.
    EXPECT_EQ(wait(selection.updateShare(created->id, std::nullopt, std::nullopt, "g1"))->title, "Khách 1");
    EXPECT_EQ(wait(selection.updateShare(created->id, "Cô dâu", std::nullopt, "g1"))->title, "Cô dâu");
    EXPECT_EQ(service.requests("POST", path).at(0)["body"], "{}");
    EXPECT_EQ(bodies("POST", path).at(1), (WireJson{{"title", "Cô dâu"}}));
    EXPECT_EQ(wait(selection.shares("g1")), std::vector<ClientSelection::Share>{*wait(selection.updateShare(
                                                created->id, std::nullopt, std::vector<std::int64_t>{1}, "g1"))});

    service.script("POST", path + "/delete", 200, R"({"ok":false})");
    EXPECT_TRUE(wait(selection.deleteShare(created->id, "g1"))) << "the value of ok is not looked at";
    // The same call with the key gone fails, so it is the presence of ok that decides.
    service.script("POST", path + "/delete", 200, "{}");
    EXPECT_FALSE(wait(selection.deleteShare(created->id, "g1")));
    EXPECT_EQ(selection.error(), "Chưa xoá được link riêng — kiểm tra mạng");

    // Every other field is there, which pins the failure on createdAt.
    service.script("POST", "/v1/gallery/g1/shares", 200, R"({"id":"s9","link":"l","title":"t","i":[],"count":0})");
    EXPECT_FALSE(wait(selection.createShare("Khách 2", {}, "g1"))) << "a link without createdAt";
    EXPECT_EQ(selection.error(), "Chưa tạo được link riêng — kiểm tra mạng");
    service.script("GET", "/v1/gallery/g1/shares", 500, R"({"message":"x"})");
    EXPECT_FALSE(wait(selection.shares("g1")));
    EXPECT_EQ(selection.error(), "Chưa tạo được link riêng — kiểm tra mạng") << "a failed list says nothing new";
    // The second creation failed but is counted, as with the settings above.
    EXPECT_EQ(sentUsage()["nimbra.share.create"], 2);
}

// The next name is one above the highest guest number found in the titles. Where no title yields a
// number, the results fit the count of links plus one, as with the two links "Gia đình" and "Bàn
// 2", which give 3.
TEST_F(ClientSelectionTest, TheNextGuestName) {
    const auto named = [](std::initializer_list<const char*> titles) {
        std::vector<ClientSelection::Share> links;
        for (const char* title : titles) links.push_back({.title = title});
        return ClientSelection::Share::nextGuestName(links);
    };
    EXPECT_EQ(named({}), "Khách 1");
    EXPECT_EQ(named({"Khách 1", "Khách 3", "Gia đình"}), "Khách 4");
    EXPECT_EQ(named({"Khách 10"}), "Khách 11");
    EXPECT_EQ(named({"Gia đình", "Bàn 2"}), "Khách 3");
    // The English word counts as a guest title too, although the new name is made in Vietnamese.
    EXPECT_EQ(named({"Guest 7"}), "Khách 8");
    // Leading zeros, a doubled space and spaces around the title don't hide the number in this and
    // the next two cases.
    EXPECT_EQ(named({"Khách 02"}), "Khách 3");
    EXPECT_EQ(named({"Khách  5"}), "Khách 6");
    EXPECT_EQ(named({" Khách 5 "}), "Khách 6");
    // Neither 9 is counted, or the name would be at least "Khách 10": one title starts in lower
    // case, the other has a tab for the space. Five links plus one gives 6.
    EXPECT_EQ(named({"khách 9", "Khách 2 mới", "Khách x", "Khách", "Khách\t9"}), "Khách 6");
    // A sign is read as part of the number: +4 counts as 4 and gives 5, while -9 is below it.
    EXPECT_EQ(named({"Khách +4", "Khách -9"}), "Khách 5");
    EXPECT_EQ(named({"Khách 99999999999999999999"}), "Khách 2") << "too large for 64 bits: not a number";
    // This is the largest signed 64-bit number, so adding one must not be done in that type, where
    // it would overflow.
    EXPECT_EQ(named({"Khách 9223372036854775807"}), "Khách 9223372036854775808");
}

TEST_F(ClientSelectionTest, GuestRequests) {
    seed({{"id", "g1"}, {"requests", true}}, names(5));
    const WireJson filed =
        service.call("POST", "/test/galleries/g1/requests", {{"name", "Lan"}, {"h", {1, 2}}, {"p", {2}}});
    const auto listed = wait(selection.requests("g1"));
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_EQ(listed->at(0).note, std::nullopt);
    EXPECT_EQ(listed->at(0).status, "new");
    const std::string id = filed["id"];
    const std::string path = "/v1/gallery/g1/requests/" + id;

    service.clearRequests();
    const auto accepted = wait(selection.acceptRequest(id, "g1"));
    // Read as soon as the accept has returned; a reload sent only later would be missing from this
    // record.
    const auto sent = service.requests();
    ASSERT_TRUE(accepted);
    ASSERT_EQ(sent.size(), 2u) << "the accept, then exactly one reload of the list, before it returned";
    EXPECT_EQ(sent[0]["path"], path + "/accept");
    EXPECT_EQ(sent[1]["path"], "/v1/gallery");
    EXPECT_EQ(accepted->first.status, "accepted");
    // The new link holds the photos of h, 1 and 2, and not those of p, which was 2 alone.
    EXPECT_EQ(accepted->second.i, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(accepted->first.shareId, accepted->second.id);
    EXPECT_EQ(selection.galleries().at(0).pendingRequests, 0);

    service.clearRequests();
    EXPECT_EQ(wait(selection.editRequest(id, std::vector<std::int64_t>{3}, std::nullopt, "g1"))->h,
              (std::vector<std::int64_t>{3}));
    // An empty list is a value and is sent as one, clearing p. A field not given is left out of
    // the body, as the three bodies below show.
    EXPECT_EQ(wait(selection.editRequest(id, std::nullopt, std::vector<std::int64_t>{}, "g1"))->p,
              std::vector<std::int64_t>{});
    wait(selection.editRequest(id, std::nullopt, std::nullopt, "g1"));
    EXPECT_EQ(bodies("POST", path),
              (std::vector<WireJson>{{{"h", {3}}}, {{"p", WireJson::array()}}, WireJson::object()}));
    EXPECT_TRUE(service.requests("GET", "/v1/gallery").empty()) << "an edit reloads nothing";

    EXPECT_EQ(wait(selection.declineRequest(id, "g1"))->status, "declined");
    EXPECT_EQ(service.requests("GET", "/v1/gallery").size(), 1u);

    service.clearRequests();
    // The reply carries the request but no link, so the accept fails as a whole and the list is
    // not reloaded.
    service.script("POST", path + "/accept", 200, R"({"request":)" + filed.dump() + "}");
    EXPECT_FALSE(wait(selection.acceptRequest(id, "g1")));
    EXPECT_EQ(selection.error(), "Chưa chấp nhận được — kiểm tra mạng") << "an accept without its link";
    EXPECT_TRUE(service.requests("GET", "/v1/gallery").empty());
    // One entry without its status is enough to refuse the whole list of requests.
    WireJson withoutStatus = filed;
    withoutStatus.erase("status");
    service.script("GET", "/v1/gallery/g1/requests", 200, WireJson{{"requests", {withoutStatus}}}.dump());
    EXPECT_FALSE(wait(selection.requests("g1")));
    EXPECT_EQ(selection.error(), "Chưa chấp nhận được — kiểm tra mạng") << "a failed list says nothing new";
}

TEST_F(ClientSelectionTest, RemovingPhotosForgetsTheirCopiesAndReloads) {
    seed({{"id", "g1"}}, {{{"n", "A.JPG"}, {"uid", "U-A"}}, {{"n", "B.JPG"}, {"uid", "U-B"}}, {{"n", "C.JPG"}}});
    EXPECT_FALSE(wait(selection.removePhotos(std::vector<std::int64_t>{}, "g1")));
    EXPECT_FALSE(wait(selection.removePhotos(std::vector<std::string>{}, "g1")));
    EXPECT_TRUE(service.requests().empty()) << "an empty list sends nothing";

    EXPECT_TRUE(wait(selection.removePhotos(std::vector<std::int64_t>{1, 2}, "g1")));
    // Copies are forgotten under the gallery id and the photo's uid, which the caller never
    // passed: it gave only the numbers 1 and 2.
    EXPECT_EQ(engine.forgotten, (std::vector<std::string>{"g1/U-A", "g1/U-B"}));
    EXPECT_EQ(service.requests("GET", "/v1/gallery").size(), 1u);
    // Three photos less two; the number comes from the reloaded list.
    EXPECT_EQ(selection.galleries().at(0).count, 1);
    // Photos named by uid go out under the key uid. This is the second removal sent, since the
    // empty lists above sent none, hence index 1.
    EXPECT_TRUE(wait(selection.removePhotos(std::vector<std::string>{"UID-3"}, "g1")));
    EXPECT_EQ(bodies("POST", "/v1/gallery/g1/remove").at(1), (WireJson{{"uid", {"UID-3"}}}));

    service.script("POST", "/v1/gallery/g1/remove", 500, R"({"message":"x"})");
    EXPECT_FALSE(wait(selection.removePhotos(std::vector<std::int64_t>{3}, "g1")));
    EXPECT_EQ(selection.error(), "Máy chủ báo lỗi (500): x");
}

TEST_F(ClientSelectionTest, DeletingStopsAtTheFirstRefusal) {
    for (const char* id : {"a", "b", "c"}) seed({{"id", id}});
    wait(selection.refreshGalleries());
    // Gives gallery a some picks, so the test can see below that deleting it drops its details as
    // well.
    service.call("POST", "/test/galleries/a/submit", {{"hearts", {1}}});
    wait(selection.refresh("a"));
    ASSERT_TRUE(selection.details().contains("a"));
    service.clearRequests();
    service.script("POST", "/v1/gallery/b/delete", 403, R"({"message":"album đang giao"})");
    const auto deleted = wait(selection.deleteGalleries({"a", "b", "c"}));
    EXPECT_EQ(deleted, std::set<std::string>{"a"});
    EXPECT_TRUE(service.requests("POST", "/v1/gallery/c/delete").empty()) << "c is never tried";
    EXPECT_EQ(selection.error(), "Máy chủ báo lỗi (403): album đang giao");
    EXPECT_FALSE(selection.details().contains("a"));
    // The refused b and the untried c remain.
    EXPECT_EQ(idsOf(selection.galleries()).size(), 2u);
    EXPECT_EQ(service.requests("GET", "/v1/gallery").size(), 1u) << "the list is reloaded after all";

    service.clearRequests();
    EXPECT_TRUE(wait(selection.deleteGalleries({})).empty());
    EXPECT_EQ(service.requests().size(), 1u) << "only the reload";
}

// An id becomes part of a request's path, so one with path or query characters could reach another
// gallery or action. Gallery b exists here so that such a request would have something to hit.
TEST_F(ClientSelectionTest, IdsThatWouldRetargetARequestAreRefusedUnsent) {
    seed({{"id", "b"}}, names(1));
    const std::string bad = "a/../b";
    // Counts requests other than the gallery list, because a deletion reloads the list even when
    // no id could be sent.
    const auto sentBeyondTheList = [&] {
        int count = 0;
        for (const auto& request : service.requests())
            if (request["path"] != "/v1/gallery") ++count;
        return count;
    };
    EXPECT_TRUE(wait(selection.deleteGalleries({bad})).empty());
    EXPECT_EQ(selection.error(), "Chưa xoá được — kiểm tra mạng");
    EXPECT_FALSE(wait(selection.setCover(1, bad)));
    EXPECT_EQ(selection.error(), "Chưa đặt được ảnh bìa — kiểm tra mạng");
    // In turn: a query, a fragment, a parent step, an extra path part, one character over the
    // length limit, an empty id and a letter outside ASCII.
    for (const std::string& id :
         std::vector<std::string>{"b?x=1", "b#f", "..", "b/delete", std::string(129, 'a'), "", "ảnh"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(wait(selection.removePhotos(std::vector<std::int64_t>{1}, id)));
        // The bad id stands in for the share here and for the request in the next call, with a
        // good gallery id, so each part of the path is checked and not just the first.
        EXPECT_FALSE(wait(selection.deleteShare(id, "b")));
        EXPECT_FALSE(wait(selection.acceptRequest(id, "b")));
        EXPECT_FALSE(wait(selection.photos(id)));
        EXPECT_FALSE(selection.thumbURL(id, {.i = 1}));
        EXPECT_FALSE(wait(selection.restoreShare({.id = "s1", .galleryId = id})).has_value());
    }
    EXPECT_EQ(sentBeyondTheList(), 0);
    // The longest id allowed passes the check and is sent, so the count rises to 1. The result is
    // still empty because no gallery has that id.
    EXPECT_TRUE(wait(selection.deleteGalleries({std::string(128, 'a')})).empty()) << "128 is allowed: sent";
    EXPECT_EQ(sentBeyondTheList(), 1);
}

}  // namespace
}  // namespace velmora
