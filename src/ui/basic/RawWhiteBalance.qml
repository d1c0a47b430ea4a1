pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Basic
import Velmora.Inspector

// The white balance of a RAW photo with a known as-shot value: the mode menu, kelvin and tint,
// and the as-shot line.
Column {
    id: root
    required property ColorPanelState colour

    spacing: 8

    // The scales of the two numbers; the colour state reads and writes them.
    SettingsBinding { id: temperatureScale; path: "basic.rawTemperature" }
    SettingsBinding { id: tintScale; path: "basic.rawTint" }

    RowLayout {
        width: root.width
        Text {
            text: qsTr("Chế độ")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Item { Layout.fillWidth: true }
        AppMenuButton {
            id: modeMenu
            objectName: "rawModeMenu"
            sections: () => [
                [MenuActions.entry({ title: qsTr("Như lúc chụp"), action: () => root.colour.chooseRawAsShot() }),
                 MenuActions.entry({ title: qsTr("Tự động"), action: () => root.colour.chooseRawAutomatic() })],
                root.colour.rawPresetEntries.map((title, index) =>
                    MenuActions.entry({ title: title, action: () => root.colour.chooseRawPreset(index) }))
            ]
            label: Component {
                Text {
                    objectName: "rawModeName"
                    text: root.colour.rawModeName
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.Medium
                }
            }
        }
    }

    ProSlider {
        objectName: "rawTemperature"
        width: root.width
        title: QT_TRANSLATE_NOOP("Velmora", "Nhiệt độ")
        from: temperatureScale.from
        to: temperatureScale.to
        step: temperatureScale.step
        defaultValue: root.colour.asShotTemperature
        value: root.colour.rawTemperature
        format: (v) => root.colour.kelvinText(v)
        track: Theme.temperatureTrack
        onEdited: (v) => root.colour.setRawTemperature(v)
    }
    ProSlider {
        objectName: "rawTint"
        width: root.width
        title: QT_TRANSLATE_NOOP("Velmora", "Sắc thái")
        from: tintScale.from
        to: tintScale.to
        step: tintScale.step
        defaultValue: root.colour.asShotTint
        value: root.colour.rawTint
        format: (v) => root.colour.signedText(v)
        track: Theme.tintTrack
        onEdited: (v) => root.colour.setRawTint(v)
    }

    Row {
        width: root.width
        spacing: 6
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: rawBadge.implicitWidth + 8
            implicitHeight: rawBadge.implicitHeight + 2
            radius: 3
            color: "transparent"
            border.width: 1
            border.color: Theme.secondary
            Text {
                id: rawBadge
                anchors.centerIn: parent
                text: "RAW"
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 9
                font.weight: Font.Black
            }
        }
        Text {
            id: asShotLine
            objectName: "asShotText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.colour.asShotText
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 10
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, root.width - x)
            visible: root.colour.camera !== ""
            text: "· " + root.colour.camera
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 10
        }
    }
}
