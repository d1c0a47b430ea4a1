import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Canvas
import Velmora.Culling
import Velmora.Workspace
import Velmora.Phone

// The phone edit screen: the top bar, the photo, the tool rows of the focused tile and the tile
// strip with its tool bar. Every rule is the state's; this view draws it and forwards taps.
Rectangle {
    id: screen
    objectName: "compactEditView"
    required property Library library
    property var arguments: []
    signal exportRequested()
    readonly property PhoneEditState editState: state

    color: "black"

    PhoneEditState {
        id: state
        objectName: "phoneEdit"
        library: screen.library
    }
    Component.onCompleted: state.appear(screen.arguments)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The top bar: back to the library, export, more.
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            Layout.leftMargin: 6
            Layout.rightMargin: 6
            spacing: 6
            IconButton {
                objectName: "editBack"
                systemImage: "chevron.left"
                help: qsTr("Thư viện")
                onClicked: rootState.chooseGrid()
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "editExport"
                readonly property bool usable: screen.library.photoCount > 0
                Layout.preferredHeight: 36
                Layout.preferredWidth: exportText.implicitWidth + 36
                radius: 18
                color: Theme.text
                opacity: usable ? 1 : 0.4
                Text {
                    id: exportText
                    anchors.centerIn: parent
                    text: qsTr("Xuất")
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: "black"
                }
                TapHandler { enabled: parent.usable; onTapped: screen.exportRequested() }
            }
            AppMenuButton {
                objectName: "editMore"
                sections: screen.moreMenu
                label: Component { Symbol { symbol: "ellipsis"; size: 18; weight: Font.DemiBold } }
                implicitWidth: 44
                implicitHeight: 44
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            CanvasView {
                anchors.fill: parent
                library: screen.library
                barBelow: false
                phoneChrome: true
            }
            DragHandler {
                id: swipe
                target: null
                enabled: !state.curveMode
                dragThreshold: 24
                onActiveChanged: if (!active) state.swipe(translation.x, translation.y)
            }
        }

        FilmstripView {
            visible: state.showStrip
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            library: screen.library
        }

        // The tool rows: the focused tile's slider, then the option chips.
        BigSlider {
            objectName: "bigSlider"
            visible: state.slider.shown
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: state.slider.compact ? 6 : 8
            slider: state.slider
        }
        ListView {
            objectName: "chipRow"
            visible: state.chipsShown
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.topMargin: 6
            orientation: ListView.Horizontal
            spacing: 6
            leftMargin: 12
            rightMargin: 12
            model: state.chips
            delegate: OptionChip {
                canReset: modified && state.chipHasReset(index)
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                onTapped: (row) => state.tapChip(row)
                onResetRequested: (row) => state.resetChip(row)
            }
        }

        // The tile strip, with the edit/beauty switch at the top level.
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 64
            spacing: 0
            ListView {
                id: stripView
                objectName: "tileStrip"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                orientation: ListView.Horizontal
                spacing: 2
                leftMargin: 6
                rightMargin: 6
                model: state.strip
                delegate: TileButton {
                    beauty: state.beautyMode
                    canReset: modified && state.stripHasReset(index)
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    onTapped: (row) => state.tapStrip(row)
                    onResetRequested: (row) => state.resetStrip(row)
                }
                Text {
                    objectName: "choosePhoto"
                    anchors.centerIn: parent
                    visible: !state.hasPhoto && !state.atCategories
                    text: qsTr("Chọn một ảnh để chỉnh")
                    font.pixelSize: 12
                    color: Theme.secondary
                }
                Connections {
                    target: state
                    function onFeatureChanged() {
                        const row = state.strip.rowOf(state.feature)
                        if (state.feature !== "" && row >= 0) stripView.positionViewAtIndex(row, ListView.Center)
                    }
                }
            }
            Item {
                objectName: "modeSwitch"
                visible: state.atCategories
                Layout.preferredWidth: 68
                Layout.preferredHeight: 56
                Rectangle {
                    x: -18
                    width: 18
                    height: parent.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 1; color: "black" }
                    }
                }
                Rectangle { anchors.fill: parent; color: "black" }
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    Symbol {
                        anchors.horizontalCenter: parent.horizontalCenter
                        symbol: state.beautyMode ? "pencil" : "face.smiling"
                        size: 19
                        color: Theme.accent2
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: state.beautyMode ? qsTr("Chỉnh sửa") : qsTr("Làm đẹp")
                        font.pixelSize: 10.5
                        font.weight: Font.DemiBold
                        color: Theme.accent2
                    }
                }
                TapHandler { onTapped: state.switchMode() }
            }
        }

        // The tool bar under the strip at every level but the top one.
        RowLayout {
            objectName: "toolBar"
            visible: !state.atCategories
            Layout.fillWidth: true
            Layout.preferredHeight: 46
            spacing: 0
            Item {
                objectName: "toolLeading"
                Layout.preferredWidth: 52
                Layout.preferredHeight: 44
                Accessible.name: state.firstLevel ? qsTr("Hủy") : qsTr("Quay lại")
                Symbol {
                    anchors.centerIn: parent
                    symbol: state.firstLevel ? "xmark" : "chevron.left"
                    size: 17
                    weight: Font.DemiBold
                }
                TapHandler { onTapped: state.leading() }
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
            Text {
                objectName: "levelTitle"
                visible: state.bodyGroup === ""
                text: state.levelTitle
                textFormat: Text.PlainText
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Theme.text
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "bodySwitch"
                visible: state.bodyGroup !== ""
                implicitWidth: bodyRow.implicitWidth + 4
                implicitHeight: 36
                radius: 18
                color: Theme.panelRaised
                Row {
                    id: bodyRow
                    anchors.centerIn: parent
                    spacing: 2
                    Repeater {
                        model: [qsTr("Tự động"), qsTr("Thủ công")]
                        delegate: Rectangle {
                            id: segment
                            required property int index
                            required property string modelData
                            readonly property string group: index === 0 ? "Tự động" : "Thủ công"
                            readonly property bool chosen: state.bodyGroup === group
                            width: segmentText.implicitWidth + 28
                            height: 32
                            radius: 16
                            color: chosen ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.32) : "transparent"
                            Text {
                                id: segmentText
                                anchors.centerIn: parent
                                text: segment.modelData
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                color: segment.chosen ? Theme.text : Theme.secondary
                            }
                            TapHandler { onTapped: state.chooseBodyGroup(segment.group) }
                        }
                    }
                }
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
            Item {
                objectName: "toolDone"
                Layout.preferredWidth: 52
                Layout.preferredHeight: 44
                Accessible.name: qsTr("Xong")
                Symbol {
                    anchors.centerIn: parent
                    symbol: "checkmark"
                    size: 17
                    weight: Font.Bold
                }
                TapHandler { onTapped: state.done() }
            }
        }
    }

    PhoneRootState {
        id: rootState
        library: screen.library
    }

    function moreMenu() {
        const hasPhoto = state.hasPhoto
        const compare = screen.library.editTools.compare
        const Off = EditToolState.Off, Split = EditToolState.Split, Side = EditToolState.SideBySide
        return [
            [{ title: qsTr("Đồng bộ chỉnh sửa sang ảnh khác"), icon: "arrow.triangle.2.circlepath", enabled: hasPhoto,
               action: () => state.syncSettings() },
             { title: qsTr("Sao chép chỉnh sửa…"), icon: "doc.on.doc", action: () => state.copySettings() },
             { title: qsTr("Dán chỉnh sửa"), icon: "doc.on.clipboard", enabled: state.canPaste(),
               action: () => state.pasteSettings() }],
            [{ title: qsTr("So sánh"), icon: "rectangle.split.2x1", children: [
                { title: qsTr("Chỉ ảnh sau"), icon: "rectangle", checked: compare === Off,
                  action: () => state.setCompareMode(Off) },
                { title: qsTr("Kéo trượt trước/sau"), icon: "rectangle.split.2x1", checked: compare === Split,
                  action: () => state.setCompareMode(Split) },
                { title: qsTr("Cạnh nhau"), icon: "rectangle.on.rectangle", checked: compare === Side,
                  action: () => state.setCompareMode(Side) }] },
             { title: qsTr("Dải ảnh"), icon: "rectangle.bottomthird.inset.filled", checked: state.showStrip,
               action: () => state.showStrip = !state.showStrip }],
            [{ title: qsTr("Lưu thành preset…"), icon: "plus.square.on.square", enabled: hasPhoto,
               action: () => state.startSaving() },
             { title: qsTr("Đặt lại mọi chỉnh sửa"), icon: "arrow.counterclockwise", role: "destructive", enabled: hasPhoto,
               action: () => state.resetAll() }]
        ]
    }

    // The discard question: modal, "Bỏ chỉnh sửa" first.
    Dialog {
        id: discard
        objectName: "discardQuestion"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        visible: state.discardQuestion !== ""
        closePolicy: Popup.NoAutoClose
        width: 300
        background: Rectangle { color: Theme.panelRaised; radius: 14 }
        contentItem: ColumnLayout {
            spacing: 14
            Text {
                Layout.fillWidth: true
                text: state.discardQuestion
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Theme.text
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                PillButton {
                    objectName: "discardConfirm"
                    Layout.fillWidth: true
                    text: qsTr("Bỏ chỉnh sửa")
                    onClicked: state.answerDiscard(true)
                }
                PillButton {
                    objectName: "discardCancel"
                    Layout.fillWidth: true
                    text: qsTr("Hủy")
                    onClicked: state.answerDiscard(false)
                }
            }
        }
    }

    // The panel sheets: 0.42 of the height, neither modal nor dimmed, so the photo stays usable.
    Popup {
        id: panelSheet
        objectName: "panelSheet"
        parent: Overlay.overlay
        visible: state.panel !== ""
        modal: false
        dim: false
        x: 0
        y: parent ? parent.height - height : 0
        width: parent ? parent.width : 0
        height: parent ? parent.height * 0.42 : 0
        padding: 10
        closePolicy: Popup.CloseOnEscape
        onClosed: state.panel = ""
        background: Rectangle { color: Theme.panel; radius: 14 }
        contentItem: Loader {
            sourceComponent: state.panel === "local" ? maskList
                           : state.panel === "pointColor" ? pointColor
                           : state.panel === "lens" ? lens
                           : state.panel === "calibration" ? calibration : null
        }
    }
    ColorPanelState { id: colourState; library: screen.library }
    Component { id: maskList; PhoneMaskList { library: screen.library } }
    Component { id: pointColor; Flickable { contentHeight: pc.implicitHeight; clip: true; PointColorControls { id: pc; width: parent.width; library: screen.library } } }
    Component { id: lens; Flickable { contentHeight: ls.implicitHeight; clip: true; LensSection { id: ls; width: parent.width; library: screen.library; colour: colourState } } }
    Component { id: calibration; Flickable { contentHeight: cs.implicitHeight; clip: true; CalibrationSection { id: cs; width: parent.width; library: screen.library } } }

    PresetNameSheet {
        id: naming
        parent: Overlay.overlay
        visible: state.namingId !== ""
        title: state.namingTitle
        button: state.namingButton
        name: state.namingName
        onDone: (name) => state.finishNaming(name)
        onClosed: state.closeNaming()
    }
}
