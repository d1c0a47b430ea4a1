/*
 * Puts the photo app through a series of forked lives against a local test service, then reports
 * what was lost, doubled or slow. run() clears the root folder, starts the service with an uplink
 * in front of it, stages the shots and has a setup life make the project; it then kills life after
 * life at random moments and lets a last one drain the uploads. The lives share no memory: the
 * catalog, the queue file, the staging and camera folders and an append-only log carry the state
 * from one to the next. Once the last life is over, checkResults() sets the catalog, the service's
 * holdings and the log against each other.
 */
#include "LiveRoadSoak.h"

#include "Uplink.h"

#include "../../app/library/ChildProcess.h"
#include "TestLibrary.h"
#include "delivery/LiveAlbumRequest.h"
#include "delivery/LiveShare.h"
#include "delivery/UploadQueueRecords.h"
#include "library/CameraUse.h"
#include "library/CatalogKeeper.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Uploads.h"
#include "util/FileIO.h"

#include <httplib.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>

namespace velmora::soak {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

// Wall clock, not a steady one: these times are compared across several lives and with the
// completedAtMs that the service reports.
long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A 6000 × 4000 frame with detail enough that it compresses like a photo, not like a flat card.
QByteArray cameraJpeg() {
    QImage image(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The product wraps at 32 bits and the shift keeps its top five, so grain runs from 0
            // to 31. Pixel (1, 0) gives 906844735 after the wrap, hence grain 6. The sum before
            // the cast stays below 2^31 for this frame size.
            const int grain = int((unsigned(x * 7919 + y * 104729) * 2654435761u) >> 27);
            row[x] = qRgb((x / 24 + grain) & 255, (y / 16 + grain) & 255, ((x + y) / 40) & 255);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 92);
    return bytes;
}

// The frame with a comment naming the shot after its start marker: no two files alike.
std::string shotBytes(const QByteArray& jpeg, const std::string& name) {
    const std::string text = "velmora soak " + name;
    // A JPEG comment's length counts its own two bytes and is written high byte first: "velmora
    // soak DSC_0001.JPG" has 25 characters, so the length is 27, written 00 1B.
    const std::size_t length = text.size() + 2;
    // The start marker is the first two bytes of the JPEG and has to stay in front; the comment
    // goes in behind it and the rest follows unchanged, so the picture decodes the same. The input
    // must hold at least those two bytes.
    std::string bytes(jpeg.constData(), 2);
    bytes += {char(0xFF), char(0xFE), char(length >> 8), char(length & 0xFF)};
    bytes += text;
    bytes.append(jpeg.constData() + 2, std::size_t(jpeg.size()) - 2);
    return bytes;
}

// Index 0 gives DSC_0001.JPG. The zero padding makes the sorted order of names the order of the
// shots, up to 9999; namesIn() and the delivery of shots build on that.
std::string shotName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "DSC_%04d.JPG", index + 1);
    return name;
}

// The test service as a child process on a free loopback port.
struct Service {
    QProcess process;
    int port = 0;

    // Blocks until the child has printed its first line, which is its port. When the child does
    // not start, or the line is no number, port stays or becomes 0, and run() gives up on that.
    explicit Service(const fs::path& program, const fs::path& state) {
        process.setProgram(QString::fromStdString(program.string()));
        process.setArguments({QStringLiteral("--state"), QString::fromStdString(state.string())});
        process.setStandardErrorFile(QString::fromStdString((state / "service-log.txt").string()));
        // Has to come before start(): the modifier it installs takes effect when the child is
        // forked.
        endWithDriver(process);
        process.start();
        if (!process.waitForStarted(10000)) return;
        // A read can bring only part of a line, so it waits on until a whole one is there. Ten
        // seconds without output, or the child's end, breaks the loop.
        while (!process.canReadLine() && process.waitForReadyRead(10000)) {}
        port = process.readLine().trimmed().toInt();
    }
    // Asks the child to end and kills it only after five seconds; the last wait collects it, so
    // that QProcess is not destroyed with a running child.
    ~Service() {
        process.terminate();
        if (!process.waitForFinished(5000)) process.kill();
        process.waitForFinished(5000);
    }
    // Gives null when no reply came and a discarded value when the reply is not JSON, without
    // throwing for either. The HTTP status is not looked at, and a method other than GET or DELETE
    // goes out as POST.
    json call(const std::string& method, const std::string& path, const json& body = nullptr) const {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(60, 0);
        httplib::Result result = method == "GET"      ? client.Get(path.c_str())
                                 : method == "DELETE" ? client.Delete(path.c_str())
                                                      : client.Post(path.c_str(), body.dump(), "application/json");
        if (!result) return nullptr;
        return json::parse(result->body, nullptr, false);
    }
    // No reply and a status other than 200 both give an empty string, which checkResults() counts
    // as a missing copy.
    std::string blob(const std::string& key) const {
        httplib::Client client("127.0.0.1", port);
        auto result = client.Get(("/test/uploads/blobs/" + key).c_str());
        return result && result->status == 200 ? result->body : std::string();
    }
};

