import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// One link of the live album: its label, the link without "https://", copy and open.
RowLayout {
    id: row
    required property string label  // a translation key
    required property string link
    signal copyRequested
    signal openRequested

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 1
        Text {
            text: qsTranslate("Velmora", row.label)
            textFormat: Text.PlainText
            font.pixelSize: Math.round(Theme.ui(10, Environment.roomy))
            color: Theme.secondary
        }
        Text {
            Layout.fillWidth: true
            text: LinkActions.withoutScheme(row.link)
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            font.pixelSize: Math.round(Theme.ui(10.5, Environment.roomy))
            color: Theme.text
        }
    }
    IconButton {
        objectName: "copyLink"
        systemImage: "doc.on.doc"
        help: QT_TRANSLATE_NOOP("Velmora", "Chép link")
        onClicked: row.copyRequested()
    }
    IconButton {
        objectName: "openLink"
        systemImage: "arrow.up.forward.square"
        help: QT_TRANSLATE_NOOP("Velmora", "Mở trang này")
        enabled: LinkActions.canOpen(row.link)
        onClicked: row.openRequested()
    }
}
