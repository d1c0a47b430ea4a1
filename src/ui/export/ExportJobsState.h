#pragma once

#include "export/ExportRows.h"
#include "kit/HeldPart.h"
#include "library/Exports.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace velmora {
class UploadStatus;
}  // namespace velmora

namespace velmora::ui {

// The export queue sheet's state: the tab it shows (chosen when it opens, moved to the finished
// tab when the last job leaves it), the compact layout under 640 points, the tab titles, the
// running jobs and the history as rows, and the row actions, each one call on the exports.
class ExportJobsState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("delivery/UploadStatus.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Exports* exports READ exports WRITE setExports NOTIFY exportsChanged)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changed)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(bool compact READ compact NOTIFY changed)
    Q_PROPERTY(QStringList tabTitles READ tabTitles NOTIFY changed)
    Q_PROPERTY(bool showsHeader READ showsHeader NOTIFY changed)
    Q_PROPERTY(QString resultTitle READ resultTitle NOTIFY changed)
    Q_PROPERTY(bool nothingRunning READ nothingRunning NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(bool canStartAll READ canStartAll NOTIFY changed)
    Q_PROPERTY(bool canPauseAll READ canPauseAll NOTIFY changed)
    Q_PROPERTY(velmora::UploadStatus* nimbra READ nimbra WRITE setNimbra NOTIFY changed)  // the Nimbra upload status
    Q_PROPERTY(velmora::ui::ExportJobRows* jobs READ jobs CONSTANT)
    Q_PROPERTY(velmora::ui::ExportRecordRows* records READ records CONSTANT)
    // Whether the upload-to-album sheet shows in place of the table, for the files of the record
    // chosen (as they were when it was chosen).
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed)
    Q_PROPERTY(QList<QString> uploadFiles READ uploadFiles NOTIFY changed)
    Q_PROPERTY(QString uploadName READ uploadName NOTIFY changed)

public:
    enum Tab { Running, Finished, Upload, Nimbra };
    Q_ENUM(Tab)
    static constexpr double kCompactBelow = 640;

    explicit ExportJobsState(QObject* parent = nullptr);
    ~ExportJobsState() override;

    Exports* exports() const { return m_exports; }
    void setExports(Exports* exports);

    int tab() const { return m_tab; }
    void setTab(int tab);
    double width() const { return m_width; }
    void setWidth(double width);
    bool compact() const { return m_width < kCompactBelow; }
    QStringList tabTitles() const;
    bool showsHeader() const { return !compact() && (m_tab == Running || m_tab == Finished); }
    QString resultTitle() const;
    bool nothingRunning() const;
    QString emptyText() const;
    bool canStartAll() const;
    bool canPauseAll() const;
    UploadStatus* nimbra() const;
    void setNimbra(UploadStatus* status);
    ExportJobRows* jobs() { return &m_jobs; }
    ExportRecordRows* records() { return &m_records; }

    // When the sheet opens: the tab the library asked for once, else the running tab while
    // something runs and the finished tab otherwise.
    Q_INVOKABLE void appear();
    // Pause or resume one job; a resume fills the free slots at once.
    Q_INVOKABLE void toggleJob(int row);
    Q_INVOKABLE void cancelJob(int row);
    Q_INVOKABLE void stopPhoto(int row, int index);
    // The lines of an opened row; none for a row out of range.
    std::vector<ExportFileLine> jobLines(int row) const;
    std::vector<ExportFileLine> recordLines(int row) const;
    Q_INVOKABLE void deleteRecord(int row);
    Q_INVOKABLE void revealRecord(int row);
    // Shows the folder holding the file in the file manager.
    Q_INVOKABLE void revealFile(const QString& path);
    Q_INVOKABLE void startAll();
    Q_INVOKABLE void pauseAll();
    // The record row's cloud button: its written files go to the upload-to-album sheet.
    Q_INVOKABLE void chooseUpload(int row);
    Q_INVOKABLE void closeUpload();
    // The sheet started sending: the table comes back on the Nimbra tab.
    Q_INVOKABLE void uploadStarted();
    bool uploading() const { return m_uploading; }
    QStringList uploadFiles() const { return m_uploadFiles; }
    QString uploadName() const { return m_uploadName; }

Q_SIGNALS:
    void exportsChanged();
    void changed();

private:
    void refresh();

    HeldPart<Exports> m_exports;
    QPointer<UploadStatus> m_nimbra;
    int m_tab = Running;
    double m_width = 760;
    bool m_uploading = false;
    QStringList m_uploadFiles;
    QString m_uploadName;
    bool m_wasRunning = false;
    ExportJobRows m_jobs;
    ExportRecordRows m_records;
};

}  // namespace velmora::ui