// The app's log: each line goes out in one write, so a kill loses no line already written.
class AppLog {
public:
    // O_APPEND puts each write at the end of the file, so the lives add to one log in turn and
    // none overwrites the lines of the one before.
    explicit AppLog(const fs::path& file) : m_fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600)) {}
    ~AppLog() {
        if (m_fd >= 0) ::close(m_fd);
    }
    AppLog(const AppLog&) = delete;
    AppLog& operator=(const AppLog&) = delete;
    void line(const std::string& text) const {
        // The time goes last and the parts are split by spaces: checkResults() takes the first
        // word as the kind, the last as the time, and tells lines apart by their number of words.
        const std::string out = text + " " + std::to_string(nowMs()) + "\n";
        if (m_fd >= 0) (void)!::write(m_fd, out.data(), out.size());
    }

private:
    int m_fd;
};

// The event loop runs during the wait, so timers, signals and uploads go on; code called from here
// can change the library before it returns.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return turnEventsUntil(done, limit);
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. The sort is needed because a directory is listed in no set order.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Setup makes the project and its live album and ends by itself; Shots runs until it is killed;
// Last takes the remaining shots, waits for the uploads and ends by itself.
enum class Stage { Setup, Shots, Last };

// What a life needs, built before the forks. It holds the options by reference, so they have to
// outlive it.
struct Run {
    const Options& options;
    fs::path root;
    std::string token;
    // The service's own port, not the uplink's: the last life clears the faults through it.
    int port = 0;

    fs::path data() const { return root / "data"; }
    fs::path staging() const { return root / "staging"; }
    fs::path camera() const { return root / "camera"; }
};

// The first album of session kind, or null when the catalog has none. Callers look it up again
// when they need it later, as allUp does on each call.
const Album* liveProject(Library& library) {
    for (const Album& album : library.catalog().albums())
        if (album.kind.isSession()) return &album;
    return nullptr;
}

