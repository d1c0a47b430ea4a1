pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Browse
import Velmora.Home

// "Dự án", the number shown, the search note, and the trash, pick and sort controls.
RowLayout {
    id: root
    objectName: "projectsHeading"
    required property HomeState homeState

    spacing: 8

    Text {
        text: qsTr("Dự án")
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: Font.DemiBold
    }
    Rectangle {
        implicitWidth: count.implicitWidth + 14
        implicitHeight: 20
        radius: 10
        color: Theme.panelRaised
        Text {
            id: count
            objectName: "projectCount"
            anchors.centerIn: parent
            text: String(root.homeState.projectIds.length)
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }
    Text {
        objectName: "searchNote"
        visible: root.homeState.search !== ""
        text: qsTr("khớp “%1”").arg(root.homeState.search)
        textFormat: Text.PlainText
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
    Item { Layout.fillWidth: true }
    TrashButton {
        count: root.homeState.trashCount
        onClicked: root.homeState.showTrash = true
    }
    PillButton {
        objectName: "pickToggle"
        visible: root.homeState.projectIds.length > 0 || root.homeState.albumIds.length > 0 || root.homeState.picking
        text: root.homeState.picking ? qsTr("Xong") : qsTr("Chọn")
        onClicked: root.homeState.togglePicking()
    }
    AppMenuButton {
        id: sortMenu
        objectName: "sortMenu"
        title: qsTr("Thứ tự dự án")
        sections: function() {
            const titles = root.homeState.sortTitles;
            return [titles.map((title, index) => MenuActions.entry({
                title: qsTranslate("Velmora", title),
                checked: index === root.homeState.sort,
                action: function() { root.homeState.sort = index }
            }))];
        }
        label: Component {
            SymbolLabel {
                objectName: "sortLabel"
                symbol: "arrow.up.arrow.down"
                symbolSize: 12
                text: qsTranslate("Velmora", root.homeState.sortTitles[root.homeState.sort])
                font.family: Theme.fontFamily
                font.pixelSize: 12
                color: Theme.text
            }
        }
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Thứ tự dự án")
        ToolTip.delay: 700
    }
}
