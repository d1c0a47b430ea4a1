#include "kit/LayoutEnvironment.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace velmora::ui {
namespace {

LayoutEnvironment* existingEnvironment(QQuickItem* item) {
    return qobject_cast<LayoutEnvironment*>(qmlAttachedPropertiesObject<LayoutEnvironment>(item, false));
}

}  // namespace

LayoutEnvironment::LayoutEnvironment(QObject* attachee)
    : QObject(attachee), m_item(qobject_cast<QQuickItem*>(attachee)) {
    if (!m_item) return;
    connect(m_item, &QQuickItem::parentChanged, this, &LayoutEnvironment::inherit);
    // A subtree built apart and then attached reaches its window once: look up again then, since
    // an ancestor above this item's own parent may have been reparented.
    connect(m_item, &QQuickItem::windowChanged, this, &LayoutEnvironment::inherit);
    inherit();
}

LayoutEnvironment* LayoutEnvironment::qmlAttachedProperties(QObject* object) { return new LayoutEnvironment(object); }

void LayoutEnvironment::setExplicit(Flag flag, bool on) {
    m_explicit[flag] = true;
    Flags values = m_values;
    values[flag] = on;
    apply(values);
}

void LayoutEnvironment::resetExplicit(Flag flag) {
    m_explicit[flag] = false;
    inherit();
}

void LayoutEnvironment::inherit() {
    Flags inherited{};
    for (QQuickItem* ancestor = m_item ? m_item->parentItem() : nullptr; ancestor; ancestor = ancestor->parentItem()) {
        if (const auto* environment = existingEnvironment(ancestor)) {
            inherited = environment->m_values;
            break;
        }
    }
    Flags values = m_values;
    for (int flag = 0; flag < FlagCount; ++flag) {
        if (!m_explicit[flag]) values[flag] = inherited[flag];
    }
    apply(values);
}

void LayoutEnvironment::apply(const Flags& values) {
    const Flags old = m_values;
    m_values = values;
    if (old == values) return;
    if (m_item) propagateBelow(m_item);
    if (old[Roomy] != values[Roomy]) Q_EMIT roomyChanged();
    if (old[TouchIcons] != values[TouchIcons]) Q_EMIT touchIconsChanged();
    if (old[Standalone] != values[Standalone]) Q_EMIT inspectorSectionStandaloneChanged();
}

// Only the nearest environments below need telling: each passes the change on to its own subtree.
void LayoutEnvironment::propagateBelow(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) {
        if (auto* environment = existingEnvironment(child)) {
            environment->inherit();
        } else {
            propagateBelow(child);
        }
    }
}

}  // namespace velmora::ui
