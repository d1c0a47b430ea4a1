#pragma once

#include "kit/RowsModel.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>
#include <QVariantList>

namespace velmora::ui {

// One row of make-up swatches: its colours (roles red, green and blue; the state's own model) and
// the chosen one ([r, g, b]), null for none.
struct SwatchRow {
    Q_GADGET
    QML_VALUE_TYPE(swatchRow)
    Q_PROPERTY(velmora::ui::RowsModel* colours MEMBER colours)
    Q_PROPERTY(QVariant selected MEMBER selected)

public:
    RowsModel* colours = nullptr;
    QVariant selected;

    friend bool operator==(const SwatchRow&, const SwatchRow&) = default;
};

}  // namespace velmora::ui
