#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include "kit/LibraryView.h"

#include <functional>
#include <optional>

namespace velmora {
class Library;
}

namespace velmora::ui {

// What the main window presents for the library: the sheets that a library property opens, the
// cloud-AI consent request and the library's questions. A sheet lives while its property holds a
// value; a user close writes the property back. It also handles files dropped on the window.
class WindowRequests : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int copySheet READ copySheet NOTIFY changed)  // -1 none, 0 copy, 1 sync
    Q_PROPERTY(bool sessionWizard READ sessionWizard NOTIFY changed)
    Q_PROPERTY(bool sessionReady READ sessionReady NOTIFY changed)
    // The project whose guest QR sheet shows: only one with a live album; empty otherwise.
    Q_PROPERTY(QString sessionReadyProject READ sessionReadyProject NOTIFY changed)
    Q_PROPERTY(bool exportJobs READ exportJobs NOTIFY changed)
    Q_PROPERTY(bool cameraRemote READ cameraRemote NOTIFY changed)
    Q_PROPERTY(bool systemOpen READ systemOpen NOTIFY changed)
    Q_PROPERTY(int systemOpenCount READ systemOpenCount NOTIFY changed)
    Q_PROPERTY(bool cloudAIConsent READ cloudAIConsent NOTIFY changed)
    Q_PROPERTY(bool alert READ alert NOTIFY changed)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY changed)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY changed)
    Q_PROPERTY(QString alertConfirm READ alertConfirm NOTIFY changed)
    Q_PROPERTY(QString alertCancel READ alertCancel NOTIFY changed)
    Q_PROPERTY(QString alertAlternative READ alertAlternative NOTIFY changed)
    Q_PROPERTY(bool alertHasField READ alertHasField NOTIFY changed)
    Q_PROPERTY(QString alertField READ alertField NOTIFY changed)
    Q_PROPERTY(bool alertWarning READ alertWarning NOTIFY changed)

public:
    static constexpr const char* kGuideSeenKey = "guideSeen";

    using LibraryView::LibraryView;

    // Tests watch the imports a drop starts; by default they go to the library importer's `importFiles`.
    using Importer = std::function<void(const QList<QUrl>&, std::optional<bool> copy)>;
    void setImporter(Importer importer) { m_importer = std::move(importer); }

    void setLibrary(Library* library) override;

    int copySheet() const;
    bool sessionWizard() const;
    bool sessionReady() const;
    QString sessionReadyProject() const;
    bool exportJobs() const;
    bool cameraRemote() const;
    bool systemOpen() const;
    int systemOpenCount() const;
    bool cloudAIConsent() const;
    bool alert() const;
    QString alertTitle() const;
    QString alertMessage() const;
    QString alertConfirm() const;
    QString alertCancel() const;
    // The third answer of a question that has one; empty otherwise.
    QString alertAlternative() const;
    bool alertHasField() const;
    QString alertField() const;
    bool alertWarning() const;

    // The user closed a sheet.
    Q_INVOKABLE void closeCopySheet();
    Q_INVOKABLE void closeSessionWizard();
    Q_INVOKABLE void closeSessionReady();
    Q_INVOKABLE void closeExportJobs();
    Q_INVOKABLE void closeCameraRemote();
    Q_INVOKABLE void closeSystemOpen();
    Q_INVOKABLE void openSessionWizard(int step, const QString& name = {});
    // "Đồng ý, tiếp tục" runs while the request still holds its task; "Không dùng" and any other
    // close drop the request without storing a consent.
    Q_INVOKABLE void acceptCloudAI();
    Q_INVOKABLE void refuseCloudAI();
    Q_INVOKABLE void answerAlert(bool confirm, const QString& text);
    Q_INVOKABLE void chooseAlertAlternative();
    // "VelmoraOpenLiveView".
    Q_INVOKABLE void openLiveView();

    // Whether the quick start guide opens by itself: not once it was closed, not for a launch
    // with any "--" argument (test and layout flags).
    Q_INVOKABLE bool guideOpensAtStart(const QStringList& arguments) const;
    Q_INVOKABLE void guideClosed();

    // Files dropped on the window. On the home screen a drop first makes a project named by the
    // day ("yyyy-MM-dd") and opens it; a single folder then names that project, found by its id,
    // whatever is browsed by then. Every item is imported by a call of its own.
    Q_INVOKABLE void drop(const QList<QUrl>& urls);

Q_SIGNALS:
    void changed();

private:
    void import(const QUrl& url);
    // A finished session whose project has no live album has no guest sheet: the request goes.
    void dropSessionReadyWithoutAlbum();

    Importer m_importer;
};

}  // namespace velmora::ui