// One life of the app, in a forked child: it opens the library on the catalog, then takes the
// shots the camera has delivered and those still to come.
int appLife(const Run& run, Stage stage) {
    AppLog log(run.root / "app-log.txt");
    // The queue file is the same in each life, so a job that a killed life left in it can be found
    // by the next, and by checkResults() at the end.
    LiveShare engine({run.data() / "nimbra-queue.json", run.data() / "tmp", nullptr, [] {}, {}});
    engine.setTokenOverride(run.token);
    // Declared after the engine whose address it takes, so it is destroyed before the engine.
    const test::TestLibrary held = test::makeTestLibrary({.liveShare = &engine});
    Library& library = *held;
    // The project can be looked for only once the catalog has loaded. Each early return in this
    // function has its own code, 10 to 18, which run() puts in its problem text.
    if (!waitUntil([&] { return !library.catalogKeeper()->catalogLoading(); }, 60s)) return 10;
    log.line("start");

    if (stage == Stage::Setup) {
        // The temporary stream closes at the end of the statement, so the file is on disk before
        // the project is made from the folder.
        std::ofstream(run.root / "Shoot" / "README.txt") << "soak";
        library.projects()->newProject(run.root / "Shoot");
        if (!waitUntil([&] { return !library.importer()->importRunning() && liveProject(library); }, 60s)) return 11;
        // The id is copied and the album looked up by it from here on, instead of keeping a
        // pointer while the catalog changes.
        const Uuid id = liveProject(library)->id;
        library.setActiveSessionID(id);
        library.uploads()->startLive(id, LiveAlbumRequest{});
        // The live album does not have to be there when startLive() returns; its arrival in the
        // catalog is what the wait is for.
        if (!waitUntil([&] { return library.catalog().album(id)->live.has_value(); }, 60s)) return 12;
        // The later lives read the project from disk, so without this save they would find none
        // and end with 14.
        if (!library.catalogKeeper()->saveCatalogNow()) return 13;
        // A file, because the driver cannot see this process's memory. run() takes an empty or
        // absent one as a failed setup.
        std::ofstream(run.root / "gallery.txt") << library.catalog().album(id)->live->id;
        return 0;
    }
    const Album* project = liveProject(library);
    if (!project || !project->live) return 14;
    library.setActiveSessionID(project->id);

    // Jobs that leave the queue: sent, unless a drop follows.
    std::set<std::string> queued;
    const auto uidsNow = [&] {
        std::set<std::string> uids;
        for (const auto& job : engine.queue()) uids.insert(job.uid);
        return uids;
    };
    // Taken before the signal is connected: jobs that an earlier life left behind are not logged
    // as queued a second time, yet their leaving is logged.
    queued = uidsNow();
    QObject::connect(&engine, &LiveShare::queueChanged, [&] {
        // The signal does not say what changed, so the sets are compared. Going from {a, b} to {b,
        // c} logs "left a" and "queued c"; the new set then becomes the one to compare with.
        std::set<std::string> now = uidsNow();
        for (const auto& uid : queued)
            if (!now.contains(uid)) log.line("left " + uid);
        for (const auto& uid : now)
            if (!queued.contains(uid)) log.line("queued " + uid);
        queued = std::move(now);
    });
    // Each attempt's start, to tell time waiting for a slot from time spent uploading.
    std::set<std::string> running = engine.running();
    QObject::connect(&engine, &LiveShare::uploadingChanged, [&] {
        // The part behind the last slash is the photo's uid, by which checkResults() looks up the
        // attempts. In a key without a slash rfind gives npos, and npos + 1 is 0, so the whole key
        // is kept.
        for (const auto& key : engine.running())
            if (!running.contains(key)) log.line("running " + key.substr(key.rfind('/') + 1));
        running = engine.running();
    });
    QObject::connect(&engine, &LiveShare::jobDropped,
                     [&](const QString& key) { log.line("dropped " + key.toStdString()); });
    // Once a second the queue's length and the number of running uploads go into the log as one
    // sum; the samples of all lives make up the report's queueOverTime.
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&] { log.line("queue " + std::to_string(engine.queueLength() + int(engine.running().size()))); });
    sampler.start(1000);
    long long longest = 0;
    QElapsedTimer sinceTick;
    QTimer ticks;
    // The timer is due every millisecond, so a longer gap is time in which the event loop could
    // not turn. Only a gap above 16 ms that beats the longest so far is logged: 5, 40, 30, 55 give
    // "stall 40" and "stall 55".
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const long long gap = sinceTick.restart();
        if (gap > longest && gap > 16) log.line("stall " + std::to_string(longest = gap));
    });
    // Started before the ticks, since restart() needs a timer that is already running.
    sinceTick.start();
    ticks.start(1);

    const auto arrived = [&](const fs::path& file) {
        library.cameraUse()->cameraFileArrived(file);
        // Takes the last catalog item for the photo just handed over, so it relies on the import
        // adding its photo at the back before cameraFileArrived() returns.
        log.line("import " + file.filename().string() + " " + library.catalog().items().back()->id.string());
    };
    // Delivered by the camera while the app was down: the tethering hands them over again.
    for (const auto& name : namesIn(run.camera())) arrived(run.camera() / name);
    // Listed once: the driver stages the shots before the first life, and each life takes up what
    // the ones before it left here.
    std::vector<std::string> coming = namesIn(run.staging());
    std::size_t next = 0;
    QTimer shots;
    QObject::connect(&shots, &QTimer::timeout, [&] {
        if (next >= coming.size()) return shots.stop();
        const std::string name = coming[next++];
        // Logged first: a kill between the two leaves the shot to arrive again in the next life,
        // which keeps its first arrival.
        log.line("arrive " + name);
        // Both folders lie under one root, so the rename moves the file whole: after a kill the
        // shot is either in staging, still to come, or in the camera folder, where the next life
        // picks it up at its start.
        std::error_code error;
        fs::rename(run.staging() / name, run.camera() / name, error);  // the camera's download, on disk
        arrived(run.camera() / name);
    });
    shots.start(run.options.shotIntervalMs);
    // Drained once every photo of the project is up, not only the queue empty: a shot whose export
    // on arrival is still under way has no job yet.
    const auto allUp = [&] {
        const Album* live = liveProject(library);
        if (!live) return false;
        return std::all_of(live->photoIDs.begin(), live->photoIDs.end(),
                           [&](const Uuid& id) { return library.uploads()->wentUp(id, *live, false); });
    };
    // All three are needed: a job may be running, waiting, or not yet made. A project without
    // photos counts as up, so the last life asks this only after the shots have been handed out.
    const auto idle = [&] { return engine.queue().empty() && engine.running().empty() && allUp(); };
    // This stage has no end of its own within the hour; shots and uploads go on inside the wait's
    // event loop.
    if (stage == Stage::Shots) {
        waitUntil([] { return false; }, 3600s);  // until the driver's kill
        return 15;
    }
    if (!waitUntil([&] { return next >= coming.size(); }, 3600s)) return 16;
    // The drain is timed from here, when the last shot has been handed out, not from the start of
    // the life.
    const long long lastShot = nowMs();
    // Past the limit no "drained" line is written, but the life goes on: the faults are cleared
    // and the uploads get another 300 seconds, so a slow drain is told apart from lost work.
    if (waitUntil(idle, std::chrono::seconds(run.options.drainLimitSeconds)))
        log.line("drained " + std::to_string(nowMs() - lastShot));
    {
        httplib::Client client("127.0.0.1", run.port);
        client.Delete("/test/faults");
    }
    engine.retry();  // no back-off left over from the plan
    if (!waitUntil(idle, 300s)) return 17;
    engine.flush();
    // checkResults() opens the catalog afresh from disk, so the final state has to be there before
    // the process ends.
    if (!library.catalogKeeper()->saveCatalogNow()) return 18;
    log.line("end");
    return 0;
}

