#pragma once

#include "kit/HeldPart.h"
#include "kit/RowsModel.h"
#include "kit/SectionRows.h"
#include "kit/SelectedPhotoView.h"
#include "kit/ShownSlice.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"

#include "analysis/PhotoAnalysis.h"
#include "edit/LocalAdjustment.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace velmora::ui {

// What the local adjustments panels show and do: the current photo's masks with the selected one
// and its shown component, the kinds that can be made, and the mask's values. Holds no state of
// its own; every action is an edit operation with undo. Shared by the desktop panel and the
// phone list.
class LocalPanelState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // The selected mask and component and the overlay switch; the operations that make and change
    // masks and know which kinds the photo's analysis allows.
    Q_PROPERTY(velmora::EditToolState* editTools READ editTools WRITE setEditTools NOTIFY partsChanged)
    Q_PROPERTY(velmora::EditOperations* editOperations READ editOperations WRITE setEditOperations NOTIFY partsChanged)
    // Roles maskID, name (with " (đảo)" when inverted), plainName, subtitle, symbol, selected,
    // hidden, invert, adjusted and components, the mask's own model with roles componentID,
    // kind, title, symbol, op, opTitle, opSymbol, first, selected and invert.
    Q_PROPERTY(velmora::ui::RowsModel* masks READ maskRows CONSTANT)
    // The masks and the selected mask's components (none without one), as in masks, for the
    // phone's swiped rows: made anew on every change, since a swipe row kept after its action
    // crashes Qt 6.4 on its next press.
    Q_PROPERTY(velmora::ui::RowsModel* phoneMasks READ phoneMaskRows CONSTANT)
    Q_PROPERTY(velmora::ui::RowsModel* phoneComponents READ phoneComponentRows CONSTANT)
    // The new-mask tiles and the people menu: roles kind, title, symbol, available and help;
    // allKinds holds both, the main ones first.
    Q_PROPERTY(velmora::ui::RowsModel* mainKinds READ mainKindRows CONSTANT)
    Q_PROPERTY(velmora::ui::RowsModel* peopleKinds READ peopleKindRows CONSTANT)
    Q_PROPERTY(velmora::ui::RowsModel* allKinds READ allKindRows CONSTANT)
    // The people menu needs a person found in the photo.
    Q_PROPERTY(bool peopleEnabled READ peopleEnabled NOTIFY changed)
    // A selected mask with a shown component: its sections show.
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(bool hasSelectedMask READ hasSelectedMask NOTIFY changed)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY changed)
    // The shown component: the selected one, else the selected mask's first.
    Q_PROPERTY(QString componentID READ componentID NOTIFY changed)
    Q_PROPERTY(QString componentKind READ componentKind NOTIFY changed)
    Q_PROPERTY(QString componentTitle READ componentTitle NOTIFY changed)
    Q_PROPERTY(QString componentSymbol READ componentSymbol NOTIFY changed)
    // The selected mask's amount, invert and fifteen values by key; a new mask's without one.
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed)
    // The two of them the views read by name, typed.
    Q_PROPERTY(bool invert READ invert NOTIFY changed)
    Q_PROPERTY(double amount READ amount NOTIFY changed)
    Q_PROPERTY(bool adjusted READ adjusted NOTIFY changed)
    Q_PROPERTY(bool showMask READ showMask WRITE setShowMask NOTIFY changed)
    // The value sections: roles sectionTitle, sectionSymbol and sliders, the section's model with
    // roles key, sliderTitle, sliderFrom, sliderTo, sliderStep, sliderFormat and sliderTrack.
    Q_PROPERTY(velmora::ui::RowsModel* sections READ sectionRows CONSTANT)
    // The three operations of the add-area menus: roles op, operationTitle, symbol and help.
    Q_PROPERTY(velmora::ui::RowsModel* operations READ operationRows CONSTANT)

