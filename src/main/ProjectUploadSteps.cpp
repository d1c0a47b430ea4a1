// The project scenario's upload states: made-up cloud albums on the client project, edit
// fingerprints recorded and forgotten in the upload engine, one job queued and cancelled at once,
// update runs stopped as soon as they are checked. Nothing is uploaded.

#include "ProjectScenario.h"
#include "delivery/LiveShare.h"
#include "library/BrowsingState.h"
#include "library/CatalogFile.h"
#include "library/CatalogKeeper.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"
#include "library/Uploads.h"
#include "util/FileIO.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>

namespace velmora::projecttest {
namespace {

// Longer than the library's wait after edits made outside the edit view (Uploads::Options), so
// an automatic update would have begun by then.
constexpr auto kBatchEditWait = std::chrono::milliseconds(4600);
// 256 × 1,048,576 = 268,435,456 bytes, the bound handed to the read when the saved catalog is
// loaded back whole into memory.
constexpr std::uint64_t kMaxCatalogBytes = 256ull << 20;

// The random part gives each call an id of its own, so fingerprints and jobs filed under one test
// album cannot be mistaken for those of another, or of an earlier run. The three empty texts stay
// empty through all the steps.
LiveGallery testAlbum(const std::string& prefix) {
    return LiveGallery{prefix + Uuid::random().string(), "", "", "", true, std::nullopt, std::nullopt};
}

// A set, so the checks compare which photos are stale and not the order in which they are listed.
std::set<Uuid> idsOf(const std::vector<PhotoRef>& photos) {
    std::set<Uuid> ids;
    for (const PhotoRef& photo : photos) ids.insert(photo->id);
    return ids;
}

// Keeps the order and any duplicates of the target list. Comparing the result with a one-element
// vector therefore also proves that no second album is about to receive the photo; a photo without
// an entry gives an empty list.
std::vector<std::string> albumIDs(const LiveShare& engine, const Uuid& photo) {
    std::vector<std::string> ids;
    if (const auto found = engine.refreshTargets().find(photo); found != engine.refreshTargets().end())
        for (const LiveGallery& gallery : found->second) ids.push_back(gallery.id);
    return ids;
}

// The settings as text with sorted keys; empty when they cannot be written.
std::string sortedText(const EditSettings& settings) {
    // Both ways of failing end in the same empty text: the conversion gives no value, or dump
    // throws, as it does for a string that is not valid UTF-8.
    const auto encoded = json::toJson(settings);
    if (!encoded) return {};
    try {
        return encoded->dump();  // the shared JSON type keeps its keys sorted
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

// Builds a separate item from the catalog file on disk, not from the library in memory, so the
// catalog must have been saved first. Null when the file cannot be read or decoded, or has no
// record of the photo.
std::unique_ptr<PhotoItem> reloaded(const Library& library, const Uuid& photo) {
    const auto text = files::readAtMost(library.catalogKeeper()->catalogURL(), kMaxCatalogBytes);
    if (!text) return nullptr;
    const auto catalog = json::decode<CatalogFile>(*text);
    if (!catalog) return nullptr;
    const auto record = std::find_if(catalog->photos.begin(), catalog->photos.end(),
                                     [&](const PhotoRecord& r) { return r.id == photo; });
    if (record == catalog->photos.end()) return nullptr;
    return std::make_unique<PhotoItem>(*record);
}

// The steps build on each other: each leaves the album fields, fingerprints and stale set that the
// next one starts from, so they cannot be reordered or dropped singly. The project must exist and
// hold at least one photo, which uploadSteps tests before it makes this object.
class UploadSteps {
public:
    UploadSteps(Run& run, const Uuid& project)
        : m_run(run),
          m_library(*run.library),
          m_uploads(*m_library.uploads()),
          m_engine(m_uploads.liveShare()),
          m_project(project) {}

    QCoro::Task<> run();

private:
    // The project's record, changed in place and announced.
    template <class Change>
    void changeRecord(Change&& change) {
        // With no such album the change is skipped, but the announcement still goes out.
        if (Album* record = m_library.catalog().albumToChange(m_project)) change(*record);
        m_library.catalog().announce(PhotoCatalog::Change::Albums);
    }
    const Album& record() const { return *m_library.album(m_project); }
    // Looks the photo up by id at each call, so a step works on what the library holds now and not
    // on the reference taken at the start.
    PhotoRef first() const { return m_library.photo(m_photos.front()->id); }
    std::optional<CloudState> stateOf(const PhotoRef& photo) const { return m_uploads.cloudState(*photo); }
    // The engine files a fingerprint under album id, slash, photo id; forgetPrint takes this
    // joined form, while rememberPrint and sentPrint take the two ids apart.
    std::string key(const LiveGallery& gallery, const PhotoRef& photo) const {
        return gallery.id + "/" + photo->id.string();
    }
    // Exposure and contrast are amounts added to the present values, so repeated edits add up: 0.5
    // and later 0.3 do not replace each other.
    void edit(const PhotoRef& photo, double exposure, double contrast, bool recordUndo) {
        EditSettings settings = photo->settings();
        settings.basic.exposure += exposure;
        settings.basic.contrast += contrast;
        m_library.setSettings(settings, photo, recordUndo);
    }

    // The order of these references matters: members are initialised as declared, and m_uploads is
    // reached through m_library, m_engine through m_uploads.
    Run& m_run;
    Library& m_library;
    Uploads& m_uploads;
    LiveShare& m_engine;
    Uuid m_project;
    std::vector<PhotoRef> m_photos;
    LiveGallery m_stale = testAlbum("stale-test-");
    LiveGallery m_delivered = testAlbum("deliv-test-");
    LiveGallery m_session = testAlbum("sess-test-");
};

QCoro::Task<> UploadSteps::run() {
    scenario::Checks& checks = m_run.checks;
    changeRecord([&](Album& album) {
        album.live = m_stale;
        album.autoRefreshUploads = false;
    });
    m_library.browsing()->setSource(LibrarySource::album(m_project));
    m_photos = photosOf(m_library, m_project);
    // Recording the present settings as sent to this album makes every photo count as uploaded
    // without any transfer. Each later edit is measured against these fingerprints.
    for (const PhotoRef& photo : m_photos) m_engine.rememberPrint(photo->settings(), m_stale.id, photo->id);
    checks.check(std::all_of(m_photos.begin(), m_photos.end(),
                             [&](const PhotoRef& photo) { return stateOf(photo) == CloudState::Up; }) &&
                     m_uploads.staleUploads().empty(),
                 "Ảnh đã lên → icon “Đã tải lên”");

    const std::set<Uuid> firstOnly{first()->id};
    m_library.selectionState()->setCurrentID(first()->id);
    // The photo has to be open in the edit view before it is edited: that is what should place it
    // in staleAuto as well. The batch edit further down is made from the grid and must reach
    // staleUploads alone.
    m_library.navigation()->setViewMode(ViewMode::Edit);
    edit(first(), 0.5, 0, true);
    checks.check(m_uploads.staleUploads() == firstOnly && m_uploads.staleAuto() == firstOnly &&
                     stateOf(first()) == CloudState::Stale,
                 "Sửa 1 ảnh đã lên → “Đã chỉnh lại”, chờ rời ảnh mới gửi");

    // Leaving the edit view is the moment an automatic update could start. The project's
    // autoRefreshUploads was set to false above, so nothing may be refreshing and the photo must
    // still be waiting.
    m_library.navigation()->setViewMode(ViewMode::Grid);
    checks.check(
        m_uploads.refreshingUploads().empty() && m_uploads.staleUploads(&record()) == std::vector<Uuid>{first()->id},
        "Tắt “Tự cập nhật khi chỉnh lại” → về lưới vẫn chờ nút Cập nhật");

    {
        // The newest undo entry holds the settings from before the exposure edit, the ones whose
        // fingerprint was recorded. They are put back without recording undo, so the step back
        // does not become an edit of its own in the history.
        const PhotoRef photo = first();
        const EditSettings sent = photo->undoStack.empty() ? EditSettings::neutral() : photo->undoStack.back();
        m_library.setSettings(sent, photo, false);
    }
    m_uploads.recheckStaleUploads({first()->id});
    checks.check(m_uploads.staleUploads().empty(), "Hoàn tác về bản đã gửi → hết “Đã chỉnh lại”");

    // Every photo gets contrast +0.3 while the grid is showing, so none of them is the photo being
    // edited.
    for (const PhotoRef& photo : m_photos) edit(m_library.photo(photo->id), 0, 0.3, true);
    auto wait = scenario::sleep(kBatchEditWait);
    co_await wait;
    checks.check(m_uploads.staleUploads() == idsOf(m_photos) && m_uploads.staleAuto().empty(),
                 "Sửa hàng loạt " + std::to_string(m_photos.size()) + " ảnh → " +
                     std::to_string(m_uploads.staleUploads().size()) + " ảnh chờ nút Cập nhật, không tự gửi");

    // Clears all traces of the first album: the fingerprints, the live link and the stale set.
    // Anything left would make the next check, which needs a photo with no recorded fingerprint,
    // pass or fail for the wrong reason.
    for (const PhotoRef& photo : m_photos) m_engine.forgetPrint(key(m_stale, photo));
    changeRecord([&](Album& album) {
        album.live.reset();
        album.delivery = m_delivered;
    });
    m_uploads.setStaleUploads({});
    {
        const PhotoRef photo = first();
        const std::string uid = photo->id.string();
        m_engine.enqueue(photo->url, photo->name(), uid, m_delivered.id, {.replace = true});
        m_engine.cancel({uid}, m_delivered.id);  // in the same turn: the job never starts
    }
    // The missing fingerprint is checked on purpose: with nothing to compare against, the photo
    // must count as uploaded rather than as edited again.
    checks.check(stateOf(first()) == CloudState::Up && !m_engine.sentPrint(m_delivered.id, first()->id) &&
                     m_uploads.staleUploads().empty(),
                 "Ảnh đã lên “Ảnh đã chỉnh” (chưa ghi bản đã gửi) → “Đã tải lên”, chưa “Đã chỉnh lại”");

    edit(first(), 0.3, 0, true);
    m_uploads.recheckStaleUploads({first()->id});
    checks.check(m_uploads.staleUploads().contains(first()->id) && stateOf(first()) == CloudState::Stale,
                 "Sửa ảnh đó → “Đã chỉnh lại” (album “Ảnh đã chỉnh”)");

    m_uploads.refreshUploads({first()->id});
    // There is no co_await between starting the update and stopping it, so the run is inspected
    // before the event loop turns again.
    checks.check(albumIDs(m_engine, first()->id) == std::vector<std::string>{m_delivered.id} && m_uploads.uploadRun() &&
                     m_uploads.uploadRun()->ids == std::vector<Uuid>{first()->id},
                 "Cập nhật → xuất lại, thay ảnh trong album “Ảnh đã chỉnh”, có tiến trình");
    m_uploads.stopUploadRun();
    // Stopping the run is not relied on to empty the target list or the refreshing set. The next
    // target check compares the whole list, and a leftover album id would fail it.
    m_engine.refreshTargets().erase(first()->id);
    m_uploads.setRefreshingUploads({});

    // The project now has a delivery album and a live one. Only the first photo was ever queued
    // for the delivery album, so it alone can be in the old album and not in the new.
    changeRecord([&](Album& album) { album.live = m_session; });
    const bool onlyFirst = m_uploads.photosOnlyInOldAlbum(record()) == std::vector<Uuid>{first()->id};
    checks.check(onlyFirst, "Dự án có 2 album → " + std::to_string(m_uploads.photosOnlyInOldAlbum(record()).size()) +
                                " ảnh chỉ có ở album cũ");

    m_uploads.moveOldCloudAlbum(record());
    checks.check(albumIDs(m_engine, first()->id) == std::vector<std::string>{m_session.id},
                 "Chuyển sang album phiên chụp → xuất lại vào album phiên");
    m_uploads.stopUploadRun();
    m_engine.refreshTargets().erase(first()->id);
    changeRecord([](Album& album) { album.live.reset(); });
    m_engine.forgetPrint(key(m_delivered, first()));

    // The comparison reads the file, so the last edits have to be on disk before it.
    m_library.catalogKeeper()->saveCatalogNow();
    const std::unique_ptr<PhotoItem> again = reloaded(m_library, first()->id);
    // A photo that could not be read back counts as a failure, but prints no difference because
    // there is no second text.
    const bool same = again && LiveShare::fingerprint(first()->settings()) == LiveShare::fingerprint(again->settings());
    if (again && !same) scenario::printLine(diffLine(sortedText(first()->settings()), sortedText(again->settings())));
    checks.check(same, "Bản đã gửi vẫn khớp sau khi mở lại app (lưu rồi đọc lại danh mục)");
}

}  // namespace

// Works on UTF-32 so that positions count code points and an excerpt never cuts a character in
// half. Texts that part at 100 are shown from 20 to 219; when they part at 30, the excerpt starts
// at 0. If one text is the beginning of the other, the place is the shorter one's length.
std::string diffLine(const std::string& first, const std::string& second) {
    const std::u32string a = QString::fromStdString(first).toStdU32String();
    const std::u32string b = QString::fromStdString(second).toStdU32String();
    std::size_t index = 0;
    while (index < a.size() && index < b.size() && a[index] == b[index]) ++index;
    const std::size_t start = index > 80 ? index - 80 : 0;
    const auto excerpt = [start](const std::u32string& text) {
        return QString::fromStdU32String(text.substr(std::min(start, text.size()), 200)).toStdString();
    };
    return "DIFF at " + std::to_string(index) + ": …" + excerpt(a) + "\n   vs …" + excerpt(b);
}

QCoro::Task<> uploadSteps(Run& run) {
    // The order of the tests matters: the id is dereferenced only once it is known to be set, and
    // the photos are listed only for an album that exists.
    if (!run.clientProject || !run.library->album(*run.clientProject) ||
        photosOf(*run.library, *run.clientProject).empty()) {
        run.checks.fail("FAIL Đã chỉnh lại: không có dự án để thử");
        co_return;
    }
    // On the heap: the steps keep references into it across their wait.
    auto steps = std::make_shared<UploadSteps>(run, *run.clientProject);
    auto done = steps->run();
    co_await done;
}

}  // namespace velmora::projecttest
