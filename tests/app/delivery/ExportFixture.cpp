/*
 * Plays both neighbours of an export queue: the library that loads and develops photos, and the
 * renderer that turns a request into a result. An urgent load is parked until the test releases
 * it, and its continuation then lets the queue go on to the render. The renderer given to the
 * queue writes no file; it records names and how many renders overlap, and fails the names listed
 * in `failing`. Each photoFinished of the fixture's queue raises the count that waitForCompletions
 * watches.
 */
#include "ExportFixture.h"

#include "TestEnvironment.h"
#include "WaitFor.h"

#include <QTest>

#include <algorithm>

namespace velmora::test {

// A load ahead never waits: its continuation runs now or is dropped. An urgent one runs now when
// the photo is loaded, else it is parked.
void FakeExportHost::ensureLoaded(const ExportPhotoRef& photo, bool urgent, std::function<void()> then) {
    if (!urgent) {
        fetchedAhead.push_back(photo);
        if (runsLoadedAhead && then && isLoaded(photo)) then();
        return;  // else a fetch ahead: not needed here
    }
    loadOrder.push_back(photo);
    if (isLoaded(photo)) {
        then();
        return;
    }
    pending.push_back({photo, std::move(then)});
}

// A failed load still runs its continuation, but the photo gets no analysis and stays out of
// `loaded`.
bool FakeExportHost::releaseLoad(bool fails) {
    if (pending.empty()) return false;
    PendingLoad load = std::move(pending.front());
    // Taken off the list before the continuation runs, as that may ask for another load and change
    // `pending`.
    pending.erase(pending.begin());
    if (!fails) {
        fake(load.photo).analysis = std::make_shared<const PhotoAnalysis>();
        loaded.insert(load.photo->photoId());
    }
    load.then();
    return true;
}

bool FakeExportHost::releaseLoadOf(const ExportPhotoRef& photo) {
    const auto found =
        std::find_if(pending.begin(), pending.end(), [&](const PendingLoad& load) { return load.photo == photo; });
    if (found == pending.end()) return false;
    PendingLoad load = std::move(*found);
    pending.erase(found);
    fake(load.photo).analysis = std::make_shared<const PhotoAnalysis>();
    loaded.insert(load.photo->photoId());
    load.then();
    return true;
}

// The name is recorded even when nothing is handed over. A development is given once, and only at
// the long edge it was made for.
std::optional<Image> FakeExportHost::takeDeveloped(const ExportPhotoRef& photo, const ExportSettings& settings) {
    handed.push_back(photo->sourceFile().filename().string());
    const auto found = developments.find(photo->photoId());
    if (found == developments.end() || found->second != settings.longEdge) return std::nullopt;
    developments.erase(found);
    return Image::constant({0.5f, 0.5f, 0.5f, 1}).cropped(Rect{0, 0, 4, 4});
}

void ExportFixture::SetUp() {
    folder = freshDirectory("export-queue");
    host.folder = folder / "Xuat";
    defaults = std::make_unique<UserDefaults>("export-queue-" + Uuid::random().string());
    queue = std::make_unique<ExportQueue>(host, *defaults, [this](const Exporter::Request& request) {
        // The turn at the pixels, as the exporter takes it.
        std::unique_lock<std::mutex> turn;
        if (request.pixelTurn) turn = std::unique_lock(*request.pixelTurn);
        // Counted while the turn is held, so a peak of 1 shows that renders took turns.
        const int now = ++rendering;
        int most = mostRendering.load();
        // Raises the peak without a lock: a failed exchange reloads `most`, and the loop ends once
        // another render has stored as much.
        while (now > most && !mostRendering.compare_exchange_weak(most, now)) {}
        {
            std::lock_guard lock(renderMutex);
            rendered.push_back(request.source.filename().string());
            if (request.decoded && !request.unpacked)
                renderedFromDevelopment.insert(request.source.filename().string());
        }
        const bool fails = failing.contains(request.source.filename().string());
        --rendering;
        if (fails) return Exporter::ExportResult<std::filesystem::path>(tl::unexpected(Exporter::ExportError{}));
        return Exporter::ExportResult<std::filesystem::path>(request.destination);
    });
    QObject::connect(queue.get(), &ExportQueue::photoFinished, [this] { ++completions; });
}

void ExportFixture::TearDown() {
    // The queue goes first, since its renderer writes to this fixture's members.
    queue.reset();
    for (const char* key : {kExportHistoryKey, kExportSettingsKey}) defaults->remove(key);
}

std::vector<ExportPhotoRef> ExportFixture::photos(int count, const std::string& prefix) {
    std::vector<ExportPhotoRef> made;
    for (int i = 0; i < count; ++i)
        made.push_back(std::make_shared<FakePhoto>(folder / (prefix + std::to_string(i) + ".JPG")));
    return made;
}

std::vector<ExportPhotoRef> ExportFixture::loadedPhotos(int count) {
    auto made = photos(count);
    for (const auto& photo : made) {
        fake(photo).analysis = std::make_shared<const PhotoAnalysis>();
        host.loaded.insert(photo->photoId());
    }
    return made;
}

// Counts from the start of the test, not from the last wait.
bool ExportFixture::waitForCompletions(int count) {
    return test::waitFor([&] { return completions >= count; }, 10000);
}

}  // namespace velmora::test
