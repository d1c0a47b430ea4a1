#include "camera/MonitorLUTChoices.h"

#include "edit/BuiltInLUTs.h"
#include "edit/LUTStore.h"
#include "library/Desktop.h"
#include "library/Library.h"
#include "library/PresetUse.h"
#include "util/Dispatch.h"
#include "util/Localized.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace velmora::ui {

MonitorLUTChoices::MonitorLUTChoices(QObject* parent)
    : QAbstractListModel(parent), m_queue(std::make_unique<DispatchQueue>("velmora.monitor.luts")) {}

// The queue goes first: it waits for a running read, whose answer then finds no receiver.
MonitorLUTChoices::~MonitorLUTChoices() { m_queue.reset(); }

void MonitorLUTChoices::setLibrary(Library* library) {
    if (library == m_library) return;
    disconnect(m_presets);
    m_library = library;
    if (library)
        m_presets = connect(library->presetUse(), &PresetUse::presetsChanged, this, &MonitorLUTChoices::reload);
    reload();
    Q_EMIT libraryChanged();
}

// Every read runs (none is cancelled): a newer one only makes an older answer stale.
void MonitorLUTChoices::reload() {
    if (!m_library) return;
    const int generation = ++m_generation;
    m_queue->async([self = QPointer(this), presets = m_library->presetUse()->presets(), generation] {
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
    if (!m_library) return;
    Desktop::FileChoice choice;
    choice.prompt = localized(QT_TRANSLATE_NOOP("Velmora", "Nhập"));
    choice.message = localized(QT_TRANSLATE_NOOP("Velmora", "Chọn file .cube"));
    m_library->desktop().chooseFilesOrFolders(choice, [self = QPointer(this)](Desktop::Chosen chosen) {
        if (!self || !chosen) return;
        std::vector<std::filesystem::path> cubes;
        for (const auto& file : *chosen) {
            std::string extension = file.extension().string();
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            if (extension == ".cube") cubes.push_back(file);
        }
        if (!cubes.empty()) self->importFiles(cubes);
    });
}

void MonitorLUTChoices::importFiles(const std::vector<std::filesystem::path>& files) {
    if (!m_library) return;
    std::vector<Preset> before = m_library->presetUse()->presets();
    m_library->presetUse()->importPresets(files);  // reports its own result
    // The LUTs on offer before and after, read together: the list shown may still be loading, and
    // a newer read may overtake this one; the new LUT is named from this read all the same.
    const int generation = ++m_generation;
    m_queue->async(
        [self = QPointer(this), before = std::move(before), after = m_library->presetUse()->presets(), generation] {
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
    if (!m_beforeCommunity || !m_library) return;
    auto before = *std::exchange(m_beforeCommunity, std::nullopt);
    reload();  // the browser's LUTs may be in the library's presets or the LUT store only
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

// Its moc output needs the whole Library: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_MonitorLUTChoices.cpp"
