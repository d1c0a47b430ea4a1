pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Export

// Step 2: how many photos were hearted and found, missing or worth a second look; each count
// sets the list's filter.
Column {
    id: root
    required property OriginalsCopyState copy
    spacing: 6

    component SummaryLine: Item {
        id: line
        required property string icon
        required property string label
        required property color tint
        required property int filter
        width: root.width
        height: 20
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 7
            Symbol { symbol: line.icon; size: 12; color: line.tint; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "summaryText"
                text: line.label
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.Medium
            }
        }
        Symbol {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.copy.filter === line.filter
            symbol: "chevron.right"
            size: 10
            color: Theme.secondary
        }
        MouseArea { anchors.fill: parent; onClicked: root.copy.filter = line.filter }
    }

    SymbolLabel {
        objectName: "heartsLine"
        visible: root.copy.namesLoaded && root.copy.nameCount > 0
        symbol: "heart.fill"
        text: root.copy.heartsText
        color: Theme.accent2
    }
    Row {
        visible: root.copy.scanning
        spacing: 8
        BusyIndicator { width: 16; height: 16; running: parent.visible }
        Text {
            text: qsTranslate("Velmora", "Đang tìm file gốc…")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
    }
    Text {
        visible: !root.copy.scanning && !root.copy.hasSources
        text: qsTranslate("Velmora", "Chọn nơi có file gốc ở bước 1.")
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
    Column {
        id: summary
        readonly property bool shown: !root.copy.scanning && root.copy.hasSources && root.copy.searched
                                      && root.copy.rowCount > 0
        visible: shown
        width: parent.width
        spacing: 4
        SummaryLine {
            objectName: "foundLine"
            icon: "checkmark.circle.fill"
            label: root.copy.foundText
            tint: Theme.success
            filter: OriginalsCopyState.All
        }
        SummaryLine {
            objectName: "missingLine"
            visible: root.copy.missingCount > 0
            icon: "xmark.circle.fill"
            label: root.copy.missingText
            tint: Theme.danger
            filter: OriginalsCopyState.Missing
        }
        SummaryLine {
            objectName: "reviewLine"
            visible: root.copy.reviewCount > 0
            icon: "exclamationmark.triangle.fill"
            label: root.copy.reviewText
            tint: Theme.warning
            filter: OriginalsCopyState.Review
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: root.copy.missingCount > 0
                  ? qsTranslate("Velmora", "Ảnh không thấy file gốc: cắm thêm thẻ hoặc thêm thư mục ở bước 1. Bỏ tích ở danh sách bên phải ảnh nào không muốn chép.")
                  : qsTranslate("Velmora", "Bỏ tích ở danh sách bên phải ảnh nào không muốn chép.")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }
    }
}
