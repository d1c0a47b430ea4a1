pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Basic
import Velmora.Culling
import Velmora.Inspector
import Velmora.Workspace

// Everything left of the inspector in edit mode: the tool rail, the canvas with the floating
// tool panel, the view controls and the filmstrip, at the bottom or at the left. Where the strip
// goes is remembered apart for a wide and a tall centre.
Item {
    id: centre
    objectName: "editWorkspaceCenter"
    required property SelectionState selectionState
    required property Editing editing
    required property EditToolState editTools
    required property Rendering rendering
    required property Navigation navigation
    required property Culling culling
    required property PhotoSnapshots snapshots
    // The canvas and the filmstrip (given its orientation as `vertical`); placeholders until set.
    property Component canvas: null
    property Component filmstrip: null
    // The room kept around the photo while its crop frame is edited.
    readonly property real photoInset: 16

    readonly property bool stripLeft: centreState.placement === "left"

    EditCentreState {
        id: centreState
    }
    onWidthChanged: centreState.setSize(width, height)
    onHeightChanged: centreState.setSize(width, height)
    Component.onCompleted: centreState.setSize(width, height)

    component Divider: Rectangle {
        color: Theme.stroke
        implicitWidth: 1
        implicitHeight: 1
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // The tool rail.
        Rectangle {
            objectName: "toolRail"
            Layout.fillHeight: true
            Layout.preferredWidth: 56
            color: Theme.panel
            Column {
                x: 4
                y: 8
                spacing: 6
                AbstractButton {
                    id: historyTool
                    objectName: "historyToolButton"
                    hoverEnabled: true
                    implicitWidth: 48
                    implicitHeight: 46
                    readonly property bool open: centreState.historyOpen
                    background: Rectangle {
                        radius: 8
                        color: historyTool.open ? Theme.accentSoft : historyTool.hovered ? Theme.hover : "transparent"
                    }
                    contentItem: Item {
                        Column {
                            anchors.centerIn: parent
                            spacing: 3
                            Symbol {
                                anchors.horizontalCenter: parent.horizontalCenter
                                symbol: "clock.arrow.circlepath"
                                size: 15
                                color: historyTool.open ? Theme.text : Theme.secondary
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTr("Lịch sử")
                                color: historyTool.open ? Theme.text : Theme.secondary
                                font.family: Theme.fontFamily
                                font.pixelSize: 9
                                font.weight: Font.Medium
                            }
                        }
                    }
                    onClicked: centreState.toggleTool("history")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Lịch sử chỉnh sửa và snapshot")
                    ToolTip.delay: 700
                }
            }
        }
        Divider { Layout.fillHeight: true }

        ComponentLoader {
            objectName: "leftStripSlot"
            active: centre.stripLeft
            visible: active
            Layout.fillHeight: true
            Layout.preferredWidth: 140
            sourceComponent: centre.filmstrip ? centre.filmstrip : stripPlaceholder
            onLoaded: if (item instanceof FilmstripView) (item as FilmstripView).vertical = true
        }
        Divider {
            visible: centre.stripLeft
            Layout.fillHeight: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumWidth: 0
            spacing: 0

            Item {
                objectName: "canvasArea"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                ComponentLoader {
                    anchors.fill: parent
                    sourceComponent: centre.canvas ? centre.canvas : canvasPlaceholder
                }
                // The crop frame over the photo's box, fitted to the photo's shape with room for the
                // corner handles inside the canvas. The canvas turns the photo by its quarter turns;
                // the frame, which keeps the unturned photo's frame, turns with it.
                ComponentLoader {
                    objectName: "cropOverlaySlot"
                    active: cropWatch.cropEditing && !cropWatch.showBefore && cropWatch.hasCurrent
                    readonly property real ratio: photoShape.photoRatio
                    readonly property bool sideways: photoShape.quarterTurns % 2 !== 0
                    readonly property real canvasWidth: Math.max(1, parent.width - 2 * centre.photoInset)
                    readonly property real canvasHeight: Math.max(1, parent.height - 2 * centre.photoInset)
                    readonly property real roomWidth: sideways ? canvasHeight : canvasWidth
                    readonly property real roomHeight: sideways ? canvasWidth : canvasHeight
                    readonly property bool wide: roomWidth / roomHeight > ratio
                    anchors.centerIn: parent
                    width: wide ? roomHeight * ratio : roomWidth
                    height: wide ? roomHeight : roomWidth / ratio
                    rotation: photoShape.quarterTurns * 90
                    sourceComponent: CropOverlay {
                        selectionState: centre.selectionState
                        editing: centre.editing
                    }
                }
                ToolPanel {
                    id: toolPanel
                    objectName: "toolPanel"
                    x: centreState.historyOpen ? 10 : -width - 20
                    y: 10
                    width: 300
                    height: Math.min(implicitHeight, parent.height - 20)
                    opacity: centreState.historyOpen ? 1 : 0
                    visible: opacity > 0
                    selectionState: centre.selectionState
                    editing: centre.editing
                    snapshots: centre.snapshots
                    onCloseRequested: centreState.closeTool()
                    Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
                    Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
                }
            }
            Divider {
                visible: viewControls.visible
                Layout.fillWidth: true
            }
            ViewControls {
                id: viewControls
                objectName: "viewControls"
                Layout.fillWidth: true
                visible: !viewControls.cropEditing
                readonly property bool cropEditing: cropWatch.cropEditing
                editTools: centre.editTools
                rendering: centre.rendering
                selectionState: centre.selectionState
                navigation: centre.navigation
                culling: centre.culling
                centre: centreState
            }
            Divider {
                visible: !centre.stripLeft
                Layout.fillWidth: true
            }
            ComponentLoader {
                objectName: "bottomStripSlot"
                active: !centre.stripLeft
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: 132
                sourceComponent: centre.filmstrip ? centre.filmstrip : stripPlaceholder
                onLoaded: if (item instanceof FilmstripView) (item as FilmstripView).vertical = false
            }
        }
    }

    ViewControlsState {
        id: cropWatch
        editTools: centre.editTools
        selectionState: centre.selectionState
    }
    CropPanelState {
        id: photoShape
        selectionState: centre.selectionState
    }

    Component {
        id: canvasPlaceholder
        Placeholder {
            color: Theme.canvas
            title: qsTr("Khung ảnh")
        }
    }
    Component {
        id: stripPlaceholder
        Placeholder {
            color: Theme.panel
            title: qsTr("Dải ảnh")
        }
    }
}
