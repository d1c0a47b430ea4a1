#include "kit/ThemePalette.h"

#include "kit/Theme.h"

#include <QColor>
#include <QObject>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace velmora::ui {

void applyThemePalette(QObject* target) {
    QObject* palette = target ? target->property("palette").value<QObject*>() : nullptr;
    if (!palette) return;
    const Theme theme;
    const auto colour = [&](const char* name) { return theme.property(name).value<QColor>(); };
    // Chosen for the Basic style's drawing: surfaces of popups, menus and handles on `window`,
    // boxes and fields on `base`, borders on `mid`, tracks on `midlight`, and what is on (a
    // switch's track, a slider's fill) on `dark`, which here is the accent.
    const QColor raised = colour("panelRaised"), text = colour("text"), accent = colour("accent");
    const std::initializer_list<std::pair<const char*, QColor>> roles = {
        {"window", raised},
        {"windowText", text},
        {"base", colour("panel")},
        {"alternateBase", colour("section")},
        {"text", text},
        {"placeholderText", colour("tertiary")},
        {"button", raised},
        {"buttonText", text},
        {"brightText", Qt::white},
        {"highlight", accent},
        {"highlightedText", Qt::white},
        {"link", accent},
        {"toolTipBase", raised},
        {"toolTipText", text},
        {"light", raised.lighter(170)},
        {"midlight", raised.lighter(140)},
        {"mid", colour("secondary")},
        {"dark", accent},
        {"shadow", Qt::black},
    };
    for (const auto& [role, value] : roles) palette->setProperty(role, value);
    if (QObject* disabled = palette->property("disabled").value<QObject*>())
        for (const char* role : {"windowText", "text", "buttonText"}) disabled->setProperty(role, colour("tertiary"));
}

}  // namespace velmora::ui