// Splits each line at white space and leaves out blank ones, so a caller can rely on at least one
// word per line.
std::vector<std::vector<std::string>> logLines(const fs::path& file) {
    std::vector<std::vector<std::string>> lines;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        std::istringstream words(text);
        std::vector<std::string> line;
        for (std::string word; words >> word;) line.push_back(word);
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

// Notes the problem and carries on, so one run reports all the checks that fail, not just the
// first.
void check(Report& report, bool holds, const std::string& problem) {
    if (!holds) report.problems.push_back(problem);
}

// Has to run after the last life, since it opens the same catalog and queue file. The order inside
// matters too: the ids from the catalog and the times from the service, gathered first, are what
// the log is judged by.
void checkResults(const Run& run, const Service& service, const Uplink& uplink, const std::string& gallery,
                  Report& report) {
    const int shots = run.options.shots;
    // The app's side, read by a library opened on the catalog as the app would.
    std::set<std::string> catalogIds;
    std::map<std::string, std::string> shotOf;  // photo uid: the shot's file name, as the catalog has it
    bool photosDone = true;
    {
        LiveShare engine({run.data() / "nimbra-queue.json", run.data() / "tmp", nullptr, [] {}, {}});
        const test::TestLibrary held = test::makeTestLibrary({.liveShare = &engine});
        Library& library = *held;
        waitUntil([&] { return !library.catalogKeeper()->catalogLoading(); }, 60s);
        const Album* project = liveProject(library);
        check(report, project != nullptr, "the catalog lost the project");
        if (project)
            for (const Uuid& id : project->photoIDs) {
                catalogIds.insert(id.string());
                if (const PhotoRef item = library.catalog().photo(id))
                    shotOf[id.string()] = item->url.filename().string();
                // A photo is done only if both hold: no job for it is left in the queue and the
                // catalog has it as gone up.
                if (engine.holdsJob(gallery, id.string()) || !library.uploads()->wentUp(id, *project, false))
                    photosDone = false;
            }
        check(report, engine.queue().empty(), std::to_string(engine.queue().size()) + " jobs left in the queue file");
    }
    check(report, int(catalogIds.size()) == shots,
          "the catalog's project holds " + std::to_string(catalogIds.size()) + " photos, not " + std::to_string(shots));
    check(report, photosDone, "a photo of the catalog is not marked as up");
    std::error_code error;
    // With an error code is_empty() gives false on failure, so a missing folder is reported as
    // well.
    check(report, fs::is_empty(run.data() / "tmp", error), "temporary files left in the uploads folder");
    check(report, namesIn(run.camera()).empty() && namesIn(run.staging()).empty(), "shots never imported");

    // The service's side.
    const json album = service.call("GET", "/test/uploads/albums/" + gallery);
    // Counted by uid and by hash, because a shot can be doubled in two ways: one photo listed
    // twice, or the same content under two uids. Each staged file differs from the others, so no
    // two shots share their content.
    std::map<std::string, int> byUid, byHash;
    std::map<std::string, long long> heldAt;
    std::map<long long, std::string> uidOfIndex;
    for (const auto& item : album.value("items", json::array())) {
        const std::string uid = item.value("uid", "");
        ++byUid[uid];
        ++byHash[item.value("hash", "")];
        check(report, item.value("complete", false), uid + " is not complete on the service");
        check(report, catalogIds.contains(uid), uid + " is on the service but not in the catalog");
        heldAt[uid] = item.value("completedAtMs", 0LL);
        // Both copies lie under the gallery and the item's index: item 3 of gallery G has its
        // thumbnail at G/3/t and its view copy at G/3/v. The item's own t and v are their sizes in
        // bytes.
        const std::string prefix = gallery + "/" + std::to_string(item.value("i", 0LL));
        const std::string thumb = service.blob(prefix + "/t"), view = service.blob(prefix + "/v");
        check(report, !thumb.empty() && !view.empty(), uid + " lacks its thumbnail or view copy");
        check(report, thumb.size() == item.value("t", std::size_t(0)) && view.size() == item.value("v", std::size_t(0)),
              uid + "'s thumbnail or view copy is not the size announced");
        // Counts each copy once, at the size the service holds: the measure for the bytes sent and
        // resent below.
        report.bytesNeeded += thumb.size() + view.size();
        uidOfIndex[item.value("i", 0LL)] = uid;
    }
    // Counts different uids, so it needs the check after it: of ten shots, one missing and one
    // doubled give nine uids here and a count of two there.
    check(report, int(byUid.size()) == shots, std::to_string(byUid.size()) + " photos on the service");
    for (const auto& [uid, count] : byUid)
        check(report, count == 1, uid + " is on the service " + std::to_string(count) + " times");
    for (const auto& [hash, count] : byHash)
        check(report, count == 1 && !hash.empty(),
              "content " + hash + " is on the service " + std::to_string(count) + " times");
    const json feed = service.call("GET", "/v1/q/" + gallery + "?after=0");
    check(report, int(feed.value("photos", json::array()).size()) == shots,
          "the guest feed lists " + std::to_string(feed.value("photos", json::array()).size()));

    // Arrivals, reports and the queue over time, from the app's log.
    std::map<std::string, long long> arrivedAt;            // by file name, the first arrival
    std::map<std::string, std::set<std::string>> imports;  // by file name
    std::set<std::string> dropped;
    std::map<std::string, long long> queuedAt;             // by photo uid, the first time its job was queued
    std::map<std::string, std::vector<long long>> runsOf;  // by photo uid, when each attempt started
    for (const auto& line : logLines(run.root / "app-log.txt")) {
        const std::string& what = line[0];
        const long long at = std::stoll(line.back());
        // emplace keeps the first value, so a shot that arrives again after a kill keeps its first
        // time, and its latency includes the lives it waited through. The size checks guard the
        // words read by index.
        if (what == "arrive" && line.size() == 3) arrivedAt.emplace(line[1], at);
        else if (what == "import" && line.size() == 4) imports[line[1]].insert(line[2]);
        else if (what == "dropped" && line.size() == 3) dropped.insert(line[1]);
        else if (what == "queued" && line.size() == 3) queuedAt.emplace(line[1], at);
        else if (what == "running" && line.size() == 3) runsOf[line[1]].push_back(at);
        else if (what == "queue" && line.size() == 3) report.queueOverTime.push_back(std::stoi(line[1]));
        else if (what == "stall" && line.size() == 3)
            report.longestStallMs = std::max(report.longestStallMs, std::stoll(line[1]));
        else if (what == "drained" && line.size() == 3) report.drainMs = std::stoll(line[1]);
        else if (what == "left" && line.size() == 3) {
            // A photo the service never held fails here as well as one whose completion is later
            // than the line.
            const auto heldFound = heldAt.find(line[1]);
            check(report, heldFound != heldAt.end() && heldFound->second <= at,
                  line[1] + " was reported sent before the service held it");
        }
    }
    check(report, dropped.empty(), std::to_string(dropped.size()) + " jobs dropped");
    // Each shot once in the catalog, by the file it holds; the import lines only name a photo that
    // the catalog lost (a kill can fall between an import and its line).
    std::map<std::string, int> photosOfShot;
    for (const auto& [uid, name] : shotOf) ++photosOfShot[name];
    for (const auto& [name, uids] : imports)
        for (const auto& uid : uids)
            check(report, catalogIds.contains(uid) || photosOfShot.contains(name),
                  name + " was imported as " + uid + ", which the catalog lost");
    for (const auto& [name, count] : photosOfShot)
        check(report, count == 1 && arrivedAt.contains(name),
              name + " is in the catalog " + std::to_string(count) + " times" +
                  (arrivedAt.contains(name) ? "" : ", and never arrived"));
    // Only a photo with both an arrival and a completion on the service gives a latency; the
    // others have been reported as problems above.
    for (const auto& [uid, name] : shotOf)
        if (const auto held = heldAt.find(uid); held != heldAt.end() && arrivedAt.contains(name)) {
            report.latencyMs.push_back(held->second - arrivedAt.at(name));
            const auto queuedFound = queuedAt.find(uid);
            const auto runs = runsOf.find(uid);
            const bool ran = runs != runsOf.end() && !runs->second.empty();
            // Times count from the arrival, and -1 stands for no such line in the log. Arrived at
            // 1000, queued at 1300, tried at 1500 and 2900 and held at 3400 gives 2400, 300, 500
            // and two attempts.
            report.photos.push_back({name, held->second - arrivedAt.at(name),
                                     queuedFound == queuedAt.end() ? -1 : queuedFound->second - arrivedAt.at(name),
                                     ran ? runs->second.front() - arrivedAt.at(name) : -1,
                                     ran ? int(runs->second.size()) : 0});
        }

    // Retries and bytes, from the service's request log.
    json requests = service.call("GET", "/test/requests");
    // Without a usable log the loop below finds nothing, and its counts stay as they are.
    if (!requests.is_array()) requests = json::array();
    // The log is in the order the replies went, and a stalled try is logged long after the tries
    // that came behind it: taken in the order they came, a stalled first try is no copy sent again.
    std::stable_sort(requests.begin(), requests.end(), [](const json& a, const json& b) {
        return a.value("arrival", std::uint64_t(0)) < b.value("arrival", std::uint64_t(0));
    });
    std::set<std::string> stored;  // copies the service held, by path, in the order the requests came
    for (const auto& request : requests) {
        const std::string path = request.value("path", "");
        if (path == "/v1/gallery/" + gallery + "/add") {
            const json body = json::parse(request.value("body", ""), nullptr, false);
            // Counts all add requests of a photo, named by the first item in the body; the first
            // request is taken off again at the end.
            if (body.is_object() && body.contains("items")) ++report.retries[body["items"][0].value("uid", "")];
        } else if (request.value("method", "") == "PUT" && path.starts_with("/storage/" + gallery + "/")) {
            const std::uint64_t length =
                std::strtoull(request["headers"].value("Content-Length", "0").c_str(), nullptr, 10);
            const std::uint64_t received = request.value("receivedBytes", std::uint64_t(0));
            report.bytesReceived += received;
            // Tested before the copy is stored, so the first full upload is not counted as resent.
            // A 500-byte copy cut at 200, then sent whole twice, adds 1200 to bytesReceived and
            // 500 to bytesResent.
            if (stored.contains(path)) report.bytesResent += length;
            if (request.value("status", 0) == 200 && received == length) stored.insert(path);
        }
    }
    // What the app sent is what crossed the link, not what a request declared: a try the service
    // refused or cut carried only the bytes that went before the end reached the app.
    // The app's last life is over; the link counts a connection once its end reached it.
    waitUntil([&] { return uplink.openConnections() == 0; }, 30s);
    for (const LinkedRequest& request : uplink.requests()) {
        if (request.method != "PUT" || !request.path.starts_with("/storage/" + gallery + "/")) continue;
        report.bytesSent += request.carried;
        // A try that declared 500 bytes and carried 200 adds 200 to bytesSent and to bytesShort,
        // and one to triesShort.
        if (request.carried < request.declared) {
            report.bytesShort += request.carried;
            ++report.triesShort;
        }
    }
    // The first add request is no retry: three requests become two.
    for (auto& [uid, count] : report.retries) count = std::max(0, count - 1);
    report.faultsInjected = int(service.call("GET", "/test/faults").value("log", json::array()).size());
}

}  // namespace

