import QtQuick
import Velmora.Kit
import Velmora.Nimbra

// An album's guest-facing settings at a glance: deletion date, PIN and selfie search. No controls.
Column {
    id: summary
    required property AlbumSettingsSummaryModel rows

    spacing: 4

    Repeater {
        model: summary.rows
        delegate: Row {
            id: row
            required property string symbol
            required property string text
            required property int tone
            readonly property color tint: tone === AlbumSettingsSummaryModel.Warning ? Theme.warning
                                        : tone === AlbumSettingsSummaryModel.Accent ? Theme.accent : Theme.secondary
            objectName: "summaryRow"
            spacing: 5
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: row.symbol
                size: 12
                color: row.tint
            }
            Text {
                objectName: "summaryText"
                anchors.verticalCenter: parent.verticalCenter
                text: row.text
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: row.tint
            }
        }
    }
}
