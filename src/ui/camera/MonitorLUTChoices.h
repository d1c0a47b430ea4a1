#pragma once

#include "community/CommunityStart.h"
#include "kit/HeldPart.h"
#include "library/PresetUse.h"
#include "presets/LUTChoices.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace velmora {
class DispatchQueue;
}

namespace velmora::ui {

// The LUTs the monitor can lay over the live picture, as the presets offer them (read off the GUI
// thread whenever they change), and the import of `.cube` files through the presets' file chooser:
// once the import is read back, `imported` names the first LUT that was not on offer before, if
// any.
class MonitorLUTChoices : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::PresetUse* presetUse READ presetUse WRITE setPresetUse NOTIFY presetUseChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Set while the community browser is open from here.
    Q_PROPERTY(velmora::ui::CommunityStart communityStart READ communityStart NOTIFY communityStartChanged)

public:
    enum DataRole { LutIdRole = Qt::UserRole + 1, NameRole };

    explicit MonitorLUTChoices(QObject* parent = nullptr);
    ~MonitorLUTChoices() override;

    PresetUse* presetUse() const { return m_presetUse; }
    void setPresetUse(PresetUse* presetUse);
    int count() const { return int(m_choices.size()); }

    // Asks for files and imports the `.cube` ones among them.
    Q_INVOKABLE void importCubes();
    void importFiles(const std::vector<std::filesystem::path>& files);
    // Opens the community browser on its LUTs, keeping the LUTs on offer now. When it closes,
    // `imported` names the first LUT on offer then that was not before, if any.
    Q_INVOKABLE void openCommunity();
    Q_INVOKABLE void communityClosed();
    CommunityStart communityStart() const { return m_communityStart; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void presetUseChanged();
    void countChanged();
    void communityStartChanged();
    void imported(const QString& lutId);

private:
    void reload();
    void loaded(std::vector<LUTChoice> choices, int generation);
    // The first choice whose id is not among `before`.
    static std::optional<QString> firstNew(const std::vector<LUTChoice>& choices, const std::set<std::string>& before);

    HeldPart<PresetUse> m_presetUse;
    std::unique_ptr<DispatchQueue> m_queue;
    std::vector<LUTChoice> m_choices;
    int m_generation = 0;       // of the last read asked for
    int m_shownGeneration = 0;  // of the read shown
    // After the community browser closed: the ids on offer before it, and the read from which on
    // the list shows what it brought.
    std::optional<std::pair<int, std::set<std::string>>> m_awaitingNew;
    std::optional<std::set<std::string>> m_beforeCommunity;
    bool m_snapshotOnLoad = false;  // the browser opened while a read was on its way
    CommunityStart m_communityStart;
};

}  // namespace velmora::ui
