pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Velmora.Kit
import Velmora.Inspector
import Velmora.Looks

// The background module: what happens behind the person, backdrop cleaning and the sky.
Column {
    id: panel
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property EditOperations editOperations
    required property InspectorState inspector
    spacing: 10

    BackgroundState { id: bgState; objectName: "backgroundState"; selectionState: panel.selectionState; editOperations: panel.editOperations }
    SettingsBinding { id: mode; selectionState: panel.selectionState; editing: panel.editing; rendering: panel.rendering; path: "background.mode" }
    SettingsBinding { id: colour; selectionState: panel.selectionState; editing: panel.editing; rendering: panel.rendering; path: "background.color" }

    component Strength: StrengthSlider {
        id: strength
        property string path
        width: parent ? parent.width : 0
        value: binding.value ?? defaultValue
        onEdited: (v) => binding.value = v
        onDragStarted: binding.beginDrag()
        onDragEnded: binding.endDrag()
        SettingsBinding { id: binding; selectionState: panel.selectionState; editing: panel.editing; rendering: panel.rendering; path: strength.path }
    }
    component Note: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }

    PanelSection {
        objectName: "backgroundSection"
        width: panel.width
        inspector: panel.inspector
        title: QT_TRANSLATE_NOOP("Velmora", "Phông nền")
        systemImage: "person.crop.rectangle"
        resetName: "background"

        Column {
            width: parent ? parent.width : 0
            spacing: 8
            readonly property string shown: mode.value ?? "original"

            Grid {
                id: modes
                width: parent.width
                columnSpacing: 6
                rowSpacing: 6
                columns: Math.max(1, Math.floor((width + columnSpacing) / (86 + columnSpacing)))
                readonly property real tileWidth: (width - (columns - 1) * columnSpacing) / columns
                Repeater {
                    model: bgState.modes
                    delegate: Rectangle {
                        id: modeTile
                        required property string modeName
                        required property string title
                        required property string symbol
                        readonly property bool chosen: modeTile.modeName === (mode.value ?? "original")
                        objectName: "backgroundMode_" + modeTile.modeName
                        width: modes.tileWidth
                        height: Math.max(50, tile.implicitHeight + 12)
                        radius: 7
                        color: chosen ? Theme.withAlpha(Theme.accent, 0.3) : Theme.panelRaised
                        border.width: 1
                        border.color: chosen ? Theme.accent : "transparent"
                        Column {
                            id: tile
                            anchors.centerIn: parent
                            spacing: 4
                            Symbol { anchors.horizontalCenter: parent.horizontalCenter; symbol: modeTile.symbol; size: 16 }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: modeTile.title
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                            }
                        }
                        TapHandler { onTapped: mode.value = modeTile.modeName }
                    }
                }
            }

            Strength {
                objectName: "backgroundBlur"
                visible: parent.shown === "blur"
                path: "background.blur"
                title: QT_TRANSLATE_NOOP("Velmora", "Độ mờ nền")
                defaultValue: 0.5
            }

            Column {
                objectName: "backgroundColours"
                visible: parent.shown === "color"
                width: parent.width
                spacing: 6
                Row {
                    spacing: 6
                    NoneSwatch {
                        objectName: "backgroundNone"
                        size: 22
                        ToolTip.visible: noneHover.hovered
                        ToolTip.text: qsTr("Không — giữ phông gốc")
                        HoverHandler { id: noneHover }
                        TapHandler { onTapped: mode.value = "original" }
                    }
                    Repeater {
                        model: bgState.swatches
                        delegate: Rectangle {
                            id: colorTile
                            required property int index
                            required property real red
                            required property real green
                            required property real blue
                            objectName: "backgroundSwatch" + colorTile.index
                            width: 22
                            height: 22
                            radius: 11
                            color: Qt.rgba(colorTile.red, colorTile.green, colorTile.blue, 1)
                            border.width: 2
                            border.color: bgState.sameColour(colour.value, [colorTile.red, colorTile.green, colorTile.blue]) ? Theme.accent : Theme.stroke
                            TapHandler { onTapped: colour.value = [colorTile.red, colorTile.green, colorTile.blue] }
                        }
                    }
                    Rectangle {
                        id: pickerSwatch
                        objectName: "backgroundPicker"
                        width: 22
                        height: 22
                        radius: 11
                        readonly property var stored: colour.value ?? [1, 1, 1]
                        color: stored.length >= 3 ? Qt.rgba(stored[0], stored[1], stored[2], 1) : Theme.panelRaised
                        border.width: 1
                        border.color: Theme.stroke
                        TapHandler { onTapped: picker.open() }
                        ColorDialog {
                            id: picker
                            selectedColor: pickerSwatch.color
                            onAccepted: {
                                const components = Theme.srgbComponents(selectedColor)
                                if (components) colour.value = components
                            }
                        }
                    }
                }
                Text {
                    text: qsTr("Xanh dương / trắng: dùng cho ảnh thẻ")
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                }
            }

            Row {
                visible: parent.shown === "image"
                width: parent.width
                spacing: 8
                Text {
                    objectName: "backgroundImageName"
                    width: parent.width - chooseImage.width - 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: bgState.imageName
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
                PillButton {
                    id: chooseImage
                    objectName: "chooseBackgroundImage"
                    text: qsTr("Chọn ảnh…")
                    onClicked: bgState.chooseImage()
                }
            }

            Note {
                objectName: "transparentNote"
                visible: parent.shown === "transparent"
                text: qsTr("Xuất PNG/HEIC/TIFF để giữ nền trong suốt (JPEG sẽ thành nền trắng).")
            }

            Strength {
                objectName: "backgroundFeather"
                visible: parent.shown !== "original"
                path: "background.feather"
                title: QT_TRANSLATE_NOOP("Velmora", "Làm mềm viền")
                defaultValue: 0.3
            }

            Note {
                objectName: "noPersonWarning"
                visible: bgState.noPerson
                color: Theme.warning
                text: qsTr("Không tìm thấy người trong ảnh để tách nền.")
            }
        }
    }

    PanelSection {
        objectName: "backdropSection"
        width: panel.width
        inspector: panel.inspector
        title: QT_TRANSLATE_NOOP("Velmora", "Làm sạch phông")
        systemImage: "wand.and.stars.inverse"
        resetName: "backdropClean"
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            Strength {
                objectName: "backdropClean"
                path: "background.clean"
                title: QT_TRANSLATE_NOOP("Velmora", "Xóa nếp nhăn / vết bẩn phông")
                defaultValue: 0
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Làm mịn phông nền studio, giữ chuyển sắc ánh sáng.")
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 10
            }
        }
    }

    SkyControls {
        objectName: "skySection"
        width: panel.width
        inspector: panel.inspector
        selectionState: panel.selectionState
        editing: panel.editing
        rendering: panel.rendering
    }
}
