import QtQuick
import QtQuick.Layouts
import Velmora.Kit

// A titled, collapsible section of an edit panel. `title` is a translation key (context
// "Velmora"); the body is the section's children. Standalone sections are always open.
Item {
    id: root
    property string title
    property string systemImage
    property bool expanded: true          // view state; starts from the value given at creation
    property Component trailing: null
    property SectionReset reset: null
    default property alias content: body.data

    readonly property bool roomy: Environment.roomy
    readonly property bool standalone: Environment.inspectorSectionStandalone
    readonly property bool isExpanded: standalone || expanded
    readonly property real sideInset: roomy ? 14 : 12

    implicitWidth: Math.max(headerRow.implicitWidth, body.implicitWidth + 2) + 2 * sideInset
    implicitHeight: header.height + (isExpanded ? bodyShape.height : 0)

    Rectangle {
        id: headerShape
        objectName: "sectionHeaderShape"
        width: root.width
        // Open, the shape runs on under the body so the two join without a seam.
        height: header.height + (root.isExpanded ? 10 : 0)
        radius: 8
        color: Theme.section
    }

    Item {
        id: header
        objectName: "sectionHeader"
        width: root.width
        height: headerRow.implicitHeight + 2 * (root.roomy ? 15 : 11)

        // Clicks on the row's own items toggle; the insets around the row do not react, and the
        // trailing view and reset button, drawn above this area, keep their own clicks.
        MouseArea {
            objectName: "sectionToggle"
            x: headerRow.x
            y: headerRow.y
            width: headerRow.width
            height: headerRow.height
            onClicked: if (!root.standalone) root.expanded = !root.expanded
        }

        RowLayout {
            id: headerRow
            x: root.sideInset
            width: parent.width - 2 * root.sideInset
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Symbol {
                objectName: "sectionChevron"
                visible: !root.standalone
                symbol: "chevron.right"
                size: root.roomy ? 13 : 9
                weight: Font.Bold
                color: Theme.secondary
                rotation: root.expanded ? 90 : 0
                Behavior on rotation { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
            }
            Symbol {
                visible: root.systemImage !== ""
                symbol: root.systemImage
                size: root.roomy ? 17 : 12
                color: Theme.secondary
            }
            Text {
                objectName: "sectionTitle"
                Layout.fillWidth: true
                text: qsTranslate("Velmora", root.title)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: root.roomy ? 18 : 12
                font.weight: Font.DemiBold
            }
            ComponentLoader {
                active: root.trailing !== null
                visible: active
                sourceComponent: root.trailing
            }
            SectionResetButton {
                objectName: "sectionReset"
                visible: root.reset !== null
                title: root.title
                section: root.reset
            }
        }
    }

    Rectangle {
        id: bodyShape
        objectName: "sectionBody"
        visible: root.isExpanded
        y: header.height
        width: root.width
        height: body.implicitHeight + (root.roomy ? 14 : 12)
        radius: 8
        color: Theme.section
        Rectangle {   // square top corners where the body meets the header
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Column {
            id: body
            x: 2 + root.sideInset
            width: parent.width - 2 - 2 * root.sideInset
            spacing: root.roomy ? 12 : 8
        }
    }
}
