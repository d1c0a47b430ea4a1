import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Account
import Velmora.Export

// "Xuất ảnh": which photos, how they are written, where they go afterwards; starts one export
// job and closes. The settings are the exports' and change as they are edited.
Item {
    id: root
    required property SelectionState selectionState
    required property BrowsingState browsing
    required property PhotoCatalog catalog
    required property Exports exports
    property AuthManager auth: null
    property GoogleDrive google: null
    signal closeRequested

    readonly property ExportSheetState sheet: sheetState
    implicitWidth: 520
    implicitHeight: layout.implicitHeight + buttons.implicitHeight + 54

    ExportSheetState {
        id: sheetState
        objectName: "exportSheetState"
        selectionState: root.selectionState
        browsing: root.browsing
        catalog: root.catalog
        exports: root.exports
        auth: root.auth
        google: root.google
        Component.onCompleted: appear()
        onFinished: exported => { if (exported) root.closeRequested() }
    }

    // The linter of Qt 6.4 does not find QtQuick's StandardKey; the shortcut works.
    Shortcut { sequences: [StandardKey.Cancel]; onActivated: root.closeRequested() } // qmllint disable unqualified
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: sheetState.buttonEnabled
        onActivated: sheetState.exportNow()
    }

    // Taller than the window, the settings scroll; the buttons stay in view below them.
    Flickable {
        id: body
        objectName: "exportBody"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttons.top
        anchors.bottomMargin: 14
        contentWidth: width
        contentHeight: layout.implicitHeight + 20
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: body.contentHeight > body.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        ColumnLayout {
            id: layout
            x: 20
            y: 20
            width: body.width - 40
            spacing: 14

            RowLayout {
                Layout.fillWidth: true
                GradientSymbol { symbol: "square.and.arrow.up"; size: 18 }
                Text {
                    text: qsTranslate("Velmora", "Xuất ảnh")
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 17
                    font.weight: Font.Bold
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "exportSummary"
                    text: sheetState.summary
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 10

                FormLabel { text: qsTranslate("Velmora", "Ảnh") }
                ComboBox {
                    objectName: "exportScope"
                    Layout.fillWidth: true
                    model: sheetState.scopes
                    textRole: "label"
                    valueRole: "scope"
                    currentIndex: Math.max(0, indexOfValue(sheetState.scope))
                    displayText: { const found = sheetState.scopes.find(s => s.scope === sheetState.scope); return found ? found.label : "" }
                    onActivated: sheetState.scope = currentValue
                }

                FormLabel { text: qsTranslate("Velmora", "Định dạng") }
                SegmentedPills {
                    objectName: "exportFormat"
                    Layout.fillWidth: true
                    fill: true
                    selection: sheetState.format
                    // Qt 6.4's linter knows no JavaScript array methods on lists from C++.
                    options: sheetState.formatTitles.map((title, i) => ({ value: i, title: title })) // qmllint disable type
                    onPicked: value => sheetState.format = value
                }

                FormLabel { visible: sheetState.showsQuality; text: qsTranslate("Velmora", "Chất lượng") }
                RowLayout {
                    visible: sheetState.showsQuality
                    Layout.fillWidth: true
                    Slider {
                        objectName: "exportQuality"
                        Layout.fillWidth: true
                        from: 0.5
                        to: 1.0
                        value: sheetState.quality
                        onMoved: sheetState.quality = value
                    }
                    Text {
                        Layout.minimumWidth: 34
                        horizontalAlignment: Text.AlignRight
                        text: sheetState.qualityNumber
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                }

                FormLabel { text: qsTranslate("Velmora", "Kích thước") }
                ComboBox {
                    objectName: "exportSize"
                    Layout.fillWidth: true
                    model: sheetState.sizeTitles
                    currentIndex: sheetState.sizeIndex
                    onActivated: index => sheetState.sizeIndex = index
                }
            }

            AdvancedGroup {
                objectName: "exportAdvanced"
                Layout.fillWidth: true
                title: QT_TRANSLATE_NOOP("Velmora", "Nâng cao")
                summary: sheetState.advancedSummary
                defaultsKey: "advanced.exportSheet"

                GridLayout {
                    width: parent ? parent.width : implicitWidth
                    columns: 2
                    columnSpacing: 12
                    rowSpacing: 8
                    FormLabel { text: qsTranslate("Velmora", "Hệ màu") }
                    ComboBox {
                        Layout.fillWidth: true
                        model: sheetState.colorSpaceTitles
                        currentIndex: sheetState.colorSpace
                        onActivated: index => sheetState.colorSpace = index
                    }
                    FormLabel { text: qsTranslate("Velmora", "Tên file") }
                    TextField {
                        objectName: "exportNameTemplate"
                        Layout.fillWidth: true
                        text: sheetState.nameTemplate
                        onTextEdited: sheetState.nameTemplate = text
                    }
                    Item { implicitWidth: 1 }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("{name} tên gốc · {n} số thứ tự — ví dụ: %1").arg(sheetState.example)
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        wrapMode: Text.Wrap
                    }
                    Item { implicitWidth: 1 }
                    CheckBox {
                        text: qsTranslate("Velmora", "Giữ thông tin EXIF (máy, ống kính, thông số)")
                        checked: sheetState.keepMetadata
                        onToggled: sheetState.keepMetadata = checked
                    }
                    FormLabel { text: qsTranslate("Velmora", "Thư mục") }
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            Layout.fillWidth: true
                            text: sheetState.folder
                            elide: Text.ElideLeft
                            color: Theme.secondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                        }
                        PillButton {
                            objectName: "exportChooseFolder"
                            text: qsTranslate("Velmora", "Đổi…")
                            onClicked: sheetState.chooseFolder()
                        }
                        PillButton {
                            visible: sheetState.folderFixed
                            text: qsTranslate("Velmora", "Mặc định")
                            onClicked: sheetState.useDefaultFolder()
                        }
                    }
                    Item { implicitWidth: 1 }
                    CheckBox {
                        objectName: "exportRevealAfter"
                        text: qsTranslate("Velmora", "Mở thư mục sau khi xuất")
                        checked: sheetState.revealAfterExport
                        onToggled: sheetState.revealAfterExport = checked
                    }
                }
            }

            // Delivery.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: delivery.implicitHeight + 24
                radius: 10
                color: Qt.alpha(Theme.panelRaised, 0.5)
                Component.onCompleted: sheetState.presetFromProject()
                ColumnLayout {
                    id: delivery
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 8
                    Switch {
                        objectName: "exportUploadAfter"
                        text: qsTranslate("Velmora", "Gửi lên sau khi xuất")
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        checked: sheetState.uploadAfter
                        onToggled: sheetState.uploadAfter = checked
                    }
                    GridLayout {
                        visible: sheetState.uploadAfter
                        Layout.fillWidth: true
                        // From the column, which the sheet sizes: the grid's own width is set while the column lays
                        // out, and a column count changed then lays it out again in a loop.
                        columns: delivery.width >= 480 ? 3 : 1
                        columnSpacing: 18
                        rowSpacing: 10
                        Destination {
                            objectName: "exportToCloud"
                            title: "Nimbra"
                            symbol: "icloud.and.arrow.up"
                            subtitle: sheetState.cloudSubtitle
                            checked: sheetState.toCloud
                            onToggled: on => sheetState.toCloud = on
                        }
                        Destination {
                            objectName: "exportToDrive"
                            title: "Google Drive"
                            symbol: "externaldrive.badge.icloud"
                            subtitle: sheetState.driveSubtitle
                            checked: sheetState.toDrive
                            onToggled: on => sheetState.toDrive = on
                        }
                        Destination {
                            objectName: "exportToPhotos"
                            title: "Google Photos"
                            symbol: "photo.on.rectangle.angled"
                            subtitle: sheetState.photosSubtitle
                            checked: sheetState.toPhotos
                            onToggled: on => sheetState.toPhotos = on
                        }
                    }
                }
                SignInButton {
                    visible: present && sheetState.uploadAfter
                    Layout.fillWidth: true
                    auth: sheetState.auth
                }
            }
        }
    }

    RowLayout {
        id: buttons
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 20
        spacing: 10
        Item { Layout.fillWidth: true }
        PillButton {
            objectName: "exportCancel"
            text: qsTranslate("Velmora", "Hủy")
            onClicked: root.closeRequested()
        }
        PillButton {
            objectName: "exportButton"
            prominent: true
            symbol: sheetState.buttonSymbol
            text: sheetState.buttonTitle
            enabled: sheetState.buttonEnabled
            opacity: sheetState.buttonOpacity
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Xuất (%1)").arg(KeyNames.shortcut("Return"))
            onClicked: sheetState.exportNow()
        }
    }

    component FormLabel: Text {
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }

    component Destination: ColumnLayout {
        id: destination
        property string title
        property string symbol
        property string subtitle
        property bool checked
        signal toggled(bool on)
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 3
        CheckBox {
            text: destination.title
            checked: destination.checked
            onToggled: destination.toggled(checked)
        }
        Text {
            Layout.fillWidth: true
            text: destination.subtitle
            wrapMode: Text.Wrap
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }
    }
}
