#pragma once

#include "home/NimbraFacts.h"
#include "library/Navigation.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace velmora {
class ClientSelection;
}

namespace velmora::ui {

// The home header's way to the album manager: the storage warning, the hearts of submissions not
// seen yet, and the album its click preselects.
class NimbraButtonState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY navigationChanged REQUIRED)
    Q_PROPERTY(bool nearlyFull READ nearlyFull NOTIFY changed)
    Q_PROPERTY(bool hasNew READ hasNew NOTIFY changed)
    Q_PROPERTY(QString newText READ newText NOTIFY changed)
    Q_PROPERTY(QString help READ help NOTIFY changed)

public:
    explicit NimbraButtonState(QObject* parent = nullptr);
    ~NimbraButtonState() override;

    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation) {
        if (navigation == m_navigation) return;
        m_navigation = navigation;
        Q_EMIT navigationChanged();
    }
    // The client albums; none: the shared ones.
    void setSelection(ClientSelection* selection);

    const NimbraButtonFacts& facts() const { return m_facts; }
    bool nearlyFull() const { return m_facts.nearlyFull; }
    bool hasNew() const { return m_facts.hasNew; }
    // "♥ H mới".
    QString newText() const;
    QString help() const;

    Q_INVOKABLE void open();

Q_SIGNALS:
    void navigationChanged();
    void changed();

private:
    ClientSelection& selection() const;
    void redraw();

    QPointer<Navigation> m_navigation;
    QPointer<ClientSelection> m_selection;
    std::vector<QMetaObject::Connection> m_watches;
    NimbraButtonFacts m_facts;
};

}  // namespace velmora::ui
