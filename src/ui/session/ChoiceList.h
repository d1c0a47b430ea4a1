#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace velmora::ui {

// The rows of a small pick list (a menu, the cable guide's makers): a title, an optional detail
// and whether the row is the current choice. The owner replaces the rows; equal rows change nothing.
class ChoiceList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Session views make their lists")

public:
    struct Row {
        QString title;
        QString detail;
        bool checked = false;
        friend bool operator==(const Row&, const Row&) = default;
    };
    enum Role { TitleRole = Qt::UserRole + 1, DetailRole, CheckedRole };

    explicit ChoiceList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Row>& rows() const { return m_rows; }
    // Same length: only the rows that differ announce a change; otherwise one reset.
    void setRows(std::vector<Row> rows);

private:
    std::vector<Row> m_rows;
};

}  // namespace velmora::ui
