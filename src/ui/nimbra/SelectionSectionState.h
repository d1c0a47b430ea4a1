#pragma once

#include "delivery/LiveGallery.h"
#include "export/OriginalsCopyState.h"
#include "kit/HeldPart.h"
#include "library/Album.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
class ClientSelection;
}

namespace velmora::ui {

// Waits between two loads of the couple's picks; tests move their own.
class PicksTimer {
public:
    virtual ~PicksTimer() = default;
    // Calls `wake` on the main thread after `seconds`.
    virtual void after(double seconds, std::function<void()> wake) = 0;
};

// Selects in the grid the project's photos whose names match the album's file names, without
// extension and letter case (a virtual copy by its own name); shows the grid. The number selected.
int selectInGrid(BrowsingState& browsing, SelectionState& selection, Navigation& navigation, const Uuid& project,
                 const std::vector<std::string>& names);

// The couple's picks of a project's live album: how many they hearted, when they sent them, their
// note; copies the selection link and selects the picks in the grid. While `active` (on screen)
// the picks are loaded at once and again every 15 seconds.
class SelectionSectionState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The catalog holds the project; browsing, the selection and navigation select the picks in
    // the grid; the importer's root folder, the exports and the importer again serve the copy.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::Importer* importer READ importer WRITE setImporter NOTIFY partsChanged)
    Q_PROPERTY(velmora::Exports* exports READ exports WRITE setExports NOTIFY partsChanged)
    Q_PROPERTY(QString projectId READ projectId WRITE setProjectId NOTIFY projectChanged REQUIRED)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool hasLive READ hasLive NOTIFY changed)
    Q_PROPERTY(QString galleryId READ galleryId NOTIFY changed)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY changed)
    Q_PROPERTY(int heartedCount READ heartedCount NOTIFY changed)
    Q_PROPERTY(QString submitted READ submitted NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QString waiting READ waiting NOTIFY changed)
    Q_PROPERTY(QString copyTitle READ copyTitle NOTIFY changed)

public:
    static constexpr double kInterval = 15;  // seconds between loads while on screen

    explicit SelectionSectionState(QObject* parent = nullptr);
    ~SelectionSectionState() override;

    // The client albums and the timer; none: the shared ones and a Qt timer.
    void setSelection(ClientSelection* selection);
    void setTimer(PicksTimer* timer);

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    SelectionState* selectionState() const { return m_selectionState; }
    void setSelectionState(SelectionState* selectionState);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    Importer* importer() const { return m_importer; }
    void setImporter(Importer* importer);
    Exports* exports() const { return m_exports; }
    void setExports(Exports* exports);
    QString projectId() const { return m_projectId; }
    void setProjectId(const QString& id);
    bool active() const { return m_active; }
    void setActive(bool active);

    bool hasLive() const { return live() != nullptr; }
    QString galleryId() const;
    bool hasDetail() const;
    int heartedCount() const;
    QString submitted() const;
    QString note() const;
    QString waiting() const;
    QString copyTitle() const;
    // The folder "Da chon RAW" goes into: the project's own, else the import root.
    QString copyBaseFolder() const;

    Q_INVOKABLE void copySelectionLink();
    Q_INVOKABLE void selectHearted();
    // Gives the originals copy sheet this album, its title and folders before it opens.
    Q_INVOKABLE void setUpCopy(velmora::ui::OriginalsCopyState* copy);

    // "Đã gửi " and the time in the locale's hour, minute, day and short month; empty for a time
    // stamp that does not read.
    static QString submittedLine(const std::optional<std::string>& submittedAt);

Q_SIGNALS:
    void partsChanged();
    void projectChanged();
    void activeChanged();
    void changed();

private:
    const LiveGallery* live() const;
    const Album* project() const;
    ClientSelection& selection() const;
    void restartLoop();
    void load(std::uint64_t generation);

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<SelectionState> m_selectionState;
    HeldPart<Navigation> m_navigation;
    HeldPart<Importer> m_importer;
    HeldPart<Exports> m_exports;
    QPointer<ClientSelection> m_selection;
    PicksTimer* m_timer = nullptr;
    std::unique_ptr<PicksTimer> m_ownTimer;
    QMetaObject::Connection m_details;
    QMetaObject::Connection m_error;
    QString m_projectId;
    bool m_active = false;
    std::string m_loopGallery;
    std::uint64_t m_generation = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace velmora::ui
