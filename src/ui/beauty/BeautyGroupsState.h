#pragma once

#include "beauty/FaceRowModel.h"
#include "kit/RowsModel.h"
#include "kit/SelectedPhotoView.h"
#include "kit/ShownSlice.h"
#include "library/EditToolState.h"
#include "library/Editing.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace velmora::ui {

// The people-groups card of the beauty panel on the current photo: the facts row, the face row,
// the group chips with their counts, and the strengths for everybody, for one group or for one
// chosen face. Groups are indices into the group order (woman, man, child, elder woman, elder
// man); -1 is everybody. Strengths are shown ×100. Every write is one undo step on the current
// photo; without one, reads give a new document's values and writes do nothing.
class BeautyGroupsState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // The person chosen on the canvas, and the undoable writes of the groups and profiles.
    Q_PROPERTY(velmora::EditToolState* editTools READ editTools WRITE setEditTools NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing MEMBER m_editing NOTIFY partsChanged)
    // The panel's chosen group, handed in; picks report a new one through groupPicked.
    Q_PROPERTY(int group READ group WRITE setGroup NOTIFY groupChanged)
    Q_PROPERTY(velmora::ui::FaceRowModel* faces READ faces CONSTANT)
    Q_PROPERTY(QStringList groupTitles READ groupTitles CONSTANT)
    // The same titles: role title.
    Q_PROPERTY(velmora::ui::RowsModel* groupEntries READ groupEntryRows CONSTANT)
    Q_PROPERTY(int revision READ revision NOTIFY changed)  // for bindings on the invokables below
    Q_PROPERTY(bool hasAnalysis READ hasAnalysis NOTIFY changed)
    Q_PROPERTY(int faceCount READ faceCount NOTIFY changed)
    Q_PROPERTY(bool fullBody READ fullBody NOTIFY changed)
    Q_PROPERTY(bool personFound READ personFound NOTIFY changed)
    // Role title.
    Q_PROPERTY(velmora::ui::RowsModel* chips READ chipRows CONSTANT)
    Q_PROPERTY(int selectedChip READ selectedChip NOTIFY changed)
    Q_PROPERTY(int person READ person NOTIFY changed)  // a valid chosen face, else -1
    Q_PROPERTY(QString mode READ mode NOTIFY changed)  // "person", "group" or "all"
    Q_PROPERTY(double amount READ amount NOTIFY changed)
    Q_PROPERTY(int defaultGroup READ defaultGroup NOTIFY changed)
    Q_PROPERTY(QString personGroupTitle READ personGroupTitle NOTIFY changed)
    Q_PROPERTY(bool personOwn READ personOwn NOTIFY changed)

public:
    explicit BeautyGroupsState(QObject* parent = nullptr);

    EditToolState* editTools() const { return m_editTools; }
    void setEditTools(EditToolState* editTools);
    int group() const { return m_group; }
    void setGroup(int group);
    FaceRowModel* faces() { return &m_faces; }
    QStringList groupTitles() const;
    RowsModel* groupEntryRows() { return &m_groupEntries; }
    int revision() const { return m_revision; }
    bool hasAnalysis() const;
    int faceCount() const;
    bool fullBody() const;
    bool personFound() const;
    QStringList chips() const;
    RowsModel* chipRows() { return &m_chips; }
    int selectedChip() const;
    int person() const;
    QString mode() const;
    double amount() const;
    int defaultGroup() const;
    QString personGroupTitle() const;
    bool personOwn() const;

    // Chip 0 is everybody, chip i the group i − 1; either way the chosen face is let go.
    Q_INVOKABLE void pickChip(int chip);
    // Chooses the face, or lets it go when it is the chosen one.
    Q_INVOKABLE void tapFace(int face);
    // The face's menu: a group of its own, or back to its automatic group.
    Q_INVOKABLE void assignGroup(int face, int group);
    Q_INVOKABLE void assignAutomatic(int face);
    Q_INVOKABLE void setAmount(double shown);
    Q_INVOKABLE void setDefaultGroup(int group);
    // One field ("strength", "skin", "wrinkles", "makeup", "shape") of a group's profile.
    Q_INVOKABLE double groupValue(int group, const QString& field) const;
    Q_INVOKABLE void setGroupValue(int group, const QString& field, double shown);
    Q_INVOKABLE double groupDefault(int group, const QString& field) const;
    Q_INVOKABLE void resetGroup(int group);
    // The chosen face's profile: its own, else its group's.
    Q_INVOKABLE double personValue(const QString& field) const;
    Q_INVOKABLE void setPersonValue(const QString& field, double shown);
    Q_INVOKABLE void followGroup();
    Q_INVOKABLE void done();

Q_SIGNALS:
    void partsChanged();
    void groupChanged();
    void changed();
    void groupPicked(int group);

private:
    // What the card reads of the current photo.
    struct Shown {
        BeautySettings beauty;
        std::shared_ptr<const PhotoAnalysis> analysis;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    void currentPhotoChanged() override;
    void currentPhotoMoved() override;
    void refresh();
    const std::vector<PhotoAnalysis::Face>& faceList() const;
    BeautySettings beauty() const;
    void store(const BeautySettings& beauty);

    QPointer<EditToolState> m_editTools;
    QPointer<Editing> m_editing;
    QMetaObject::Connection m_personChanges;
    ShownSlice<Shown> m_shown;
    FaceRowModel m_faces;
    RowsModel m_chips{{"title"}, QStringLiteral("place"), this};
    RowsModel m_groupEntries{{"title"}, QStringLiteral("place"), this};
    int m_group = -1;
    int m_revision = 0;
};

}  // namespace velmora::ui
