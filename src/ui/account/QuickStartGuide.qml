pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Account

// Four pages on the tethered workflow. `dismiss` closes the guide; with `hasStart` the last page
// can start a shooting session (`start` follows the dismissal).
Rectangle {
    id: root
    objectName: "quickStartGuide"
    property bool hasStart: false
    property int page: 0
    signal dismiss
    signal start

    readonly property var pages: QuickStartPages.pages
    readonly property bool lastPage: page + 1 === pages.length
    readonly property var shown: pages[Math.min(page, pages.length - 1)]
    QuickStartPageRows { id: pageRows; page: root.page }

    implicitWidth: 480
    implicitHeight: 540
    color: Theme.window

    function next() { page = Math.min(page + 1, pages.length - 1) }
    function back() { page = Math.max(page - 1, 0) }
    function startSession() { dismiss(); start() }
    // Return presses the bar's prominent button.
    function pressDefault() {
        if (!lastPage) next()
        else if (hasStart) startSession()
        else dismiss()
    }

    focus: true
    Keys.onReturnPressed: pressDefault()
    Keys.onEnterPressed: pressDefault()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 22
            Layout.rightMargin: 22
            Layout.topMargin: 18
            Row {
                objectName: "pageDots"
                spacing: 6
                Repeater {
                    model: root.pages.length
                    delegate: Rectangle {
                        required property int index
                        objectName: "pageDot" + index
                        width: index === root.page ? 18 : 6
                        height: 6
                        radius: 3
                        color: index === root.page ? Theme.accent : Theme.withAlpha(Theme.secondary, 0.3)
                        Behavior on width { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
                    }
                }
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "skipButton"
                text: qsTr("Bỏ qua")
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 12
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.dismiss()
                }
            }
        }

        ScrollView {
            id: scroll
            objectName: "guidePage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AsNeeded

            ColumnLayout {
                id: pageColumn
                x: 22
                width: scroll.availableWidth - 44
                spacing: 16
                opacity: 1

                Item { implicitHeight: 2 }
                Rectangle {
                    width: 66
                    height: 66
                    radius: 33
                    color: Theme.withAlpha(Theme.accent, 0.15)
                    GradientSymbol {
                        anchors.centerIn: parent
                        symbol: root.shown.icon
                        size: 30
                    }
                }
                Text {
                    objectName: "guideTitle"
                    Layout.fillWidth: true
                    text: root.shown.title
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 21
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "guideText"
                    Layout.fillWidth: true
                    text: root.shown.text
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                }
                RowLayout {
                    objectName: "guideFlow"
                    visible: pageRows.flow.count > 0
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    Layout.bottomMargin: 10
                    spacing: 0
                    Repeater {
                        model: pageRows.flow
                        delegate: RowLayout {
                            id: step
                            required property string icon
                            required property string label
                            required property int index
                            Layout.fillWidth: step.index > 0
                            spacing: 0
                            Symbol {
                                visible: step.index > 0
                                Layout.fillWidth: true
                                symbol: "arrow.right"
                                size: 13
                                weight: Font.DemiBold
                                color: Theme.secondary
                            }
                            ColumnLayout {
                                spacing: 8
                                Rectangle {
                                    Layout.alignment: Qt.AlignHCenter
                                    width: 56
                                    height: 56
                                    radius: 28
                                    color: Theme.panelRaised
                                    GradientSymbol {
                                        anchors.centerIn: parent
                                        symbol: step.icon
                                        size: 24
                                    }
                                }
                                Text {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: step.label
                                    color: Theme.text
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 12
                                    font.weight: Font.DemiBold
                                }
                            }
                        }
                    }
                }
                Repeater {
                    model: pageRows.rows
                    delegate: Rectangle {
                        id: guideRow
                        required property string icon
                        required property string text
                        objectName: "guideCard"
                        Layout.fillWidth: true
                        implicitHeight: card.implicitHeight + 24
                        radius: 10
                        color: Theme.panel
                        RowLayout {
                            id: card
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 12
                            Symbol {
                                Layout.alignment: Qt.AlignTop
                                Layout.preferredWidth: 24
                                symbol: guideRow.icon
                                size: 15
                                color: Theme.accent
                            }
                            Text {
                                Layout.fillWidth: true
                                text: guideRow.text
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                            }
                        }
                    }
                }
                Item { implicitHeight: 2 }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 22
            spacing: 10
            PillButton {
                objectName: "guideBack"
                visible: root.page >= 1
                text: qsTr("Quay lại")
                onClicked: root.back()
            }
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "guideLater"
                visible: root.lastPage && root.hasStart
                text: qsTr("Để sau")
                onClicked: root.dismiss()
            }
            PillButton {
                objectName: "guideStart"
                visible: root.lastPage && root.hasStart
                prominent: true
                symbol: "record.circle"
                text: qsTr("Bắt đầu phiên chụp")
                onClicked: root.startSession()
            }
            PillButton {
                objectName: "guideDone"
                visible: root.lastPage && !root.hasStart
                prominent: true
                text: qsTr("Xong")
                onClicked: root.dismiss()
            }
            PillButton {
                objectName: "guideNext"
                visible: !root.lastPage
                prominent: true
                symbol: "chevron.right"
                text: qsTr("Tiếp")
                onClicked: root.next()
            }
        }
    }
}
