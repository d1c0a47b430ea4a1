pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Culling

// The column beside the grid: the current photo's preview, rating, flag, colour label, keywords,
// albums and facts, with the edit button. Values are the current photo's; changes apply to every
// selected photo. The caller gives it its width and background.
Item {
    id: panel
    objectName: "infoPanel"
    required property SelectionState selectionState
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property Culling culling
    required property Projects projects
    required property Navigation navigation
    required property Exports exports
    readonly property alias infoState: info
    // The keyword field's text as typed; rewritten when it appears and when the current photo changes.
    property string keywordText: ""

    InfoPanelState {
        id: info
        selectionState: panel.selectionState
        catalog: panel.catalog
        browsing: panel.browsing
        culling: panel.culling
        projects: panel.projects
        navigation: panel.navigation
        exports: panel.exports
        onCurrentSwitched: panel.keywordText = info.keywordText
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            GradientSymbol {
                symbol: "info.circle"
                size: 13
            }
            Text {
                objectName: "infoTitle"
                text: info.headerTitle
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            Item { Layout.fillWidth: true }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.stroke
        }

        Text {
            objectName: "infoEmpty"
            visible: !info.hasCurrent
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Chọn ảnh để xem thông tin")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }

        ScrollView {
            id: scroll
            visible: info.hasCurrent
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                width: scroll.availableWidth - 20
                x: 10
                y: 10
                spacing: 10

                Rectangle {
                    objectName: "previewThumb"
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    implicitHeight: 200
                    radius: 8
                    color: Theme.canvas
                    clip: true
                    PhotoPicture {
                        objectName: "previewPicture"
                        anchors.fill: parent
                        catalog: panel.catalog
                        photoId: info.photoId
                        cornerRadius: 8
                    }
                }

                InspectorSection {
                    objectName: "taggingSection"
                    Layout.fillWidth: true
                    title: QT_TRANSLATE_NOOP("Velmora", "Gắn nhãn")
                    systemImage: "tag"

                    RowLayout {
                        Layout.fillWidth: true
                        Caption { text: qsTr("Đánh giá") }
                        Item { Layout.fillWidth: true }
                        StarsView {
                            objectName: "infoStars"
                            spacing: 3
                            size: 13
                            rating: info.rating
                            settable: true
                            onStarClicked: (star) => info.rate(star)
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Caption { text: qsTr("Cờ") }
                        Item { Layout.fillWidth: true }
                        FlagButton {
                            objectName: "infoPick"
                            symbol: "flag.fill"
                            help: qsTr("Chọn (P)")
                            active: info.flag === 1
                            onClicked: info.pick()
                        }
                        FlagButton {
                            objectName: "infoReject"
                            symbol: "xmark.circle.fill"
                            help: qsTr("Loại (X)")
                            active: info.flag === -1
                            onClicked: info.reject()
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Caption { text: qsTr("Nhãn màu") }
                        Item { Layout.fillWidth: true }
                        LabelDots {
                            objectName: "infoLabels"
                            spacing: 6
                            dotSize: 16
                            chosen: info.label
                            helpText: (label, title) => info.labelHelp(label)
                            onDotClicked: (label) => info.toggleLabel(label)
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Caption { text: qsTr("Từ khóa (cách nhau dấu phẩy)") }
                        TextField {
                            id: keywords
                            objectName: "keywordField"
                            Layout.fillWidth: true
                            placeholderText: qsTr("cưới, ngoại cảnh, KH Orvath")
                            placeholderTextColor: Theme.tertiary
                            color: Theme.text
                            background: Rectangle {
                                radius: 5
                                color: Theme.panelRaised
                                border.width: 1
                                border.color: Theme.stroke
                            }
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            text: panel.keywordText
                            onTextEdited: panel.keywordText = text
                            onAccepted: info.submitKeywords(text)
                            Component.onCompleted: panel.keywordText = info.keywordText
                        }
                    }
                }

                InspectorSection {
                    objectName: "albumSection"
                    Layout.fillWidth: true
                    title: "Album"
                    systemImage: "rectangle.stack"

                    Repeater {
                        model: info.albums
                        CheckBox {
                            id: box
                            required property string albumId
                            required property string name
                            required property bool project
                            required property bool member
                            objectName: "albumBox_" + box.name
                            Layout.fillWidth: true
                            checked: box.member
                            text: box.name
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                            contentItem: Row {
                                leftPadding: box.indicator.width + box.spacing
                                spacing: 4
                                Symbol {
                                    anchors.verticalCenter: parent.verticalCenter
                                    symbol: box.project ? "camera.on.rectangle" : "rectangle.stack"
                                    size: 12
                                    color: Theme.secondary
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: box.text
                                    textFormat: Text.PlainText
                                    color: Theme.text
                                    font: box.font
                                }
                            }
                            onToggled: info.setInAlbum(box.albumId, checked)
                        }
                    }
                    Text {
                        visible: info.albums.count === 0
                        text: qsTr("Chưa có album.")
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                    }
                }

                InspectorSection {
                    objectName: "exifSection"
                    Layout.fillWidth: true
                    title: "EXIF"
                    systemImage: "camera"

                    Repeater {
                        model: info.facts
                        RowLayout {
                            id: fact
                            required property string caption
                            required property string value
                            Layout.fillWidth: true
                            Text {
                                Layout.preferredWidth: 78
                                Layout.alignment: Qt.AlignTop
                                text: qsTranslate("Velmora", fact.caption)
                                color: Theme.secondary
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                            }
                            TextEdit {
                                objectName: "fact_" + fact.caption
                                Layout.fillWidth: true
                                readOnly: true
                                selectByMouse: true
                                wrapMode: TextEdit.WrapAnywhere
                                textFormat: TextEdit.PlainText
                                text: fact.value
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                                clip: true
                                Layout.maximumHeight: 3 * 15
                            }
                        }
                    }
                }
                Item { implicitHeight: 10 }
            }
        }

        Rectangle {
            visible: info.hasCurrent
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.stroke
        }
        RowLayout {
            visible: info.hasCurrent
            Layout.fillWidth: true
            Layout.margins: 10
            PillButton {
                objectName: "infoEdit"
                prominent: true
                symbol: "slider.horizontal.3"
                text: qsTr("Chỉnh sửa")
                onClicked: info.edit()
            }
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "infoExport"
                symbol: "square.and.arrow.up"
                text: info.exportTitle
                onClicked: info.exportTargets()
            }
        }
    }

    component Caption: Text {
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }

    component FlagButton: AbstractButton {
        id: flagButton
        property string symbol
        property string help
        property bool active: false
        implicitWidth: 30
        implicitHeight: 22
        background: Rectangle {
            radius: 5
            color: flagButton.active ? Theme.withAlpha(Theme.accent, 0.4) : Theme.panelRaised
        }
        contentItem: Symbol {
            symbol: flagButton.symbol
            size: 12
        }
        ToolTip.visible: hovered
        ToolTip.delay: 700
        ToolTip.text: help
    }
}
