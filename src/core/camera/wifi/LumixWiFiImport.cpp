// Import of new shots: announcements are gathered into one pass once the camera is quiet; a pass
// pauses live view, lists the card in playback mode, downloads the new items (in shooting mode
// when the camera serves files there) and brings the camera and the stream back.

#include "camera/wifi/LumixWiFi.h"

#include "camera/wifi/UdpListener.h"

#include "util/Localized.h"

namespace velmora {

// State of one import pass, shared by the callbacks that carry it from step to step. host and gen
// are fixed at the start, so a step can tell with isCurrent(gen) whether the connection it began
// on still holds.
struct ImportPass {
    std::int64_t count = 0;
    std::string host;
    std::int64_t gen = 0;
    bool stopped = false;  // this pass stopped the stream and brings it back
    std::vector<LumixWiFi::CardItem> items;
    // Re-enters importLoop(), so a pass must reach it on its way out; otherwise later
    // announcements start no pass for as long as m_importTask stays set.
    std::function<void()> done;
};

// A new announcement adds to the count and restarts the quiet time. While m_importTask is set no
// second loop is started: the running one picks up the larger count.
void LumixWiFi::queueImport(int count) {
    m_importsPending += count;
    m_lastQueued = m_loop.now();
    if (m_importTask) return;
    m_importTask = std::make_shared<Task>();
    importLoop(m_importTask, currentHost(), m_generation);
}

void LumixWiFi::importLoop(std::shared_ptr<Task> task, std::string host, std::int64_t gen) {
    if (task->cancelled || !isCurrent(gen) || m_importsPending <= 0) {
        // Clears the task when it is still this loop's own, so a late ending cannot drop the task
        // of a newer loop.
        if (isCurrent(gen) && m_importTask == task) m_importTask.reset();
        return;
    }
    if (m_loop.now() - m_lastQueued < kImportQuiet) {
        m_loop.after(kImportLook,
                     guarded([task, host, gen](LumixWiFi& remote) { remote.importLoop(task, host, gen); }));
        return;
    }
    auto pass = std::make_shared<ImportPass>();
    // Emptied before the pass starts, so shots announced during it count from 0 again and get a
    // pass of their own when done re-enters the loop.
    pass->count = std::exchange(m_importsPending, 0);
    pass->host = host;
    pass->gen = gen;
    pass->done = [this, task, host, gen] { importLoop(task, host, gen); };
    importNewest(std::move(pass));
}

void LumixWiFi::importNewest(std::shared_ptr<ImportPass> pass) {
    m_importing = true;
    if (m_streaming && feedOn()) {
        m_listener.reset();
        if (auto task = std::exchange(m_streamTask, nullptr)) task->cancel();
        // Not waited for: the chain sends requests one at a time, and this one is queued ahead of
        // the playmode command from listNew().
        command(pass->host, "mode=stopstream", [](std::string) {});
        pass->stopped = true;
    }
    setFeedProblem(wantsImport() ? std::optional(localized(QT_TRANSLATE_NOOP("Velmora", "Đang tải ảnh về app…")))
                                 : std::nullopt);
    const bool want = wantsImport();
    listNew(pass, [this, pass, want](std::vector<CardItem> items) {
        if (!isCurrent(pass->gen)) {
            m_importing = m_inPlayback = false;
            return pass->done();
        }
        if (!want) {
            // With import off, the listed items are still recorded as imported, so switching it on
            // later does not fetch these old shots.
            for (const auto& item : items) m_importedTitles.insert(item.title);
            items.clear();
        }
        pass->items = std::move(items);
        if (pass->items.empty()) return backToRec(pass->host, [this, pass] { finishPass(pass); });
        // Three states: unset is not equal to false, so this branch is taken once a pass has found
        // that shooting mode does not serve files. Unset and true go on to downloadPass().
        if (m_servesInRec == false)
            return downloadAll(pass->items, pass->host, pass->gen, [this, pass](std::vector<CardItem>) {
                backToRec(pass->host, [this, pass] { finishPass(pass); });
            });
        downloadPass(pass);
    });
}

// Downloads in shooting mode, learning on the first pass whether the camera serves files there.
void LumixWiFi::downloadPass(std::shared_ptr<ImportPass> pass) {
    backToRec(pass->host, [this, pass] {
        // Known to work, so the stream need not wait for the downloads. On the learning pass it
        // stays off until finishPass().
        if (m_servesInRec == true) resumeStream(pass->stopped, pass->host, pass->gen);
        downloadAll(pass->items, pass->host, pass->gen, [this, pass](std::vector<CardItem> failed) {
            // Only a pass of the current connection teaches it: after a change nothing counts as failed.
            if (!m_servesInRec && isCurrent(pass->gen)) {
                // One success is enough: 2 failed of 3 gives true, 3 of 3 gives false. After true
                // the failed items are not retried in this pass; after false they are tried again
                // in playback mode below.
                m_servesInRec = failed.size() < pass->items.size();
                log(localized(
                        QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: tải ảnh khi máy ở chế độ chụp → %@"),
                        {*m_servesInRec ? localized(QT_TRANSLATE_NOOP("Velmora", "được"))
                                        : localized(QT_TRANSLATE_NOOP("Velmora", "không, tải trong chế độ xem lại"))}),
                    false);
            }
            if (failed.empty() || m_servesInRec != false || !isCurrent(pass->gen)) return finishPass(pass);
            m_inPlayback = true;
            command(pass->host, "mode=camcmd&value=playmode", [this, pass, failed](std::string) {
                downloadAll(failed, pass->host, pass->gen, [this, pass](std::vector<CardItem>) {
                    backToRec(pass->host, [this, pass] { finishPass(pass); });
                });
            });
        });
    });
}

void LumixWiFi::finishPass(std::shared_ptr<ImportPass> pass) {
    if (isCurrent(pass->gen)) {
        setFeedProblem(std::nullopt);
        if (!m_streamTask) resumeStream(pass->stopped, pass->host, pass->gen);
    }
    // Cleared before done(), because done() may start the next pass at once and that pass sets
    // m_importing again.
    m_importing = m_inPlayback = false;
    pass->done();
}

void LumixWiFi::listNew(std::shared_ptr<ImportPass> pass, std::function<void(std::vector<CardItem>)> done) {
    m_inPlayback = true;
    command(pass->host, "mode=camcmd&value=playmode",
            [this, pass, done = std::move(done)](const std::string& code) mutable {
                if (code != "ok") log("Wi-Fi: playmode → " + code, true);
                contentInfo(pass, false, std::move(done));
            });
}

// A reply without a total is asked for once more after 800 ms. The second answer is used as it is,
// and a missing total then counts as 0, which leaves no positions to browse and so an empty list.
void LumixWiFi::contentInfo(std::shared_ptr<ImportPass> pass, bool repeated,
                            std::function<void(std::vector<CardItem>)> done) {
    call(pass->host, "mode=get_content_info", 5,
         [this, pass, repeated, done = std::move(done)](FetchResult reply) mutable {
             const std::string text = reply ? *reply : std::string();
             const auto totalText = tag("total_content_number", text);
             if (!totalText && !repeated) {
                 m_loop.after(std::chrono::milliseconds(800),
                              guarded([pass, done = std::move(done)](LumixWiFi& remote) mutable {
                                  remote.contentInfo(pass, true, std::move(done));
                              }));
                 return;
             }
             // Unset counts as 0 here: neither lets the listing go on.
             const std::int64_t total = totalText ? ShutterWatch::decimal(*totalText).value_or(0) : 0;
             const auto currentText = tag("current_position", text);
             const auto current = currentText ? ShutterWatch::decimal(*currentText) : std::nullopt;
             std::vector<std::int64_t> positions;
             if (total > 0 && isCurrent(pass->gen)) {
                 if (current) positions.push_back(*current);
                 positions.push_back(std::max<std::int64_t>(total - pass->count, 0));
             }
             browseWindows(pass, std::move(positions), 0, total, std::move(done));
         });
}

// Tries the positions in order and stops at the first window holding a title not yet imported. A
// failed Browse counts as a window with nothing new.
void LumixWiFi::browseWindows(std::shared_ptr<ImportPass> pass, std::vector<std::int64_t> positions, std::size_t next,
                              std::int64_t total, std::function<void(std::vector<CardItem>)> done) {
    if (next == positions.size()) {
        if (isCurrent(pass->gen))
            log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: không tìm thấy ảnh mới trên thẻ (%@ tệp)."),
                          {std::to_string(total)}),
                true);
        return done({});
    }
    // The window ends at its position: position 119 with count 3 starts at 117 and covers 117 to
    // 119. Near the start it is held at 0, so position 1 with count 3 starts at 0.
    const std::int64_t start = std::max<std::int64_t>(positions[next] - (pass->count - 1), 0);
    browse(pass->host, start, pass->count,
           [this, pass, positions, next, total,
            done = std::move(done)](std::optional<std::vector<CardItem>> items) mutable {
               std::vector<CardItem> fresh;
               for (auto& item : items.value_or(std::vector<CardItem>()))
                   if (!m_importedTitles.contains(item.title)) fresh.push_back(std::move(item));
               if (!fresh.empty()) return done(std::move(fresh));
               browseWindows(pass, std::move(positions), next + 1, total, std::move(done));
           });
}

