pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Export

// The right pane: the header with the count and the filter, then a spinner, the empty view or
// one row per shown pick.
Item {
    id: root
    required property OriginalsCopyState copy

    Item {
        id: header
        width: parent.width
        height: 56
        Row {
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            Text {
                text: qsTranslate("Velmora", "Ảnh khách chọn")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.bold: true
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "headerCount"
                visible: root.copy.rowCount > 0
                text: root.copy.headerCountText
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 12
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        SegmentedPills {
            objectName: "filterPills"
            visible: root.copy.searched && root.copy.rowCount > 0
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            width: 250
            fill: true
            selection: root.copy.filter
            options: [{ value: OriginalsCopyState.All, title: qsTranslate("Velmora", "Tất cả") },
                      { value: OriginalsCopyState.Missing, title: qsTranslate("Velmora", "Không thấy") },
                      { value: OriginalsCopyState.Review, title: qsTranslate("Velmora", "Cần xem") }]
            onPicked: value => root.copy.filter = value
        }
    }
    Rectangle { y: header.height; width: parent.width; height: 1; color: Theme.stroke }

    Item {
        id: area
        y: header.height + 1
        width: parent.width
        height: parent.height - y

        BusyIndicator {
            objectName: "listSpinner"
            anchors.centerIn: parent
            running: visible
            visible: !root.copy.namesLoaded || (root.copy.scanning && root.copy.rowCount === 0)
        }
        EmptyStateView {
            objectName: "emptyPicks"
            anchors.centerIn: parent
            width: Math.min(460, parent.width - 40)
            visible: root.copy.namesLoaded && root.copy.nameCount === 0
            systemImage: "sdcard"
            title: qsTranslate("Velmora", "Khách chưa thả tim ảnh nào")
            message: root.copy.error !== "" ? root.copy.error
                                            : qsTranslate("Velmora", "Khi khách chọn xong, các ảnh họ tim sẽ hiện ở đây.")
        }
        Column {
            visible: root.copy.namesLoaded && root.copy.nameCount > 0
                     && !(root.copy.scanning && root.copy.rowCount === 0)
            width: parent.width
            height: parent.height
            Rectangle {
                objectName: "sourceBanner"
                visible: !root.copy.hasSources
                width: parent.width
                height: visible ? banner.implicitHeight + 20 : 0
                color: Qt.alpha(Theme.accent, 0.08)
                SymbolLabel {
                    id: banner
                    x: 18
                    width: parent.width - 36
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "info.circle"
                    text: qsTranslate("Velmora", "Cắm thẻ nhớ hoặc thêm thư mục ở bước 1 để tìm file gốc của các ảnh này. Ảnh được khớp theo tên file, ví dụ P1431995.jpg → P1431995.RW2.")
                    color: Theme.secondary
                }
            }
            ListView {
                objectName: "pickList"
                width: parent.width
                height: parent.height - y
                clip: true
                model: root.copy.rows
                delegate: Column {
                    id: cell
                    required property int index
                    required property string name
                    required property bool found
                    required property bool checked
                    required property string badge
                    required property int badgeKind
                    required property string fileName
                    required property string sidecars
                    required property string detail
                    required property bool hasNote
                    required property string sizeText
                    required property url thumbURL
                    required property string localPath
                    width: ListView.view.width
                    RawRow {
                        x: 18
                        width: cell.width - 36
                        name: cell.name
                        found: cell.found
                        checked: cell.checked
                        badge: cell.badge
                        badgeKind: cell.badgeKind
                        fileName: cell.fileName
                        sidecars: cell.sidecars
                        detail: cell.detail
                        hasNote: cell.hasNote
                        sizeText: cell.sizeText
                        thumbURL: cell.thumbURL
                        localPath: cell.localPath
                        searched: root.copy.searched
                        onToggle: root.copy.toggleRow(cell.name)
                    }
                    Rectangle { width: cell.width; height: 1; color: Theme.stroke }
                }
            }
        }
    }
}
