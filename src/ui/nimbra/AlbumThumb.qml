import QtQuick
import Velmora.Browse
import Velmora.Kit

// The square album picture: a panel gradient with the kind's symbol, and the album's cover over
// it once loaded (transparent until then, and after a failed load).
Rectangle {
    id: thumb
    required property int kind
    required property url source
    property real size: 52

    implicitWidth: size
    implicitHeight: size
    radius: 10
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panelRaised }
        GradientStop { position: 1; color: Theme.panel }
    }

    GradientSymbol {
        anchors.centerIn: parent
        symbol: AlbumKinds.iconOf(thumb.kind)
        size: 18
        weight: Font.Normal
    }
    RemoteThumb {
        objectName: "albumCover"
        anchors.fill: parent
        visible: String(thumb.source) !== ""
        source: thumb.source
        radius: thumb.radius
        fill: "transparent"
    }
}
