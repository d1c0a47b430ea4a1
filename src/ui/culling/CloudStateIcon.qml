import QtQuick
import QtQuick.Controls
import Velmora.Kit

// A photo's standing in its project's cloud copies; -1 shows nothing.
Symbol {
    id: icon
    // 0 not sent, 1 sending, 2 current, 3 edited since; -1 none.
    property int cloudState: -1
    readonly property var looks: [
        { symbol: "icloud", tint: Theme.secondary, opacity: 0.7, text: qsTr("Chưa tải lên") },
        { symbol: "icloud.and.arrow.up", tint: Theme.accent, opacity: 1, text: qsTr("Đang tải lên") },
        { symbol: "checkmark.icloud.fill", tint: Theme.success, opacity: 1, text: qsTr("Đã tải lên") },
        { symbol: "exclamationmark.icloud.fill", tint: Theme.warning, opacity: 1,
          text: qsTr("Đã chỉnh lại — bản đã tải lên còn là bản cũ") }
    ]
    readonly property var look: cloudState >= 0 && cloudState < looks.length ? looks[cloudState] : null
    // The tooltip, also read out.
    readonly property string description: look ? look.text : ""

    symbol: look ? look.symbol : ""
    size: 10
    color: look ? look.tint : Theme.secondary
    opacity: look ? look.opacity : 1
    Accessible.name: description

    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered && description !== ""
    ToolTip.text: description
}
