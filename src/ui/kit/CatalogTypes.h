#pragma once

#include "library/PhotoCatalog.h"
#include "library/Projects.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The open catalog and the projects that work on it, as QML types: a view whose state reads the
// photos, albums or trash declares `required property PhotoCatalog catalog` and is handed
// `library.catalog`. QML never makes them.
struct PhotoCatalogType {
    Q_GADGET
    QML_FOREIGN(velmora::PhotoCatalog)
    QML_NAMED_ELEMENT(PhotoCatalog)
    QML_UNCREATABLE("The library holds the catalog")
};

struct ProjectsType {
    Q_GADGET
    QML_FOREIGN(velmora::Projects)
    QML_NAMED_ELEMENT(Projects)
    QML_UNCREATABLE("The library holds the projects")
};

}  // namespace velmora::ui
