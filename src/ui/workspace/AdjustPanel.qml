pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Basic
import Velmora.Beauty
import Velmora.Inspector
import Velmora.Looks
import Velmora.Masks
import Velmora.Retouch
import Velmora.Workspace
import Velmora.Community

// The inspector: on the right the module rail (the preset list, then the ten modules with a dot
// on each one the photo has edits in), on the left the open module's header, its panel in a
// scroll area and the footer. Without a current photo only the empty state shows.
Rectangle {
    id: panel
    objectName: "adjustPanel"
    required property Library library
    required property SelectionState selectionState
    required property Editing editing
    required property EditToolState editTools
    required property EditOperations editOperations
    required property Rendering rendering
    required property Navigation navigation
    required property PresetUse presetUse
    required property MainWindowRequests windowRequests
    // The account the preset and LUT panels hand on to the community sheet.
    property AuthManager auth: null
    readonly property alias inspectorState: inspector

    color: Theme.panel

    InspectorState {
        id: inspector
        objectName: "inspectorState"
        selectionState: panel.selectionState
        editing: panel.editing
        editTools: panel.editTools
        presetUse: panel.presetUse
        windowRequests: panel.windowRequests
    }
    ColorPanelState {
        id: colourState
        objectName: "colourState"
        selectionState: panel.selectionState
        editing: panel.editing
    }

    component Divider: Rectangle {
        color: Theme.stroke
        implicitWidth: 1
        implicitHeight: 1
    }

    component RailTile: AbstractButton {
        id: tile
        property string symbol
        property string label
        property string help
        property bool selected
        property bool dot
        property bool shrinks: true

        hoverEnabled: true
        implicitWidth: 54
        implicitHeight: 48
        background: Rectangle {
            radius: 9
            color: tile.selected ? Theme.accentSoft : tile.hovered ? Theme.hover : "transparent"
            Rectangle {
                objectName: "changeDot"
                visible: tile.dot
                x: parent.width - 6 - width
                y: 6
                width: 6
                height: 6
                radius: 3
                color: Theme.accent2
            }
        }
        contentItem: Item {
            Column {
                anchors.centerIn: parent
                spacing: 3
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 20
                    symbol: tile.symbol
                    size: 16
                    color: tile.selected ? Theme.text : Theme.secondary
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, 50)
                    text: tile.label
                    color: tile.selected ? Theme.text : Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 9
                    font.weight: Font.Medium
                    fontSizeMode: tile.shrinks ? Text.HorizontalFit : Text.FixedSize
                    minimumPixelSize: 7
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        ToolTip.visible: hovered
        ToolTip.text: help
        ToolTip.delay: 700
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: 0
            spacing: 0

            EmptyStateView {
                objectName: "inspectorEmpty"
                visible: !inspector.hasCurrent
                Layout.fillWidth: true
                Layout.fillHeight: true
                systemImage: "slider.horizontal.3"
                title: QT_TRANSLATE_NOOP("Velmora", "Chọn một ảnh để chỉnh")
                message: QT_TRANSLATE_NOOP("Velmora", "Bấm một ảnh trong dải ảnh, hoặc về Thư viện ảnh (phím G).")
            }

            // The header of the preset list or of the open module.
            Item {
                visible: inspector.hasCurrent
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8
                    Symbol {
                        symbol: inspector.presetsOpen ? "square.stack.3d.up" : inspector.editIcon
                        color: Theme.accent
                        size: 14
                    }
                    Text {
                        objectName: "inspectorTitle"
                        Layout.fillWidth: true
                        text: inspector.presetsOpen ? qsTr("Preset") : inspector.editTitle
                        elide: Text.ElideRight
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                    // Hold to see the photo without this module.
                    Rectangle {
                        id: bypass
                        objectName: "bypassControl"
                        visible: !inspector.presetsOpen && inspector.editChanged
                        implicitWidth: 28
                        implicitHeight: 24
                        radius: 6
                        color: inspector.bypassed ? Theme.withAlpha(Theme.accent, 0.35) : Theme.panelRaised
                        Symbol {
                            anchors.centerIn: parent
                            symbol: inspector.bypassed ? "eye.slash" : "eye"
                            size: 12
                        }
                        MouseArea {
                            id: bypassArea
                            property point pressedAt
                            anchors.fill: parent
                            hoverEnabled: true
                            onPressed: (mouse) => {
                                pressedAt = Qt.point(mouse.x, mouse.y)
                                inspector.holdBypass(true)
                            }
                            onPositionChanged: (mouse) => {
                                if (pressed && Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) > 10)
                                    inspector.holdBypass(false)
                            }
                            onReleased: inspector.holdBypass(false)
                            onCanceled: inspector.holdBypass(false)
                        }
                        ToolTip.visible: bypassArea.containsMouse
                        ToolTip.text: qsTr("Giữ để xem ảnh khi chưa có “%1”").arg(inspector.editTitle)
                        ToolTip.delay: 700
                    }
                    SectionResetButton {
                        objectName: "moduleReset"
                        visible: !inspector.presetsOpen
                        title: inspector.editTitle
                        section: SectionReset {
                            changed: inspector.editChanged
                            targetCount: inspector.targetCount
                            onRequested: inspector.resetModule()
                        }
                    }
                    AbstractButton {
                        id: unlink
                        objectName: "unlinkPreset"
                        visible: inspector.presetsOpen
                        enabled: inspector.anyLinked
                        implicitWidth: 24
                        implicitHeight: 20
                        hoverEnabled: true
                        background: Rectangle {
                            radius: 5
                            color: inspector.anyLinked ? Theme.withAlpha(Theme.accent, 0.25) : "transparent"
                            Symbol {
                                anchors.centerIn: parent
                                symbol: "arrow.counterclockwise"
                                size: 11
                                weight: Font.DemiBold
                                color: inspector.anyLinked ? Theme.accent : Theme.withAlpha(Theme.secondary, 0.5)
                            }
                        }
                        onClicked: inspector.unlinkPreset()
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Không dùng preset: đưa ảnh về như trước khi áp preset")
                        ToolTip.delay: 700
                    }
                }
            }
            Divider {
                visible: inspector.hasCurrent
                Layout.fillWidth: true
            }
            BasicHistogram {
                objectName: "histogram"
                visible: inspector.hasCurrent && !inspector.presetsOpen && inspector.editTab === "color"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                Layout.topMargin: 10
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.bottomMargin: 2
                rendering: panel.rendering
                colour: colourState
            }
            ScrollView {
                id: scroll
                objectName: "inspectorScroll"
                visible: inspector.hasCurrent
                Layout.fillWidth: true
                Layout.fillHeight: true
                // The panel's own size must not feed back into the column's layout.
                implicitWidth: 0
                implicitHeight: 0
                clip: true
                contentWidth: availableWidth
                contentHeight: moduleLoader.implicitHeight + 20

                ComponentLoader {
                    id: moduleLoader
                    objectName: "moduleContent"
                    x: 10
                    y: 10
                    width: scroll.availableWidth - 20
                    sourceComponent: inspector.presetsOpen ? presetList : inspector.editTab === "crop" ? cropContent
                                   : inspector.editTab === "portrait" ? beautyContent
                                   : inspector.editTab === "clothes" ? clothesContent
                                   : inspector.editTab === "color" ? colorContent
                                   : inspector.editTab === "effects" ? effectsContent
                                   : inspector.editTab === "background" ? backgroundContent
                                   : inspector.editTab === "lut" ? lutContent
                                   : inspector.editTab === "retouch" ? retouchContent
                                   : inspector.editTab === "body" ? bodyContent
                                   : inspector.editTab === "local" ? localContent : modulePlaceholder
                }
            }
            Divider {
                visible: inspector.hasCurrent
                Layout.fillWidth: true
            }
            InspectorFooter {
                visible: inspector.hasCurrent
                Layout.fillWidth: true
                inspector: inspector
            }
        }

        Divider { Layout.fillHeight: true }

        // The rail.
        Column {
            objectName: "moduleRail"
            Layout.fillHeight: true
            Layout.preferredWidth: 62
            topPadding: 8
            bottomPadding: 8
            leftPadding: 4
            spacing: 4

            RailTile {
                objectName: "presetTile"
                symbol: "square.stack.3d.up"
                label: qsTr("Preset")
                help: qsTr("Preset: áp, lưu, chia sẻ")
                selected: inspector.presetsOpen
                dot: inspector.presetLinked
                shrinks: false
                onClicked: inspector.openPresets()
            }
            Repeater {
                model: inspector.modules
                delegate: Column {
                    id: entry
                    required property string module
                    required property string icon
                    required property string label
                    required property string title
                    required property bool changed
                    required property bool selected
                    spacing: 0
                    RailTile {
                        objectName: "moduleTile_" + entry.module
                        symbol: entry.icon
                        label: entry.label
                        help: entry.title
                        selected: entry.selected
                        dot: entry.changed
                        onClicked: inspector.chooseModule(entry.module)
                    }
                    // Groups: after the LUT, after the clothes and after the masks.
                    Item {
                        readonly property bool shown: entry.module === "lut" || entry.module === "clothes" || entry.module === "local"
                        visible: shown
                        width: 54
                        height: shown ? 9 : 0
                        Rectangle {
                            anchors.centerIn: parent
                            width: 28
                            height: 1
                            color: Theme.stroke
                        }
                    }
                }
            }
        }
    }

    Component {
        id: presetList
        PresetPanel {
            objectName: "presetList"
            library: panel.library
            auth: panel.auth
        }
    }
    Component {
        id: lutContent
        LUTPanel {
            objectName: "lutPanel"
            selectionState: panel.selectionState
            editing: panel.editing
            rendering: panel.rendering
            presetUse: panel.presetUse
            navigation: panel.navigation
            auth: panel.auth
        }
    }
    Component {
        id: backgroundContent
        BackgroundPanel {
            objectName: "backgroundPanel"
            selectionState: panel.selectionState
            editing: panel.editing
            rendering: panel.rendering
            editOperations: panel.editOperations
            inspector: panel.inspectorState
        }
    }
    Component {
        id: beautyContent
        BeautyPanel {
            objectName: "beautyPanel"
            selectionState: panel.selectionState
            editing: panel.editing
            rendering: panel.rendering
            editTools: panel.editTools
            inspector: panel.inspectorState
        }
    }
    Component {
        id: localContent
        LocalPanel {
            objectName: "localPanel"
            selectionState: panel.selectionState
            editTools: panel.editTools
            editOperations: panel.editOperations
        }
    }
    Component {
        id: effectsContent
        EffectsPanel {
            objectName: "effectsPanel"
            selectionState: panel.selectionState
            editing: panel.editing
            rendering: panel.rendering
            inspector: panel.inspectorState
        }
    }
    Component {
        id: colorContent
        BasicPanel {
            selectionState: panel.selectionState
            editing: panel.editing
            rendering: panel.rendering
            editOperations: panel.editOperations
            inspector: panel.inspectorState
            colour: colourState
        }
    }
    Component {
        id: retouchContent
        RetouchPanel { selectionState: panel.selectionState; editTools: panel.editTools; editOperations: panel.editOperations; editing: panel.editing }
    }
    Component {
        id: bodyContent
        BodyPanel { selectionState: panel.selectionState; editTools: panel.editTools; editOperations: panel.editOperations; editing: panel.editing }
    }
    Component {
        id: cropContent
        CropPanel {
            selectionState: panel.selectionState
            editing: panel.editing
            rendering: panel.rendering
            editOperations: panel.editOperations
        }
    }
    Component {
        id: clothesContent
        InspectorSection {
            objectName: "clothesSection"
            title: QT_TRANSLATE_NOOP("Velmora", "Quần áo")
            systemImage: "tshirt"
            reset: SectionReset {
                changed: inspector.clothesChanged
                targetCount: inspector.targetCount
                onRequested: inspector.resetClothes()
            }
            Column {
                width: parent ? parent.width : 0
                spacing: 8
                SettingsBinding {
                    id: clothesSmooth
                    selectionState: panel.selectionState
                    editing: panel.editing
                    rendering: panel.rendering
                    path: "beauty.clothesSmooth"
                }
                StrengthSlider {
                    objectName: "clothesSmooth"
                    width: parent.width
                    title: QT_TRANSLATE_NOOP("Velmora", "Làm phẳng nếp nhăn quần áo")
                    value: clothesSmooth.value ?? 0
                    defaultValue: 0
                    onEdited: (value) => clothesSmooth.value = value
                }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTr("Làm mịn nếp nhăn trên quần áo của người trong ảnh, giữ đường may và hoạ tiết.")
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                }
            }
        }
    }
    Component {
        id: modulePlaceholder
        Placeholder {
            objectName: "modulePlaceholder"
            implicitHeight: 160
            title: inspector.editTitle
            detail: qsTr("Bảng của mục này")
        }
    }
}
