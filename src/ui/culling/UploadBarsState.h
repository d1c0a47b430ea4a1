#pragma once

#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/PhotoCatalog.h"
#include "library/UploadRun.h"
#include "library/Uploads.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

namespace velmora::ui {

// The two bars above the grid: the progress of the current re-upload run, and the browsed
// album's photos edited after their upload with the action that sends them again. Everything is
// derived from the library on each change; the only thing kept is whether the run had finished,
// so that a clean finish closes the bar after `closeDelay`.
class UploadBarsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The run and the stale photos; the export queue the details open; the browsed album and the
    // catalog that holds it.
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY partsChanged)
    Q_PROPERTY(velmora::Exports* exports READ exports WRITE setExports NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(bool runShown READ runShown NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    // "warning", "success" or "accent": the theme colour of the symbol.
    Q_PROPERTY(QString tone READ tone NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)  // empty: none
    Q_PROPERTY(int progress READ progress NOTIFY changed)
    Q_PROPERTY(int progressTotal READ progressTotal NOTIFY changed)
    Q_PROPERTY(bool canStop READ canStop NOTIFY changed)
    Q_PROPERTY(int staleCount READ staleCount NOTIFY changed)
    Q_PROPERTY(QString staleTitle READ staleTitle NOTIFY changed)

public:
    // The run's photos counted by stage.
    struct Counts {
        int total = 0;      // N
        int done = 0;       // D
        int failed = 0;     // F: failed or stopped
        int waiting = 0;    // W
        int exporting = 0;  // E
        int uploading = 0;  // U
        int exported = 0;   // P: past their export
        bool finished() const { return done + failed == total; }
        friend bool operator==(const Counts&, const Counts&) = default;
    };
    static Counts count(const std::vector<RefreshStage>& stages);

    // What the run bar shows for those counts.
    struct Look {
        QString symbol;
        QString tone;  // "warning", "success" or "accent"
        QString title;
        QString subtitle;  // empty: none
        int progress = 0;  // each photo gives a half-step for its export and one for its upload
        int progressTotal = 1;
        bool canStop = false;
        friend bool operator==(const Look&, const Look&) = default;
    };
    static Look describe(const Counts& counts);

    using QObject::QObject;

    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    Exports* exports() const { return m_exports; }
    void setExports(Exports* exports);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    // How long a cleanly finished run stays; tests shorten it.
    void setCloseDelay(std::chrono::milliseconds delay) { m_closeDelay = delay; }

    bool runShown() const;
    const Counts& counts() const { return m_counts; }
    bool finished() const { return m_counts.finished(); }
    QString symbol() const { return m_look.symbol; }
    QString tone() const { return m_look.tone; }
    QString title() const { return m_look.title; }
    QString subtitle() const { return m_look.subtitle; }
    int progress() const { return m_look.progress; }
    int progressTotal() const { return m_look.progressTotal; }
    bool canStop() const { return m_look.canStop; }
    int staleCount() const { return m_staleCount; }
    QString staleTitle() const;

    // "Chi tiết": the export queue sheet on its running jobs.
    Q_INVOKABLE void showDetails();
    // "Dừng": the run's waiting photos are skipped.
    Q_INVOKABLE void stop();
    // The close button: the bar goes.
    Q_INVOKABLE void close();
    // "Cập nhật": the stale photos of the album browsed now are sent again.
    Q_INVOKABLE void updateStale();

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    // Another part is held: the run is seen afresh.
    void partMoved();
    void refresh();
    void closeLater(std::vector<Uuid> ids);
    const Album* browsedAlbum() const;

    HeldPart<Uploads> m_uploads;
    HeldPart<Exports> m_exports;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<PhotoCatalog> m_catalog;

    Counts m_counts;
    Look m_look;
    int m_staleCount = 0;
    std::optional<bool> m_wasFinished;  // none while there is no run
    std::chrono::milliseconds m_closeDelay{5000};
};

}  // namespace velmora::ui