public:
    explicit LocalPanelState(QObject* parent = nullptr);

    EditToolState* editTools() const { return m_editTools; }
    void setEditTools(EditToolState* editTools);
    EditOperations* editOperations() const { return m_editOperations; }
    void setEditOperations(EditOperations* operations);

    RowsModel* maskRows() { return m_masks.sections(); }
    RowsModel* phoneMaskRows() { return &m_phoneMasks; }
    RowsModel* phoneComponentRows() { return &m_phoneComponents; }
    RowsModel* mainKindRows() { return &m_mainKinds; }
    RowsModel* peopleKindRows() { return &m_peopleKinds; }
    RowsModel* allKindRows() { return &m_allKinds; }
    RowsModel* sectionRows() { return m_sections.sections(); }
    RowsModel* operationRows() { return &m_operations; }

    // Each: {id, name, plainName, subtitle, symbol, selected, hidden, invert, adjusted,
    // components}; a component: {id, kind, title, symbol, op, opTitle, opSymbol, first,
    // selected, invert}.
    QVariantList masks() const;
    // Each: {kind, title, symbol, available, help}.
    QVariantList mainKinds() const;
    QVariantList peopleKinds() const;
    bool peopleEnabled() const;
    bool hasSelection() const;
    bool hasSelectedMask() const { return selected() != nullptr; }
    QString selectedName() const;
    QString componentID() const;
    QString componentKind() const;
    QString componentTitle() const;
    QString componentSymbol() const;
    QVariantMap values() const;
    bool invert() const;
    double amount() const;
    bool adjusted() const;
    bool showMask() const;
    void setShowMask(bool show);
    // Each: {title, symbol, rows: [{key, title, from, to, step, format, track}]}.
    static QVariantList sections();
    // Each: {op, title, symbol, help}.
    static QVariantList operations();

    Q_INVOKABLE void addMask(const QString& kind);
    Q_INVOKABLE void addComponent(const QString& kind, const QString& op);
    // Selects the mask and its first component; another mask turns the red overlay on.
    Q_INVOKABLE void selectMask(const QString& id);
    Q_INVOKABLE void selectComponent(const QString& id);
    Q_INVOKABLE void removeMask(const QString& id);
    Q_INVOKABLE void duplicateMask(const QString& id);
    Q_INVOKABLE void removeComponent(const QString& id);
    Q_INVOKABLE void flipHidden(const QString& id);
    Q_INVOKABLE void flipInvert(const QString& id);
    // One value of the selected mask by key ("amount", "exposure", …); "invert" takes a Bool.
    Q_INVOKABLE void setValue(const QString& key, const QVariant& value);
    Q_INVOKABLE void resetAdjustments();

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    // What the panel reads of the current photo: its masks, and its analysis for the kinds it offers.
    struct Shown {
        std::vector<LocalAdjustment> local;
        std::shared_ptr<const PhotoAnalysis> analysis;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    void currentPhotoChanged() override;
    // Also the answer to another mask or component selected, or the overlay switched.
    void currentPhotoMoved() override;
    // The shown component of the mask: the selected one, else the mask's first.
    const MaskComponent* shownComponent(const LocalAdjustment& mask) const;
    const LocalAdjustment* selected() const;
    void showRows();

    HeldPart<EditToolState> m_editTools;
    HeldPart<EditOperations> m_editOperations;
    ShownSlice<Shown> m_shown;
    SectionRows m_masks{
        {{"maskID", "id"},
         "name",
         "plainName",
         "subtitle",
         "symbol",
         "selected",
         "hidden",
         "invert",
         "adjusted",
         {"components", "rows"}},
        QStringLiteral("id"),
        {{"componentID", "id"}, "kind", "title", "symbol", "op", "opTitle", "opSymbol", "first", "selected", "invert"},
        QStringLiteral("id"),
        this};
    RowsModel m_mainKinds{{"kind", "title", "symbol", "available", "help"}, QStringLiteral("kind"), this};
    RowsModel m_peopleKinds{{"kind", "title", "symbol", "available", "help"}, QStringLiteral("kind"), this};
    RowsModel m_phoneMasks{
        {{"maskID", "id"}, "name", "subtitle", "symbol", "selected", "hidden", "invert"}, QStringLiteral("id"), this};
    RowsModel m_phoneComponents{
        {{"componentID", "id"}, "title", "symbol", "op", "opTitle", "first", "selected"}, QStringLiteral("id"), this};
    RowsModel m_allKinds{{"kind", "title", "symbol", "available", "help"}, QStringLiteral("kind"), this};
    // Named apart from the section's and the slider's own properties, which they set.
    SectionRows m_sections{{{"sectionTitle", "title"}, {"sectionSymbol", "symbol"}, {"sliders", "rows"}},
                           QStringLiteral("title"),
                           {"key",
                            {"sliderTitle", "title"},
                            {"sliderFrom", "from"},
                            {"sliderTo", "to"},
                            {"sliderStep", "step"},
                            {"sliderFormat", "format"},
                            {"sliderTrack", "track"}},
                           QStringLiteral("key"),
                           this};
    RowsModel m_operations{{"op", {"operationTitle", "title"}, "symbol", "help"}, QStringLiteral("op"), this};
};

}  // namespace velmora::ui
