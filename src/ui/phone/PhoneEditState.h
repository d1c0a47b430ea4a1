#pragma once

#include "edit/EditSettings.h"
#include "kit/HeldPart.h"
#include "kit/SelectedPhotoView.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/MainWindowRequests.h"
#include "library/PresetUse.h"
#include "phone/EditLevel.h"
#include "phone/EditRules.h"
#include "phone/EditTileModel.h"
#include "phone/PhoneListModels.h"
#include "phone/PhoneSlider.h"
#include "phone/PickerModel.h"
#include "phone/TileTable.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

namespace velmora::ui {

// The phone edit screen's state: where the drill-down editor stands, the tiles of the strip and
// the chip row, the slider of the focused tile, the entry snapshot that a discard writes back,
// and the preset name sheet. QML draws it; every rule lives here or in EditRules.
class PhoneEditState : public velmora::ui::SelectedPhotoView, public TileHost {
    Q_OBJECT
    QML_ELEMENT
    // The current photo's edits; the library's tools and the edit operations the tiles drive; the
    // presets the name sheet saves; the window's request that shows the sync sheet.
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::EditToolState* editTools READ editTools WRITE setEditTools NOTIFY partsChanged)
    Q_PROPERTY(velmora::EditOperations* editOperations READ editOperations WRITE setEditOperations NOTIFY partsChanged)
    Q_PROPERTY(velmora::PresetUse* presetUse READ presetUse WRITE setPresetUse NOTIFY partsChanged)
    Q_PROPERTY(
        velmora::MainWindowRequests* windowRequests READ windowRequests WRITE setWindowRequests NOTIFY partsChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY tilesChanged)
    Q_PROPERTY(bool atCategories READ atCategories NOTIFY levelChanged)
    Q_PROPERTY(bool firstLevel READ firstLevel NOTIFY levelChanged)
    Q_PROPERTY(bool looksShown READ looksShown NOTIFY levelChanged)
    // The looks panel shows LUTs (the LUT module's level) rather than presets.
    Q_PROPERTY(bool looksLUT READ looksLUT NOTIFY levelChanged)
    Q_PROPERTY(QString levelTitle READ levelTitle NOTIFY levelChanged)
    // The strip's identity: an in-place group keeps its category's row.
    Q_PROPERTY(QString stripKey READ stripKey NOTIFY levelChanged)
    // The body group the tool bar's switch marks; empty outside the body module.
    Q_PROPERTY(QString bodyGroup READ bodyGroup NOTIFY levelChanged)
    Q_PROPERTY(bool forward READ forward NOTIFY levelChanged)
    Q_PROPERTY(bool beautyMode READ beautyMode NOTIFY levelChanged)
    Q_PROPERTY(QString feature READ feature NOTIFY featureChanged)
    Q_PROPERTY(bool curveMode READ curveMode WRITE setCurveMode NOTIFY curveModeChanged)
    Q_PROPERTY(bool showStrip READ showStrip WRITE setShowStrip NOTIFY showStripChanged)
    Q_PROPERTY(QString panel READ panel WRITE setPanel NOTIFY panelChanged)
    // The colour grading range the grading panel edits: 0…3 a tonal range, 4 the blend.
    Q_PROPERTY(int gradeRange READ gradeRange NOTIFY tilesChanged)
    Q_PROPERTY(velmora::ui::EditTileModel* strip READ strip CONSTANT)
    Q_PROPERTY(velmora::ui::EditTileModel* chips READ chips CONSTANT)
    Q_PROPERTY(bool chipsShown READ chipsShown NOTIFY tilesChanged)
    Q_PROPERTY(velmora::ui::PhoneSlider* slider READ slider CONSTANT)
    // The stacked compact sliders of the control row (sliders edited together, the grading panel).
    Q_PROPERTY(velmora::ui::PhoneSliderList* rowSliders READ rowSliderList CONSTANT)
    Q_PROPERTY(bool rowSlidersShown READ rowSlidersShown NOTIFY tilesChanged)
    // The body module's switch: the automatic and manual groups.
    Q_PROPERTY(velmora::ui::PhoneSegments* bodySegments READ bodySegments CONSTANT)
    // The grading panel's wheel, shown for a tonal range.
    Q_PROPERTY(bool wheelShown READ wheelShown NOTIFY tilesChanged)
    Q_PROPERTY(double wheelHue READ wheelHue NOTIFY tilesChanged)
    Q_PROPERTY(double wheelSaturation READ wheelSaturation NOTIFY tilesChanged)
    // The focused picker tile's options; empty when no picker is focused.
    Q_PROPERTY(velmora::ui::PickerModel* picker READ picker CONSTANT)
    // The discard question while it waits for an answer; empty otherwise.
    Q_PROPERTY(QString discardQuestion READ discardQuestion NOTIFY discardQuestionChanged)
    // The preset name sheet: "save", "rename-<uuid>" or empty when closed.
    Q_PROPERTY(QString namingId READ namingId NOTIFY namingChanged)
    Q_PROPERTY(QString namingTitle READ namingTitle NOTIFY namingChanged)
    Q_PROPERTY(QString namingButton READ namingButton NOTIFY namingChanged)
    Q_PROPERTY(QString namingName READ namingName NOTIFY namingChanged)

public:
    explicit PhoneEditState(QObject* parent = nullptr);
    ~PhoneEditState() override;

    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    EditToolState* editTools() const { return m_editTools; }
    void setEditTools(EditToolState* editTools);
    EditOperations* editOperations() const { return m_editOperations; }
    void setEditOperations(EditOperations* editOperations);
    PresetUse* presetUse() const { return m_presetUse; }
    void setPresetUse(PresetUse* presetUse);
    MainWindowRequests* windowRequests() const { return m_windowRequests; }
    void setWindowRequests(MainWindowRequests* requests);

