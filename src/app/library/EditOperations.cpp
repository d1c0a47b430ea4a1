/*
 * Ties one EditOperations to each library as its direct QObject child: `of` returns the child
 * found by `existing` and creates one only when there is none.
 */
#include "library/EditOperations.h"
#include "library/Library.h"

namespace velmora {

EditOperations& EditOperations::of(Library& library) {
    if (EditOperations* made = existing(library)) return *made;
    return *new EditOperations(library);  // owned by the library as its child
}

EditOperations* EditOperations::existing(Library& library) {
    return library.findChild<EditOperations*>(QString(), Qt::FindDirectChildrenOnly);
}

EditOperations::EditOperations(Library& library) : QObject(&library), m_library(library) {}

}  // namespace velmora
