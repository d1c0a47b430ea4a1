#pragma once

#include "NimbraUsageFacts.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>

namespace velmora {
class ClientSelection;
}

namespace velmora::ui {

// The account's Nimbra quota for a page that shows only that: the client albums' usage, read
// again when the page asks and followed as the album list reloads.
class NimbraUsageSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::ui::NimbraUsageFacts usage READ usage NOTIFY usageChanged)

public:
    explicit NimbraUsageSource(QObject* parent = nullptr);
    ~NimbraUsageSource() override;

    // The client albums: ClientSelection::shared() unless a host gives another.
    void setSelection(ClientSelection* selection);

    NimbraUsageFacts usage() const;
    // Reloads the album list, which brings the usage with it.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void usageChanged();

private:
    ClientSelection& selection() const;
    void watch();

    ClientSelection* m_selection = nullptr;
    QMetaObject::Connection m_watch;
};

}  // namespace velmora::ui
