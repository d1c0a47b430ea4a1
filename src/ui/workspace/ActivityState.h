#pragma once

#include "kit/HeldPart.h"
#include "library/Exports.h"
#include "library/Navigation.h"
#include "library/Rendering.h"

#include <QObject>

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QString>
#include <algorithm>

namespace velmora {
class UploadStatus;
}  // namespace velmora

namespace velmora::ui {

// The background work the toolbars sum up: the library's export jobs, the Nimbra uploads and
// the Google Drive uploads, with the thumbnails being rendered. Every figure and line is derived
// afresh when one of them changes; the activity button and its popover only show them. Navigation
// only serves the way to the Nimbra manager.
class ActivityState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("delivery/UploadStatus.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Exports* exports READ exports WRITE setExports NOTIFY sourcesChanged)
    Q_PROPERTY(velmora::Rendering* rendering READ rendering WRITE setRendering NOTIFY sourcesChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY sourcesChanged)
    Q_PROPERTY(velmora::UploadStatus* nimbra READ nimbra WRITE setNimbra NOTIFY sourcesChanged)
    Q_PROPERTY(velmora::UploadStatus* drive READ drive WRITE setDrive NOTIFY sourcesChanged)

    Q_PROPERTY(int thumbnailsPending READ thumbnailsPending NOTIFY changed)
    Q_PROPERTY(QString thumbnailsToolTip READ thumbnailsToolTip NOTIFY changed)
    Q_PROPERTY(bool hasExportProgress READ hasExportProgress NOTIFY changed)
    Q_PROPERTY(int exportDone READ exportDone NOTIFY changed)
    Q_PROPERTY(int exportTotal READ exportTotal NOTIFY changed)
    Q_PROPERTY(int progressTotal READ progressTotal NOTIFY changed)
    Q_PROPERTY(bool allPaused READ allPaused NOTIFY changed)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed)
    Q_PROPERTY(int pending READ pending NOTIFY changed)
    Q_PROPERTY(QString problem READ problem NOTIFY changed)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY changed)
    Q_PROPERTY(QString toolTip READ toolTip NOTIFY changed)
    Q_PROPERTY(QString pauseTitle READ pauseTitle NOTIFY changed)
    Q_PROPERTY(QString nimbraLine READ nimbraLine NOTIFY changed)
    Q_PROPERTY(QString nimbraProblem READ nimbraProblem NOTIFY changed)
    Q_PROPERTY(QString driveLine READ driveLine NOTIFY changed)
    Q_PROPERTY(QString driveProblem READ driveProblem NOTIFY changed)

public:
    using QObject::QObject;

    Exports* exports() const { return m_exports; }
    void setExports(Exports* exports);
    Rendering* rendering() const { return m_rendering; }
    void setRendering(Rendering* rendering);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    UploadStatus* nimbra() const;
    void setNimbra(UploadStatus* status);
    UploadStatus* drive() const;
    void setDrive(UploadStatus* status);

    int thumbnailsPending() const;
    QString thumbnailsToolTip() const;
    bool hasExportProgress() const;
    int exportDone() const;
    int exportTotal() const;
    int progressTotal() const { return std::max(exportTotal(), 1); }
    // Every export job is paused; also true without any job.
    bool allPaused() const;
    bool uploading() const;
    // Queued Drive jobs plus queued Nimbra jobs.
    int pending() const;
    // The Drive failure when there is one, else the Nimbra failure; empty when neither failed.
    QString problem() const;
    QString statusSymbol() const;
    QString toolTip() const;
    QString pauseTitle() const;
    QString nimbraLine() const;
    QString nimbraProblem() const;
    QString driveLine() const;
    QString driveProblem() const;

    // "Tạm dừng" pauses every job, "Tiếp tục" resumes them.
    Q_INVOKABLE void togglePause();
    Q_INVOKABLE void retryNimbra();
    Q_INVOKABLE void retryDrive();
    // "Lịch sử xuất…": the export queue window on its finished tab.
    Q_INVOKABLE void showHistory();
    // "Quản lý Nimbra": the Nimbra manager screen.
    Q_INVOKABLE void showNimbraManager();

Q_SIGNALS:
    void sourcesChanged();
    void changed();

private:
    void watch(UploadStatus* status);

    HeldPart<Exports> m_exports;
    HeldPart<Rendering> m_rendering;
    HeldPart<Navigation> m_navigation;
    QPointer<UploadStatus> m_nimbra;
    QPointer<UploadStatus> m_drive;
};

}  // namespace velmora::ui
