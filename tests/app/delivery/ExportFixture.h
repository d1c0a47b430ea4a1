#pragma once

#include "delivery/ExportQueue.h"
#include "delivery/ExportablePhoto.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace velmora::test {

// A photo as an export sees it: its file, edit and analysis, and where it was exported.
class FakePhoto final : public ExportablePhoto {
public:
    explicit FakePhoto(std::filesystem::path file, EditSettings edits = {})
        : url(std::move(file)), m_edits(std::move(edits)) {}

    const Uuid id = Uuid::random();
    const std::filesystem::path url;
    std::shared_ptr<const PhotoAnalysis> analysis;
    const std::optional<std::filesystem::path>& exportedURL() const { return m_exported; }

    const Uuid& photoId() const override { return id; }
    const std::filesystem::path& sourceFile() const override { return url; }
    std::string name() const override { return url.filename().string(); }
    std::filesystem::path exportBaseURL() const override { return url; }
    std::shared_ptr<const PhotoAnalysis> loadedAnalysis() const override { return analysis; }
    const EditSettings& settings() const override { return m_edits; }
    void setExportedURL(std::optional<std::filesystem::path> url) override { m_exported = std::move(url); }

private:
    EditSettings m_edits;
    std::optional<std::filesystem::path> m_exported;
};

// Every photo of these tests is a FakePhoto.
inline FakePhoto& fake(const ExportPhotoRef& photo) { return static_cast<FakePhoto&>(*photo); }

// The library around an export queue, as the queue sees it: loads wait until the test releases
// them, and every call is recorded.
class FakeExportHost : public ExportQueue::Host {
public:
    std::string jobName(const std::vector<ExportPhotoRef>&) override { return "Cưới"; }
    std::filesystem::path exportFolder(const ExportPhotoRef& photo) override {
        return folders.contains(photo->photoId()) ? folders[photo->photoId()] : folder;
    }
    bool isLoaded(const ExportPhotoRef& photo) override { return loaded.contains(photo->photoId()); }
    void ensureLoaded(const ExportPhotoRef& photo, bool urgent, std::function<void()> then) override;
    bool sendExportedNow(const ExportPhotoRef& photo, const std::filesystem::path&, bool toNimbra) override {
        return toNimbra && photo;
    }
    void handOff(const ExportJob& job, const std::vector<ExportedPhoto>& files) override {
        handOffs.push_back({&job, files});
    }
    void uploadRunChanged(const ExportJob&) override {}
    void jobEnded() override { ++ended; }
    void showJobs() override { ++shown; }
    void setLastMessage(std::string message) override { lastMessage = std::move(message); }
    void reveal(const std::filesystem::path& folder) override { revealed.push_back(folder); }
    void countUsage(const std::string& event, long long count) override { usage[event] += count; }
    void keepAwake(bool awake) override { awakeCalls.push_back(awake); }
    void exportsEnded(const ExportPhotoRef& photo) override { letGo.push_back(photo); }
    // Every photo asked for is developed at once, and handed to a render at the size asked.
    void developAhead(const ExportPhotoRef& photo, const ExportSettings& settings) override {
        developedAhead.push_back(photo);
        developments[photo->photoId()] = settings.longEdge;
    }
    std::optional<Image> takeDeveloped(const ExportPhotoRef& photo, const ExportSettings& settings) override;
    std::size_t exportBytes(const ExportPhotoRef& photo, const ExportSettings&) override {
        const auto found = weights.find(photo->sourceFile().filename().string());
        return found == weights.end() ? 0 : found->second;
    }
    std::size_t exportBudget() override { return budget; }
    void renderAloneStarting() override {
        if (beforeRenderAlone) beforeRenderAlone();
    }

    // Finishes the oldest waiting urgent load (with an analysis unless `fails`); false when none.
    bool releaseLoad(bool fails = false);
    // Finishes the waiting urgent load of `photo`, with an analysis; false when none waits.
    bool releaseLoadOf(const ExportPhotoRef& photo);

    std::filesystem::path folder;
    std::map<Uuid, std::filesystem::path> folders;
    std::set<Uuid> loaded;
    struct PendingLoad {
        ExportPhotoRef photo;
        std::function<void()> then;
    };
    std::vector<PendingLoad> pending;
    std::vector<ExportPhotoRef> loadOrder;  // every urgent load asked for, in order
    // A fetch ahead with a continuation runs it at once when the photo is loaded; else it is
    // dropped, as every fetch ahead is.
    bool runsLoadedAhead = false;
    struct HandOff {
        const ExportJob* job;
        std::vector<ExportedPhoto> files;
    };
    std::vector<HandOff> handOffs;
    int ended = 0;
    int shown = 0;
    std::string lastMessage;
    std::vector<std::filesystem::path> revealed;
    std::map<std::string, long long> usage;
    std::vector<bool> awakeCalls;
    std::vector<ExportPhotoRef> letGo;           // photos no job waits for any more, in order
    std::vector<ExportPhotoRef> developedAhead;  // every development asked for, in order
    std::vector<ExportPhotoRef> fetchedAhead;    // every load ahead of a photo's start, in order
    std::map<Uuid, long long> developments;      // made and not yet taken, with their long edge
    std::vector<std::string> handed;             // file names of the photos handed to a render, in order
    std::map<std::string, std::size_t> weights;  // the memory each file's export is estimated at
    std::size_t budget = std::numeric_limits<std::size_t>::max();
    std::function<void()> beforeRenderAlone;  // runs as a render that takes the whole budget starts
};

class ExportFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Photos with a file name each; nothing is read from disk.
    std::vector<ExportPhotoRef> photos(int count, const std::string& prefix = "IMG_");
    // Photos as `photos` makes them, each analysed and already loaded by the host.
    std::vector<ExportPhotoRef> loadedPhotos(int count);
    // Waits until `count` photos in all have completed.
    bool waitForCompletions(int count);

    std::filesystem::path folder;
    std::unique_ptr<UserDefaults> defaults;
    FakeExportHost host;
    // The renderer: takes the pixels' turn, records what it renders and fails the sources listed
    // in `failing`.
    std::mutex renderMutex;
    std::vector<std::string> rendered;
    std::set<std::string> renderedFromDevelopment;  // handed a development and no photosites
    std::set<std::string> failing;
    std::atomic<int> rendering{0};
    std::atomic<int> mostRendering{0};
    std::unique_ptr<ExportQueue> queue;
    int completions = 0;
};

}  // namespace velmora::test
