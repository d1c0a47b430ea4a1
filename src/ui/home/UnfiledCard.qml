import QtQuick
import Velmora.Kit
import Velmora.Home

// The photos of no project, as one tile after the project cards: a click opens them in the
// workspace; the context menu groups them into projects or takes them out of the library.
Item {
    id: root
    objectName: "unfiledCard"
    required property PhotoCatalog catalog
    required property BrowsingState browsing
    required property Navigation navigation
    required property Projects projects
    required property Questions questions
    required property TrashBin trashBin
    readonly property alias unfiled: unfiled

    implicitWidth: 260
    implicitHeight: picture.height + info.implicitHeight

    UnfiledState {
        id: unfiled
        objectName: "unfiledState"
        catalog: root.catalog
        browsing: root.browsing
        navigation: root.navigation
        projects: root.projects
        questions: root.questions
        trashBin: root.trashBin
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Theme.panel
    }

    Item {
        id: picture
        width: parent.width
        height: 170
        Rectangle { anchors.fill: parent; radius: 10; color: Theme.panelRaised }
        Rectangle { width: parent.width; height: parent.height / 2; anchors.bottom: parent.bottom; color: Theme.panelRaised }
        CoverPicture {
            objectName: "unfiledCover"
            anchors.fill: parent
            visible: unfiled.hasCover
            image: unfiled.cover
            cornerRadius: 10
            opacity: 0.55
        }
        Symbol {
            anchors.centerIn: parent
            symbol: "tray.full"
            size: 30
            color: Qt.rgba(1, 1, 1, 0.85)
        }
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            width: count.implicitWidth + 14
            height: count.implicitHeight + 6
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.6)
            Text {
                id: count
                objectName: "unfiledCount"
                anchors.centerIn: parent
                text: String(unfiled.photoCount)
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 11
                font.weight: Font.Bold
            }
        }
    }

    Column {
        id: info
        anchors.top: picture.bottom
        width: parent.width
        padding: 10
        spacing: 4
        Text {
            text: qsTr("Ảnh chưa thuộc dự án")
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        Text {
            width: parent.width - 20
            text: qsTr("Chuột phải để gom thành dự án hoặc bỏ khỏi thư viện")
            elide: Text.ElideRight
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: "transparent"
        border.width: 1
        border.color: Theme.withAlpha(Theme.warning, 0.5)
    }

    MouseArea {
        anchors.fill: parent
        onClicked: unfiled.open()
    }
    AppContextMenu {
        objectName: "unfiledMenu"
        title: qsTr("Ảnh chưa thuộc dự án")
        sections: function() {
            return HomeMenu.entries(unfiled.menu(), function(e) { unfiled.run(e.command, e.ids) });
        }
    }
}