// True as soon as done() holds, false at the limit. The condition is tested before the time, so
// one that already holds succeeds even with a limit of zero. It is tested once per poll, not after
// each event.
bool turnEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                     std::chrono::milliseconds poll) {
    // Not processEvents with a time limit: that overload drops WaitForMoreEvents and returns at
    // once when nothing is pending, so a loop of it spins a core at full load beside the app's
    // own workers.
    const auto end = std::chrono::steady_clock::now() + limit;
    QEventLoop loop;
    QTimer pause;
    pause.setSingleShot(true);
    QObject::connect(&pause, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (!done()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= end) return false;
        // The cast cuts off fractions, so the extra millisecond keeps the pause above zero and
        // carries the last round past the end: with 37.6 ms left and a longer poll, it waits 38
        // ms.
        pause.start(std::min(poll, std::chrono::duration_cast<std::chrono::milliseconds>(end - now) + 1ms));
        loop.exec();
    }
    return true;
}

void endWithDriver(QProcess& process) {
    // The pid is taken here, in the driver. The modifier runs in the child after the fork, where
    // getpid() would give the child's own.
    process.setChildProcessModifier([parent = ::getpid()] { test::endWithParent(parent); });
}

// Works on its own copy, since it sorts; no values give -1. The rank is share times count, rounded
// and kept between 1 and the count: a share of 0.5 over ten values gives rank 5, the fifth
// smallest.
long long percentile(std::vector<long long> values, double share) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(std::clamp(share * double(values.size()) + 0.5, 1.0, double(values.size()))) - 1;
    return values[at];
}

