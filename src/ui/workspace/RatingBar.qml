pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Inspector
import Velmora.Workspace

// Pick, reject, five stars and the colour label of the current photo; each click goes to the
// culling, which applies it to every target photo.
Row {
    id: bar
    required property SelectionState selectionState
    required property Culling culling

    spacing: 8

    RatingBarState {
        id: marks
        selectionState: bar.selectionState
        culling: bar.culling
    }

    BarGroup {
        anchors.verticalCenter: parent.verticalCenter
        IconButton {
            objectName: "pickButton"
            systemImage: marks.picked ? "flag.fill" : "flag"
            help: QT_TRANSLATE_NOOP("Velmora", "Chọn (P) — bấm lần nữa để bỏ")
            active: marks.picked
            onClicked: marks.pick()
        }
        IconButton {
            objectName: "rejectButton"
            systemImage: marks.rejected ? "xmark.circle.fill" : "xmark.circle"
            help: QT_TRANSLATE_NOOP("Velmora", "Loại (X) — bấm lần nữa để bỏ")
            active: marks.rejected
            onClicked: marks.reject()
        }
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 4
        rightPadding: 4
        spacing: 1
        Repeater {
            model: 5
            delegate: AbstractButton {
                id: starButton
                required property int index
                readonly property int stars: index + 1
                readonly property bool filled: stars <= marks.rating
                objectName: "star" + stars
                hoverEnabled: true
                implicitWidth: 20
                implicitHeight: 26
                contentItem: Symbol {
                    symbol: starButton.filled ? "star.fill" : "star"
                    size: 12
                    color: starButton.filled ? Theme.warning : Theme.secondary
                }
                background: Item {}
                onClicked: marks.star(stars)
                ToolTip.visible: hovered
                ToolTip.text: qsTr("%n sao (phím %1) — bấm sao đang chọn để bỏ", "", stars).arg(stars)
                ToolTip.delay: 700
            }
        }
    }

    BarGroup {
        anchors.verticalCenter: parent.verticalCenter
        AbstractButton {
            id: labelButton
            objectName: "labelButton"
            hoverEnabled: true
            implicitWidth: 28
            implicitHeight: 26
            background: Rectangle {
                radius: 6
                color: labelButton.hovered ? Theme.hover : "transparent"
            }
            contentItem: Item {
                Rectangle {
                    objectName: "labelSwatch"
                    anchors.centerIn: parent
                    width: 13
                    height: 13
                    radius: width / 2
                    color: marks.label !== 0 ? marks.labelColor : "transparent"
                    visible: marks.label !== 0
                }
                DashedCircle {
                    anchors.centerIn: parent
                    width: 13
                    height: 13
                    visible: marks.label === 0
                }
            }
            onClicked: labelPopup.opened ? labelPopup.close() : labelPopup.open()
            ToolTip.visible: hovered
            ToolTip.text: marks.label !== 0 ? qsTr("Nhãn %1 — bấm để đổi").arg(marks.labelTitle)
                                            : qsTr("Nhãn màu (phím 6–9)")
            ToolTip.delay: 700

            Popup {
                id: labelPopup
                objectName: "labelPopup"
                y: -height - 6
                x: (labelButton.width - width) / 2
                padding: 10
                background: Rectangle {
                    radius: 8
                    color: Theme.panelRaised
                    border.width: 1
                    border.color: Theme.stroke
                }
                contentItem: Row {
                    spacing: 8
                    Repeater {
                        model: marks.swatches
                        delegate: LabelSwatch {
                            required property int label
                            required property color labelColour
                            required property string labelHelp
                            objectName: "labelSwatch" + label
                            swatchColor: labelColour
                            chosen: label === marks.label
                            help: labelHelp
                            onClicked: {
                                marks.chooseLabel(label)
                                labelPopup.close()
                            }
                        }
                    }
                }
            }
        }
    }
}
