#pragma once

#include "session/ChoiceList.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// The cable guide: the one-line cable instruction and, per camera maker with a USB setting, the
// setting to choose, one maker unfolded at a time (`detail` of the unfolded row, `checked` marks it).
class CableGuideState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::ui::ChoiceList* makers READ makers CONSTANT)
    Q_PROPERTY(int open READ open NOTIFY openChanged)  // -1: none
    Q_PROPERTY(QString cableHint READ cableHint CONSTANT)
    Q_PROPERTY(QString cameraMenuHint READ cameraMenuHint CONSTANT)

public:
    explicit CableGuideState(QObject* parent = nullptr);

    ChoiceList* makers() { return &m_makers; }
    int open() const { return m_open; }
    // Unfolds the maker's row, or folds it when it is the unfolded one.
    Q_INVOKABLE void toggle(int row);

    static QString cableHint();
    // Every maker's USB setting in one line, "<maker>: <setting>" joined by single spaces.
    static QString cameraMenuHint();

Q_SIGNALS:
    void openChanged();

private:
    ChoiceList m_makers;
    int m_open = -1;
};

}  // namespace velmora::ui
