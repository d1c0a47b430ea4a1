pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.AlbumOptions
import Velmora.Kit
import Velmora.Nimbra

// The wizard's content for one opening: the step header, the current step and the bottom bar.
ColumnLayout {
    id: pages
    required property Uploads uploads
    required property list<url> initial
    readonly property NewCloudAlbumState wizard: wizardState
    signal created(string id)
    signal dismiss()

    spacing: 0
    focus: true

    NewCloudAlbumState {
        id: wizardState
        objectName: "newCloudAlbumState"
        uploads: pages.uploads
        onCreated: (id) => pages.created(id)
    }
    Component.onCompleted: wizardState.start(pages.initial)
    Component.onDestruction: wizardState.close()

    Keys.onEscapePressed: {
        if (wizardState.step === 0) pages.dismiss();
        else if (!wizardState.creating) wizardState.go(wizardState.step - 1);
    }
    Keys.onReturnPressed: pages.forward()
    Keys.onEnterPressed: pages.forward()
    function forward() {
        if (wizardState.step < wizardState.stepCount - 1) {
            if (wizardState.canGoOn) wizardState.go(wizardState.step + 1);
        } else if (wizardState.canCreate) {
            wizardState.create();
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 22
        Layout.rightMargin: 22
        Layout.topMargin: 18
        Layout.bottomMargin: 4
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: wizardState.stepCount
                delegate: Rectangle {
                    required property int index
                    Layout.fillWidth: true
                    Layout.preferredHeight: 5
                    radius: 2.5
                    color: index <= wizardState.step ? Theme.accent : Theme.withAlpha(Theme.secondary, 0.3)
                }
            }
        }
        Text {
            objectName: "wizardStepText"
            text: wizardState.stepText
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.secondary
        }
        Text {
            objectName: "wizardStepTitle"
            text: wizardState.stepTitle
            textFormat: Text.PlainText
            font.pixelSize: 22
            font.bold: true
            color: Theme.text
        }
    }

    ScrollView {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentWidth: availableWidth
        clip: true
        ComponentLoader {
            width: scroll.availableWidth
            sourceComponent: wizardState.step === 0 ? photosStep : wizardState.step === 1 ? nameStep : optionsStep
        }
    }

    Component {
        id: photosStep
        ColumnLayout {
            spacing: 14
            Text {
                Layout.fillWidth: true
                Layout.margins: 22
                Layout.topMargin: 16
                Layout.bottomMargin: 0
                text: qsTranslate("Velmora", "Ảnh lên Nimbra (bản 2048px), có ngay link và mã QR cho khách. Sửa lại được mọi thứ trong Chỉnh sửa album.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Theme.secondary
            }
            PhotoDropZone {
                Layout.fillWidth: true
                Layout.leftMargin: 22
                Layout.rightMargin: 22
                Layout.bottomMargin: 16
                wizard: wizardState
            }
        }
    }
    Component {
        id: nameStep
        ColumnLayout {
            spacing: 18
            ColumnLayout {
                Layout.fillWidth: true
                Layout.margins: 22
                Layout.topMargin: 16
                Layout.bottomMargin: 0
                spacing: 6
                Text {
                    text: qsTranslate("Velmora", "Tên album (in trên thẻ QR)")
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(12.5)
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                TextField {
                    objectName: "wizardName"
                    Layout.fillWidth: true
                    text: wizardState.name
                    placeholderText: wizardState.namePlaceholder
                    onTextEdited: wizardState.name = text
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 22
                Layout.rightMargin: 22
                spacing: 6
                Text {
                    text: qsTranslate("Velmora", "Giữ ảnh trên Nimbra")
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(12.5)
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                RowLayout {
                    spacing: 6
                    ComboBox {
                        id: keep
                        objectName: "wizardKeepDays"
                        model: KeepDaysModel { id: keepDays }
                        textRole: "label"
                        valueRole: "days"
                        currentIndex: keepDays.rowOf(wizardState.options.days)
                        displayText: keepDays.label(wizardState.options.days)
                        implicitContentWidthPolicy: ComboBox.WidestText
                        onActivated: index => wizardState.options.days = keepDays.daysAt(index)
                    }
                    Text {
                        text: qsTranslate("Velmora", "rồi tự xoá")
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Theme.secondary
                    }
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 22
                Layout.rightMargin: 22
                Layout.bottomMargin: 16
                text: qsTranslate("Velmora", "Để nguyên cũng được — đổi sau trong Chỉnh sửa album.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Math.round(11.5)
                color: Theme.secondary
            }
        }
    }
    Component {
        id: optionsStep
        Item {
            implicitHeight: grid.implicitHeight + 32
            ProFeatureGrid {
                id: grid
                x: 22
                y: 16
                width: parent.width - 44
                ProFeatureCard {
                    objectName: "wizardFullCard"
                    art: ProFeatureKind.FullSize
                    title: QT_TRANSLATE_NOOP("Velmora", "Ảnh full size để in")
                    detail: qsTranslate("Velmora", "Khách tải bản gốc nét để in ảnh lớn.")
                    isOn: wizardState.options.full
                    onToggled: on => wizardState.options.full = on
                }
                ProFeatureCard {
                    objectName: "wizardPinCard"
                    art: ProFeatureKind.Pin
                    title: QT_TRANSLATE_NOOP("Velmora", "Mã PIN")
                    detail: qsTranslate("Velmora", "Khách nhập mã 4–6 số mới xem được album; mã in trên thẻ QR.")
                    isOn: wizardState.options.usePin
                    onToggled: on => wizardState.options.usePin = on
                    PinField {
                        visible: wizardState.options.usePin
                        width: parent ? parent.width : implicitWidth
                        text: wizardState.options.pin
                        onTextEdited: wizardState.options.pin = text
                    }
                }
                ProFeatureCard {
                    objectName: "wizardFacesCard"
                    art: ProFeatureKind.Selfie
                    title: QT_TRANSLATE_NOOP("Velmora", "Tìm bằng selfie")
                    detail: qsTranslate("Velmora", "Khách chụp selfie, trang lọc ra ảnh có mình. Selfie không rời điện thoại khách.")
                    isOn: wizardState.options.faces
                    onToggled: on => wizardState.options.faces = on
                }
                ProFeatureCard {
                    objectName: "wizardRequestsCard"
                    art: ProFeatureKind.Request
                    title: QT_TRANSLATE_NOOP("Velmora", "Khách gửi yêu cầu")
                    detail: qsTranslate("Velmora", "Khách xem bản watermark, chọn ảnh rồi gửi yêu cầu; bạn duyệt mới nhận ảnh đủ chất lượng.")
                    isOn: wizardState.options.requests
                    onToggled: on => wizardState.options.requests = on
                }
            }
        }
    }

    Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.stroke }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 22
        Layout.rightMargin: 22
        Layout.topMargin: 14
        Layout.bottomMargin: 14
        spacing: 8
        Text {
            objectName: "wizardHint"
            Layout.fillWidth: true
            visible: text !== ""
            text: wizardState.hint
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Math.round(11.5)
            color: wizardState.hintWarning ? Theme.warning : Theme.secondary
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            PillButton {
                objectName: "wizardCancel"
                visible: wizardState.step === 0
                text: qsTranslate("Velmora", "Hủy")
                onClicked: pages.dismiss()
            }
            PillButton {
                objectName: "wizardBack"
                visible: wizardState.step > 0
                enabled: !wizardState.creating
                symbol: "chevron.left"
                text: qsTranslate("Velmora", "Quay lại")
                onClicked: wizardState.go(wizardState.step - 1)
            }
            Item { Layout.fillWidth: true }
            BusyIndicator {
                visible: wizardState.creating
                running: visible
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
            }
            PillButton {
                objectName: "wizardNext"
                visible: wizardState.step < wizardState.stepCount - 1
                prominent: true
                enabled: wizardState.canGoOn
                text: qsTranslate("Velmora", "Tiếp") + "  ›"
                onClicked: wizardState.go(wizardState.step + 1)
            }
            PillButton {
                objectName: "wizardCreate"
                visible: wizardState.step === wizardState.stepCount - 1
                prominent: true
                enabled: wizardState.canCreate
                symbol: "icloud.and.arrow.up"
                text: wizardState.createLabel
                onClicked: wizardState.create()
            }
        }
    }
}