    // TileHost
    const EditSettings* settings() const override;
    void change(const std::function<void(EditSettings&)>& edit) override;
    void changeTargets(const std::function<void(EditSettings&)>& edit) override;
    bool aiRetouchOffered() const override;
    QString uiLevel() const override;
    void openCurves() override;
    void openSyncSheet() override;
    int hslMode() const override { return m_hslMode; }
    void setHslMode(int mode) override;
    int gradeRange() const override { return m_gradeRange; }
    void setGradeRange(int range) override;
    std::optional<PhotoAnalysis::AsShot> rawAsShot() const override;
    QSizeF photoSize() const override;
    std::optional<Uuid> selectedLocalId() const override;
    bool showMask() const override;
    void setShowMask(bool on) override;
    bool maskKindAvailable(MaskComponent::Kind kind) const override;
    void addMask(MaskComponent::Kind kind) override;
    void updateMask(const std::function<void(LocalAdjustment&)>& edit) override;
    void chooseBackgroundImage() override;
    void autoLevel() override;
    double healSize() const override;
    void setHealSize(double size) override;
    double healFeather() const override;
    void setHealFeather(double feather) override;
    bool healOverlay() const override;
    void setHealOverlay(bool on) override;
    void clearHealSelection() override;
    RetouchTool retouchTool() const override;
    void chooseRetouchTool(RetouchTool tool) override;
    LiquifyStroke::Mode liquifyMode() const override;
    void chooseLiquifyMode(LiquifyStroke::Mode mode) override;
    double liquifyBrush(LiquifyBrush brush) const override;
    void setLiquifyBrush(LiquifyBrush brush, double value) override;
    std::optional<Uuid> selectedArea(bool zoom) const override;
    void clearAreaSelection(bool zoom) override;
    void addBodyArea() override;
    void deleteSelectedArea(bool zoom) override;
    HeightStretch heightBand() const override;
    const PhotoAnalysis* analysis() const override;
    void setPersonGroup(PersonGroup group, int face) override;
    void clearPersonGroup(int face) override;
    void setPersonProfile(std::optional<GroupProfile> profile, int face) override;

    const EditLevel& level() const { return m_level; }
    bool hasPhoto() const { return settings() != nullptr; }
    bool atCategories() const { return m_level.isCategories(); }
    bool firstLevel() const { return parentOf(m_level, inPlace()).isCategories(); }
    bool looksShown() const;
    bool looksLUT() const { return looksShown() && m_level.category.is(EditModule::Lut); }
    QString levelTitle() const { return ui::levelTitle(m_level, inPlace()); }
    QString stripKey() const;
    QString bodyGroup() const;
    bool forward() const { return m_forward; }
    bool beautyMode() const { return m_beautyMode; }
    QString feature() const { return m_feature.value_or(QString()); }
    bool curveMode() const { return m_curveMode; }
    void setCurveMode(bool on);
    bool showStrip() const { return m_showStrip; }
    void setShowStrip(bool on);
    QString panel() const { return m_panel ? rawValue(*m_panel) : QString(); }
    void setPanel(const QString& raw);
    EditTileModel* strip() { return &m_strip; }
    EditTileModel* chips() { return &m_chips; }
    bool chipsShown() const { return m_chipsShown; }
    PhoneSlider* slider() { return &m_slider; }
    QList<PhoneSlider*> rowSliders() { return {&m_rowSliders[0], &m_rowSliders[1], &m_rowSliders[2]}; }
    PhoneSliderList* rowSliderList() { return &m_rowSliderList; }
    PhoneSegments* bodySegments() { return &m_bodySegments; }
    bool rowSlidersShown() const { return m_rowSliders[0].shown(); }
    bool wheelShown() const { return m_wheel.has_value(); }
    double wheelHue() const { return m_wheel ? m_wheel->first : 0; }
    double wheelSaturation() const { return m_wheel ? m_wheel->second : 0; }
    Q_INVOKABLE void setWheel(double hue, double saturation) { m_table.setGradingWheel(hue, saturation); }
    PickerModel* picker() { return &m_picker; }
    QString discardQuestion() const { return m_discardQuestion; }
    QString namingId() const { return m_namingId; }
    QString namingTitle() const;
    QString namingButton() const;
    QString namingName() const { return m_namingName; }

