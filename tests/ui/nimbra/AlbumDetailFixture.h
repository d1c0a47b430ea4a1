#pragma once

#include "NimbraPanelFixture.h"
#include "ScreenTexts.h"
#include "library/Navigation.h"
#include "library/Questions.h"
#include "library/TrashBin.h"
#include "library/Uploads.h"
#include "nimbra/AlbumDetailState.h"
#include "nimbra/AlbumPhotoRows.h"
#include "nimbra/NimbraManagerState.h"
#include "nimbra/QRCard.h"
#include "nimbra/TimeLeft.h"
#include "service/Studio.h"
#include "service/Usage.h"
#include "shell/AppLanguage.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJSValue>
#include <QPdfDocument>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>

#include <qcoro/qcorotask.h>

namespace velmora::test {

using ui::AlbumDetailState;
using ui::AlbumPhotoRows;

// The screen's parts as the album manager hands them in: the library's, or none.
inline void handParts(AlbumDetailState& state, Library* library) {
    // With a null library each part is set to null, which lets a test take the host away and hand
    // it back.
    state.setUploads(library ? library->uploads() : nullptr);
    state.setCatalog(library ? library->photoCatalog() : nullptr);
    state.setNavigation(library ? library->navigation() : nullptr);
    state.setQuestions(library ? library->questions() : nullptr);
    state.setTrashBin(library ? library->trashBin() : nullptr);
    state.setBrowsing(library ? library->browsing() : nullptr);
    state.setExports(library ? library->exports() : nullptr);
    state.setImporter(library ? library->importer() : nullptr);
}

// The engine's counts as a test sets them.
class AlbumDetailUploads : public ui::DetailUploads {
public:
    // The album's id is ignored, so one number stands for whichever album asks.
    int pending(const std::string&) override { return queued; }
    std::int64_t sent(const std::string&) override { return sentCount; }
    std::optional<std::pair<int, int>> previews(const std::string&) override { return std::nullopt; }
    // Nothing is produced; the ids are kept so that a test can check for which albums previews
    // were asked.
    void makePreviews(const std::string& gallery) override { previewsAsked.push_back(gallery); }
    int queued = 0;
    std::int64_t sentCount = 0;
    std::vector<std::string> previewsAsked;
};

// Time moves only when the test says; waits run when their time comes.
class AlbumDetailClock : public ui::DetailClock {
public:
    double now() override { return seconds; }
    // Derived from the same counter as now(), so the two cannot drift apart: 1.5 seconds is 1500
    // milliseconds after start.
    QDateTime date() override { return start.addMSecs(qint64(seconds * 1000)); }
    // Stores the absolute time at which the wait is due: after(8) called at second 8 is kept as
    // 16.
    void after(double wait, std::function<void()> wake) override { waits.push_back({seconds + wait, std::move(wake)}); }
    // Due callbacks are moved out of the list before they run, because a callback may call after()
    // and so change waits. A wait added that way stays for a later advance even if it is already
    // due. One due exactly at the new time does run, and callbacks run in the order they were
    // added, not by due time.
    void advance(double by) {
        seconds += by;
        std::vector<std::pair<double, std::function<void()>>> due;
        std::erase_if(waits, [&](auto& wait) {
            if (wait.first > seconds) return false;
            due.push_back(std::move(wait));
            return true;
        });
        for (auto& [when, wake] : due) wake();
    }
    double seconds = 0;
    QDateTime start = QDateTime::currentDateTimeUtc();
    // The first of each pair is the due time in seconds, not the length of the wait.
    std::vector<std::pair<double, std::function<void()>>> waits;
};

// The given time's zone is kept, so a UTC start yields a UTC string.
inline std::string albumDateIn(const QDateTime& from, qint64 seconds) {
    return from.addSecs(seconds).toString(Qt::ISODateWithMs).toStdString();
}

// A live album "gl" on the test service: 12 photos (i = 1…12, photo 2 a 75-second video), hearts
// {3, 7}, cover 5, 2 private links, 5 guest requests of which 2 are new, and 2 days and 1 hour left.
class AlbumDetailTest : public NimbraPanelFixture {
protected:
    void SetUp() override {
        // Assigned before the base set-up so that it is already in place while that runs.
        clientAlbums = &selection;
        NimbraPanelFixture::SetUp();
        nlohmann::json photos = nlohmann::json::array();
        for (int i = 1; i <= 12; ++i) {
            nlohmann::json photo{{"n", "IMG_" + std::to_string(1000 + i) + ".jpg"}};
            // Photo 2 gets a size and a length of 75 seconds, which makes it the album's one
            // video.
            if (i == 2) photo.update({{"m", 4000000}, {"d", 75.0}});
            photos.push_back(photo);
        }
        // The end lies 2 * 86400 + 3600 = 176400 seconds after the clock's start. The spare hour
        // keeps the figure at two whole days, away from the boundary where it would drop to one.
        service.call("POST", "/test/galleries",
                     {{"token", token},
                      {"gallery",
                       {{"id", "gl"},
                        {"title", "Tiệc <b>cưới</b> · Ảnh đã chỉnh"},
                        {"live", true},
                        {"requests", true},
                        {"cover", 5},
                        {"bytes", 52428800},
                        {"guestLink", service.baseURL() + "/g/gl"},
                        {"expiresAt", albumDateIn(clock.start, 2 * 86400 + 3600)}}},
                      {"photos", photos}});
        service.call("POST", "/test/galleries/gl/submit", {{"hearts", {3, 7}}});
        ASSERT_TRUE(QCoro::waitFor(selection.createShare("Khách 1", {1, 2}, "gl")));
        ASSERT_TRUE(QCoro::waitFor(selection.createShare("Khách 2", {3}, "gl")));
        // The ids are kept in the order of the names, so the loop below declines An, Bình and Chi,
        // and 5 - 3 = 2 requests remain new.
        for (const char* name : {"An", "Bình", "Chi", "Dung", "Giang"})
            requestIds.push_back(
                service.call("POST", "/test/galleries/gl/requests", {{"name", name}, {"h", {1}}})["id"]);
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(QCoro::waitFor(selection.declineRequest(requestIds[k], "gl")));
        // Comes last so that the list already reflects the links, hearts and requests made above.
        QCoro::waitFor(selection.refreshGalleries());
        ASSERT_FALSE(selection.galleries().empty());
    }

