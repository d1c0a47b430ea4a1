#pragma once

#include "library/Editing.h"
#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace velmora::ui {

// The numbered styles of the light effects and of the sky, and the light effects' start rule.
class CreativeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The current photo a style is picked on, and the undoable write.
    Q_PROPERTY(velmora::SelectionState* selectionState MEMBER m_selection NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing MEMBER m_editing NOTIFY partsChanged)
    Q_PROPERTY(QStringList flashStyles READ flashStyles CONSTANT)
    Q_PROPERTY(QStringList sunStyles READ sunStyles CONSTANT)
    Q_PROPERTY(QStringList shadowStyles READ shadowStyles CONSTANT)
    Q_PROPERTY(QStringList skyStyles READ skyStyles CONSTANT)

public:
    // The level a light effect takes when it is switched on from (nearly) zero.
    static constexpr double kStartAmount = 60;

    using QObject::QObject;

    QStringList flashStyles() const;
    QStringList sunStyles() const;
    QStringList shadowStyles() const;
    QStringList skyStyles() const;

    // Chooses a style of "flash", "sun" or "shadow" on the current photo, as one undo step: a
    // style other than 0 whose level is below 0.5 starts at kStartAmount; moving between styles
    // keeps the level, and 0 keeps it for later.
    Q_INVOKABLE void pickLightEffect(const QString& effect, int style);

Q_SIGNALS:
    void partsChanged();

private:
    QPointer<SelectionState> m_selection;
    QPointer<Editing> m_editing;
};

}  // namespace velmora::ui
