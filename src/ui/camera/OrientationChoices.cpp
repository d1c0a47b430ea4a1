/*
 * Offers the entries of RemoteOrientation::all as a read-only list model, working out the raw
 * value, title or icon name from the row's kind on request. It stores no rows, so it has no reset
 * or change signals to send.
 */
#include "camera/OrientationChoices.h"

#include "camera/RemoteOrientation.h"

namespace velmora::ui {
namespace {

const char* symbol(RemoteOrientation::Kind kind) {
    switch (kind) {
    case RemoteOrientation::Kind::Landscape: return "arrow.triangle.2.circlepath";
    case RemoteOrientation::Kind::Portrait: return "rectangle.portrait";
    case RemoteOrientation::Kind::LandscapeTopLeft: return "rotate.left";
    case RemoteOrientation::Kind::LandscapeTopRight: return "rotate.right";
    }
    return "";
}

}  // namespace

OrientationChoices::OrientationChoices(QObject* parent) : QAbstractListModel(parent) {}

int OrientationChoices::rowCount(const QModelIndex& parent) const {
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(RemoteOrientation::all.size());
}

QVariant OrientationChoices::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const RemoteOrientation::Kind kind = RemoteOrientation::all[std::size_t(index.row())];
    switch (role) {
    case RawRole: {
        const std::string_view raw = RemoteOrientation::rawValue(kind);
        // The length is passed along because a string_view need not end in a null character.
        return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
    }
    case TitleRole: return RemoteOrientation::title(kind);
    case SymbolRole: return QString::fromLatin1(symbol(kind));
    default: return {};
    }
}

QHash<int, QByteArray> OrientationChoices::roleNames() const {
    return {{RawRole, "raw"}, {TitleRole, "title"}, {SymbolRole, "symbol"}};
}

}  // namespace velmora::ui
