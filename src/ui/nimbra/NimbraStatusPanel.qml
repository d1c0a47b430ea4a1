pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Export
import Velmora.Nimbra

// The Nimbra upload tab: whether photos are being sent, the last error with its retry, a card per
// album with its links, the photos still waiting, and the way to the album manager.
Item {
    id: panel
    objectName: "nimbraStatusPanel"
    required property PhotoCatalog catalog
    required property Projects projects
    required property Uploads uploads
    required property Exports exports
    required property Navigation navigation
    readonly property NimbraStatusState status: statusState

    NimbraStatusState {
        id: statusState
        objectName: "nimbraStatusState"
        catalog: panel.catalog
        projects: panel.projects
        uploads: panel.uploads
        exports: panel.exports
        navigation: panel.navigation
        Component.onCompleted: appear()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            BusyIndicator {
                objectName: "nimbraSending"
                visible: statusState.sending
                running: visible
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
            Symbol {
                visible: !statusState.sending
                symbol: "checkmark.icloud"
                size: 14
                color: Theme.success
            }
            Text {
                objectName: "nimbraStatusText"
                text: statusState.statusText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            Item { Layout.fillWidth: true }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: statusState.lastError !== ""
            spacing: 8
            Text {
                objectName: "nimbraError"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                text: statusState.lastError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.warning
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
            PillButton {
                objectName: "nimbraRetry"
                Layout.alignment: Qt.AlignTop
                prominent: true
                text: qsTranslate("Velmora", "Thử lại")
                onClicked: statusState.retry()
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.stroke }

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn

            Column {
                id: column
                width: scroll.availableWidth
                spacing: 10

                Text {
                    objectName: "nimbraEmpty"
                    width: column.width
                    visible: cards.count === 0
                    text: qsTranslate("Velmora", "Chưa gửi gì lên Nimbra. Tạo album & mã QR khi chuẩn bị phiên chụp, hoặc bật “Gửi lên sau khi xuất” › Nimbra khi xuất ảnh. Ảnh đã xuất trước đây: tab Đã xuất › nút ☁︎↑.")
                    wrapMode: Text.Wrap
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }

                Repeater {
                    id: cards
                    objectName: "nimbraCards"
                    model: statusState.rows
                    delegate: Rectangle {
                        id: card
                        required property int index
                        required property string galleryId
                        required property string title
                        required property string kind
                        required property string symbol
                        required property string link
                        required property string pickLink
                        required property string cover
                        required property url thumb
                        required property string counts
                        required property string time
                        required property bool blocked

                        objectName: "nimbraCard" + index
                        width: column.width
                        height: cardRow.implicitHeight + 16
                        radius: 8
                        color: Theme.withAlpha(Theme.panelRaised, 0.5)

                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (card.link !== "") statusState.openLink(card.link)
                        }
                        RowLayout {
                            id: cardRow
                            anchors.fill: parent
                            anchors.margins: 8
                            spacing: 10

                            RowThumb {
                                objectName: "nimbraCardThumb"
                                side: 44
                                path: card.cover
                                icon: card.symbol
                                Image {
                                    objectName: "nimbraCardRemote"
                                    anchors.fill: parent
                                    visible: card.cover === "" && status === Image.Ready
                                    asynchronous: true
                                    fillMode: Image.PreserveAspectCrop
                                    sourceSize.width: 132
                                    sourceSize.height: 132
                                    source: card.cover === "" ? card.thumb : ""
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Item {
                                    Layout.fillWidth: true
                                    implicitHeight: titleText.implicitHeight
                                    Text {
                                        id: titleText
                                        objectName: "nimbraCardTitle"
                                        width: Math.min(implicitWidth, parent.width
                                                        - (kindText.visible ? kindText.implicitWidth + 6 : 0))
                                        text: card.title
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        color: Theme.text
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 13
                                        font.weight: Font.DemiBold
                                    }
                                    Text {
                                        id: kindText
                                        x: titleText.width + 6
                                        anchors.baseline: titleText.baseline
                                        visible: text !== ""
                                        text: card.kind
                                        color: Theme.secondary
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 10
                                    }
                                }
                                Row {
                                    Text {
                                        id: countsText
                                        objectName: "nimbraCardCounts"
                                        text: card.counts
                                        color: Theme.secondary
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 12
                                    }
                                    Text {
                                        objectName: "nimbraCardTime"
                                        anchors.baseline: countsText.baseline
                                        text: card.time
                                        color: card.blocked ? Theme.warning : Theme.secondary
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 11
                                    }
                                }
                            }
                            Item { Layout.minimumWidth: 6 }
                            AppMenuButton {
                                objectName: "nimbraCardMenu"
                                visible: card.link !== ""
                                title: card.title
                                sections: () => [
                                    [MenuActions.entry({ title: qsTranslate("Velmora", "Chép link khách mời"), icon: "link",
                                                         action: () => statusState.copyGuestLink(card.link) })]
                                    .concat(card.pickLink === "" ? [] : [MenuActions.entry({
                                        title: qsTranslate("Velmora", "Chép link chọn ảnh"), icon: "heart",
                                        action: () => statusState.copyPickLink(card.galleryId, card.pickLink) })]),
                                    [MenuActions.entry({ title: qsTranslate("Velmora", "Mở album"), icon: "arrow.up.forward.square",
                                                         action: () => statusState.openLink(card.link) })]
                                ]
                                label: Component {
                                    Item {
                                        implicitWidth: 44
                                        implicitHeight: 44
                                        Symbol {
                                            anchors.centerIn: parent
                                            symbol: "ellipsis.circle"
                                            size: 20
                                            color: Theme.accent
                                        }
                                    }
                                }
                                ToolTip.visible: hovered
                                ToolTip.delay: 700
                                ToolTip.text: qsTranslate("Velmora", "Chép link khách mời, link chọn ảnh, mở album")
                            }
                        }
                    }
                }

                Column {
                    objectName: "nimbraWaiting"
                    width: column.width
                    visible: statusState.sending
                    spacing: 6
                    topPadding: 4
                    Text {
                        text: qsTranslate("Velmora", "Đang chờ")
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                    }
                    Repeater {
                        id: waitingLines
                        objectName: "nimbraWaitingLines"
                        model: statusState.waiting
                        delegate: RowLayout {
                            id: line
                            required property string name
                            required property string file
                            required property int progress
                            required property double fraction
                            required property string percent
                            required property double since

                            width: column.width
                            spacing: 8
                            RowThumb { side: 32; path: line.file; icon: "photo" }
                            Text {
                                Layout.fillWidth: true
                                text: line.name
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                color: Theme.secondary
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                            }
                            Item { Layout.minimumWidth: 6 }
                            RowLayout {
                                visible: line.progress === NimbraWaitingLines.Video
                                Layout.maximumWidth: 140
                                spacing: 6
                                ProgressBar {
                                    Layout.fillWidth: true
                                    from: 0
                                    to: 1
                                    value: line.fraction
                                    palette.highlight: Theme.accent
                                }
                                Text {
                                    Layout.minimumWidth: 30
                                    horizontalAlignment: Text.AlignRight
                                    text: line.percent
                                    color: Theme.secondary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 10
                                }
                            }
                            PhotoBar {
                                visible: line.progress === NimbraWaitingLines.Sending
                                Layout.maximumWidth: 140
                                since: line.since
                                expected: statusState.uploadSeconds
                            }
                            Symbol {
                                visible: line.progress === NimbraWaitingLines.Paused || line.progress === NimbraWaitingLines.Waiting
                                symbol: line.progress === NimbraWaitingLines.Paused ? "pause.circle" : "clock"
                                size: 12
                                color: Theme.secondary
                            }
                        }
                    }
                    Text {
                        objectName: "nimbraMore"
                        visible: text !== ""
                        text: statusState.moreText
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                    }
                }
            }
        }

        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.stroke }
        RowLayout {
            Layout.fillWidth: true
            NimbraUsageView {
                objectName: "nimbraUsage"
                Layout.fillWidth: true
                Layout.maximumWidth: 320
                Layout.alignment: Qt.AlignBottom
                usage: statusState.usage
            }
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "nimbraOpenManager"
                Layout.alignment: Qt.AlignBottom
                symbol: "icloud"
                text: "Nimbra"
                onClicked: statusState.openManager()
            }
        }
    }
}
