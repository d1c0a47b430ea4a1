pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Camera

// The camera's settings as rows in the side column; a click opens the value strip right under
// its row, a second click closes it. A setting with neither options nor a step ignores clicks.
Column {
    id: list
    objectName: "settingsList"
    required property CameraRemoteState remote
    required property CameraStatus status
    required property RemoteSettingsModel settings

    spacing: 6

    NoSettingsText {
        status: list.status
        visible: list.settings.count === 0
    }
    Repeater {
        model: list.settings
        delegate: Column {
            id: entry
            required property string settingId
            required property string title
            required property string value
            required property bool hasOptions
            required property bool canStep
            readonly property bool clickable: hasOptions || canStep
            readonly property bool picked: list.remote.picked === settingId
            width: list.width
            spacing: 6

            Rectangle {
                objectName: "settingRow_" + entry.settingId
                width: parent.width
                height: 40
                radius: 8
                color: entry.picked ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.3) : Qt.rgba(1, 1, 1, 0.06)
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.right: rowValue.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.title
                    elide: Text.ElideRight
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
                Text {
                    id: rowValue
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.value
                    color: "white"
                    opacity: entry.clickable ? 1 : 0.5
                    font.family: Theme.monoFontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
                TapHandler {
                    enabled: entry.clickable
                    onTapped: list.remote.pick(entry.settingId)
                }
            }
            // The strip is loaded from its file with what it shows: Qt 6.4's Loader cannot create a
            // component bound to this file.
            Loader {
                active: entry.picked
                visible: active
                width: parent.width
                Component.onCompleted: setSource(Qt.resolvedUrl("ValueStrip.qml"), {
                    "objectName": "valueStrip",
                    "settings": Qt.binding(() => list.settings),
                    "settingId": Qt.binding(() => entry.settingId)
                })
            }
        }
    }
}
