/*
 * Keeps a model of sections and one row model per section key. setSections() fills each section's
 * row model, puts a pointer to it in the section's map, and then updates the section model.
 */
#include "kit/SectionRows.h"

#include <QSet>
#include <QVariantMap>

#include <utility>

namespace velmora::ui {

// `sectionKey` is copied into m_sectionKey before it is moved into m_sections; this relies on the
// members' declaration order.
SectionRows::SectionRows(QList<RowsModel::Role> sectionRoles, QString sectionKey, QList<RowsModel::Role> rowRoles,
                         QString rowKey, QObject* parent)
    : m_parent(parent),
      m_rowRoles(std::move(rowRoles)),
      m_sectionKey(sectionKey),
      m_rowKey(std::move(rowKey)),
      m_sections(std::move(sectionRoles), std::move(sectionKey), parent) {}

RowsModel& SectionRows::rowsModel(const QString& key) {
    // Indexing creates an empty entry for a new key, filled on the next line; later calls get the
    // same model back.
    auto& model = m_rows[key];
    if (!model) model = std::make_unique<RowsModel>(m_rowRoles, m_rowKey, m_parent);
    return *model;
}

void SectionRows::setSections(const QVariantList& sections) {
    QVariantList shown;
    shown.reserve(sections.size());
    QSet<QString> keys;
    for (const QVariant& section : sections) {
        QVariantMap values = section.toMap();
        const QString key = values.value(m_sectionKey).toString();
        keys.insert(key);
        RowsModel& rows = rowsModel(key);
        rows.setRows(values.value(QStringLiteral("rows")).toList());
        // The pointer stays the same for a known key, so a change in its rows alone leaves the
        // section's map equal and RowsModel sends no dataChanged for the section.
        values.insert(QStringLiteral("rows"), QVariant::fromValue(&rows));
        shown.append(values);
    }
    m_sections.setRows(shown);
    // Models of vanished sections are emptied but not deleted, so pointers already handed out stay
    // valid and a returning key reuses its model.
    for (const auto& [key, rows] : m_rows)
        if (!keys.contains(key)) rows->setRows({});  // a section gone holds no rows
}

QVariantList SectionRows::rowsOf(const QString& key) const {
    const auto found = m_rows.find(key);
    return found == m_rows.end() ? QVariantList() : found->second->rows();
}

}  // namespace velmora::ui