void LumixWiFi::downloadAll(std::vector<CardItem> items, std::string host, std::int64_t gen,
                            std::function<void(std::vector<CardItem>)> done) {
    struct Run {
        std::vector<CardItem> items;
        std::vector<CardItem> failed;
        std::size_t next = 0;
        std::string host;
        std::int64_t gen = 0;
        std::function<void(std::vector<CardItem>)> done;
        std::function<void()> step;
    };
    auto run = std::make_shared<Run>(Run{std::move(items), {}, 0, std::move(host), gen, std::move(done), {}});
    // The step is stored inside the run, so owning the run here would keep both alive forever. The
    // weak pointer avoids that, and the download callback below holds the run while an item is on
    // its way.
    run->step = [this, weak = std::weak_ptr<Run>(run)] {
        const auto run = weak.lock();
        if (!run) return;
        if (!isCurrent(run->gen)) return run->done({});  // after a connection change nothing counts as failed
        if (run->next == run->items.size()) return run->done(std::move(run->failed));
        const CardItem& item = run->items[run->next];
        download(item, run->host, run->gen, [this, run](bool delivered) {
            // Advances here rather than before the download, so the index still names the item
            // just finished. A failed title stays out of m_importedTitles, so a later listing can
            // offer it again.
            const CardItem& item = run->items[run->next++];
            if (delivered) m_importedTitles.insert(item.title);
            else run->failed.push_back(item);
            run->step();
        });
    };
    run->step();
}

// done runs whatever the camera answers; a refusal is logged and m_inPlayback is cleared all the
// same.
void LumixWiFi::backToRec(const std::string& host, std::function<void()> done) {
    command(host, "mode=camcmd&value=recmode", [this, done = std::move(done)](const std::string& code) {
        if (code != "ok") log("Wi-Fi: recmode → " + code, true);
        m_inPlayback = false;
        done();
    });
}

void LumixWiFi::resumeStream(bool stopped, const std::string& host, std::int64_t gen) {
    // Does nothing unless this pass stopped the stream. The m_streamTask test keeps a second
    // stream from being opened when downloadPass() has already brought it back.
    if (!stopped || !feedOn() || !m_streaming || !isCurrent(gen) || m_streamTask) return;
    m_lastStreamStart = m_lastFrame = m_loop.now();
    m_streamTask = std::make_shared<Task>();
    openStream(m_streamTask, host, gen);
}

}  // namespace velmora
