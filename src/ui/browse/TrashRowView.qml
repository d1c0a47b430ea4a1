import QtQuick
import Velmora.Kit
import Velmora.Browse

// One row of a trash list: its cover photo (or symbol), title, detail with the days left, and
// "Khôi phục" with the row menu; while picking, a check mark instead, and a click toggles it.
Item {
    id: root
    property string icon
    property string photoId     // a photo of this catalog to show ("" for none)
    property string photoPath
    property url thumbURL       // else a remote picture (an empty address for none)
    property string title
    property string detail      // the full second line, days left included
    property string cellLabel   // the photo cell's days left
    property int daysLeft: 0
    property var check: null    // null: not picking; true or false: picked or not
    signal toggle()
    signal restore()
    signal purge()

    readonly property bool picking: check !== null && check !== undefined
    readonly property bool hasPicture: photoId !== "" || String(thumbURL) !== ""
    readonly property var sections: function() {
        return [[MenuActions.entry({ title: qsTr("Khôi phục"), icon: "arrow.uturn.backward",
                                     action: function() { root.restore() } })],
                [MenuActions.entry({ title: qsTr("Xoá vĩnh viễn…"), icon: "trash", role: "destructive",
                                     action: function() { root.purge() } })]];
    }

    implicitWidth: 480
    implicitHeight: Math.max(leading.height, lines.implicitHeight, trailing.implicitHeight) + 12

    // While picking, a click anywhere on the row (its check mark too) toggles it.
    TapHandler {
        objectName: "rowTap"
        onTapped: if (root.picking) root.toggle()
    }
    AppContextMenu {
        objectName: "rowContextMenu"
        title: root.title
        sections: root.sections
    }

    Item {
        id: leading
        anchors.verticalCenter: parent.verticalCenter
        width: root.hasPicture ? 54 : 28
        height: root.hasPicture ? 54 : 28
        TrashPhotoCell {
            objectName: "rowPhoto"
            visible: root.photoId !== ""
            anchors.fill: parent
            label: root.cellLabel
            LocalTrashThumb {
                objectName: "rowThumb"
                anchors.fill: parent
                photoId: root.photoId
                path: root.photoPath
                fill: Theme.panelRaised
                radius: 6
            }
        }
        TrashPhotoCell {
            objectName: "rowRemotePhoto"
            visible: root.photoId === "" && String(root.thumbURL) !== ""
            anchors.fill: parent
            label: root.cellLabel
            RemoteThumb {
                objectName: "rowRemoteThumb"
                anchors.fill: parent
                source: root.photoId === "" ? root.thumbURL : ""
                fill: Theme.panelRaised
                radius: 6
            }
        }
        Symbol {
            objectName: "rowIcon"
            visible: !root.hasPicture
            anchors.centerIn: parent
            symbol: root.icon
            size: 16
            color: Theme.secondary
        }
    }

    Column {
        id: lines
        anchors.left: leading.right
        anchors.leftMargin: 10
        anchors.right: trailing.left
        anchors.rightMargin: 16   // 6 of room and the 10 between items
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            objectName: "rowTitle"
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Math.round(13.5)
            font.weight: Font.DemiBold
        }
        Text {
            objectName: "rowDetail"
            width: parent.width
            text: root.detail
            textFormat: Text.PlainText  // it may hold a name from the service
            elide: Text.ElideRight
            color: root.daysLeft <= 3 ? Theme.warning : Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: Math.round(11.5)
        }
    }

    Row {
        id: trailing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        PillButton {
            objectName: "rowRestore"
            visible: !root.picking
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Khôi phục")
            onClicked: root.restore()
        }
        AppMenuButton {
            objectName: "rowMenu"
            visible: !root.picking
            title: root.title
            sections: root.sections
            label: Component {
                Item {
                    implicitWidth: 44
                    implicitHeight: 44
                    Symbol {
                        anchors.centerIn: parent
                        symbol: "ellipsis"
                        size: 15
                        weight: Font.DemiBold
                        color: Theme.secondary
                    }
                }
            }
        }
        Item {
            visible: root.picking
            width: 44
            height: 44
            Symbol {
                objectName: "rowCheck"
                anchors.centerIn: parent
                symbol: root.check === true ? "checkmark.circle.fill" : "circle"
                size: 22
                weight: Font.DemiBold
                color: root.check === true ? Theme.accent : Theme.secondary
            }
        }
    }
}
