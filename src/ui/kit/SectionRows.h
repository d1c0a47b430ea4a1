#pragma once

#include "kit/RowsModel.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <map>
#include <memory>

namespace velmora::ui {

// Rows a view shows under titled sections: a list model of the sections whose "rows" value is the
// section's own RowsModel, kept per section key, so a change inside one section updates only its
// rows and a view keeps its delegates.
class SectionRows {
public:
    // `sectionRoles` name a section's values ("rows" among them); `rowRoles` and `rowKey` those of
    // its rows, as RowsModel takes them. The models live as long as this and have `parent`.
    SectionRows(QList<RowsModel::Role> sectionRoles, QString sectionKey, QList<RowsModel::Role> rowRoles,
                QString rowKey, QObject* parent);

    RowsModel* sections() { return &m_sections; }
    // Each section a map of its values with "rows", a list of row maps.
    void setSections(const QVariantList& sections);
    // The rows of the section with this key as last set; empty for none.
    QVariantList rowsOf(const QString& key) const;

private:
    RowsModel& rowsModel(const QString& key);

    QObject* m_parent;
    QList<RowsModel::Role> m_rowRoles;
    QString m_sectionKey;
    QString m_rowKey;
    RowsModel m_sections;
    std::map<QString, std::unique_ptr<RowsModel>> m_rows;  // kept while a view may still show them
};

}  // namespace velmora::ui
