#pragma once

#include "community/CommunityStart.h"
#include "kit/HeldPart.h"
#include "kit/SectionRows.h"
#include "kit/SelectedPhotoView.h"
#include "library/Editing.h"
#include "library/PresetUse.h"
#include "library/Rendering.h"
#include "presets/LUTChoices.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <set>
#include <string>

namespace velmora {
class DispatchQueue;
}  // namespace velmora

namespace velmora::ui {

// The LUT module: the LUTs on offer in their groups, the current photo's LUT and its strength,
// the import of ".cube" files and the requests for the community sheet. The choices and whether
// their cubes are on this computer are read on a worker, as they read the LUT store's files.
class LUTPanelState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // The undoable write of the current photo's LUT; the preview's drag mode; the presets the
    // imported LUTs live in, their import and their trash.
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Rendering* rendering READ rendering WRITE setRendering NOTIFY partsChanged)
    Q_PROPERTY(velmora::PresetUse* presetUse READ presetUse WRITE setPresetUse NOTIFY partsChanged)
    // Each shown group: group, title, symbol and rows (title, lutId, preset); "mine" always. Rows
    // change in place, so choosing a LUT keeps the rows the view made.
    Q_PROPERTY(velmora::ui::RowsModel* sections READ sections CONSTANT)
    // The id of the current photo's LUT; empty without one.
    Q_PROPERTY(QString currentId READ currentId NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool hasLut READ hasLut NOTIFY changed)
    // "<name>: chưa có trên máy này" while the current LUT's cube is missing, else empty.
    Q_PROPERTY(QString missingText READ missingText NOTIFY changed)
    Q_PROPERTY(double amount READ amount NOTIFY changed)
    // The amount slider's ends, from the edit field's published scale.
    Q_PROPERTY(double amountFrom READ amountFrom CONSTANT)
    Q_PROPERTY(double amountTo READ amountTo CONSTANT)
    Q_PROPERTY(bool canShare READ canShare NOTIFY changed)
    Q_PROPERTY(QString shareHelp READ shareHelp NOTIFY changed)
    // The community sheet's opening while it is shown: browsing LUTs or sharing one.
    Q_PROPERTY(velmora::ui::CommunityStart community READ community NOTIFY communityChanged)

public:
    explicit LUTPanelState(QObject* parent = nullptr);
    ~LUTPanelState() override;

    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    Rendering* rendering() const { return m_rendering; }
    void setRendering(Rendering* rendering);
    PresetUse* presetUse() const { return m_presetUse; }
    void setPresetUse(PresetUse* presetUse);

    RowsModel* sections() { return m_sections.sections(); }
    // The rows of a group as its model holds them, by the group's name ("imported" …).
    QVariantList rowsOf(const QString& group) const { return m_sections.rowsOf(group); }
    QString currentId() const;
    bool loaded() const { return m_loaded; }
    bool hasLut() const;
    QString missingText() const;
    double amount() const;
    double amountFrom() const;
    double amountTo() const;
    bool canShare() const;
    QString shareHelp() const;
    CommunityStart community() const { return m_community; }

    Q_INVOKABLE void chooseNone();
    Q_INVOKABLE void choose(const QString& id);
    // Kept to the slider's ends; nothing without a LUT.
    Q_INVOKABLE void setAmount(double amount);
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void endDrag();
    Q_INVOKABLE void importFiles();
    // "Xóa…" of a row with a preset: asks, then moves the LUT to the trash.
    Q_INVOKABLE void remove(const QString& presetId);
    Q_INVOKABLE void browseCommunity();
    // The share action: preselects the current LUT when it is one of the user's own.
    Q_INVOKABLE void shareOwn();
    Q_INVOKABLE void shareRow(const QString& id);
    Q_INVOKABLE void closeCommunity();

Q_SIGNALS:
    void partsChanged();
    void changed();
    void communityChanged();

private:
    void reload();
    void currentPhotoChanged() override;
    void currentPhotoMoved() override;
    void apply(const std::optional<LUTRef>& lut);
    std::optional<LUTRef> currentLut() const;
    std::vector<const LUTChoice*> own() const;
    QVariantList grouped() const;
    void showCommunity(CommunityStart start);

    QPointer<Editing> m_editing;
    QPointer<Rendering> m_rendering;
    HeldPart<PresetUse> m_presetUse;
    std::unique_ptr<DispatchQueue> m_queue;
    std::vector<LUTChoice> m_choices;
    SectionRows m_sections{{"group", "title", "symbol", "rows"},
                           QStringLiteral("group"),
                           {"title", {"lutId", "id"}, "preset"},
                           QStringLiteral("id"),
                           this};
    std::set<std::string> m_missing;   // ids of current LUTs whose cube is not on this computer
    std::string m_checkedLut;          // the current LUT of the last read
    std::optional<LUTRef> m_shownLut;  // the current LUT as the view last heard of it
    bool m_loaded = false;
    CommunityStart m_community;
};

}  // namespace velmora::ui