    // The tiles of a level (the strip's and the chips' source).
    std::vector<EditTile> tilesAt(const EditLevel& level) const;
    // Whether the current level is a group that opens in place.
    bool inPlace() const;
    // Changed since the snapshot taken on leaving the category list, on the same photo.
    bool toolChanged() const;

    // Moves the editor: the snapshot, the focused slider and the library's tab and tools follow.
    void go(EditLevel target, bool forward);
    void tap(const EditTile& tile);
    std::optional<std::function<void()>> resetAction(const EditTile& tile) const;

    // On appearance: leaves the crop, retouch and mask tabs, then opens what "--phone-open"
    // names ("module" or "module:group") in `arguments`.
    Q_INVOKABLE void appear(const QStringList& arguments);
    Q_INVOKABLE void tapStrip(int row);
    Q_INVOKABLE void tapChip(int row);
    Q_INVOKABLE bool stripHasReset(int row) const;
    Q_INVOKABLE bool chipHasReset(int row) const;
    Q_INVOKABLE void resetStrip(int row);
    Q_INVOKABLE void resetChip(int row);
    // The tool bar: cancel on a first level (asking when changed), else back; done keeps edits.
    Q_INVOKABLE void leading();
    Q_INVOKABLE void done();
    Q_INVOKABLE void switchMode();
    Q_INVOKABLE void chooseBodyGroup(const QString& title);
    // The discard question's answer (the alert's buttons, and tests, call it).
    Q_INVOKABLE void answerDiscard(bool discard);
    // Writes the snapshot back (with undo) when it still differs, then returns to the list.
    Q_INVOKABLE void cancelTool();
    // The photo swipe: a drag of (dx, dy) points over the photo ended.
    Q_INVOKABLE void swipe(double dx, double dy);
    // The preset name sheet.
    Q_INVOKABLE void startSaving();
    Q_INVOKABLE void startRenaming(const QString& presetId);
    Q_INVOKABLE void finishNaming(const QString& name);
    Q_INVOKABLE void closeNaming();
    Q_INVOKABLE void resetAll();
    // The more menu's commands.
    Q_INVOKABLE bool canPaste() const;
    Q_INVOKABLE void pasteSettings();
    Q_INVOKABLE void copySettings();
    Q_INVOKABLE void syncSettings() { openSyncSheet(); }
    Q_INVOKABLE int compareMode() const;
    Q_INVOKABLE void setCompareMode(int mode);

    // The name the sheet proposes for a new preset, and what a confirmed name becomes.
    static QString proposedPresetName(std::size_t presetCount);
    static std::optional<QString> confirmedName(const QString& typed);

    // Where usage events go; default: the shared usage counter.
    using UsageCounter = std::function<void(const std::string& event)>;
    void setUsageCounter(UsageCounter counter) { m_count = std::move(counter); }

Q_SIGNALS:
    void partsChanged();
    void levelChanged();
    void featureChanged();
    void tilesChanged();
    void curveModeChanged();
    void showStripChanged();
    void panelChanged();
    void discardQuestionChanged();
    void namingChanged();

protected:
    void currentPhotoChanged() override;

private:
    void given();
    // Every part given: the editor acts only then.
    bool complete() const;
    // The current photo while every part is given.
    PhotoRef shownPhoto() const;
    void refresh();
    void setFeature(std::optional<QString> feature);
    void runReset(const EditTile& tile) const;
    void preTap(const EditTile& tile);
    // The face chosen on the photo changed: its level opens, or a deselection leaves it.
    void followBeautyPerson();

    TileTable m_table{*this};
    EditLevel m_level;
    bool m_forward = true;
    bool m_beautyMode = false;
    struct Entry {
        Uuid id;
        EditSettings settings;
    };
    std::optional<Entry> m_entry;
    std::optional<QString> m_feature;
    std::optional<EditPanel> m_panel;
    bool m_curveMode = false;
    int m_hslMode = 0;
    int m_gradeRange = 0;
    bool m_showStrip = false;
    EditTileModel m_strip;
    EditTileModel m_chips;
    bool m_chipsShown = false;
    PhoneSlider m_slider;
    PhoneSlider m_rowSliders[3];
    PhoneSliderList m_rowSliderList{{&m_rowSliders[0], &m_rowSliders[1], &m_rowSliders[2]}};
    PhoneSegments m_bodySegments{{{kAutoBodyGroup, "PhoneTiles"}, {kManualBodyGroup, "PhoneTiles"}}};
    std::optional<std::pair<double, double>> m_wheel;
    PickerModel m_picker;
    QString m_discardQuestion;
    QString m_namingId;
    QString m_namingName;
    HeldPart<Editing> m_editing;
    HeldPart<EditToolState> m_editTools;
    HeldPart<EditOperations> m_editOperations;
    HeldPart<PresetUse> m_presetUse;
    QPointer<MainWindowRequests> m_windowRequests;
    UsageCounter m_count;
};

}  // namespace velmora::ui
