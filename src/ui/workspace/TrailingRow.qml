import QtQuick

// The trailing content of a workspace toolbar. `compact` (set by the bar's layout) selects the
// icon-only arrangement; both ideal widths are measured without switching.
Row {
    id: row
    property bool compact: false
    readonly property real fullWidth: measure("fullWidth", 10)
    readonly property real compactWidth: measure("compactWidth", 8)

    spacing: compact ? 8 : 10

    function measure(name, gap) {
        let total = 0
        let shown = 0
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (!child.visible) continue
            total += child[name] !== undefined ? child[name] : child.implicitWidth
            ++shown
        }
        return total + Math.max(0, shown - 1) * gap
    }
}
