import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit

// "Tạo album mới" at the top of the album list: a dashed plus tile and two lines.
AbstractButton {
    id: row
    objectName: "newCloudAlbumRow"
    implicitHeight: line.implicitHeight + 14
    background: Item {}
    contentItem: Item {}

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.margins: 7
        spacing: 11
        Rectangle {
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
            radius: 10
            color: Theme.withAlpha(Theme.accent, 0.15)
            DashedFrame {
                anchors.fill: parent
                color: Theme.withAlpha(Theme.accent, 0.6)
                radius: 10
                lineWidth: 1.2
                dash: 4
                gap: 3
            }
            GradientSymbol {
                anchors.centerIn: parent
                symbol: "plus"
                size: 18
                weight: Font.DemiBold
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                text: qsTranslate("Velmora", "Tạo album mới")
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.accent
                maximumLineCount: 1
            }
            Text {
                Layout.fillWidth: true
                text: qsTranslate("Velmora", "Chọn ảnh, đặt tên, ngày tự xoá — có ngay link và mã QR cho khách")
                textFormat: Text.PlainText
                font.pixelSize: Math.round(10.5)
                color: Theme.secondary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
