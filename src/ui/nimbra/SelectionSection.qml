import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra
import Velmora.Export

// The couple's picks of the project's live album: how many they hearted, when they sent them and
// their note; the selection link to hand them, and the picks selected in the grid or their
// originals copied. While on screen the picks are loaded every 15 seconds.
InspectorSection {
    id: section
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property SelectionState selectionState
    required property Navigation navigation
    required property Importer importer
    required property Exports exports
    property string projectId: ""
    readonly property SelectionSectionState picks: picksState
    readonly property bool roomy: Environment.roomy
    function ui(size) { return Theme.ui(size, roomy); }

    objectName: "selectionSection"
    title: QT_TRANSLATE_NOOP("Velmora", "Khách đã chọn")
    systemImage: "heart"

    SelectionSectionState {
        id: picksState
        objectName: "selectionState"
        catalog: section.catalog
        browsing: section.browsing
        selectionState: section.selectionState
        navigation: section.navigation
        importer: section.importer
        exports: section.exports
        projectId: section.projectId
        active: section.visible
    }

    ColumnLayout {
        width: section.width - 2 * section.sideInset
        spacing: 8

        Text {
            objectName: "selectionHint"
            Layout.fillWidth: true
            visible: !picksState.hasLive
            text: qsTranslate("Velmora", "Tạo album ở trên: cô dâu chú rể chọn ảnh bằng link riêng, bạn thấy ngay ở đây.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Math.round(section.ui(10.5))
            color: Theme.secondary
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: picksState.hasLive
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Symbol { symbol: "heart.fill"; size: section.ui(13); color: Theme.accent2 }
                Text {
                    objectName: "selectionCount"
                    text: picksState.heartedCount + qsTranslate("Velmora", " ảnh đã chọn")
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(section.ui(13))
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "selectionSubmitted"
                    visible: text !== ""
                    text: picksState.submitted
                    textFormat: Text.PlainText
                    font.pixelSize: Math.round(section.ui(10))
                    color: Theme.success
                }
            }
            Rectangle {
                Layout.fillWidth: true
                visible: picksState.note !== ""
                implicitHeight: noteText.implicitHeight + 16
                radius: 6
                color: Theme.withAlpha(Theme.canvas, 0.6)
                Text {
                    id: noteText
                    objectName: "selectionNote"
                    x: 8
                    y: 8
                    width: parent.width - 16
                    text: "“" + picksState.note + "”"
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: Math.round(section.ui(11))
                    font.italic: true
                    color: Theme.text
                }
            }
            Text {
                objectName: "selectionWaiting"
                Layout.fillWidth: true
                visible: !picksState.hasDetail
                text: picksState.waiting
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Math.round(section.ui(10.5))
                color: Theme.secondary
            }
            PillButton {
                objectName: "copySelectionLink"
                fill: section.roomy
                symbol: "link"
                text: qsTranslate("Velmora", "Chép link chọn ảnh")
                onClicked: picksState.copySelectionLink()
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                visible: picksState.heartedCount > 0
                PillButton {
                    objectName: "selectInGrid"
                    fill: section.roomy
                    symbol: "checkmark.circle"
                    text: qsTranslate("Velmora", "Chọn trong lưới")
                    onClicked: picksState.selectHearted()
                }
                PillButton {
                    objectName: "copyRaw"
                    prominent: true
                    symbol: "sdcard"
                    text: qsTranslate("Velmora", "Chép RAW")
                    onClicked: {
                        picksState.setUpCopy(rawSheet.copy);
                        rawSheet.open();
                    }
                }
            }
        }
    }

    RawCopySheet { id: rawSheet }
}
