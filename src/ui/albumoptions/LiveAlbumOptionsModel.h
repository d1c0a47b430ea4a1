#pragma once

#include "delivery/LiveAlbumOptions.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace velmora {
class Library;
class LiveShare;
}  // namespace velmora

namespace velmora::ui {

// The options of a new cloud album as a form edits them. The account's remembered options replace
// them once they arrive, unless the user has touched the form by then: what was typed is kept.
class LiveAlbumOptionsModel : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(bool full READ full WRITE setFull NOTIFY changed)
    Q_PROPERTY(int days READ days WRITE setDays NOTIFY changed)
    Q_PROPERTY(bool usePin READ usePin WRITE setUsePin NOTIFY changed)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY changed)
    Q_PROPERTY(bool faces READ faces WRITE setFaces NOTIFY changed)
    Q_PROPERTY(bool requests READ requests WRITE setRequests NOTIFY changed)
    Q_PROPERTY(bool pinOk READ pinOk NOTIFY changed)
    Q_PROPERTY(bool sendable READ sendable NOTIFY changed)
    Q_PROPERTY(bool touched READ touched NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    explicit LiveAlbumOptionsModel(QObject* parent = nullptr);
    ~LiveAlbumOptionsModel() override;

    const LiveAlbumOptions& options() const { return m_options; }
    bool full() const { return m_options.full; }
    int days() const { return m_options.days; }
    bool usePin() const { return m_options.usePin; }
    QString pin() const { return QString::fromStdString(m_options.pin); }
    bool faces() const { return m_options.faces; }
    bool requests() const { return m_options.requests; }
    bool pinOk() const { return albumPin::valid(m_options.pin); }
    bool sendable() const { return m_options.sendable(); }
    bool touched() const { return m_touched; }
    bool loading() const { return m_loading; }

    // The user's edits: each marks the form touched. Switching the PIN on with none typed draws one.
    void setFull(bool on);
    void setDays(int days);
    void setUsePin(bool on);
    void setPin(const QString& pin);
    void setFaces(bool on);
    void setRequests(bool on);

    // Asks the service for the account's remembered options; they apply while the form is untouched.
    void loadRemembered(LiveShare& engine);
    Q_INVOKABLE void loadRemembered(velmora::Library* library);
    // Replaces the options as a whole, not as an edit (the remembered ones, a caller's start).
    void reset(LiveAlbumOptions options);

Q_SIGNALS:
    void changed();
    void loadingChanged();
    // The remembered options arrived (applied or not).
    void remembered();

private:
    template <class T>
    void edit(T LiveAlbumOptions::*field, T value);

    LiveAlbumOptions m_options;
    bool m_touched = false;
    bool m_loading = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace velmora::ui
