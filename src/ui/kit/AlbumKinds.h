#pragma once

#include "delivery/AlbumKind.h"
#include "delivery/GalleryRecords.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// The album kinds as the album views name and draw them (list rows, pills, the detail header).
class AlbumKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Kind { Live, Edited, Pick };
    Q_ENUM(Kind)

    using QObject::QObject;

    static Kind of(const gallery::Remote& album);
    static Kind of(AlbumKind kind);
    static QString title(Kind kind);
    static QString icon(Kind kind);
    // For QML, which hands enums over as numbers.
    Q_INVOKABLE static QString titleOf(int kind) { return title(Kind(kind)); }
    // The symbol of the album picture.
    Q_INVOKABLE static QString iconOf(int kind) { return icon(Kind(kind)); }
};

}  // namespace velmora::ui
