#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace velmora::ui {

// The four pages of the quick start guide, built afresh in the current language on every read.
// Each page: icon, title, text, rows [{icon, text}] and flow [{icon, label}].
class QuickStartPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)

public:
    explicit QuickStartPages(QObject* parent = nullptr);
    static QVariantList pages();
    // The one-line cable instruction.
    static QString cableHint();
    // The computer the camera is plugged into, as the guide's texts name it.
    static QString deviceWord();
};

}  // namespace velmora::ui
