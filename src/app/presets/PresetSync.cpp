#include "presets/PresetSync.h"

#include "camera/MainLoop.h"
#include "library/PresetUse.h"
#include "library/StandardDefaults.h"
#include "presets/PresetLUTSync.h"
#include "presets/PresetTime.h"
#include "service/Api.h"
#include "util/Localized.h"

#include <QLocale>
#include <QTime>
#include <QTimer>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr double kTimeout = 20;  // seconds, every request
// Each call is made before it is awaited: g++ 12 destroys some temporaries of a co_await operand twice.
constexpr const char* kTombstonesKey = "presetTombstones";
constexpr double kLargestWholeMillis = 9'007'199'254'740'992.0;  // 2^53: every whole number below is exact

std::string presetPath(const std::string& key) { return "/v1/presets/" + API::segment(key); }

}  // namespace

// The end of one run, shared by every request it serves; it outlives the sync when the presets
// go first, so a waiting caller still resumes (with false).
class PresetSync::RunEnd : public QObject {
    Q_OBJECT
public:
    void finish(bool succeeded) {
        if (m_result) return;
        m_result = succeeded;
        Q_EMIT ended();
    }
    QCoro::Task<bool> wait() {
        if (!m_result) co_await qCoro(this, &RunEnd::ended);
        co_return m_result.value_or(false);
    }
Q_SIGNALS:
    void ended();

private:
    std::optional<bool> m_result;
};

PresetSync& PresetSync::of(PresetUse& presets) {
    if (auto* made = presets.findChild<PresetSync*>(QString(), Qt::FindDirectChildrenOnly)) return *made;
    return *new PresetSync(presets, {});  // owned by the presets
}

PresetSync::PresetSync(PresetUse& presets, Options options)
    : QObject(&presets), m_presets(presets), m_options(options) {
    connect(&presets, &PresetUse::presetSyncRequested, this, &PresetSync::schedule);
}

PresetSync::~PresetSync() {
    if (m_next) m_next->finish(false);
}

void PresetSync::schedule() {
    const std::uint64_t generation = ++m_scheduled;
    auto run = [self = QPointer<PresetSync>(this), generation] {
        if (!self || self->m_scheduled != generation) return;
        [[maybe_unused]] auto task = self->syncPresets();  // runs on; its result is the note's
    };
    if (m_options.loop) m_options.loop->after(m_options.debounce, std::move(run));
    else QTimer::singleShot(m_options.debounce, Qt::PreciseTimer, this, std::move(run));
}

QCoro::Task<bool> PresetSync::syncPresets() {
    if (!m_next) m_next = std::make_shared<RunEnd>();
    const std::shared_ptr<RunEnd> end = m_next;
    if (!m_driving) {
        [[maybe_unused]] auto driving = drive();  // runs on until no request waits
    }
    co_return co_await end->wait();
}

// Runs while requests wait: each run serves every request made before it started.
QCoro::Task<> PresetSync::drive() {
    m_driving = true;
    QPointer<PresetSync> self(this);
    while (m_next) {
        const std::shared_ptr<RunEnd> end = std::exchange(m_next, nullptr);
        const bool succeeded = co_await run();
        end->finish(succeeded);
        if (!self) co_return;
    }
    m_driving = false;
}

