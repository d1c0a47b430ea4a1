#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>
#include <QVariantList>

namespace velmora::ui {

// One row of make-up swatches: its colours ([r, g, b] each) and the chosen one, null for none.
struct SwatchRow {
    Q_GADGET
    QML_VALUE_TYPE(swatchRow)
    Q_PROPERTY(QVariantList colours MEMBER colours)
    Q_PROPERTY(QVariant selected MEMBER selected)

public:
    QVariantList colours;
    QVariant selected;

    friend bool operator==(const SwatchRow&, const SwatchRow&) = default;
};

}  // namespace velmora::ui
