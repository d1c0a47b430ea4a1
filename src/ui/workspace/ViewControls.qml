pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Workspace

// The row under the canvas: rating bar, compare modes, zoom, the before button and the
// filmstrip placement switch. It scrolls sideways when the row is wider than the space offered.
Rectangle {
    id: controls
    required property EditToolState editTools
    required property Rendering rendering
    required property SelectionState selectionState
    required property Navigation navigation
    // The rating bar's marks.
    required property Culling culling
    // The edit centre's placement in force; the switch asks it to change.
    required property EditCentreState centre

    implicitHeight: row.implicitHeight + 12
    color: Theme.panel

    ViewControlsState {
        id: view
        editTools: controls.editTools
        rendering: controls.rendering
        selectionState: controls.selectionState
        navigation: controls.navigation
    }

    Flickable {
        id: scroller
        objectName: "viewControlsScroller"
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        contentWidth: Math.max(width, row.implicitWidth)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: row.implicitWidth > width
        clip: true

        Item {
            width: scroller.contentWidth
            height: scroller.height

            RowLayout {
                id: row
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                ComponentLoader {
                    objectName: "ratingBarSlot"
                    active: view.hasCurrent
                    visible: active
                    sourceComponent: RatingBar {
                        selectionState: controls.selectionState
                        culling: controls.culling
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                BarGroup {
                    objectName: "compareGroup"
                    IconButton {
                        objectName: "compareOff"
                        systemImage: "rectangle"
                        help: QT_TRANSLATE_NOOP("Velmora", "Chỉ ảnh sau · giữ Space để xem ảnh gốc")
                        active: view.compare === 0
                        onClicked: view.setCompare(0)
                    }
                    IconButton {
                        objectName: "compareSplit"
                        systemImage: "rectangle.split.2x1"
                        help: QT_TRANSLATE_NOOP("Velmora", "So sánh kéo trượt")
                        active: view.compare === 1
                        onClicked: view.setCompare(1)
                    }
                    IconButton {
                        objectName: "compareSideBySide"
                        systemImage: "rectangle.on.rectangle"
                        help: QT_TRANSLATE_NOOP("Velmora", "Trước | Sau cạnh nhau")
                        active: view.compare === 2
                        onClicked: view.setCompare(2)
                    }
                }
                BarGroup {
                    objectName: "zoomGroup"
                    IconButton {
                        objectName: "zoomOut"
                        systemImage: "minus.magnifyingglass"
                        help: qsTr("Thu nhỏ")
                        onClicked: view.zoomOut()
                    }
                    AbstractButton {
                        id: zoomText
                        objectName: "zoomText"
                        hoverEnabled: true
                        implicitWidth: 44
                        implicitHeight: 26
                        text: view.zoomText
                        background: Rectangle {
                            radius: 6
                            color: zoomText.hovered ? Theme.hover : "transparent"
                        }
                        contentItem: Text {
                            text: zoomText.text
                            color: Theme.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.family: Theme.monoFontFamily
                            font.pixelSize: 11
                        }
                        onClicked: view.fit()
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Vừa khung (%1)").arg(KeyNames.shortcut("Ctrl+0"))
                        ToolTip.delay: 700
                    }
                    IconButton {
                        objectName: "zoomIn"
                        systemImage: "plus.magnifyingglass"
                        help: QT_TRANSLATE_NOOP("Velmora", "Phóng to")
                        onClicked: view.zoomIn()
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                PillButton {
                    objectName: "beforeButton"
                    visible: view.hasCurrent && view.compare === 0
                    symbol: "eye"
                    text: qsTr("Trước")
                    onPressedChanged: view.showBefore = pressed
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Giữ để xem ảnh gốc (%1)").arg(KeyNames.key("Space"))
                    ToolTip.delay: 700
                }
                BarGroup {
                    IconButton {
                        objectName: "placementSwitch"
                        systemImage: controls.centre.placement === "left" ? "rectangle.leadingthird.inset.filled"
                                                                          : "rectangle.bottomthird.inset.filled"
                        help: qsTr("%1 — bấm để đổi: dưới ↔ cạnh trái").arg(controls.centre.placementTitle)
                        onClicked: controls.centre.togglePlacement()
                    }
                }
            }
        }
    }
}