QCoro::Task<bool> PresetSync::run() {
    const std::optional<std::string> token = m_token ? m_token() : std::nullopt;
    if (!token) {
        setNote(std::nullopt);
        co_return false;
    }
    setSyncing(true);
    QPointer<PresetSync> self(this);
    auto listing = API::request<RemotePresetList>("/v1/presets", "GET", *token, std::nullopt, kTimeout);
    const auto listed = co_await std::move(listing);
    if (!self) co_return false;
    if (!listed) co_return fail(API::describe(listed.error()));

    std::vector<Preset> presets = m_presets.presets();
    PresetMergeOutcome outcome = mergePresets(presets, listed->presets, tombstones());
    if (outcome.presetsChanged)
        m_presets.editPresets([&presets](std::vector<Preset>& stored) { stored = std::move(presets); });
    PresetTombstones settled = outcome.settled;
    const bool sent = co_await sendAll(*token, outcome, settled);
    if (!self) co_return false;
    if (!sent) co_return false;

    finishSettled(settled);
    m_presets.saveUserPresets();
    auto lutSync = syncPresetLUTs(lutsInUse(m_presets.presets()), *token);
    const bool gotLUTs = co_await std::move(lutSync);
    if (!self) co_return false;
    if (gotLUTs) Q_EMIT m_presets.presetsChanged();  // the LUT choices read the store again
    const std::string time = QLocale().toString(QTime::currentTime(), QLocale::ShortFormat).toStdString();
    setNote(localized(QT_TRANSLATE_NOOP("Velmora", "Đã đồng bộ với tài khoản lúc %@"), {time}));
    setSyncing(false);
    co_return true;
}

// Uploads, then deletions, one at a time; the first failure ends the run (false, noted).
QCoro::Task<bool> PresetSync::sendAll(const std::string& token, PresetMergeOutcome& outcome,
                                      PresetTombstones& settled) {
    QPointer<PresetSync> self(this);
    for (Preset& preset : outcome.uploads) {
        if (!preset.updatedAt) {
            preset.updatedAt = m_presets.now();
            m_presets.editPresets([&preset](std::vector<Preset>& stored) {
                const auto same =
                    std::find_if(stored.begin(), stored.end(), [&](const Preset& p) { return p.id == preset.id; });
                if (same != stored.end()) same->updatedAt = preset.updatedAt;
            });
        }
        auto body = json::toJson(uploadOf(preset));
        if (!body) co_return fail(body.error().message);
        auto upload = API::request<SavedPreset>(presetPath(preset.id.string()), "PUT", token, *body, kTimeout);
        const auto saved = co_await std::move(upload);
        if (!self) co_return false;
        if (!saved) co_return fail(API::describe(saved.error()));
    }
    for (const auto& [key, time] : outcome.deletions) {
        // Only a damaged stored value is not a whole number of ms; it stays, unsent.
        if (!std::isfinite(time) || std::floor(time) != time || std::fabs(time) > kLargestWholeMillis) continue;
        const std::string path = presetPath(key) + "?at=" + std::to_string((long long)time);
        auto deletion = API::request<API::OK>(path, "DELETE", token, std::nullopt, kTimeout);
        const auto confirmed = co_await std::move(deletion);
        if (!self) co_return false;
        if (!confirmed) co_return fail(API::describe(confirmed.error()));
        settled[key] = time;
    }
    co_return true;
}

bool PresetSync::fail(const std::string& text) {
    setNote(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa đồng bộ được preset: %@"), {text}));
    setSyncing(false);
    return false;
}

// Tombstones are read afresh: one written while the run was under way (a deletion meanwhile) stays,
// and so does one whose time changed since the run settled it.
void PresetSync::finishSettled(const PresetTombstones& settled) {
    PresetTombstones current = tombstones();
    bool changed = false;
    for (const auto& [key, time] : settled)
        if (const auto found = current.find(key); found != current.end() && found->second == time) {
            current.erase(found);
            changed = true;
        }
    if (changed) saveStored(current, kTombstonesKey, m_presets.store());
}

PresetTombstones PresetSync::tombstones() const {
    return loadStored<PresetTombstones>(kTombstonesKey, m_presets.store()).value_or(PresetTombstones{});
}

void PresetSync::setSyncing(bool syncing) {
    if (syncing == m_syncing) return;
    m_syncing = syncing;
    Q_EMIT syncingChanged();
}

void PresetSync::setNote(std::optional<std::string> note) {
    if (note == m_note) return;
    m_note = std::move(note);
    Q_EMIT noteChanged();
}

}  // namespace velmora

#include "PresetSync.moc"
