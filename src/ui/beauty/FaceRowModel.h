#pragma once

#include "analysis/PhotoAnalysis.h"
#include "edit/BeautySettings.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QRectF>
#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace velmora::ui {

// One face of the groups card's face row: its group, how it came by it, and how it is drawn.
struct FaceRow {
    QRectF bounds;  // normalised, origin at the bottom left
    PersonGroup group = PersonGroup::Woman;
    std::optional<PersonGroup> autoGroup;
    bool tagged = false;     // a face tag lies within reach of the centre
    bool automatic = false;  // untagged, with an automatic group confident enough to count
    bool ownProfile = false;
    int percent = 0;  // the automatic group's confidence, truncated
    bool chosen = false;
    bool ringed = false;
    double opacity = 1;  // of the thumbnail and its ring

    // The rows of the current photo's faces. `highlight` holds the faces to ring while no person is chosen.
    static std::vector<FaceRow> of(const BeautySettings& beauty, const std::vector<PhotoAnalysis::Face>& faces,
                                   std::optional<int> person, const std::set<int>& highlight);
    friend bool operator==(const FaceRow&, const FaceRow&) = default;
};

// The face row as a list; roles: bounds, groupTitle, groupSymbol, tagged, automatic, ownProfile,
// percent, chosen, ringed, thumbOpacity, label, hasAuto, autoEntry, taggedGroup (-1 when untagged).
class FaceRowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the groups card's state")

public:
    enum Role {
        Bounds = Qt::UserRole + 1,
        GroupTitle,
        GroupSymbol,
        Tagged,
        Automatic,
        OwnProfile,
        Percent,
        Chosen,
        Ringed,
        Opacity,
        Label,
        HasAuto,
        AutoEntry,
        TaggedGroup
    };
    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<FaceRow> rows);
    const std::vector<FaceRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<FaceRow> m_rows;
};

}  // namespace velmora::ui
