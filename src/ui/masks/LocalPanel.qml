pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Inspector
import Velmora.Masks

// The local adjustments module: new masks from tiles, the mask list with its components and
// add-area menus, and the selected mask's component settings, strength and fifteen values.
// Everything shown and done goes through LocalPanelState.
Column {
    id: panel
    required property SelectionState selectionState
    required property EditToolState editTools
    required property EditOperations editOperations
    spacing: 10

    // Actions run after the event that asked for them: they rebuild the lists whose delegates ask.
    QtObject {
        id: panelActions
        // Qt 6.4's linter takes Qt.callLater for a property, not a method.
        function run(action, a, b) { Qt.callLater(() => b === undefined ? action(a) : action(a, b)) } // qmllint disable type
    }
    LocalPanelState {
        id: local
        objectName: "localState"
        selectionState: panel.selectionState
        editTools: panel.editTools
        editOperations: panel.editOperations
    }

    component Caption: Text {
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 11
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    // The kinds as menu entries, disabled where the analysis lacks the region.
    component KindItems: Instantiator {
        id: items
        property Menu menu
        property string op: ""
        delegate: MenuItem {
            id: kindItem
            required property string kind
            required property string title
            required property string symbol
            required property bool available
            objectName: "kindItem_" + kindItem.kind
            text: kindItem.title
            icon.name: kindItem.symbol
            enabled: kindItem.available
            onTriggered: items.op === "" ? panelActions.run(local.addMask, kindItem.kind) : panelActions.run(local.addComponent, kindItem.kind, items.op)
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }

    InspectorSection {
        objectName: "newMaskSection"
        width: panel.width
        title: QT_TRANSLATE_NOOP("Velmora", "Tạo mặt nạ mới")
        systemImage: "plus.circle"
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            Grid {
                id: tiles
                width: parent.width
                columns: 2
                columnSpacing: 6
                rowSpacing: 6
                readonly property real tileWidth: (width - columnSpacing) / 2
                Repeater {
                    model: local.mainKinds
                    delegate: Rectangle {
                        id: tile
                        required property string kind
                        required property string title
                        required property string symbol
                        required property bool available
                        required property string help
                        objectName: "maskTile_" + tile.kind
                        width: tiles.tileWidth
                        height: 30
                        radius: 7
                        color: Theme.panelRaised
                        opacity: available ? 1.0 : 0.4
                        Row {
                            x: 8
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 16
                            spacing: 6
                            Symbol { symbol: tile.symbol; size: 12 }
                            Caption { width: parent.width - 20; text: tile.title }
                        }
                        HoverHandler { id: tileHover }
                        ToolTip.visible: tileHover.hovered
                        ToolTip.text: help
                        ToolTip.delay: 500
                        TapHandler { enabled: tile.available; onTapped: panelActions.run(local.addMask, tile.kind) }
                    }
                }
            }
            Rectangle {
                id: peopleButton
                objectName: "peopleMenuButton"
                width: parent.width
                height: 30
                radius: 7
                color: Theme.panelRaised
                enabled: local.peopleEnabled
                opacity: enabled ? 1.0 : 0.4
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    Symbol { symbol: "person.2.fill"; size: 11 }
                    Caption { Layout.fillWidth: true; text: qsTr("Người: da mặt, da, tóc, mắt, môi, áo") }
                    Symbol { symbol: "chevron.down"; size: 9; weight: Font.DemiBold; color: Theme.secondary }
                }
                TapHandler { onTapped: peopleMenu.popup(peopleButton, 0, peopleButton.height) }
                Menu {
                    id: peopleMenu
                    objectName: "peopleMenu"
                    KindItems { menu: peopleMenu; model: local.peopleKinds }
                }
            }
            Hint { key: QT_TRANSLATE_NOOP("Velmora", "AI tự tách người, bầu trời, nền, da mặt, tóc, mắt, môi. Cọ, chuyển sắc và chọn màu vẽ trực tiếp trên ảnh.") }
        }
    }

    InspectorSection {
        objectName: "maskListSection"
        visible: local.masks.count > 0
        width: panel.width
        title: qsTr("Mặt nạ (%1)").arg(local.masks.count)
        systemImage: "square.3.layers.3d"
        Column {
            width: parent ? parent.width : 0
            spacing: 4
            CheckBox {
                objectName: "showMaskCheck"
                text: qsTr("Hiện vùng chọn (tô đỏ)")
                font.family: Theme.fontFamily
                font.pixelSize: 12
                checked: local.showMask
                onToggled: local.showMask = checked
            }
            Repeater {
                model: local.masks
                delegate: Column {
                    id: maskEntry
                    required property string maskID
                    required property string name
                    required property string symbol
                    required property bool selected
                    required property bool hidden
                    required property bool invert
                    required property bool adjusted
                    required property RowsModel components
                    required property int index
                    width: parent.width
                    spacing: 4
                    Rectangle {
                        objectName: "maskRow" + maskEntry.index
                        width: parent.width
                        height: maskRowContent.implicitHeight + 14
                        radius: 6
                        color: maskEntry.selected ? Theme.withAlpha(Theme.accent, 0.25) : Theme.panelRaised
                        TapHandler { onTapped: panelActions.run(local.selectMask, maskEntry.maskID) }
                        RowLayout {
                            id: maskRowContent
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            spacing: 8
                            Symbol {
                                objectName: "maskEye"
                                symbol: maskEntry.hidden ? "eye.slash" : "eye"
                                color: maskEntry.hidden ? Theme.secondary : Theme.text
                                ToolTip.visible: eyeHover.hovered
                                ToolTip.text: maskEntry.hidden ? qsTr("Hiện mặt nạ") : qsTr("Ẩn mặt nạ")
                                HoverHandler { id: eyeHover }
                                TapHandler { onTapped: panelActions.run(local.flipHidden, maskEntry.maskID) }
                            }
                            Symbol { Layout.preferredWidth: 16; symbol: maskEntry.symbol }
                            Caption {
                                objectName: "maskName"
                                Layout.fillWidth: true
                                text: maskEntry.name
                                font.pixelSize: 12
                            }
                            Text {
                                objectName: "maskUnadjusted"
                                visible: !maskEntry.adjusted
                                text: qsTr("chưa chỉnh")
                                color: Theme.secondary
                                font.family: Theme.fontFamily
                                font.pixelSize: 10
                            }
                            Symbol {
                                id: maskMenuButton
                                objectName: "maskMenuButton"
                                symbol: "ellipsis.circle"
                                TapHandler { onTapped: maskMenu.popup(maskMenuButton, 0, maskMenuButton.height) }
                                Menu {
                                    id: maskMenu
                                    objectName: "maskMenu"
                                    MenuItem {
                                        objectName: "duplicateMask"
                                        text: qsTr("Nhân đôi")
                                        onTriggered: panelActions.run(local.duplicateMask, maskEntry.maskID)
                                    }
                                    MenuItem {
                                        objectName: "invertMask"
                                        text: maskEntry.invert ? qsTr("Bỏ đảo mặt nạ") : qsTr("Đảo mặt nạ")
                                        onTriggered: panelActions.run(local.flipInvert, maskEntry.maskID)
                                    }
                                    MenuSeparator {}
                                    MenuItem {
                                        objectName: "deleteMask"
                                        text: qsTr("Xoá mặt nạ")
                                        palette.windowText: Theme.danger
                                        onTriggered: panelActions.run(local.removeMask, maskEntry.maskID)
                                    }
                                }
                            }
                        }
                    }
                    Repeater {
                        model: maskEntry.selected ? maskEntry.components : null
                        delegate: Rectangle {
                            id: componentRow
                            required property string componentID
                            required property string title
                            required property string symbol
                            required property string op
                            required property string opTitle
                            required property string opSymbol
                            required property bool first
                            required property bool selected
                            required property int index
                            objectName: "componentRow" + componentRow.index
                            x: 18
                            width: maskEntry.width - 18
                            height: componentContent.implicitHeight + 10
                            radius: 5
                            color: componentRow.selected ? Theme.withAlpha(Theme.accent, 0.18) : "transparent"
                            border.width: 1
                            border.color: Theme.withAlpha(Theme.secondary, componentRow.selected ? 0 : 0.2)
                            TapHandler { onTapped: panelActions.run(local.selectComponent, componentRow.componentID) }
                            RowLayout {
                                id: componentContent
                                anchors.fill: parent
                                anchors.leftMargin: 8
                                anchors.rightMargin: 8
                                spacing: 7
                                Symbol {
                                    objectName: "componentOp"
                                    Layout.preferredWidth: 14
                                    symbol: componentRow.opSymbol
                                    size: componentRow.first ? 6 : 11
                                    color: componentRow.op === "subtract" ? Theme.warning : Theme.secondary
                                    ToolTip.visible: opHover.hovered && componentRow.opTitle !== ""
                                    ToolTip.text: componentRow.opTitle
                                    HoverHandler { id: opHover }
                                }
                                Symbol { Layout.preferredWidth: 15; symbol: componentRow.symbol; size: 11 }
                                Caption { Layout.fillWidth: true; text: componentRow.title }
                                Symbol {
                                    objectName: "removeComponent"
                                    symbol: "xmark"
                                    size: 11
                                    color: Theme.secondary
                                    ToolTip.visible: removeHover.hovered
                                    ToolTip.text: qsTr("Bỏ thành phần này")
                                    HoverHandler { id: removeHover }
                                    TapHandler { onTapped: panelActions.run(local.removeComponent, componentRow.componentID) }
                                }
                            }
                        }
                    }
                    Row {
                        visible: maskEntry.selected
                        x: 18
                        spacing: 6
                        Repeater {
                            model: local.operations
                            delegate: Rectangle {
                                id: opButton
                                required property string op
                                required property string operationTitle
                                required property string symbol
                                required property string help
                                objectName: "opMenu_" + opButton.op
                                width: opLabel.implicitWidth + 12
                                height: 24
                                radius: 5
                                color: opButtonHover.hovered ? Theme.hover : "transparent"
                                HoverHandler { id: opButtonHover }
                                ToolTip.visible: opButtonHover.hovered
                                ToolTip.text: opButton.help
                                ToolTip.delay: 500
                                Row {
                                    id: opLabel
                                    anchors.centerIn: parent
                                    spacing: 4
                                    Symbol { symbol: opButton.symbol; size: 11 }
                                    Caption { text: opButton.operationTitle }
                                }
                                TapHandler { onTapped: opMenu.popup(opButton, 0, opButton.height) }
                                Menu {
                                    id: opMenu
                                    objectName: "opMenuItems"
                                    KindItems { menu: opMenu; model: local.mainKinds; op: opButton.op }
                                    Menu {
                                        id: opPeople
                                        title: qsTr("Người")
                                        KindItems { menu: opPeople; model: local.peopleKinds; op: opButton.op }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "noMasksText"
        visible: local.masks.count === 0
        x: 4
        width: panel.width - 8
        wrapMode: Text.WordWrap
        text: qsTr("Chưa có mặt nạ nào. Chọn một loại ở trên để bắt đầu.")
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }

    InspectorSection {
        objectName: "componentSection"
        visible: local.hasSelection
        width: panel.width
        title: local.componentTitle
        systemImage: local.componentSymbol
        MaskComponentSettings {
            objectName: "componentSettings"
            width: parent ? parent.width : 0
            selectionState: panel.selectionState
            editTools: panel.editTools
            editOperations: panel.editOperations
            componentID: local.componentID
            kind: local.componentKind
        }
    }

    InspectorSection {
        objectName: "maskSection"
        visible: local.hasSelection
        width: panel.width
        title: local.selectedName
        systemImage: "theatermask.and.paintbrush"
        Column {
            width: parent ? parent.width : 0
            spacing: 8
            CheckBox {
                objectName: "maskInvertCheck"
                text: qsTr("Đảo mặt nạ (chỉnh phần còn lại)")
                font.family: Theme.fontFamily
                font.pixelSize: 12
                checked: local.invert
                onToggled: local.setValue("invert", checked)
            }
            StrengthSlider {
                objectName: "maskAmount"
                width: parent.width
                title: QT_TRANSLATE_NOOP("Velmora", "Cường độ")
                value: local.amount
                defaultValue: 1.0
                onEdited: (v) => local.setValue("amount", v)
            }
            Row {
                anchors.right: parent.right
                PillButton {
                    objectName: "resetMaskValues"
                    text: qsTr("Đặt lại các chỉnh")
                    enabled: local.adjusted
                    onClicked: local.resetAdjustments()
                }
            }
        }
    }

    Repeater {
        model: local.sections
        delegate: InspectorSection {
            id: valueSection
            required property string sectionTitle
            required property string sectionSymbol
            required property RowsModel sliders
            required property int index
            objectName: "valueSection" + valueSection.index
            visible: local.hasSelection
            width: panel.width
            title: valueSection.sectionTitle
            systemImage: valueSection.sectionSymbol
            Column {
                width: parent ? parent.width : 0
                spacing: 6
                Repeater {
                    model: valueSection.sliders
                    delegate: ProSlider {
                        id: maskSlider
                        required property string key
                        required property string sliderTitle
                        required property real sliderFrom
                        required property real sliderTo
                        required property real sliderStep
                        required property string sliderFormat
                        required property string sliderTrack
                        objectName: "maskSlider_" + maskSlider.key
                        width: parent.width
                        title: maskSlider.sliderTitle
                        from: maskSlider.sliderFrom
                        to: maskSlider.sliderTo
                        step: maskSlider.sliderStep
                        defaultValue: 0
                        value: local.values[maskSlider.key] ?? 0
                        format: maskSlider.sliderFormat === "%+.2f" ? (v => (v >= 0 ? "+" : "") + v.toFixed(2)) : null
                        track: maskSlider.sliderTrack === "temperature" ? Theme.temperatureTrack
                             : maskSlider.sliderTrack === "tint" ? Theme.tintTrack : null
                        onEdited: (v) => local.setValue(maskSlider.key, v)
                    }
                }
            }
        }
    }
}
