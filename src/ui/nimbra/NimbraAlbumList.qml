pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// The manager's list column: the usage card, the filter chips, the new-album row and the albums,
// each with its menu; the empty text below when the filter keeps none.
Rectangle {
    id: column
    required property NimbraManagerState state
    property bool touch: false
    // The wizard, with the state's dropped files.
    signal newAlbum()
    signal editAlbum(string id)

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panel }
        GradientStop { position: 1; color: Theme.canvas }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        NimbraUsageCard {
            objectName: "nimbraUsageCard"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 12
            Layout.bottomMargin: 8
            usage: column.state.usage
            tally: column.state.tally
        }
        ListView {
            id: chips
            objectName: "nimbraChips"
            Layout.fillWidth: true
            Layout.preferredHeight: contentItem.childrenRect.height
            Layout.bottomMargin: 6
            orientation: ListView.Horizontal
            spacing: 6
            leftMargin: 12
            rightMargin: 12
            boundsBehavior: Flickable.StopAtBounds
            model: column.state.chips
            delegate: Rectangle {
                id: chip
                required property int filter
                required property string text
                required property bool current
                objectName: "chip-" + filter
                implicitWidth: chipText.implicitWidth + (column.touch ? 28 : 20)
                implicitHeight: Math.max(column.touch ? 44 : 0, chipText.implicitHeight + (column.touch ? 18 : 10))
                radius: height / 2
                color: chip.current ? Theme.accent : Qt.rgba(1, 1, 1, 0.06)
                AccentGradientRect {
                    anchors.fill: parent
                    visible: chip.current
                    radius: parent.radius
                }
                Text {
                    id: chipText
                    objectName: "chipText"
                    anchors.centerIn: parent
                    text: chip.text
                    textFormat: Text.PlainText
                    font.pixelSize: column.touch ? 14 : 12
                    font.weight: Font.DemiBold
                    color: chip.current ? "white" : Theme.secondary
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: column.state.filter = chip.filter
                }
            }
        }
        ListView {
            id: albums
            objectName: "nimbraAlbums"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 2
            leftMargin: 8
            rightMargin: 8
            bottomMargin: 12
            model: column.state.rows
            ScrollBar.vertical: ScrollBar {}
            header: listTop.component
            ViewSlot { id: listTop; holder: albums.headerItem; content: newAlbumRow }
            NewCloudAlbumRow {
                id: newAlbumRow
                width: albums.width - 16
                onClicked: {
                    column.state.clearDropped();
                    column.newAlbum();
                }
            }
            delegate: Item {
                id: entry
                required property string albumId
                required property string title
                required property int kind
                required property int count
                required property int hearts
                required property bool full
                required property url thumb
                required property bool isNew
                required property bool selected
                objectName: "albumRow-" + albumId
                width: albums.width - 16
                implicitHeight: rowView.implicitHeight
                AlbumListRow {
                    id: rowView
                    anchors.fill: parent
                    title: entry.title
                    kind: entry.kind
                    count: entry.count
                    hearts: entry.hearts
                    full: entry.full
                    thumb: entry.thumb
                    isNew: entry.isNew
                    selected: entry.selected
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: column.state.select(entry.albumId)
                }
                AppContextMenu {
                    objectName: "albumMenu"
                    title: entry.title
                    sections: function() {
                        const id = entry.albumId;
                        return [
                            [MenuActions.entry({ title: qsTranslate("Velmora", "Mở"), icon: "arrow.up.right.square",
                                                 action: function() { column.state.select(id) } }),
                             MenuActions.entry({ title: qsTranslate("Velmora", "Chép link khách mời"), icon: "link",
                                                 action: function() { column.state.copyGuestLink(id) } }),
                             MenuActions.entry({ title: qsTranslate("Velmora", "Chỉnh sửa album…"), icon: "pencil",
                                                 action: function() { column.editAlbum(id) } })],
                            [MenuActions.entry({ title: qsTranslate("Velmora", "Xoá album…"), icon: "trash",
                                                 role: "destructive",
                                                 action: function() { column.state.askDelete([id]) } })]
                        ];
                    }
                }
            }
        }
    }
    // Files dropped on the list open the wizard with them; anything else is taken and ignored.
    DropArea {
        id: listDrop
        objectName: "nimbraListDrop"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: (event) => {
            event.accept(Qt.CopyAction);
            if (column.state.dropFiles(event.urls)) column.newAlbum();
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        visible: listDrop.containsDrag
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
    }
    Text {
        objectName: "nimbraEmpty"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        visible: text !== ""
        text: column.state.emptyText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Theme.secondary
    }
}