Report run(const Options& options) {
    Report report;
    report.shots = options.shots;
    std::error_code ignored;
    // Deletes all that the root folder holds, so it must be one kept for this run. An old log,
    // queue or gallery.txt would otherwise be read as this run's.
    fs::remove_all(options.root, ignored);
    for (const char* folder : {"service", "data", "data/tmp", "staging", "camera", "Shoot", "Projects"})
        fs::create_directories(options.root / folder);
    // Set before the first fork, so the lives inherit it, and checkResults() opens the same
    // catalog in this process.
    setenv("VELMORA_CATALOG", (options.root / "data" / "catalog.glintcat.json").c_str(), 1);
    ImportSettings settings;
    settings.rootFolder = (options.root / "Projects").string();
    Library::save(settings, "importSettings");

    // Declared before the uplink, so it is destroyed after it, and on each return path the child
    // process is ended.
    const Service service(options.service, options.root / "service");
    if (service.port <= 0) {
        report.problems.push_back("the test service did not start");
        return report;
    }
    // The app reaches the service across the venue's uplink; the driver's own calls go direct.
    const Uplink uplink(service.port, options.plan.is_object() ? options.plan.value("uplinkBytesPerSecond", 0.0) : 0.0);
    if (uplink.port() <= 0) {
        report.problems.push_back("the uplink did not start");
        return report;
    }
    // The lives take the address from the environment they inherit, so it has to name the uplink
    // before the first of them starts.
    setenv("VELMORA_API", ("http://127.0.0.1:" + std::to_string(uplink.port())).c_str(), 1);
    Run run{options, options.root, service.call("POST", "/test/users", {{"email", "soak@example.test"}})["token"],
            service.port};

    // Encoded once; the files differ only in the comment that shotBytes() puts in, which spares
    // encoding a large frame for each shot.
    const QByteArray jpeg = cameraJpeg();
    for (int i = 0; i < options.shots; ++i)
        std::ofstream(run.staging() / shotName(i), std::ios::binary) << shotBytes(jpeg, shotName(i));

    const test::ChildEnd setup = test::runInChild([&] { return appLife(run, Stage::Setup); }, 120'000, std::nullopt);
    const std::string gallery = files::read(run.root / "gallery.txt").value_or("");
    if (setup.exitCode != 0 || gallery.empty()) {
        report.problems.push_back("the project and its live album were not made (" + std::to_string(setup.exitCode) +
                                  ")");
        return report;
    }
    json plan = options.plan;
    plan["seed"] = options.seed;
    // This key is the driver's own and was used for the uplink above; the service gets the rest.
    // The plan is posted only now, so the setup life ran without faults.
    if (plan.is_object()) plan.erase("uplinkBytesPerSecond");
    if (!plan.is_null() && service.call("POST", "/test/faults", plan).value("ok", false) != true)
        report.problems.push_back("the service refused the fault plan");

    // Seeded from the options, so a run with the same seed draws the same numbers; the kill times
    // also depend on how many shots are left.
    std::mt19937_64 random(options.seed);
    for (int life = 0; life < options.kills; ++life) {
        const long long remaining = (long long)(namesIn(run.staging()).size()) * options.shotIntervalMs;
        // With 40 shots left at 500 ms each, the kill falls between 1500 and 21499 ms into the
        // life. With none left the range is 1500 to 2499, so the modulus is never zero.
        const int killAfter = 1500 + int(random() % std::uint64_t(std::max(1000LL, remaining)));
        const test::ChildEnd end = test::runInChild([&] { return appLife(run, Stage::Shots); }, 3'600'000, killAfter);
        if (end.killed) ++report.kills;
        else
            report.problems.push_back("life " + std::to_string(life + 1) + " ended before its kill (" +
                                      std::to_string(end.exitCode) + ")");
    }
    // The time limit grows with the shots left: ten at 500 ms and a drain limit of 60 s give 5000
    // + 480000 ms. The fixed 420 s leave room for the 60 s wait for the catalog and the 300 s wait
    // after the faults are cleared.
    const long long rest = (long long)(namesIn(run.staging()).size()) * options.shotIntervalMs;
    const test::ChildEnd last = test::runInChild([&] { return appLife(run, Stage::Last); },
                                                 int(rest + (options.drainLimitSeconds + 420) * 1000LL), std::nullopt);
    // The results are checked even when the last life failed, so the report also shows what it
    // left behind.
    check(report, last.exitCode == 0, "the last life ended with " + std::to_string(last.exitCode));
    checkResults(run, service, uplink, gallery, report);
    return report;
}

}  // namespace velmora::soak
