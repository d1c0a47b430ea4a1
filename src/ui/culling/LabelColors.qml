pragma Singleton
import QtQuick

// The sRGB colours of the colour labels, by their stored value (0 none, 1 red … 5 purple).
QtObject {
    readonly property var colors: ["transparent", Qt.rgba(0.95, 0.3, 0.3, 1), Qt.rgba(0.98, 0.8, 0.2, 1),
                                   Qt.rgba(0.3, 0.8, 0.4, 1), Qt.rgba(0.3, 0.55, 1.0, 1), Qt.rgba(0.7, 0.4, 0.95, 1)]
    function of(label) { return colors[label] ?? "transparent" }
}
