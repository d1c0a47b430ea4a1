#pragma once

#include "kit/RowsModel.h"
#include "kit/SectionRows.h"
#include "library/Editing.h"
#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>

namespace velmora::ui {

// The numbered styles of the light effects and of the sky, and the light effects' start rule.
class CreativeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The current photo a style is picked on, and the undoable write.
    Q_PROPERTY(velmora::SelectionState* selectionState MEMBER m_selection NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing MEMBER m_editing NOTIFY partsChanged)
    // Flash, sun and shadow pattern: roles effect (its name), effectTitle (a translation key) and
    // styles, the effect's numbered styles with role title (a translation key).
    Q_PROPERTY(velmora::ui::RowsModel* lightEffects READ lightEffectRows CONSTANT)
    // The sky's numbered styles: role title (a translation key).
    Q_PROPERTY(velmora::ui::RowsModel* skyStyles READ skyStyleRows CONSTANT)

public:
    // The level a light effect takes when it is switched on from (nearly) zero.
    static constexpr double kStartAmount = 60;

    explicit CreativeState(QObject* parent = nullptr);

    RowsModel* lightEffectRows() { return m_lightEffects.sections(); }
    RowsModel* skyStyleRows() { return &m_skyStyles; }

    // Chooses a style of "flash", "sun" or "shadow" on the current photo, as one undo step: a
    // style other than 0 whose level is below 0.5 starts at kStartAmount; moving between styles
    // keeps the level, and 0 keeps it for later.
    Q_INVOKABLE void pickLightEffect(const QString& effect, int style);

Q_SIGNALS:
    void partsChanged();

private:
    QPointer<SelectionState> m_selection;
    QPointer<Editing> m_editing;
    SectionRows m_lightEffects{{{"effect", "name"}, {"effectTitle", "title"}, {"styles", "rows"}},
                               QStringLiteral("name"),
                               {"title"},
                               QStringLiteral("place"),
                               this};
    RowsModel m_skyStyles{{"title"}, QStringLiteral("place"), this};
};

}  // namespace velmora::ui