    // The state over the album, shown, after its first load.
    void open(AlbumDetailState& state) {
        // No photo picker is given here. Files the state wants to open are only noted in opened,
        // so no outside program starts.
        state.setDependencies({.selection = &selection,
                               .studio = &studio,
                               .uploads = &uploads,
                               .clock = &clock,
                               .openFile = [this](const QUrl& file) { opened.push_back(file); }});
        handParts(state, library.get());
        state.setAlbumId(QStringLiteral("gl"));
        // Watching begins before appear(), otherwise a quick load could finish unseen and the wait
        // would time out.
        QSignalSpy loaded(&state, &AlbumDetailState::loaded);
        state.appear();
        ASSERT_TRUE(loaded.wait(30000));
    }
    std::vector<int> gridIndexes(const AlbumDetailState& state) const {
        std::vector<int> shown;
        // rows() is not const, hence the cast; the loop only reads. The result holds photo numbers
        // in display order, not row numbers.
        auto* rows = const_cast<AlbumDetailState&>(state).rows();
        for (int row = 0; row < rows->rowCount(); ++row) shown.push_back(rows->indexAt(row));
        return shown;
    }
    // Like gridIndexes, but keeps only the photos whose value for the role is true, for instance
    // the hearted ones.
    std::vector<int> rowsWith(AlbumDetailState& state, int role) const {
        std::vector<int> found;
        for (int row = 0; row < state.rows()->rowCount(); ++row)
            if (state.rows()->data(state.rows()->index(row), role).toBool())
                found.push_back(state.rows()->indexAt(row));
        return found;
    }
    // Counts the loads of the guest view in the service's request log, so a test that clears the
    // log starts again from zero.
    int guestViewLoads() { return int(service.requests("GET", "/v1/g/gl").size()); }

    // The order of these members matters: usage points at selectionDefaults, and selection points
    // at link, usage and selectionDefaults. Members are built from top to bottom and destroyed in
    // reverse, so what is pointed at outlives its user.
    test::EngineLink link{engine};
    UserDefaults selectionDefaults{"Velmora Album Detail Tests"};
    Usage usage{Usage::Dependencies{config(), &selectionDefaults, [](const char*) { return false; }}};
    ClientSelection selection{{.engine = &link, .usage = &usage, .defaults = &selectionDefaults}};
    Studio studio;
    AlbumDetailUploads uploads;
    AlbumDetailClock clock;
    std::vector<QUrl> opened;
    std::vector<std::string> requestIds;
};

// The screen through the album manager: selecting the album shows it; its cells load their
// thumbnails through RemoteThumb with the PIN; nothing of the screen waits for a later part.
class AlbumDetailScreenTest : public AlbumDetailTest {
protected:
    void openManager(QmlHarness& harness) {
        // Has to precede the load, because the QML below refers to testLibrary.
        expose(harness);
        harness.load(QStringLiteral(R"(
            import Velmora.Nimbra
            NimbraManager {
                visible: false
                uploads: testLibrary.uploads
                catalog: testLibrary.catalog
                navigation: testLibrary.navigation
                questions: testLibrary.questions
                trashBin: testLibrary.trashBin
                browsing: testLibrary.browsing
                exports: testLibrary.exports
                importer: testLibrary.importer
                windowRequests: testLibrary.windowRequests
                style: NimbraManagerState.Screen })"));
        manager = qobject_cast<ui::NimbraManagerState*>(harness.object("nimbraManagerState"));
        ASSERT_TRUE(manager);
        // The manager is loaded hidden so that the selection and the chosen album can be set
        // before it is shown. Making the root visible then leads to the appeared signal, for which
        // the spy is already waiting.
        manager->setSelection(&selection);
        library->uploads()->setNimbraSelected("gl");
        QSignalSpy appeared(manager, &ui::NimbraManagerState::appeared);
        harness.root()->setVisible(true);
        ASSERT_TRUE(appeared.wait(30000));
        // Looked up once the manager has appeared with the album selected, and then waited on
        // until its load is over, so tests start with a filled grid.
        detail = qobject_cast<AlbumDetailState*>(harness.object("albumDetailState"));
        ASSERT_TRUE(detail);
        ASSERT_TRUE(eventually([&] { return !detail->loading(); }));
        harness.settle();
    }
    // Plain pointers to objects found in the harness's scene: they are for use in the test body
    // while its harness is alive, not in a tear-down.
    ui::NimbraManagerState* manager = nullptr;
    AlbumDetailState* detail = nullptr;
};

}  // namespace velmora::test
