#pragma once

#include "home/NimbraFacts.h"
#include "kit/LibraryView.h"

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
class NimbraButtonState : public velmora::ui::LibraryView {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged REQUIRED)
    Q_PROPERTY(bool nearlyFull READ nearlyFull NOTIFY changed)
    Q_PROPERTY(bool hasNew READ hasNew NOTIFY changed)
    Q_PROPERTY(QString newText READ newText NOTIFY changed)
    Q_PROPERTY(QString help READ help NOTIFY changed)

public:
    explicit NimbraButtonState(QObject* parent = nullptr);
    ~NimbraButtonState() override;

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
    void changed();

private:
    ClientSelection& selection() const;
    void redraw();

    QPointer<ClientSelection> m_selection;
    std::vector<QMetaObject::Connection> m_watches;
    NimbraButtonFacts m_facts;
};

}  // namespace velmora::ui
