import QtQuick
import Velmora.Kit
import Velmora.Camera

// One camera setting on the full-screen layout, as the camera's own display shows it: exposure
// values large, quality, focus, drive and mode boxed, the rest small. A click toggles its strip.
Item {
    id: indicator
    required property CameraRemoteState remote
    required property string settingId
    required property string title
    required property string value
    required property string cameraText
    required property int indicatorStyle  // ScreenRowSettings.Style
    required property bool iso
    required property bool hasOptions
    required property bool canStep

    readonly property bool clickable: hasOptions || canStep
    readonly property bool exposureStyle: indicatorStyle === ScreenRowSettings.Exposure
    readonly property bool boxed: indicatorStyle === ScreenRowSettings.Boxed

    objectName: "indicator_" + settingId
    implicitWidth: content.implicitWidth + (boxed ? 10 : 0) + 8
    implicitHeight: content.implicitHeight + (boxed ? 2 : 0) + 8
    Accessible.role: Accessible.Button
    Accessible.name: title + " " + value

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: indicator.remote.picked === indicator.settingId
               ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.45) : "transparent"
    }
    Rectangle {
        visible: indicator.boxed
        anchors.fill: parent
        anchors.margins: 4
        radius: 3
        color: "transparent"
        border.width: 2
        border.color: "white"
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 2
        Text {
            visible: indicator.iso
            anchors.baseline: valueText.baseline
            text: "ISO"
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 9
            font.bold: true
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.9)
        }
        Text {
            id: valueText
            text: indicator.cameraText
            color: "white"
            opacity: indicator.clickable ? 1 : 0.6
            font.family: Theme.monoFontFamily
            font.pixelSize: indicator.exposureStyle ? 19 : 13
            font.weight: indicator.exposureStyle ? Font.DemiBold : Font.Black
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.9)
        }
    }
    TapHandler {
        enabled: indicator.clickable
        onTapped: indicator.remote.pick(indicator.settingId)
    }
}
