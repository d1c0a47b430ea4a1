#include "culling/PhotoDrag.h"

#include "library/Library.h"
#include "library/SelectionState.h"

#include <QStringList>

namespace velmora::ui {

QString photoDragText(const Library& library, const PhotoItem& photo) {
    if (!library.selectionState()->selection().contains(photo.id)) return QString::fromStdString(photo.id.string());
    QStringList ids;
    for (const Uuid& id : library.selectionState()->selection()) ids.append(QString::fromStdString(id.string()));
    return ids.join(QLatin1Char(','));
}

}  // namespace velmora::ui
