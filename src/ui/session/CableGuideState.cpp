/*
 * Builds one row per camera maker with its USB setting and keeps at most one row unfolded. The
 * rows are made once in the constructor; after that toggle() changes only their checked marks.
 */
#include "session/CableGuideState.h"

#include "account/QuickStartPages.h"
#include "camera/vendors/VendorEntry.h"
#include "util/Localized.h"

#include <QStringList>

namespace velmora::ui {
namespace {

// The makers that tell how to tether by cable, in the guide's order.
std::vector<const VendorEntry*> cableMakers() {
    std::vector<const VendorEntry*> makers;
    // A key the registry does not know, or a maker without a USB setting, is skipped, so the rows
    // can be fewer than the keys.
    for (const char* key : {"panasonic", "canon", "nikon", "sony", "fujifilm", "olympus"})
        if (const VendorEntry* maker = VendorRegistry::shared().byKey(key); maker && maker->usbSetting)
            makers.push_back(maker);
    return makers;
}

}  // namespace

CableGuideState::CableGuideState(QObject* parent) : QObject(parent) {
    std::vector<ChoiceList::Row> rows;
    for (const VendorEntry* maker : cableMakers())
        rows.push_back(
            {QString::fromStdString(displayName(*maker)), QString::fromStdString(localized(maker->usbSetting)), false});
    m_makers.setRows(std::move(rows));
}

void CableGuideState::toggle(int row) {
    if (row < 0 || row >= m_makers.rowCount()) return;
    // With row 2 open, toggle(2) gives -1 and folds it, while toggle(4) gives 4 and folds row 2 in
    // the same step.
    m_open = m_open == row ? -1 : row;
    std::vector<ChoiceList::Row> rows = m_makers.rows();
    // Every mark is set anew from m_open, so two rows can never be checked at once. With -1 no
    // index matches.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].checked = int(i) == m_open;
    m_makers.setRows(std::move(rows));
    Q_EMIT openChanged();
}

QString CableGuideState::cableHint() { return QuickStartPages::cableHint(); }

QString CableGuideState::cameraMenuHint() {
    QStringList parts;
    // Makers without a hint add nothing, so no double spaces arise.
    for (const VendorEntry* maker : cableMakers())
        if (const auto hint = usbHint(*maker)) parts.append(QString::fromStdString(*hint));
    return parts.join(u' ');
}

}  // namespace velmora::ui
