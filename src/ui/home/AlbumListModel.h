#pragma once

#include "home/NimbraFacts.h"
#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/Editing.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Upkeep.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QImage>
#include <QPointer>

#include <optional>
#include <vector>

namespace velmora {
class ClientSelection;
}  // namespace velmora

namespace velmora::ui {

// The cards of the home screen, one row per project or album in the order the screen gives:
// name and kind, the photo, edited and exported counts, the album date, whether its folder is
// gone, whether it is the active project, the tooltip and the cover picture. Library changes
// are gathered into one queued refresh, which signals only the rows whose card changed.
class AlbumListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home screen's state makes its card lists")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        AlbumIdRole = Qt::UserRole + 1,
        NameRole,
        KindRole,  // "session", "smart" or "manual"
        PhotoCountRole,
        EditedCountRole,
        ExportedCountRole,
        DateTextRole,
        MissingRole,
        ActiveProjectRole,
        TooltipRole,
        CoverRole,
        HasCoverRole,
        NimbraShownRole,  // the project has a live or a delivered album
        NimbraLiveRole,
        NimbraOnRole,
        NimbraHeartsRole,
        NimbraNewRole,
        NimbraTargetRole,  // the album the badge opens
    };
    Q_ENUM(Role)

    struct Card {
        Uuid id;
        QString name;
        QString kind;
        int photoCount = 0;
        int editedCount = 0;
        int exportedCount = 0;
        QString dateText;
        bool missing = false;
        bool activeProject = false;
        QString tooltip;
        std::optional<Uuid> coverKey;
        NimbraBadgeFacts nimbra;
        friend bool operator==(const Card&, const Card&) = default;
    };

    explicit AlbumListModel(QObject* parent = nullptr);

    // The catalog of the albums; the browsing that finds their photos; the upkeep that knows the
    // projects gone from disk; the edits that change the counts; the projects that pick the covers.
    // Another part empties the list until the screen gives its albums again.
    void setCatalog(PhotoCatalog* catalog);
    void setBrowsing(BrowsingState* browsing);
    void setUpkeep(Upkeep* upkeep);
    void setEditing(Editing* editing);
    void setProjects(Projects* projects);
    // The client albums the badges read; none: the shared ones.
    void setSelection(ClientSelection* selection);
    // The albums to show, in order; a new order resets the model, the same one changes nothing.
    void setAlbums(const std::vector<Uuid>& ids);
    const std::vector<Uuid>& albumIds() const { return m_ids; }
    int count() const { return int(m_ids.size()); }
    // The card of a row as the model last announced it.
    const Card& card(int row) const { return m_cards.at(std::size_t(row)); }
    QImage cover(int row) const { return m_covers.at(std::size_t(row)); }
    // Runs a pending refresh now (the queued one then finds nothing to do).
    void refreshNow();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void scheduleRefresh();
    Card cardOf(const Uuid& id) const;
    void loadCover(std::size_t row);

    ClientSelection& selection() const;

    // Every part a card reads is given.
    bool ready() const { return m_catalog && m_browsing && m_upkeep && m_projects; }

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Upkeep> m_upkeep;
    HeldPart<Editing> m_editing;
    HeldPart<Projects> m_projects;
    QPointer<ClientSelection> m_selection;
    QMetaObject::Connection m_galleriesWatch, m_seenWatch;
    std::vector<Uuid> m_ids;
    std::vector<Card> m_cards;
    std::vector<QImage> m_covers;
    bool m_refreshQueued = false;
};

// An album's date as a card shows it: abbreviated, in the user's locale, without the time.
QString cardDate(double secondsSince2001);

}  // namespace velmora::ui
