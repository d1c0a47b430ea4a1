#include "camera/MonitorLUTChoices.h"

#include "edit/BuiltInLUTs.h"
#include "edit/LUTStore.h"
#include "util/Dispatch.h"

#include <utility>

namespace velmora::ui {

MonitorLUTChoices::MonitorLUTChoices(QObject* parent)
    : QAbstractListModel(parent), m_queue(std::make_unique<DispatchQueue>("velmora.monitor.luts")) {}

// The queue goes first: it waits for a running read, whose answer then finds no receiver.
MonitorLUTChoices::~MonitorLUTChoices() { m_queue.reset(); }

void MonitorLUTChoices::setPresetUse(PresetUse* presetUse) {
    if (!m_presetUse.hold(presetUse)) return;
    m_presetUse.follow({&PresetUse::presetsChanged}, this, &MonitorLUTChoices::reload);
    reload();
    Q_EMIT presetUseChanged();
}

// Every read runs (none is cancelled): a newer one only makes an older answer stale.
void MonitorLUTChoices::reload() {
    if (!m_presetUse) return;
    const int generation = ++m_generation;
    m_queue->async([self = QPointer(this), presets = m_presetUse->presets(), generation] {
        auto choices = lutChoices(BuiltInLUTs::refs(), presets, LUTStore::shared());
        QMetaObject::invokeMethod(
            self.data(),
            [self, choices = std::move(choices), generation]() mutable {
                if (self) self->loaded(std::move(choices), generation);
            },
            Qt::QueuedConnection);
    });
}

void MonitorLUTChoices::loaded(std::vector<LUTChoice> choices, int generation) {
    if (generation != m_generation) return;  // a newer read is on its way
    beginResetModel();
    m_choices = std::move(choices);
    endResetModel();
    m_shownGeneration = generation;
    Q_EMIT countChanged();
    if (std::exchange(m_snapshotOnLoad, false)) {
        std::set<std::string> ids;
        for (const LUTChoice& choice : m_choices) ids.insert(choice.ref.id);
        m_beforeCommunity = std::move(ids);
    }
    // Any read from the one the browser's close asked for on shows its LUTs.
    if (!m_awaitingNew || generation < m_awaitingNew->first) return;
    const std::set<std::string> before = std::exchange(m_awaitingNew, std::nullopt)->second;
    if (auto fresh = firstNew(m_choices, before)) Q_EMIT imported(*fresh);
}

std::optional<QString> MonitorLUTChoices::firstNew(const std::vector<LUTChoice>& choices,
                                                   const std::set<std::string>& before) {
    const auto fresh = std::find_if(choices.begin(), choices.end(),
                                    [&](const LUTChoice& choice) { return !before.contains(choice.ref.id); });
    if (fresh == choices.end()) return std::nullopt;
    return QString::fromStdString(fresh->ref.id);
}

void MonitorLUTChoices::importCubes() {
    if (!m_presetUse) return;
    m_presetUse->chooseCubes([self = QPointer(this)](const std::vector<std::filesystem::path>& cubes) {
        if (self) self->importFiles(cubes);
    });
}

void MonitorLUTChoices::importFiles(const std::vector<std::filesystem::path>& files) {
    if (!m_presetUse) return;
    std::vector<Preset> before = m_presetUse->presets();
    m_presetUse->importPresets(files);  // reports its own result
    // The LUTs on offer before and after, read together: the list shown may still be loading, and
    // a newer read may overtake this one; the new LUT is named from this read all the same.
    const int generation = ++m_generation;
    m_queue->async([self = QPointer(this), before = std::move(before), after = m_presetUse->presets(), generation] {
        std::set<std::string> old;
        for (const LUTChoice& choice : lutChoices(BuiltInLUTs::refs(), before, LUTStore::shared()))
            old.insert(choice.ref.id);
        auto choices = lutChoices(BuiltInLUTs::refs(), after, LUTStore::shared());
        auto fresh = firstNew(choices, old);
        QMetaObject::invokeMethod(
            self.data(),
            [self, choices = std::move(choices), fresh = std::move(fresh), generation]() mutable {
                if (!self) return;
                self->loaded(std::move(choices), generation);
                if (fresh) Q_EMIT self->imported(*fresh);
            },
            Qt::QueuedConnection);
    });
}

void MonitorLUTChoices::openCommunity() {
    if (m_communityStart.isSet()) return;
    m_beforeCommunity.reset();
    m_snapshotOnLoad = m_shownGeneration != m_generation;  // the list shown is not the newest yet
    if (!m_snapshotOnLoad) {
        std::set<std::string> ids;
        for (const LUTChoice& choice : m_choices) ids.insert(choice.ref.id);
        m_beforeCommunity = std::move(ids);
    }
    m_communityStart = CommunityStart::browseLUTs();
    Q_EMIT communityStartChanged();
}

void MonitorLUTChoices::communityClosed() {
    if (!m_communityStart.isSet()) return;
    m_communityStart = {};
    Q_EMIT communityStartChanged();
    m_snapshotOnLoad = false;
    if (!m_beforeCommunity || !m_presetUse) return;
    auto before = *std::exchange(m_beforeCommunity, std::nullopt);
    reload();  // the browser's LUTs may be in the presets or the LUT store only
    m_awaitingNew = std::pair(m_generation, std::move(before));
}

int MonitorLUTChoices::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant MonitorLUTChoices::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const LUTChoice& choice = m_choices[std::size_t(index.row())];
    switch (role) {
    case LutIdRole: return QString::fromStdString(choice.ref.id);
    case NameRole: return QString::fromStdString(choice.ref.name);
    default: return {};
    }
}

QHash<int, QByteArray> MonitorLUTChoices::roleNames() const { return {{LutIdRole, "lutId"}, {NameRole, "name"}}; }

}  // namespace velmora::ui
