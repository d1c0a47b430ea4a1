#pragma once

#include "albumoptions/LiveAlbumOptionsModel.h"
#include "delivery/GoogleDrive.h"
#include "delivery/LiveShare.h"
#include "kit/HeldPart.h"
#include "library/CameraUse.h"
#include "library/Uploads.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace velmora::ui {

// The session wizard's own state: the step shown, the stored choices of where photos go and how
// the camera connects, the session name and album options, and the start. Steps ask the library,
// the Google connection and the library's upload engine through it; it keeps nothing they publish.
class SessionWizardState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("service/AuthManager.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY cameraUseChanged)
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY uploadsChanged)
    Q_PROPERTY(velmora::GoogleDrive* google READ google WRITE setGoogle NOTIFY googleChanged)
    // Hosted as a sheet with a close action (the main window), else as a page.
    Q_PROPERTY(bool hasClose MEMBER m_hasClose NOTIFY hasCloseChanged)
    // While true, step requests of the library are taken (and cleared) as they come.
    Q_PROPERTY(bool showing READ showing WRITE setShowing NOTIFY showingChanged)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(QString title READ title NOTIFY stepChanged)
    Q_PROPERTY(QString progress READ progress NOTIFY stepChanged)     // "Bước 2/3"
    Q_PROPERTY(QString trialNote READ trialNote NOTIFY trialChanged)  // empty: no kept test shots
    Q_PROPERTY(bool link READ link WRITE setLink NOTIFY linkChanged)  // connect over Wi-Fi
    Q_PROPERTY(bool cloudDefault READ cloudDefault WRITE setCloudDefault NOTIFY destinationsChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY destinationsChanged)
    // The account session the cloud album needs, for the step's sign-in; null without the uploads.
    Q_PROPERTY(velmora::AuthManager* auth READ auth NOTIFY uploadsChanged)
    Q_PROPERTY(bool toCloud READ toCloud NOTIFY destinationsChanged)
    Q_PROPERTY(bool autoUpload READ autoUpload NOTIFY destinationsChanged)
    Q_PROPERTY(bool driveConnecting READ driveConnecting NOTIFY destinationsChanged)
    Q_PROPERTY(QString uploadSubtitle READ uploadSubtitle NOTIFY destinationsChanged)
    Q_PROPERTY(QString driveError READ driveError NOTIFY destinationsChanged)  // empty: none shown
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    // The album options, from the account's remembered ones until the user edits them.
    Q_PROPERTY(velmora::ui::LiveAlbumOptionsModel* options READ options CONSTANT)
    Q_PROPERTY(bool starting READ starting NOTIFY startingChanged)
    Q_PROPERTY(bool canStart READ canStart NOTIFY canStartChanged)

public:
    // The steps in the order shown.
    enum Step { PlugInStep, TimingStep, DestinationsStep };
    Q_ENUM(Step)
    static constexpr int kLastStep = DestinationsStep;

    explicit SessionWizardState(QObject* parent = nullptr);

    CameraUse* cameraUse() const { return m_cameraUse; }
    void setCameraUse(CameraUse* cameraUse);
    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    GoogleDrive* google() const { return m_google; }
    void setGoogle(GoogleDrive* google);
    bool showing() const { return m_showing; }
    void setShowing(bool showing);

    int step() const { return m_step; }
    QString title() const;
    QString progress() const;
    QString trialNote() const;
    bool link() const;
    void setLink(bool on);
    bool cloudDefault() const;
    void setCloudDefault(bool on);
    bool signedIn() const;
    AuthManager* auth() const;
    bool toCloud() const { return cloudDefault() && signedIn(); }
    bool autoUpload() const;
    bool driveConnecting() const { return m_google && m_google->connecting(); }
    QString uploadSubtitle() const;
    QString driveError() const;
    QString name() const { return m_name; }
    void setName(const QString& name);
    LiveAlbumOptionsModel* options() { return &m_options; }
    bool starting() const { return m_starting; }
    bool canStart() const { return !m_starting && (!toCloud() || m_options.sendable()); }

    // Shows the step, kept within 0…2.
    Q_INVOKABLE void go(int step);
    // Connects a found camera that has no session, then starts the session: as a sheet, the sheet
    // is asked to close and the library starts it once the sheet has gone; as a page, the wizard
    // waits for it and starts over.
    Q_INVOKABLE void start();
    // Off at once; on at once when Google is connected, else only after a sign-in that succeeds.
    Q_INVOKABLE void setAutoUpload(bool on);

Q_SIGNALS:
    void cameraUseChanged();
    void uploadsChanged();
    void googleChanged();
    void hasCloseChanged();
    void showingChanged();
    void stepChanged();
    void trialChanged();
    void linkChanged();
    void destinationsChanged();
    void nameChanged();
    void optionsChanged();
    void startingChanged();
    void canStartChanged();
    void closeRequested();

private:
    void takeStepRequest();
    // Once per session token while shown: the account's remembered album options.
    void askRemembered();
    void setStarting(bool starting);

    QPointer<GoogleDrive> m_google;
    HeldPart<CameraUse> m_cameraUse;
    HeldPart<Uploads> m_uploads;
    QMetaObject::Connection m_googleChanges;
    bool m_hasClose = false;
    bool m_showing = false;
    int m_step = 0;
    QString m_name;
    QString m_typedName;  // from the new-project sheet
    LiveAlbumOptionsModel m_options;
    std::optional<std::string> m_rememberedFor;  // the token the remembered options were asked with
    bool m_starting = false;
};

}  // namespace velmora::ui
