pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Masks

// The mask list of the phone-sized edit screen: masks with swipe actions (left: delete or
// duplicate, a full swipe deletes; right: invert), the selected mask's areas and component
// settings, the mask toggles and the new-mask buttons. Same state and operations as the
// desktop panel.
Rectangle {
    id: list
    required property SelectionState selectionState
    required property EditToolState editTools
    required property EditOperations editOperations
    color: Theme.panel

    // Actions run after the event that asked for them: they rebuild the lists whose delegates ask.
    QtObject {
        id: panelActions
        // Qt 6.4's linter takes Qt.callLater for a property, not a method.
        function run(action, a, b) { Qt.callLater(() => b === undefined ? action(a) : action(a, b)) } // qmllint disable type
    }
    LocalPanelState {
        id: local
        objectName: "phoneLocalState"
        selectionState: list.selectionState
        editTools: list.editTools
        editOperations: list.editOperations
    }

    component Header: Text {
        width: parent ? parent.width : 0
        topPadding: 14
        bottomPadding: 4
        leftPadding: 16
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 13
        elide: Text.ElideRight
    }
    component Footer: Text {
        width: parent ? parent.width : 0
        leftPadding: 16
        rightPadding: 16
        topPadding: 4
        wrapMode: Text.WordWrap
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
    component RowText: Text {
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 17
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    component KindButton: ItemDelegate {
        id: kindButton
        required property string kind
        required property string title
        required property string symbol
        required property bool available
        objectName: "phoneKind_" + kindButton.kind
        width: parent ? parent.width : 0
        enabled: kindButton.available
        text: kindButton.title
        icon.name: kindButton.symbol
        font.family: Theme.fontFamily
        font.pixelSize: 17
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + 24
        clip: true

        Column {
            id: content
            width: parent.width

            // Masks.
            Column {
                objectName: "phoneMasksSection"
                visible: local.phoneMasks.count > 0
                width: parent.width
                Header { objectName: "phoneMasksHeader"; text: qsTr("Mặt nạ (%1)").arg(local.phoneMasks.count) }
                Switch {
                    objectName: "phoneShowMask"
                    x: 16
                    text: qsTr("Hiện vùng chọn (tô đỏ)")
                    checked: local.showMask
                    onToggled: local.showMask = checked
                }
                Repeater {
                    model: local.phoneMasks
                    delegate: SwipeDelegate {
                        id: maskRow
                        required property string maskID
                        required property string name
                        required property string subtitle
                        required property string symbol
                        required property bool selected
                        required property bool hidden
                        required property bool invert
                        required property int index
                        objectName: "phoneMaskRow" + maskRow.index
                        width: content.width
                        height: 60
                        onClicked: panelActions.run(local.selectMask, maskRow.maskID)
                        contentItem: RowLayout {
                            spacing: 12
                            Symbol {
                                Layout.preferredWidth: 28
                                symbol: maskRow.symbol
                                size: 17
                                color: maskRow.selected ? Theme.accent : Theme.secondary
                            }
                            Column {
                                Layout.fillWidth: true
                                spacing: 2
                                RowText { width: parent.width; text: maskRow.name }
                                Text {
                                    objectName: "phoneMaskSubtitle"
                                    width: parent.width
                                    text: maskRow.subtitle
                                    color: Theme.secondary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 13
                                    elide: Text.ElideRight
                                }
                            }
                            Symbol {
                                visible: maskRow.selected
                                symbol: "checkmark"
                                size: 15
                                weight: Font.DemiBold
                                color: Theme.accent
                            }
                            Item {
                                Layout.preferredWidth: 36
                                Layout.preferredHeight: 36
                                Accessible.name: maskRow.hidden ? qsTr("Hiện mặt nạ") : qsTr("Ẩn mặt nạ")
                                Symbol {
                                    anchors.centerIn: parent
                                    symbol: maskRow.hidden ? "eye.slash" : "eye"
                                    color: maskRow.hidden ? Theme.secondary : Theme.text
                                }
                                TapHandler { onTapped: panelActions.run(local.flipHidden, maskRow.maskID) }
                            }
                        }
                        // Swiped right: invert. A full swipe runs it.
                        swipe.left: Rectangle {
                            objectName: "phoneInvertAction"
                            width: maskRow.width
                            height: maskRow.height
                            color: "orange"
                            Text {
                                objectName: "phoneInvertLabel"
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                text: maskRow.invert ? qsTr("Bỏ đảo") : qsTr("Đảo")
                                color: "white"
                                font.family: Theme.fontFamily
                                font.pixelSize: 15
                            }
                        }
                        // Swiped left: delete (a full swipe) or duplicate.
                        swipe.right: Rectangle {
                            width: maskRow.width
                            height: maskRow.height
                            color: Theme.danger
                            Row {
                                anchors.right: parent.right
                                height: parent.height
                                Rectangle {
                                    objectName: "phoneDuplicateAction"
                                    width: 90
                                    height: parent.height
                                    color: Theme.accent
                                    Text { anchors.centerIn: parent; text: qsTr("Nhân đôi"); color: "white"; font.family: Theme.fontFamily; font.pixelSize: 15 }
                                    TapHandler { onTapped: { maskRow.swipe.close(); panelActions.run(local.duplicateMask, maskRow.maskID) } }
                                }
                                Rectangle {
                                    objectName: "phoneDeleteAction"
                                    width: 90
                                    height: parent.height
                                    color: Theme.danger
                                    Text { anchors.centerIn: parent; text: qsTr("Xoá"); color: "white"; font.family: Theme.fontFamily; font.pixelSize: 15 }
                                    TapHandler { onTapped: panelActions.run(local.removeMask, maskRow.maskID) }
                                }
                            }
                        }
                        // Let go past half way is a full swipe: it runs the first action.
                        onPressedChanged: {
                            if (pressed) return
                            const id = maskRow.maskID
                            if (swipe.position > 0.5) {
                                swipe.close()
                                panelActions.run(local.flipInvert, id)
                            } else if (swipe.position < -0.5) {
                                panelActions.run(local.removeMask, id)
                            }
                        }
                        TapHandler { acceptedButtons: Qt.RightButton; onTapped: rowMenu.popup() }
                        Menu {
                            id: rowMenu
                            MenuItem { text: qsTr("Nhân đôi"); onTriggered: panelActions.run(local.duplicateMask, maskRow.maskID) }
                            MenuItem {
                                text: maskRow.invert ? qsTr("Bỏ đảo mặt nạ") : qsTr("Đảo mặt nạ")
                                onTriggered: panelActions.run(local.flipInvert, maskRow.maskID)
                            }
                            MenuItem { text: qsTr("Xoá mặt nạ"); onTriggered: panelActions.run(local.removeMask, maskRow.maskID) }
                        }
                    }
                }
                Footer { text: qsTr("Chạm để chọn. Vuốt sang trái để xoá hoặc nhân đôi, sang phải để đảo.") }
            }

            // Areas of the selected mask.
            Column {
                objectName: "phoneAreasSection"
                visible: local.hasSelectedMask
                width: parent.width
                Header { text: qsTr("Vùng của %1").arg(local.selectedName) }
                Repeater {
                    model: local.phoneComponents
                    delegate: SwipeDelegate {
                        id: partRow
                        required property string componentID
                        required property string title
                        required property string symbol
                        required property string op
                        required property string opTitle
                        required property bool first
                        required property bool selected
                        required property int index
                        objectName: "phoneComponentRow" + partRow.index
                        width: content.width
                        height: 48
                        onClicked: panelActions.run(local.selectComponent, partRow.componentID)
                        contentItem: RowLayout {
                            spacing: 12
                            Symbol {
                                Layout.preferredWidth: 28
                                symbol: partRow.symbol
                                color: partRow.selected ? Theme.accent : Theme.secondary
                            }
                            RowText { Layout.fillWidth: true; text: partRow.title }
                            Text {
                                visible: !partRow.first
                                text: partRow.opTitle
                                color: partRow.op === "subtract" ? Theme.warning : Theme.secondary
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                            }
                            Symbol {
                                visible: partRow.selected
                                symbol: "checkmark"
                                size: 15
                                weight: Font.DemiBold
                                color: Theme.accent
                            }
                        }
                        swipe.right: Rectangle {
                            width: partRow.width
                            height: partRow.height
                            color: Theme.danger
                            Text { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; text: qsTr("Bỏ"); color: "white"; font.family: Theme.fontFamily; font.pixelSize: 15 }
                        }
                        onPressedChanged: if (!pressed && swipe.position < -0.5) panelActions.run(local.removeComponent, partRow.componentID)
                    }
                }
                ItemDelegate {
                    id: addArea
                    objectName: "phoneAddArea"
                    width: content.width
                    text: qsTr("Thêm, bớt, giao vùng")
                    icon.name: "plus.circle.fill"
                    onClicked: addMenu.popup(addArea, 0, addArea.height)
                    Menu {
                        id: addMenu
                        Instantiator {
                            model: local.operations
                            onObjectAdded: (index, object) => addMenu.insertMenu(index, object)
                            onObjectRemoved: (index, object) => addMenu.removeMenu(object)
                            delegate: Menu {
                                id: opMenu
                                required property string op
                                required property string operationTitle
                                title: opMenu.operationTitle
                                Instantiator {
                                    model: local.allKinds
                                    delegate: MenuItem {
                                        id: opKindItem
                                        required property string kind
                                        required property string title
                                        required property bool available
                                        text: opKindItem.title
                                        enabled: opKindItem.available
                                        onTriggered: panelActions.run(local.addComponent, opKindItem.kind, opMenu.op)
                                    }
                                    onObjectAdded: (index, object) => opMenu.insertItem(index, object)
                                    onObjectRemoved: (index, object) => opMenu.removeItem(object)
                                }
                            }
                        }
                    }
                }
            }

            // The selected component's settings.
            Column {
                objectName: "phoneComponentSection"
                visible: local.hasSelection
                width: parent.width
                Header { text: local.componentTitle }
                MaskComponentSettings {
                    x: 16
                    width: parent.width - 32
                    phone: true
                    selectionState: list.selectionState
                    editTools: list.editTools
                    editOperations: list.editOperations
                    componentID: local.componentID
                    kind: local.componentKind
                }
            }

            // Mask toggles.
            Column {
                visible: local.hasSelectedMask
                width: parent.width
                topPadding: 14
                Switch {
                    objectName: "phoneMaskInvert"
                    x: 16
                    text: qsTr("Đảo mặt nạ (chỉnh phần còn lại)")
                    checked: local.invert
                    onToggled: local.setValue("invert", checked)
                }
                ItemDelegate {
                    objectName: "phoneResetValues"
                    width: content.width
                    text: qsTr("Đặt lại các chỉnh")
                    palette.buttonText: Theme.danger
                    enabled: local.adjusted
                    onClicked: local.resetAdjustments()
                }
                Footer { text: qsTr("Ánh sáng, màu, chi tiết của mặt nạ: các ô dưới ảnh.") }
            }

            // New masks.
            Column {
                width: parent.width
                Header { text: qsTr("Mặt nạ mới") }
                Repeater {
                    model: local.mainKinds
                    delegate: KindButton {
                        id: mainKindButton
                        onClicked: panelActions.run(local.addMask, mainKindButton.kind)
                    }
                }
                ItemDelegate {
                    id: peopleButton
                    objectName: "phonePeopleMenu"
                    width: content.width
                    enabled: local.peopleEnabled
                    text: qsTr("Người: da mặt, da, tóc, mắt, môi, áo")
                    icon.name: "person.2"
                    onClicked: peopleMenu.popup(peopleButton, 0, peopleButton.height)
                    Menu {
                        id: peopleMenu
                        Instantiator {
                            model: local.peopleKinds
                            delegate: MenuItem {
                                id: peopleItem
                                required property string kind
                                required property string title
                                required property bool available
                                text: peopleItem.title
                                enabled: peopleItem.available
                                onTriggered: panelActions.run(local.addMask, peopleItem.kind)
                            }
                            onObjectAdded: (index, object) => peopleMenu.insertItem(index, object)
                            onObjectRemoved: (index, object) => peopleMenu.removeItem(object)
                        }
                    }
                }
                Footer { text: qsTr("AI tự tách người, bầu trời, nền, da mặt, tóc, mắt, môi. Cọ, chuyển sắc và chọn màu vẽ trực tiếp trên ảnh.") }
            }
        }
    }
}
