#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

class QJSEngine;
class QQmlEngine;

namespace velmora::ui {

// The user's wish for less motion: animations that repeat (the live dot's pulse) stand still, and
// moving announcements are not played. Linux desktops share no such setting the app could read
// on every desktop, so it is a user default of the app's own, read once and followed on change.
class MotionSetting : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Motion)
    QML_SINGLETON
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged)

public:
    static constexpr const char* kKey = "reduceMotion";

    static MotionSetting& shared();
    static MotionSetting* create(QQmlEngine*, QJSEngine*);

    bool reduced() const { return m_reduced; }
    // Stores the choice; every view follows at once.
    void setReduced(bool on);

Q_SIGNALS:
    void reducedChanged();

private:
    MotionSetting();

    bool m_reduced = false;
};

}  // namespace velmora::ui
