/*
 * Maps the delivery code's album kinds to the enum QML uses, and gives each kind its translated
 * title and symbol name.
 */
#include "AlbumKinds.h"

#include <QCoreApplication>

namespace velmora::ui {

AlbumKinds::Kind AlbumKinds::of(const gallery::Remote& album) { return of(albumKind(album)); }

AlbumKinds::Kind AlbumKinds::of(AlbumKind kind) {
    switch (kind) {
    case AlbumKind::Live: return Kind::Live;
    case AlbumKind::Edited: return Kind::Edited;
    case AlbumKind::Pick: break;
    }
    // Pick is also the answer for any value outside the named kinds.
    return Kind::Pick;
}

// titleOf casts whatever number QML passes, so an unknown one leaves the switch and gets the pick
// title.
QString AlbumKinds::title(Kind kind) {
    switch (kind) {
    case Kind::Live: return QCoreApplication::translate("Velmora", "Giao ảnh live");
    case Kind::Edited: return QCoreApplication::translate("Velmora", "Ảnh đã chỉnh");
    case Kind::Pick: break;
    }
    return QCoreApplication::translate("Velmora", "Link chọn ảnh");
}

QString AlbumKinds::icon(Kind kind) {
    switch (kind) {
    case Kind::Live: return QStringLiteral("dot.radiowaves.left.and.right");
    case Kind::Edited: return QStringLiteral("sparkles");
    case Kind::Pick: break;
    }
    return QStringLiteral("heart.text.square");
}

}  // namespace velmora::ui
