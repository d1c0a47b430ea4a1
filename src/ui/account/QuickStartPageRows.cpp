#include "account/QuickStartPageRows.h"

#include "account/QuickStartPages.h"

#include <QVariantMap>

#include <algorithm>

namespace velmora::ui {
namespace {

// The rows keyed by their place, so the next page's rows take the same delegates.
QVariantList placedRows(const QVariantList& rows) {
    QVariantList placed;
    for (const QVariant& row : rows) {
        QVariantMap values = row.toMap();
        values.insert(QStringLiteral("place"), placed.size());
        placed.append(values);
    }
    return placed;
}

}  // namespace

QuickStartPageRows::QuickStartPageRows(QObject* parent) : QObject(parent) { show(); }

void QuickStartPageRows::setPage(int page) {
    if (page == m_page) return;
    m_page = page;
    show();
    Q_EMIT pageChanged();
}

void QuickStartPageRows::show() {
    const QVariantList pages = QuickStartPages::pages();
    if (pages.isEmpty()) return;
    const QVariantMap shown = pages[std::clamp(m_page, 0, int(pages.size()) - 1)].toMap();
    m_rows.setRows(placedRows(shown.value(QStringLiteral("rows")).toList()));
    m_flow.setRows(placedRows(shown.value(QStringLiteral("flow")).toList()));
}

}  // namespace velmora::ui
