#pragma once

#include <QtQml/qqml.h>
#include <QObject>

#include <array>

class QQuickItem;

namespace velmora::ui {

// The layout flags that travel down the item tree: an item that sets one (`Environment.roomy: true`)
// sets it for every item below it, until a nearer item sets it again. Unset, each reads false.
class LayoutEnvironment : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Environment)
    QML_UNCREATABLE("Environment is an attached property")
    QML_ATTACHED(velmora::ui::LayoutEnvironment)
    Q_PROPERTY(bool roomy READ roomy WRITE setRoomy RESET resetRoomy NOTIFY roomyChanged)
    Q_PROPERTY(bool touchIcons READ touchIcons WRITE setTouchIcons RESET resetTouchIcons NOTIFY touchIconsChanged)
    Q_PROPERTY(bool inspectorSectionStandalone READ inspectorSectionStandalone WRITE setInspectorSectionStandalone RESET
                   resetInspectorSectionStandalone NOTIFY inspectorSectionStandaloneChanged)

public:
    explicit LayoutEnvironment(QObject* attachee);
    static LayoutEnvironment* qmlAttachedProperties(QObject* object);

    bool roomy() const { return m_values[Roomy]; }
    bool touchIcons() const { return m_values[TouchIcons]; }
    bool inspectorSectionStandalone() const { return m_values[Standalone]; }
    void setRoomy(bool on) { setExplicit(Roomy, on); }
    void setTouchIcons(bool on) { setExplicit(TouchIcons, on); }
    void setInspectorSectionStandalone(bool on) { setExplicit(Standalone, on); }
    void resetRoomy() { resetExplicit(Roomy); }
    void resetTouchIcons() { resetExplicit(TouchIcons); }
    void resetInspectorSectionStandalone() { resetExplicit(Standalone); }

Q_SIGNALS:
    void roomyChanged();
    void touchIconsChanged();
    void inspectorSectionStandaloneChanged();

private:
    enum Flag { Roomy, TouchIcons, Standalone, FlagCount };
    using Flags = std::array<bool, FlagCount>;

    void setExplicit(Flag flag, bool on);
    void resetExplicit(Flag flag);
    // Takes every flag not set here from the nearest ancestor that has an environment.
    void inherit();
    void apply(const Flags& values);
    void propagateBelow(QQuickItem* item);

    QQuickItem* m_item = nullptr;
    Flags m_values{};
    Flags m_explicit{};
};

}  // namespace velmora::ui
