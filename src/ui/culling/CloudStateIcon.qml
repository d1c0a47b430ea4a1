import QtQuick
import QtQuick.Controls
import Velmora.Kit

// A photo's standing in its project's cloud copies; -1 shows nothing.
Symbol {
    id: icon
    // 0 not sent, 1 sending, 2 current, 3 edited since; -1 none.
    property int cloudState: -1
    // Plain bindings rather than a table of looks: every tile of the grid makes one of these.
    readonly property string description: cloudState === 0 ? qsTr("Chưa tải lên")
                                        : cloudState === 1 ? qsTr("Đang tải lên")
                                        : cloudState === 2 ? qsTr("Đã tải lên")
                                        : cloudState === 3 ? qsTr("Đã chỉnh lại — bản đã tải lên còn là bản cũ")
                                        : ""

    symbol: cloudState === 0 ? "icloud"
          : cloudState === 1 ? "icloud.and.arrow.up"
          : cloudState === 2 ? "checkmark.icloud.fill"
          : cloudState === 3 ? "exclamationmark.icloud.fill"
          : ""
    size: 10
    color: cloudState === 1 ? Theme.accent
         : cloudState === 2 ? Theme.success
         : cloudState === 3 ? Theme.warning
         : Theme.secondary
    opacity: cloudState === 0 ? 0.7 : 1
    Accessible.name: description

    HoverHandler { id: hover }
    ToolTip.visible: hover.hovered && description !== ""
    ToolTip.text: description
}
