#pragma once

#include "kit/LibraryView.h"
#include "kit/NimbraUsageFacts.h"
#include "nimbra/NimbraStatusRows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace velmora {
class ClientSelection;
}

namespace velmora::ui {

// The Nimbra upload tab: whether photos are being sent, the last error, one card per album the
// app knows, the first jobs of the queue, and the way to the album manager. Worked out again from
// the library, the upload engine and the client albums whenever one of them changes.
class NimbraStatusState : public velmora::ui::LibraryView {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged REQUIRED)
    Q_PROPERTY(velmora::ui::NimbraStatusRows* rows READ rows CONSTANT)
    Q_PROPERTY(velmora::ui::NimbraWaitingLines* waiting READ waiting CONSTANT)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString lastError READ lastError NOTIFY changed)
    Q_PROPERTY(QString moreText READ moreText NOTIFY changed)
    Q_PROPERTY(double uploadSeconds READ uploadSeconds NOTIFY changed)  // negative: none yet
    Q_PROPERTY(velmora::ui::NimbraUsageFacts usage READ usage NOTIFY usageChanged)

public:
    explicit NimbraStatusState(QObject* parent = nullptr);
    ~NimbraStatusState() override;

    // The client albums; none: the shared ones.
    void setSelection(ClientSelection* selection);
    void setLibrary(Library* library) override;

    NimbraStatusRows* rows() { return &m_rows; }
    NimbraWaitingLines* waiting() { return &m_waiting; }
    bool sending() const;
    QString statusText() const;
    QString lastError() const;
    // "… và N ảnh nữa" past the lines shown; empty otherwise.
    QString moreText() const;
    double uploadSeconds() const;
    // The account's storage, shown in the foot.
    NimbraUsageFacts usage() const;

    // The panel came on screen: titles, pictures, hearts and storage are read again.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void copyGuestLink(const QString& link);
    // Also the mark the session guide waits for.
    Q_INVOKABLE void copyPickLink(const QString& gallery, const QString& link);
    Q_INVOKABLE void openLink(const QString& link);
    // The album manager in place of the export and upload window; its selected album stays.
    Q_INVOKABLE void openManager();

Q_SIGNALS:
    void changed();
    void usageChanged();

private:
    ClientSelection& selection() const;
    void watch();
    void redraw();
    NimbraStatusRows::Row row(const StatusCard& card) const;

    QPointer<ClientSelection> m_selection;
    std::vector<QMetaObject::Connection> m_watches;
    NimbraStatusRows m_rows;
    NimbraWaitingLines m_waiting;
};

}  // namespace velmora::ui
