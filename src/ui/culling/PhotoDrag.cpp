/*
 * Builds a drag's text by checking the dragged photo against the selection.
 */
#include "culling/PhotoDrag.h"

#include "library/SelectionState.h"

#include <QStringList>

namespace velmora::ui {

QString photoDragText(const SelectionState& selection, const PhotoItem& photo) {
    // With A and B selected, dragging A carries both ids, while dragging C carries only C's.
    if (!selection.selection().contains(photo.id)) return QString::fromStdString(photo.id.string());
    QStringList ids;
    for (const Uuid& id : selection.selection()) ids.append(QString::fromStdString(id.string()));
    return ids.join(QLatin1Char(','));
}

}  // namespace velmora::ui
