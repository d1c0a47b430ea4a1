/*
 * Turns the faces found in a photo, together with its beauty settings, into display rows and
 * serves them to QML as a flat list model. FaceRow::of works out the state of each face, setRows
 * swaps the result in and notifies views, and data formats texts on request. Row i stands for face
 * i, so the person and highlight indices refer to the order of the face list.
 */
#include "beauty/FaceRowModel.h"

#include <QCoreApplication>

namespace velmora::ui {
namespace {

QString rowGroupTitle(PersonGroup group) { return QString::fromStdString(title(group)); }

}  // namespace

// An empty person means no single face is chosen; highlight then decides which faces are ringed.
std::vector<FaceRow> FaceRow::of(const BeautySettings& beauty, const std::vector<PhotoAnalysis::Face>& faces,
                                 std::optional<int> person, const std::set<int>& highlight) {
    std::vector<FaceRow> rows;
    rows.reserve(faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const PhotoAnalysis::Face& face = faces[i];
        const int index = int(i);
        FaceRow row;
        // Tags and own profiles are looked up by the face's centre, not by its index.
        const PointD centre = face.centre();
        row.bounds = QRectF(face.bounds.x, face.bounds.y, face.bounds.width, face.bounds.height);
        row.group = beauty.group(face);
        row.autoGroup = face.autoGroup;
        row.tagged = beauty.taggedGroup(centre).has_value();
        // A manual tag overrides detection; otherwise a detected group counts once its confidence
        // reaches the threshold, the threshold itself included.
        row.automatic = !row.tagged && face.autoGroup && face.autoConfidence >= BeautySettings::autoConfidence;
        row.ownProfile = beauty.personProfile(centre).has_value();
        // The fraction is dropped, not rounded: 0.876 shows as 87.
        row.percent = int(face.autoConfidence * 100);
        row.chosen = person == index;
        row.ringed = row.chosen || (!person && highlight.contains(index));
        // With highlight {0, 2} and nobody chosen, faces 0 and 2 are opaque and face 1 is dimmed.
        // Choosing face 1 reverses that, and an empty highlight dims nobody.
        row.opacity = row.ringed || highlight.empty() ? 1.0 : 0.55;
        rows.push_back(row);
    }
    return rows;
}

void FaceRowModel::setRows(std::vector<FaceRow> rows) {
    if (rows == m_rows) return;
    // A changed count needs a full reset, with the swap between begin and end. With an equal
    // count, dataChanged lets views keep their delegates.
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    m_rows = std::move(rows);
    if (!m_rows.empty()) Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

// A valid parent has no children, as a flat list requires.
int FaceRowModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant FaceRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size())) return {};
    const FaceRow& row = m_rows[std::size_t(index.row())];
    const QString percent = QString::number(row.percent);
    switch (role) {
    case Bounds: return row.bounds;
    case GroupTitle: return rowGroupTitle(row.group);
    case GroupSymbol: return QString::fromLatin1(symbol(row.group).data(), qsizetype(symbol(row.group).size()));
    case Tagged: return row.tagged;
    case Automatic: return row.automatic;
    case OwnProfile: return row.ownProfile;
    case Percent: return row.percent;
    case Chosen: return row.chosen;
    case Ringed: return row.ringed;
    case Opacity: return row.opacity;
    case Label:
        return row.automatic ? rowGroupTitle(row.group) + QStringLiteral(" · ") + percent + QStringLiteral("%")
                             : rowGroupTitle(row.group);
    case HasAuto: return row.autoGroup.has_value();
    // Names the detected group even when a manual tag has put the face in another one.
    case AutoEntry:
        return row.autoGroup ? QCoreApplication::translate("Velmora", "Tự động: ") + rowGroupTitle(*row.autoGroup) +
                                   QStringLiteral(" (") + percent + QStringLiteral("%)")
                             : QString();
    // Position in kPersonGroups, or -1 for an untagged face.
    case TaggedGroup: {
        if (!row.tagged) return -1;
        for (std::size_t g = 0; g < kPersonGroups.size(); ++g)
            if (kPersonGroups[g] == row.group) return int(g);
        return -1;
    }
    }
    return {};
}

// Opacity is exposed as "thumbOpacity", apart from the opacity property QML items already have.
QHash<int, QByteArray> FaceRowModel::roleNames() const {
    return {{Bounds, "bounds"},
            {GroupTitle, "groupTitle"},
            {GroupSymbol, "groupSymbol"},
            {Tagged, "tagged"},
            {Automatic, "automatic"},
            {OwnProfile, "ownProfile"},
            {Percent, "percent"},
            {Chosen, "chosen"},
            {Ringed, "ringed"},
            {Opacity, "thumbOpacity"},
            {Label, "label"},
            {HasAuto, "hasAuto"},
            {AutoEntry, "autoEntry"},
            {TaggedGroup, "taggedGroup"}};
}

}  // namespace velmora::ui
