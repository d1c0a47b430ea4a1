#pragma once

#include "kit/HeldPart.h"
#include "kit/RowsModel.h"
#include "kit/ShownSlice.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/MainWindowRequests.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <vector>

namespace velmora::ui {

// The inspector's frame: the module rail with its change dots, the open module or the preset
// list ("railPresets"), hold-to-bypass, unlinking presets, module resets and the footer's
// reset, save-preset and sync actions.
class InspectorState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The current photo and the targets; their edits and resets; the open and bypassed module;
    // the presets; the window's request that shows the sync sheet.
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::EditToolState* editTools READ editTools WRITE setEditTools NOTIFY partsChanged)
    Q_PROPERTY(velmora::PresetUse* presetUse READ presetUse WRITE setPresetUse NOTIFY partsChanged)
    Q_PROPERTY(
        velmora::MainWindowRequests* windowRequests READ windowRequests WRITE setWindowRequests NOTIFY partsChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
    // The rail's tiles, in rail order: roles module, icon, label, title, changed and selected.
    Q_PROPERTY(velmora::ui::RowsModel* modules READ moduleRows CONSTANT)
    Q_PROPERTY(bool presetsOpen READ presetsOpen NOTIFY changed)
    Q_PROPERTY(bool presetLinked READ presetLinked NOTIFY changed)
    Q_PROPERTY(bool anyLinked READ anyLinked NOTIFY changed)
    Q_PROPERTY(QString editTab READ editTab NOTIFY changed)
    Q_PROPERTY(QString editTitle READ editTitle NOTIFY changed)
    Q_PROPERTY(QString editIcon READ editIcon NOTIFY changed)
    Q_PROPERTY(bool editChanged READ editChanged NOTIFY changed)
    Q_PROPERTY(bool bypassed READ bypassed NOTIFY changed)
    Q_PROPERTY(bool clothesChanged READ clothesChanged NOTIFY changed)
    Q_PROPERTY(int targetCount READ targetCount NOTIFY changed)
    Q_PROPERTY(QString syncLabel READ syncLabel NOTIFY changed)
    Q_PROPERTY(bool syncProminent READ syncProminent NOTIFY changed)
    Q_PROPERTY(QString proposedPresetName READ proposedPresetName NOTIFY changed)
    // The interface level ("basic" hides the advanced sections), followed as it changes.
    Q_PROPERTY(QString uiLevel READ uiLevel NOTIFY uiLevelChanged)

public:
    static constexpr const char* kPresetsOpenKey = "railPresets";

    explicit InspectorState(QObject* parent = nullptr);

    // "Đồng bộ" below two selected photos, else "Đồng bộ " and the number of the others.
    static QString syncLabel(int selected);

    SelectionState* selectionState() const { return m_selection; }
    void setSelectionState(SelectionState* selection);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    EditToolState* editTools() const { return m_editTools; }
    void setEditTools(EditToolState* editTools);
    PresetUse* presetUse() const { return m_presetUse; }
    void setPresetUse(PresetUse* presetUse);
    MainWindowRequests* windowRequests() const { return m_windowRequests; }
    void setWindowRequests(MainWindowRequests* requests);

    bool hasCurrent() const;
    // Each tile: {module, icon, label, title, changed, selected}.
    QVariantList modules() const;
    RowsModel* moduleRows() { return &m_modules; }
    bool presetsOpen() const { return m_presetsOpen; }
    bool presetLinked() const;
    bool anyLinked() const;
    QString editTab() const;
    QString editTitle() const;
    QString editIcon() const;
    bool editChanged() const;
    bool bypassed() const;
    bool clothesChanged() const;
    int targetCount() const;
    QString syncLabel() const;
    bool syncProminent() const;
    QString proposedPresetName() const;
    QString uiLevel() const;

    // The Preset tile: the crop, retouch and mask modules give way to the colour module, then the
    // list opens on the next turn of the event loop (the module change closes it first).
    Q_INVOKABLE void openPresets();
    Q_INVOKABLE void chooseModule(const QString& module);
    // Held: the preview leaves the open module out; released: back.
    Q_INVOKABLE void holdBypass(bool held);
    Q_INVOKABLE void unlinkPreset();
    Q_INVOKABLE void resetModule();
    Q_INVOKABLE void resetClothes();
    // The named sections of the panels ("whiteBalance", "tone", "presence", "colorMixer",
    // "detail", "clothes", "profile", "curves", "grading", "lens", "calibration", "effects",
    // "background", "sky", "backdropClean" and the beauty sections): whether the current photo
    // differs from their reset, and the reset on every target under the section's title.
    Q_INVOKABLE bool sectionChanged(const QString& section) const;
    Q_INVOKABLE void resetNamedSection(const QString& section, const QString& title);
    Q_INVOKABLE void resetAll();
    // A blank name takes the proposed "Preset N".
    Q_INVOKABLE void savePreset(const QString& name);
    Q_INVOKABLE void openSync();

Q_SIGNALS:
    void partsChanged();
    void changed();
    void uiLevelChanged();

private:
    // What an edit can change of what `changed` announces: which modules and named sections
    // differ from their reset (what the rail's tiles and the sections' reset buttons show) and
    // the preset links.
    struct Shown {
        std::vector<bool> changedModules, changedSections;
        bool presetLinked = false, anyLinked = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    void setPresetsOpen(bool open);
    void given();
    Shown shown() const;

    HeldPart<SelectionState> m_selection;
    HeldPart<Editing> m_editing;
    HeldPart<EditToolState> m_editTools;
    HeldPart<PresetUse> m_presetUse;
    QPointer<MainWindowRequests> m_windowRequests;
    bool m_presetsOpen = false;
    ShownSlice<Shown> m_shown;
    RowsModel m_modules{{"module", "icon", "label", "title", "changed", "selected"}, QStringLiteral("module"), this};
};

}  // namespace velmora::ui
