#pragma once

#include "kit/RowsModel.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The lists of the quick start guide's shown page: its rows (roles icon and text) and its
// workflow steps (roles icon and label), in the current language when the page is set.
class QuickStartPageRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A page of QuickStartPages; one past the end shows the last.
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(velmora::ui::RowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(velmora::ui::RowsModel* flow READ flow CONSTANT)

public:
    explicit QuickStartPageRows(QObject* parent = nullptr);

    int page() const { return m_page; }
    void setPage(int page);
    RowsModel* rows() { return &m_rows; }
    RowsModel* flow() { return &m_flow; }

Q_SIGNALS:
    void pageChanged();

private:
    void show();

    int m_page = 0;
    RowsModel m_rows{{"icon", "text"}, QStringLiteral("place"), this};
    RowsModel m_flow{{"icon", "label"}, QStringLiteral("place"), this};
};

}  // namespace velmora::ui
