/*
 * Publishes the state of one camera controller to QML as bindable properties. The inline getters
 * that read the controller ask it anew on each call, so besides the followed controller and the
 * timer rows this class stores nothing of its own. They test the controller before using it, so
 * without one they read as not connected, off or 0. Apart from the camera itself and the constant
 * timer choices, the properties share one signal, and a single emission makes QML read them all
 * again.
 */
#pragma once

#include "kit/CameraFollow.h"
#include "kit/RowsModel.h"
#include "tethering/CameraController.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

namespace velmora::ui {

// What the camera info card shows of the hub: the status dot and name, the readouts (maker value
// first, then the standard property, then a placeholder), the exposure in thirds for the ruler,
// the self-timer and the capture button's countdown. Follows each change of the hub.
class CameraInfoState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::CameraController* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(Tone tone READ tone NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool sessionOpen READ sessionOpen NOTIFY changed)
    Q_PROPERTY(bool overWiFi READ overWiFi NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)  // empty: none
    Q_PROPERTY(bool showsNotConnected READ showsNotConnected NOTIFY changed)
    Q_PROPERTY(bool hasUsbCamera READ hasUsbCamera NOTIFY changed)
    Q_PROPERTY(QString notConnectedTitle READ notConnectedTitle NOTIFY changed)
    Q_PROPERTY(QString notConnectedLine READ notConnectedLine NOTIFY changed)
    Q_PROPERTY(bool offersConnect READ offersConnect NOTIFY changed)
    Q_PROPERTY(QString mode READ mode NOTIFY changed)
    Q_PROPERTY(QString shutter READ shutter NOTIFY changed)
    Q_PROPERTY(QString aperture READ aperture NOTIFY changed)
    Q_PROPERTY(QString iso READ iso NOTIFY changed)
    Q_PROPERTY(QString exposure READ exposure NOTIFY changed)
    Q_PROPERTY(QString whiteBalance READ whiteBalance NOTIFY changed)
    Q_PROPERTY(QString quality READ quality NOTIFY changed)
    Q_PROPERTY(QString battery READ battery NOTIFY changed)  // empty: unknown
    Q_PROPERTY(double evThirds READ evThirds NOTIFY changed)
    Q_PROPERTY(int countdown READ countdown NOTIFY changed)
    Q_PROPERTY(bool autoImport READ autoImport WRITE setAutoImport NOTIFY changed)
    Q_PROPERTY(int shotsThisSession READ shotsThisSession NOTIFY changed)
    Q_PROPERTY(int timer READ timer WRITE setTimer NOTIFY changed)
    Q_PROPERTY(QString timerLabel READ timerLabel NOTIFY changed)
    Q_PROPERTY(velmora::ui::RowsModel* timerChoices READ timerChoiceRows CONSTANT)  // roles seconds, label

public:
    // Nothing connected, a camera found without a session, a session getting ready, ready.
    enum class Tone { Gray, Orange, Warning, Success };
    // Puts the names into the meta-object, so that QML can compare a tone by name.
    Q_ENUM(Tone)

    explicit CameraInfoState(QObject* parent = nullptr);

    CameraController* camera() const { return m_camera; }
    void setCamera(CameraController* camera);

    Tone tone() const;
    QString name() const;
    bool sessionOpen() const { return m_camera && m_camera->sessionOpen(); }
    bool overWiFi() const;
    QString hint() const;
    // An open session or a Wi-Fi link is each enough to turn this off. Without a controller both
    // tests are false, so it is true.
    bool showsNotConnected() const { return !sessionOpen() && !wifiConnected(); }
    bool hasUsbCamera() const { return m_camera && m_camera->camera(); }
    QString notConnectedTitle() const;
    QString notConnectedLine() const;
    // A chosen camera or a non-empty list of found ones is enough. The session is not looked at,
    // so this stays true while one is open.
    bool offersConnect() const { return hasUsbCamera() || (m_camera && !m_camera->cameras().empty()); }

    QString mode() const;
    QString shutter() const;
    QString aperture() const;
    QString iso() const;
    QString exposure() const;
    QString whiteBalance() const;
    QString quality() const;
    QString battery() const;
    double evThirds() const;

    // 0 stands both for no countdown and for no controller.
    int countdown() const { return m_camera ? m_camera->countdown() : 0; }
    bool autoImport() const { return m_camera && m_camera->autoImport(); }
    void setAutoImport(bool on);
    int shotsThisSession() const { return m_camera ? m_camera->shotsThisSession() : 0; }
    int timer() const { return m_camera ? m_camera->selfTimer() : 0; }
    void setTimer(int seconds);
    QString timerLabel() const;
    // Each: {seconds, label}.
    static QVariantList timerChoices();
    // Hands out the address of a member, so the pointer stays the same for the life of this
    // object, as CONSTANT promises.
    RowsModel* timerChoiceRows() { return &m_timerChoices; }

    // The capture button: cancels a running countdown, else captures after the self-timer.
    Q_INVOKABLE void pressCapture();
    Q_INVOKABLE void connectCamera();
    Q_INVOKABLE void disconnectCamera();

Q_SIGNALS:
    // Covers the camera property alone; after a switch of controller the other bindings are read
    // again only when changed() is emitted too.
    void cameraChanged();
    void changed();

private:
    bool wifiConnected() const { return m_camera && m_camera->wifi().isConnected(); }
    // An optional keeps a value that is not there apart from one whose text is empty.
    std::optional<QString> value(RemoteSetting setting) const;
    std::optional<QString> standard(PTP::Prop prop) const;

    CameraFollow m_camera;
    // Also has this object as its parent. Members are destroyed before the QObject base deletes
    // its children, so the model is not deleted twice.
    RowsModel m_timerChoices{{"seconds", "label"}, QStringLiteral("seconds"), this};
};

}  // namespace velmora::ui
