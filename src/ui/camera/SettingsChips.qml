pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Camera

// The camera's settings as chips under the picture of the stacked layout; a click picks one, and
// the layout shows its value strip under the picture.
Flickable {
    id: chips
    objectName: "settingsChips"
    required property CameraRemoteState remote
    required property CameraStatus status
    required property RemoteSettingsModel settings

    implicitHeight: 48
    contentWidth: row.width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row
        height: parent.height
        leftPadding: 10
        rightPadding: 10
        spacing: 6

        NoSettingsText {
            status: chips.status
            visible: chips.settings.count === 0
            anchors.verticalCenter: parent.verticalCenter
        }
        Repeater {
            model: chips.settings
            delegate: Rectangle {
                id: chip
                required property string settingId
                required property string title
                required property string value
                required property bool hasOptions
                required property bool canStep
                readonly property bool clickable: hasOptions || canStep
                objectName: "settingChip_" + settingId
                width: Math.max(64, Math.max(chipTitle.implicitWidth, chipValue.implicitWidth) + 24)
                height: 48
                radius: 10
                color: chips.remote.picked === settingId ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.3) : Qt.rgba(1, 1, 1, 0.08)
                Column {
                    anchors.centerIn: parent
                    spacing: 1
                    Text {
                        id: chipTitle
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: chip.title
                        color: Qt.rgba(1, 1, 1, 0.6)
                        font.family: Theme.fontFamily
                        font.pixelSize: 10
                    }
                    Text {
                        id: chipValue
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: chip.value
                        color: "white"
                        opacity: chip.clickable ? 1 : 0.5
                        font.family: Theme.monoFontFamily
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                    }
                }
                TapHandler {
                    enabled: chip.clickable
                    onTapped: chips.remote.pick(chip.settingId)
                }
            }
        }
    }
}
