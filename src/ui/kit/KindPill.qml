import QtQuick
import Velmora.Kit

// The small coloured label that names an album's kind.
Rectangle {
    id: pill
    // An AlbumKinds.Kind.
    required property int kind
    readonly property color tint: pill.kind === AlbumKinds.Live ? Theme.success
                                 : pill.kind === AlbumKinds.Edited ? Theme.accent2 : Theme.accent

    implicitWidth: title.implicitWidth + 14
    implicitHeight: title.implicitHeight + 4
    radius: height / 2
    color: Theme.withAlpha(pill.tint, 0.16)

    Text {
        id: title
        objectName: "kindTitle"
        anchors.centerIn: parent
        text: AlbumKinds.titleOf(pill.kind)
        textFormat: Text.PlainText
        font.pixelSize: 10
        font.bold: true
        color: pill.tint
        maximumLineCount: 1
    }
}
