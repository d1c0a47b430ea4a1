import QtQuick

// The feed's large touch cards: pressed, the card shrinks to 97 % and dims to 85 %, easing out
// over 0.12 s. The content is the card's children; `clicked` follows a tap anywhere on it.
Item {
    id: card
    default property alias content: body.data
    readonly property bool pressed: tap.pressed
    signal clicked

    Item {
        id: body
        objectName: "pressBody"
        anchors.fill: parent
        scale: card.pressed ? 0.97 : 1
        opacity: card.pressed ? 0.85 : 1
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
        Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
    }
    TapHandler {
        id: tap
        onTapped: card.clicked()
    }
}
