#pragma once

#include "kit/CurrentPhotoView.h"
#include "kit/LibraryBinding.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace velmora {
class Library;
struct LocalAdjustment;
}  // namespace velmora

namespace velmora::ui {

// What the local adjustments panels show and do: the current photo's masks with the selected one
// and its shown component, the kinds that can be made, and the mask's values. Holds no state of
// its own; every action is a library operation with undo. Shared by the desktop panel and the
// phone list.
class LocalPanelState : public velmora::ui::CurrentPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // Each: {id, name (with " (đảo)" when inverted), plainName, subtitle, symbol, selected,
    // hidden, invert, adjusted, components}; a component: {id, kind, title, symbol, op, opTitle,
    // opSymbol, first, selected, invert}.
    Q_PROPERTY(QVariantList masks READ masks NOTIFY changed)
    // The new-mask tiles and the people menu: {kind, title, symbol, available, help}.
    Q_PROPERTY(QVariantList mainKinds READ mainKinds NOTIFY changed)
    Q_PROPERTY(QVariantList peopleKinds READ peopleKinds NOTIFY changed)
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
    // The value sections: {title, symbol, sliders: [{key, title, from, to, step, format, track}]}.
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    // The three operations of the add-area menus: {op, title, symbol, help}.
    Q_PROPERTY(QVariantList operations READ operations CONSTANT)

public:
    using CurrentPhotoView::CurrentPhotoView;

    QVariantList masks() const;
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
    static QVariantList sections();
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
    void changed();

private:
    void currentPhotoChanged() override;
    void wire(Library* library) override;
    const LocalAdjustment* selected() const;
};

}  // namespace velmora::ui
