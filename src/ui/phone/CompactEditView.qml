pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Basic
import Velmora.Canvas
import Velmora.Inspector
import Velmora.Culling
import Velmora.Workspace
import Velmora.Community
import Velmora.Phone

// The phone edit screen: the top bar, the photo, the tool rows of the focused tile and the tile
// strip with its tool bar. Every rule is the state's; this view draws it and forwards taps.
Rectangle {
    id: screen
    objectName: "compactEditView"
    required property Library library  // the looks panel's and the filmstrip's
    required property SelectionState selectionState
    required property Editing editing
    required property EditToolState editTools
    required property EditOperations editOperations
    required property PresetUse presetUse
    required property MainWindowRequests windowRequests
    required property Rendering rendering
    required property Navigation navigation
    required property BrowsingState browsing
    required property PhotoCatalog catalog
    required property CameraUse cameraUse
    required property Importer importer
    // The account: the looks panel's community folder and sheet.
    property AuthManager auth: null
    property var arguments: []
    signal exportRequested()
    readonly property PhoneEditState editState: phone

    color: "black"

    PhoneEditState {
        id: phone
        objectName: "phoneEdit"
        selectionState: screen.selectionState
        editing: screen.editing
        editTools: screen.editTools
        editOperations: screen.editOperations
        presetUse: screen.presetUse
        windowRequests: screen.windowRequests
    }
    Component.onCompleted: phone.appear(screen.arguments)
    CurveBarState {
        id: curves
        objectName: "curveBarState"
        selectionState: screen.selectionState
        editing: screen.editing
    }
    SettingsBinding { id: chosenCurve; selectionState: screen.selectionState; editing: screen.editing; rendering: screen.rendering; path: curves.path }
    LookPanelState {
        id: looks
        objectName: "lookPanelState"
        library: screen.library
        auth: screen.auth
        lutMode: phone.looksLUT
        screenWidth: screen.width
        screenHeight: screen.height
        onSavePresetRequested: phone.startSaving()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The top bar: back to the library, export, more.
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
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
                readonly property bool usable: screen.catalog.photoCount > 0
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
                selectionState: screen.selectionState
                navigation: screen.navigation
                browsing: screen.browsing
                cameraUse: screen.cameraUse
                editTools: screen.editTools
                rendering: screen.rendering
                editing: screen.editing
                editOperations: screen.editOperations
                importer: screen.importer
                barBelow: false
                phoneChrome: true
            }
            // Curve mode draws the chosen tone curve straight over the photo.
            CurveEditor {
                objectName: "curveOverlay"
                visible: phone.curveMode && phone.hasPhoto
                anchors.fill: parent
                anchors.margins: 10
                points: chosenCurve.value
                color: curves.color
                rendering: screen.rendering
                histogramChannel: curves.histogramChannel
                overPhoto: true
                touchMargin: 18
                onEdited: (list) => chosenCurve.value = list
            }
            DragHandler {
                id: swipe
                target: null
                enabled: !phone.curveMode
                dragThreshold: 24
                onActiveChanged: if (!active) phone.swipe(translation.x, translation.y)
            }
        }

        FilmstripView {
            visible: phone.showStrip
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            catalog: screen.library.catalog
            browsing: screen.library.browsing
            selectionState: screen.library.selectionState
            navigation: screen.library.navigation
            culling: screen.library.culling
            upkeep: screen.library.upkeep
            uploads: screen.library.uploads
            exports: screen.library.exports
            projects: screen.library.projects
            trashBin: screen.library.trashBin
            windowRequests: screen.library.windowRequests
            presetUse: screen.library.presetUse
            editing: screen.library.editing
            editOperations: screen.library.editOperations
            virtualCopies: screen.library.virtualCopies
        }

        // The tool rows: the grading panel or the sliders edited together, else the focused
        // tile's slider (a picker's above its strip), then the option chips.
        ComponentLoader {
            objectName: "stackedRow"
            active: phone.rowSlidersShown
            visible: active
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: phone.wheelShown ? 8 : 6
            sourceComponent: RowLayout {
                spacing: 14
                ColorWheel {
                    objectName: "gradingWheel"
                    visible: phone.wheelShown
                    Layout.preferredWidth: 112
                    Layout.preferredHeight: 112
                    hue: phone.wheelHue
                    saturation: phone.wheelSaturation
                    onEdited: (hue, saturation) => phone.setWheel(hue, saturation)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 2
                    Repeater {
                        model: phone.rowSliders
                        delegate: BigSlider {
                            objectName: "rowSlider:" + slider.title
                            visible: slider.shown
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
        BigSlider {
            objectName: "bigSlider"
            visible: phone.slider.shown && !phone.curveMode
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: phone.slider.compact ? 6 : 8
            slider: phone.slider
        }
        PickerStrip {
            visible: phone.picker.count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            Layout.topMargin: 4
            picker: phone.picker
        }
        ListView {
            objectName: "chipRow"
            visible: phone.chipsShown && !phone.curveMode
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.topMargin: 6
            orientation: ListView.Horizontal
            spacing: 6
            leftMargin: 12
            rightMargin: 12
            model: phone.chips
            delegate: OptionChip {
                canReset: modified && phone.chipHasReset(index)
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                onTapped: (row) => phone.tapChip(row)
                onResetRequested: (row) => phone.resetChip(row)
            }
        }

        CurveBar {
            visible: phone.curveMode
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            curves: curves
            onDone: phone.curveMode = false
        }

        // The presets and the LUT module browse their looks instead of a tile strip.
        LookPanel {
            visible: phone.looksShown && phone.hasPhoto
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: looks.panelHeight
            Layout.maximumHeight: looks.panelHeight
            looks: looks
        }

        // The tile strip, with the edit/beauty switch at the top level.
        RowLayout {
            visible: !(phone.looksShown && phone.hasPhoto)
            Layout.fillWidth: true
            Layout.fillHeight: false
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
                model: phone.strip
                delegate: TileButton {
                    selectionState: screen.selectionState
                    beauty: phone.beautyMode
                    canReset: modified && phone.stripHasReset(index)
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    onTapped: (row) => phone.tapStrip(row)
                    onResetRequested: (row) => phone.resetStrip(row)
                }
                Text {
                    objectName: "choosePhoto"
                    anchors.centerIn: parent
                    visible: !phone.hasPhoto && !phone.atCategories
                    text: qsTr("Chọn một ảnh để chỉnh")
                    font.pixelSize: 12
                    color: Theme.secondary
                }
                Connections {
                    target: phone
                    function onFeatureChanged() {
                        const row = phone.strip.rowOf(phone.feature)
                        if (phone.feature !== "" && row >= 0) stripView.positionViewAtIndex(row, ListView.Center)
                    }
                }
            }
            Item {
                objectName: "modeSwitch"
                visible: phone.atCategories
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
                        symbol: phone.beautyMode ? "pencil" : "face.smiling"
                        size: 19
                        color: Theme.accent2
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: phone.beautyMode ? qsTr("Chỉnh sửa") : qsTr("Làm đẹp")
                        font.pointSize: 10.5 * 0.75
                        font.weight: Font.DemiBold
                        color: Theme.accent2
                    }
                }
                TapHandler { onTapped: phone.switchMode() }
            }
        }

        // The tool bar under the strip at every level but the top one.
        RowLayout {
            objectName: "toolBar"
            visible: !phone.atCategories
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: 46
            spacing: 0
            Item {
                objectName: "toolLeading"
                Layout.preferredWidth: 52
                Layout.preferredHeight: 44
                Accessible.name: phone.firstLevel ? qsTr("Hủy") : qsTr("Quay lại")
                Symbol {
                    anchors.centerIn: parent
                    symbol: phone.firstLevel ? "xmark" : "chevron.left"
                    size: 17
                    weight: Font.DemiBold
                }
                TapHandler { onTapped: phone.leading() }
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
            Text {
                objectName: "levelTitle"
                visible: phone.bodyGroup === ""
                text: phone.levelTitle
                textFormat: Text.PlainText
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Theme.text
                elide: Text.ElideRight
            }
            Rectangle {
                objectName: "bodySwitch"
                visible: phone.bodyGroup !== ""
                implicitWidth: bodyRow.implicitWidth + 4
                implicitHeight: 36
                radius: 18
                color: Theme.panelRaised
                Row {
                    id: bodyRow
                    anchors.centerIn: parent
                    spacing: 2
                    Repeater {
                        model: phone.bodySegments
                        delegate: Rectangle {
                            id: segment
                            required property string key
                            required property string label
                            readonly property bool chosen: phone.bodyGroup === key
                            width: segmentText.implicitWidth + 28
                            height: 32
                            radius: 16
                            color: chosen ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.32) : "transparent"
                            Text {
                                id: segmentText
                                anchors.centerIn: parent
                                text: segment.label
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                color: segment.chosen ? Theme.text : Theme.secondary
                            }
                            TapHandler { onTapped: phone.chooseBodyGroup(segment.key) }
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
                TapHandler { onTapped: phone.done() }
            }
        }
    }

    PhoneRootState {
        id: rootState
        browsing: screen.browsing
        catalog: screen.catalog
        cameraUse: screen.cameraUse
        selectionState: screen.selectionState
        navigation: screen.navigation
    }

    function moreMenu() {
        const hasPhoto = phone.hasPhoto
        const compare = screen.editTools.compare
        const Off = EditToolState.Off, Split = EditToolState.Split, Side = EditToolState.SideBySide
        return [
            [{ title: qsTr("Đồng bộ chỉnh sửa sang ảnh khác"), icon: "arrow.triangle.2.circlepath", enabled: hasPhoto,
               action: () => phone.syncSettings() },
             { title: qsTr("Sao chép chỉnh sửa…"), icon: "doc.on.doc", action: () => phone.copySettings() },
             { title: qsTr("Dán chỉnh sửa"), icon: "doc.on.clipboard", enabled: phone.canPaste(),
               action: () => phone.pasteSettings() }],
            [{ title: qsTr("So sánh"), icon: "rectangle.split.2x1", children: [
                { title: qsTr("Chỉ ảnh sau"), icon: "rectangle", checked: compare === Off,
                  action: () => phone.setCompareMode(Off) },
                { title: qsTr("Kéo trượt trước/sau"), icon: "rectangle.split.2x1", checked: compare === Split,
                  action: () => phone.setCompareMode(Split) },
                { title: qsTr("Cạnh nhau"), icon: "rectangle.on.rectangle", checked: compare === Side,
                  action: () => phone.setCompareMode(Side) }] },
             { title: qsTr("Dải ảnh"), icon: "rectangle.bottomthird.inset.filled", checked: phone.showStrip,
               action: () => phone.showStrip = !phone.showStrip }],
            [{ title: qsTr("Lưu thành preset…"), icon: "plus.square.on.square", enabled: hasPhoto,
               action: () => phone.startSaving() },
             { title: qsTr("Đặt lại mọi chỉnh sửa"), icon: "arrow.counterclockwise", role: "destructive", enabled: hasPhoto,
               action: () => phone.resetAll() }]
        ]
    }

    // The discard question: modal, "Bỏ chỉnh sửa" first.
    Dialog {
        id: discard
        objectName: "discardQuestion"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        visible: phone.discardQuestion !== ""
        closePolicy: Popup.NoAutoClose
        width: 300
        background: Rectangle { color: Theme.panelRaised; radius: 14 }
        contentItem: ColumnLayout {
            spacing: 14
            Text {
                Layout.fillWidth: true
                text: phone.discardQuestion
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
                    onClicked: phone.answerDiscard(true)
                }
                PillButton {
                    objectName: "discardCancel"
                    Layout.fillWidth: true
                    text: qsTr("Hủy")
                    onClicked: phone.answerDiscard(false)
                }
            }
        }
    }

    // The panel sheets: 0.42 of the height, neither modal nor dimmed, so the photo stays usable.
    Popup {
        id: panelSheet
        objectName: "panelSheet"
        parent: Overlay.overlay
        visible: phone.panel !== ""
        modal: false
        dim: false
        x: 0
        y: parent ? parent.height - height : 0
        width: parent ? parent.width : 0
        height: parent ? parent.height * 0.42 : 0
        padding: 10
        closePolicy: Popup.CloseOnEscape
        onClosed: phone.panel = ""
        background: Rectangle { color: Theme.panel; radius: 14 }
        contentItem: ComponentLoader {
            objectName: "panelSheetContent"
            sourceComponent: phone.panel === "local" ? maskList
                           : phone.panel === "pointColor" ? pointColor
                           : phone.panel === "lens" ? lens
                           : phone.panel === "calibration" ? calibration
                           : phone.panel === "background" ? backgroundSheet
                           : phone.panel === "retouch" ? retouchSheet : null
        }
    }
    ColorPanelState { id: colourState; selectionState: screen.selectionState; editing: screen.editing }
    InspectorState { id: inspectorState; selectionState: screen.selectionState; editing: screen.editing; editTools: screen.editTools; presetUse: screen.presetUse; windowRequests: screen.windowRequests }
    Component { id: maskList; PhoneMaskList { selectionState: screen.selectionState; editTools: screen.editTools; editOperations: screen.editOperations } }
    Component { id: pointColor; Flickable { contentHeight: pc.implicitHeight; clip: true; PointColorControls { id: pc; width: parent.width; selectionState: screen.selectionState; editing: screen.editing; rendering: screen.rendering; editOperations: screen.editOperations } } }
    Component { id: lens; Flickable { contentHeight: ls.implicitHeight; clip: true; LensSection { id: ls; width: parent.width; selectionState: screen.selectionState; editing: screen.editing; rendering: screen.rendering; colour: colourState; inspector: inspectorState } } }
    Component { id: backgroundSheet; Flickable { contentHeight: bg.implicitHeight; clip: true; BackgroundPanel { id: bg; width: parent.width; selectionState: screen.selectionState; editing: screen.editing; rendering: screen.rendering; editOperations: screen.editOperations; inspector: inspectorState } } }
    Component { id: retouchSheet; Flickable { contentHeight: rt.implicitHeight; clip: true; RetouchPanel { id: rt; width: parent.width; selectionState: screen.selectionState; editTools: screen.editTools; editOperations: screen.editOperations; editing: screen.editing } } }
    Component { id: calibration; Flickable { contentHeight: cs.implicitHeight; clip: true; CalibrationSection { id: cs; width: parent.width; selectionState: screen.selectionState; editing: screen.editing; rendering: screen.rendering; inspector: inspectorState } } }

    ComponentLoader {
        active: screen.auth !== null
        sourceComponent: CommunitySheetHost {
            presetUse: screen.presetUse
            navigation: screen.navigation
            selectionState: screen.selectionState
            editing: screen.editing
            rendering: screen.rendering
            auth: screen.auth
            start: looks.sheet
            onDismissed: looks.closeSheet()
        }
    }

    PresetNameSheet {
        id: naming
        parent: Overlay.overlay
        visible: phone.namingId !== ""
        title: phone.namingTitle
        button: phone.namingButton
        name: phone.namingName
        onDone: (name) => phone.finishNaming(name)
        onClosed: phone.closeNaming()
    }
}
