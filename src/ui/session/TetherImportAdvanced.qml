pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Session

// The advanced rows of the session tab: save folder, file type, the JPEG of RAW+JPEG pairs, the
// new photo, the client screen, file names, and the re-upload row while no edited photo waits.
ColumnLayout {
    id: rows
    required property TetherImportState rules
    required property SessionDeliveryState delivery
    required property DefaultsFlag clientWindow
    readonly property bool roomy: Environment.roomy

    spacing: 0

    SettingRow {
        objectName: "saveFolderRow"
        Layout.fillWidth: true
        icon: "folder"
        title: QT_TRANSLATE_NOOP("Velmora", "Lưu vào")
        subtitle: rows.rules.folderSubtitle
        help: rows.rules.folderTip
        control: Component {
            SettingMenu {
                objectName: "sessionMenu"
                value: rows.rules.sessionTitle
                choices: rows.rules.sessions
                dividerAfter: rows.rules.sessionsDivider
                onChosen: row => rows.rules.chooseSession(row)
            }
        }
    }
    SettingDivider {}
    ColumnLayout {
        objectName: "fileTypeRow"
        Layout.fillWidth: true
        spacing: 4
        ToolTip.visible: fileTypeHover.hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Chụp RAW+JPEG: “Cả hai” nhập cả hai tệp, còn lại chỉ nhập tệp đã chọn. Máy chỉ chụp một loại: nhập loại đó.")
        HoverHandler { id: fileTypeHover }
        SettingRow {
            Layout.fillWidth: true
            icon: "doc"
            title: QT_TRANSLATE_NOOP("Velmora", "Loại tệp")
            subtitle: rows.rules.fileTypeSubtitle
            control: rows.rules.fixedFileType !== "" ? fixedType : typePills
        }
        RowLayout {
            objectName: "fileTypeHint"
            visible: rows.rules.fileTypeHint !== ""
            Layout.fillWidth: true
            Layout.leftMargin: rows.roomy ? 34 : 26
            Layout.bottomMargin: 6
            spacing: 4
            readonly property color tint: rows.rules.fileTypeHintWarns ? Theme.warning : Theme.secondary
            Symbol {
                objectName: "fileTypeHintSymbol"
                Layout.alignment: Qt.AlignTop
                symbol: rows.rules.fileTypeHintSymbol
                size: rows.roomy ? 13 : 10
                color: parent.tint
            }
            Text {
                objectName: "fileTypeHintText"
                Layout.fillWidth: true
                text: rows.rules.fileTypeHint
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: parent.tint
                font.family: Theme.fontFamily
                font.pixelSize: rows.roomy ? 13 : 10
            }
        }
    }
    Component {
        id: fixedType
        Text {
            objectName: "fixedFileType"
            text: rows.rules.fixedFileType
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: rows.roomy ? 15 : 11
            font.weight: Font.DemiBold
        }
    }
    Component {
        id: typePills
        SegmentedPills {
            objectName: "fileTypePills"
            selection: rows.rules.storedFileType
            options: [{value: 0, title: "JPEG"}, {value: 1, title: "RAW"}, {value: 2, title: qsTr("Cả hai")}]
            onPicked: value => rows.rules.chooseFileType(value)
        }
    }
    SettingDivider { visible: rows.rules.jpegRowShown }
    SettingRow {
        objectName: "jpegRow"
        visible: rows.rules.jpegRowShown
        Layout.fillWidth: true
        icon: "photo.on.rectangle.angled"
        title: QT_TRANSLATE_NOOP("Velmora", "Dùng JPEG thay RAW")
        subtitle: rows.rules.pairsText
        help: qsTr("Ảnh có cả RAW và JPEG cùng tên: mặc định chỉnh trên RAW. Bật: dùng JPEG (giữ chỉnh sửa, sao, vị trí). File kia vẫn nằm nguyên trên ổ.")
        control: Component {
            SettingSwitch {
                objectName: "jpegSwitch"
                on: rows.rules.preferJPEG
                onSwitched: wanted => rows.rules.setPreferJPEG(wanted)
            }
        }
    }
    SettingDivider {}
    SettingRow {
        objectName: "newPhotoRow"
        Layout.fillWidth: true
        icon: "eye"
        title: QT_TRANSLATE_NOOP("Velmora", "Khi có ảnh mới")
        control: Component {
            SettingMenu {
                objectName: "newPhotoMenu"
                value: rows.rules.newPhotoTitle
                choices: rows.rules.newPhotoChoices
                onChosen: row => rows.rules.chooseNewPhoto(row)
            }
        }
    }
    SettingDivider {}
    SettingRow {
        objectName: "clientScreenRow"
        Layout.fillWidth: true
        icon: "rectangle.on.rectangle"
        title: QT_TRANSLATE_NOOP("Velmora", "Màn hình khách")
        help: qsTr("Cửa sổ phụ: kéo sang màn hình thứ hai để khách xem ảnh vừa chụp")
        control: Component {
            SettingSwitch {
                objectName: "clientScreenSwitch"
                on: rows.clientWindow.value
                onSwitched: wanted => rows.clientWindow.value = wanted
            }
        }
    }
    SettingDivider {}
    SettingRow {
        objectName: "fileNameRow"
        Layout.fillWidth: true
        icon: "textformat"
        title: QT_TRANSLATE_NOOP("Velmora", "Tên tệp")
        subtitle: rows.rules.exampleName
        control: Component {
            SettingMenu {
                objectName: "formatMenu"
                value: rows.rules.formatTitle
                choices: rows.rules.formats
                onChosen: row => rows.rules.chooseFormat(row)
            }
        }
    }
    RowLayout {
        objectName: "namingDetails"
        visible: rows.rules.renameEnabled
        Layout.fillWidth: true
        Layout.leftMargin: 26
        Layout.bottomMargin: 6
        spacing: 6
        TextField {
            objectName: "templateField"
            Layout.fillWidth: true
            placeholderText: qsTr("Mẫu")
            text: rows.rules.renameTemplate
            font.pixelSize: rows.roomy ? 15 : 11
            onTextEdited: rows.rules.renameTemplate = text
        }
        Text {
            text: qsTr("Số")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: rows.roomy ? 14 : 11
        }
        TextField {
            objectName: "numberField"
            Layout.preferredWidth: 54
            text: Number(rows.rules.nextNumber).toLocaleString(Qt.locale(), "f", 0)
            font.pixelSize: rows.roomy ? 15 : 11
            onEditingFinished: {
                const typed = Number.fromLocaleString(Qt.locale(), text)
                if (!isNaN(typed)) rows.rules.nextNumber = typed
                text = Qt.binding(() => Number(rows.rules.nextNumber).toLocaleString(Qt.locale(), "f", 0))
            }
        }
    }
    SettingDivider { visible: rows.delivery.refreshInAdvanced }
    RefreshRow {
        objectName: "refreshRowInAdvanced"
        visible: rows.delivery.refreshInAdvanced
        Layout.fillWidth: true
        delivery: rows.delivery
    }
}
