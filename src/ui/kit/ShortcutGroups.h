#pragma once

#include "kit/RowsModel.h"
#include "kit/SectionRows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

namespace velmora::ui {

// The keyboard shortcuts the shortcuts list shows, in groups: roles title (a translation key,
// context "Velmora") and shortcuts, the group's rows with roles keys (named for this platform
// by KeyNames) and description (a translation key).
class ShortcutGroups : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::ui::RowsModel* groups READ groups CONSTANT)

public:
    explicit ShortcutGroups(QObject* parent = nullptr);

    RowsModel* groups() { return m_groups.sections(); }
    // Each: {title, rows: [{keys, description}]}.
    static QVariantList standard();

private:
    SectionRows m_groups{{"title", {"shortcuts", "rows"}},
                         QStringLiteral("title"),
                         {"keys", "description"},
                         QStringLiteral("description"),
                         this};
};

}  // namespace velmora::ui
