pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// The checklist of a live event in the session panel: sign in, album and QR code, the printed
// card, the camera, a test shot, the selection link. The first step not done is highlighted with
// its explanation and the button that leads to it.
Item {
    id: guide
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property Uploads uploads
    required property CameraUse cameraUse
    required property Navigation navigation
    property bool cameraOpen: false
    readonly property SessionGuideState steps: guideState

    implicitHeight: !guideState.shown ? 0 : guideState.hidden ? showLink.implicitHeight : card.implicitHeight
    visible: guideState.shown

    SessionGuideState {
        id: guideState
        objectName: "sessionGuideState"
        catalog: guide.catalog
        browsing: guide.browsing
        uploads: guide.uploads
        cameraUse: guide.cameraUse
        navigation: guide.navigation
        cameraOpen: guide.cameraOpen
    }

    PillButton {
        id: showLink
        objectName: "showGuide"
        visible: guideState.hidden
        text: qsTranslate("Velmora", "Hiện hướng dẫn từng bước")
        font.pixelSize: 11
        background: null
        onClicked: guideState.hidden = false
    }

    InspectorSection {
        id: card
        objectName: "guideCard"
        width: guide.width
        visible: !guideState.hidden
        title: QT_TRANSLATE_NOOP("Velmora", "Bắt đầu phiên chụp")
        systemImage: "list.number"

        ColumnLayout {
            width: card.width - 2 * card.sideInset
            spacing: 4
            Repeater {
                model: guideState
                Rectangle {
                    id: row
                    required property string title
                    required property string detail
                    required property bool done
                    required property bool current
                    required property int number
                    objectName: "guideStep" + number
                    Layout.fillWidth: true
                    implicitHeight: rowContent.implicitHeight + 12
                    radius: 8
                    color: current ? Theme.accentSoft : "transparent"
                    RowLayout {
                        id: rowContent
                        x: 6
                        y: 6
                        width: row.width - 12
                        spacing: 8
                        Rectangle {
                            Layout.alignment: Qt.AlignTop
                            implicitWidth: 20
                            implicitHeight: 20
                            radius: 10
                            color: row.done ? Theme.success : row.current ? Theme.accent : Theme.canvas
                            Symbol { anchors.centerIn: parent; visible: row.done; symbol: "checkmark"; size: 10; weight: Font.Bold; color: "white" }
                            Text {
                                anchors.centerIn: parent
                                visible: !row.done
                                text: row.number
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.weight: Font.Bold
                                color: row.current ? "white" : Theme.secondary
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 3
                            Text {
                                Layout.fillWidth: true
                                text: row.title
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.family: Theme.fontFamily
                                font.pixelSize: 12
                                font.weight: row.current ? Font.DemiBold : Font.Normal
                                color: row.done ? Theme.secondary : Theme.text
                            }
                            Text {
                                Layout.fillWidth: true
                                visible: row.current
                                text: row.detail
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                                color: Theme.secondary
                            }
                            PillButton {
                                objectName: "guideOpenDeliver" + row.number
                                visible: row.current && (row.number === 2 || row.number === 3)
                                prominent: true
                                symbol: "qrcode"
                                text: row.number === 2 ? qsTranslate("Velmora", "Tạo album & mã QR…") : qsTranslate("Velmora", "Tải mã QR…")
                                onClicked: guideState.openDeliverTab()
                            }
                            PillButton {
                                objectName: "guideSkipCard" + row.number
                                visible: row.current && row.number === 3 && guideState.hasLive
                                text: qsTranslate("Velmora", "Bỏ qua bước này")
                                font.pixelSize: 11
                                background: null
                                onClicked: guideState.skipCard()
                            }
                            PillButton {
                                objectName: "guideCopyLink" + row.number
                                visible: row.current && row.number === 6 && guideState.hasLive
                                prominent: true
                                symbol: "link"
                                text: qsTranslate("Velmora", "Chép link chọn ảnh")
                                onClicked: guideState.copySelectionLink()
                            }
                        }
                    }
                }
            }
            SymbolLabel {
                objectName: "guideReady"
                visible: guideState.ready
                Layout.alignment: Qt.AlignLeft
                implicitHeight: 24
                symbol: "checkmark.seal.fill"
                symbolSize: 11.5
                text: qsTranslate("Velmora", "Sẵn sàng! Cứ chụp, ảnh tự lên cho khách.")
                color: Theme.success
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
            PillButton {
                objectName: "hideGuide"
                text: qsTranslate("Velmora", "Ẩn hướng dẫn")
                font.pixelSize: 11
                background: null
                onClicked: guideState.hidden = true
            }
        }
    }
}
