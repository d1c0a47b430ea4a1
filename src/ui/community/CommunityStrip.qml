pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Community

// A row of at most ten popular community presets or LUTs, loaded once per account. A tile or
// "Xem tất cả" asks for the community sheet through `choose`; `empty` shows after a load that
// found nothing (or failed). Takes 1 pt while loading.
Item {
    id: strip
    objectName: "communityStrip"
    required property AuthManager auth
    property int kind: CommunityStore.Preset
    property real tileWidth: 150
    property Component empty: null
    // A see-all action of the caller's instead of opening the sheet.
    property var seeAll: null
    signal choose(communityStart start)

    implicitHeight: stripModel.count > 0 ? column.implicitHeight : stripModel.loaded && empty ? emptyView.implicitHeight : 1

    CommunityStripState {
        id: stripModel
        auth: strip.auth
        kind: strip.kind
    }

    ComponentLoader {
        id: emptyView
        width: parent.width
        active: stripModel.loaded && stripModel.count === 0 && strip.empty !== null
        sourceComponent: strip.empty
    }
    Column {
        id: column
        width: parent.width
        spacing: 10
        visible: stripModel.count > 0
        Item {
            width: parent.width
            height: heading.implicitHeight
            Text {
                id: heading
                text: strip.kind === CommunityStore.LUT ? qsTr("LUT cộng đồng") : qsTr("Preset cộng đồng")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 19
                font.weight: Font.DemiBold
            }
            Button {
                objectName: "stripSeeAll"
                anchors.right: parent.right
                anchors.baseline: heading.baseline
                flat: true
                background: null
                contentItem: Row {
                    spacing: 2
                    Text {
                        text: qsTr("Xem tất cả")
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "chevron.right"
                        size: 11
                        weight: Font.DemiBold
                        color: Theme.secondary
                    }
                }
                onClicked: {
                    if (strip.seeAll) {
                        // A function the caller hands in: QML has no typed function property.
                        strip.seeAll(); // qmllint disable type
                        stripModel.countSeeAll();
                    } else {
                        strip.choose(stripModel.seeAll());
                    }
                }
            }
        }
        ListView {
            objectName: "stripTiles"
            width: parent.width
            height: strip.tileWidth * 1.25 + 50
            orientation: ListView.Horizontal
            spacing: 10
            clip: true
            model: stripModel
            delegate: Item {
                id: tile
                objectName: "stripTile"
                required property int index
                required property string title
                required property string authorName
                required property string thumbnailURL
                required property int downloads
                width: strip.tileWidth
                height: tileColumn.implicitHeight
                Column {
                    id: tileColumn
                    width: parent.width
                    spacing: 6
                    Rectangle {
                        width: parent.width
                        height: strip.tileWidth * 1.25
                        radius: 12
                        color: "transparent"
                        clip: true
                        CommunityThumb {
                            anchors.fill: parent
                            address: tile.thumbnailURL
                        }
                    }
                    Text {
                        width: parent.width
                        text: tile.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                    Item {
                        width: parent.width
                        height: downloadsLabel.implicitHeight
                        Text {
                            width: parent.width - downloadsLabel.implicitWidth - 4
                            text: tile.authorName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Theme.secondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                        }
                        SymbolLabel {
                            id: downloadsLabel
                            anchors.right: parent.right
                            symbol: "arrow.down.circle"
                            text: String(tile.downloads)
                            spacing: 4
                            color: Theme.secondary
                            font.pixelSize: 11
                        }
                    }
                }
                TapHandler {
                    onTapped: strip.choose(stripModel.openItem(tile.index))
                }
            }
        }
    }
}
