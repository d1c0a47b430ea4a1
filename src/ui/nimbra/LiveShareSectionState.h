#pragma once

#include "kit/HeldPart.h"
#include "library/Album.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Uploads.h"
#include "nimbra/AlbumSettingsSummaryModel.h"
#include "nimbra/QRCard.h"
#include "nimbra/QuotaCard.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace velmora {
class ClientSelection;
class Studio;
struct GuestSettings;
namespace gallery {
struct Remote;
}
}  // namespace velmora

namespace velmora::ui {

class AlbumEditState;

// The live album panel of a project: which of its four states shows, the live album's counts and
// links, the account's storage card and the last upload error. Every action is one call on the
// uploads or their engine, or a saved QR card.
class LiveShareSectionState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The catalog holds the project; the uploads and their engine send it; the status line tells
    // of a copied link.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(QString projectId READ projectId WRITE setProjectId NOTIFY changed)
    Q_PROPERTY(Stage stage READ stage NOTIFY changed)
    Q_PROPERTY(bool on READ on NOTIFY changed)
    Q_PROPERTY(bool full READ full NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString galleryId READ galleryId NOTIFY changed)
    Q_PROPERTY(QString guestLink READ guestLink NOTIFY changed)
    Q_PROPERTY(QString selectionLink READ selectionLink NOTIFY changed)
    Q_PROPERTY(int sent READ sent NOTIFY changed)
    Q_PROPERTY(int pending READ pending NOTIFY changed)
    Q_PROPERTY(int stale READ stale NOTIFY changed)
    Q_PROPERTY(QString runSummary READ runSummary NOTIFY changed)
    // The counts as lines, in the plural form the count needs.
    Q_PROPERTY(QString sentText READ sentText NOTIFY changed)
    Q_PROPERTY(QString pendingText READ pendingText NOTIFY changed)
    Q_PROPERTY(QString staleText READ staleText NOTIFY changed)
    Q_PROPERTY(QString updateStaleText READ updateStaleText NOTIFY changed)
    Q_PROPERTY(bool blocked READ blocked NOTIFY changed)
    Q_PROPERTY(QString pin READ pin NOTIFY changed)
    Q_PROPERTY(bool faces READ faces NOTIFY changed)
    Q_PROPERTY(bool requests READ requests NOTIFY changed)
    Q_PROPERTY(QString studio READ studio NOTIFY changed)
    Q_PROPERTY(bool quotaOutside READ quotaOutside NOTIFY changed)
    Q_PROPERTY(bool quotaInside READ quotaInside NOTIFY changed)
    Q_PROPERTY(double quotaValue READ quotaValue NOTIFY changed)
    Q_PROPERTY(bool quotaWarning READ quotaWarning NOTIFY changed)
    Q_PROPERTY(QString quotaText READ quotaText NOTIFY changed)
    Q_PROPERTY(QString quotaFullText READ quotaFullText NOTIFY changed)
    Q_PROPERTY(QString quotaHint READ quotaHint NOTIFY changed)
    Q_PROPERTY(QString lastError READ lastError NOTIFY changed)
    Q_PROPERTY(QString cardFileName READ cardFileName NOTIFY changed)
    Q_PROPERTY(QUrl cardFolder READ cardFolder CONSTANT)
    Q_PROPERTY(bool editable READ editable NOTIFY changed)
    Q_PROPERTY(velmora::ui::AlbumSettingsSummaryModel* summary READ summary CONSTANT)

public:
    enum class Stage { SignedOut, NoSession, NoAlbum, Live };
    Q_ENUM(Stage)

    explicit LiveShareSectionState(QObject* parent = nullptr);

    // The client albums and the studio profile; none: the shared ones.
    void setSelection(ClientSelection* selection);
    void setStudio(Studio* studio);
    // Opens a saved card; by default with the desktop's application for its type.
    void setOpener(std::function<void(const QUrl&)> open) { m_open = std::move(open); }

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    QString projectId() const { return m_projectId; }
    void setProjectId(const QString& id);

    Stage stage() const;
    bool on() const { return live() && live()->on; }
    bool full() const { return live() && live()->full.value_or(false); }
    QString title() const;
    QString galleryId() const;
    QString guestLink() const;
    QString selectionLink() const;
    int sent() const;
    int pending() const;
    int stale() const;
    QString sentText() const;
    QString pendingText() const;
    QString staleText() const;
    QString updateStaleText() const;
    QString runSummary() const;
    bool blocked() const;
    QString pin() const;
    bool faces() const;
    bool requests() const;
    QString studio() const;
    QuotaCard quota() const;
    bool quotaOutside() const { return quota().outside; }
    bool quotaInside() const { return quota().inside; }
    double quotaValue() const { return quota().value; }
    bool quotaWarning() const { return quota().warning; }
    QString quotaText() const;
    QString quotaFullText() const;
    QString quotaHint() const { return QString::fromStdString(quota().hint); }
    QString lastError() const;
    // "QR - <project name>" with every "/" made "-", without the extension.
    QString cardFileName() const;
    // Where saved cards go first: the user's downloads folder.
    static QUrl cardFolder();
    // The service lists the live album: its settings can be shown and edited.
    bool editable() const { return remote() != nullptr; }
    AlbumSettingsSummaryModel* summary() { return &m_summary; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void setLive(bool on);
    Q_INVOKABLE void updateStale();
    Q_INVOKABLE void copyGuestLink();
    // The card's save dialog did not open: the status line says so.
    Q_INVOKABLE void reportDialogFailure();
    Q_INVOKABLE void copyLink(const QString& link);
    Q_INVOKABLE void openLink(const QString& link);
    Q_INVOKABLE void retry();
    // Starts the settings sheet on the live album as the service lists it.
    Q_INVOKABLE void editAlbum(velmora::ui::AlbumEditState* sheet);
    // Writes the card as a PDF (else a PNG) at the local file `to`; on success opens it and marks
    // the guide's card step. False when nothing was written.
    Q_INVOKABLE bool saveCard(const QUrl& to, bool pdf);
    QRCardFields card() const;

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    const Album* project() const;
    const LiveGallery* live() const;
    const gallery::Remote* remote() const;
    GuestSettings guest() const;
    ClientSelection& selection() const;
    Studio& studioModel() const;
    void watchEngine();
    void redraw();
    // The album list again when the live album is another than the one last asked for.
    void refreshFor(const QString& gallery);

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<Uploads> m_uploads;
    HeldPart<Navigation> m_navigation;
    QPointer<ClientSelection> m_selection;
    QPointer<Studio> m_studio;
    std::vector<QMetaObject::Connection> m_watches;
    QString m_projectId;
    std::function<void(const QUrl&)> m_open;
    AlbumSettingsSummaryModel m_summary;
    bool m_started = false;
    std::optional<QString> m_refreshed;  // the gallery the album list was last asked for
};

}  // namespace velmora::ui
