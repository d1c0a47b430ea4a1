pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Community

// One community item: its picture (or before/after pair), author, tags, counts, what it
// changes, and like, apply, save, delete or report, each told in the status line.
Item {
    id: view
    objectName: "communityDetail"
    required property CommunityDetailState detail
    signal deleteAsked

    CommunityFormHeader {
        id: header
        width: parent.width
        title: view.detail ? view.detail.title : ""
        onBack: view.detail.back()
    }
    Flickable {
        id: scroll
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height + 36
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Flow {
            id: content
            x: 18
            y: 18
            width: scroll.width - 36
            spacing: 20
            readonly property bool wide: width >= 340 + 20 + 300

            Item {
                width: content.wide ? 340 : Math.min(420, content.width)
                height: picture.height
                ComponentLoader {
                    id: picture
                    width: parent.width
                    sourceComponent: view.detail.compareBefore !== "" ? compare : thumb
                }
                Component {
                    id: compare
                    BeforeAfterToggle {
                        width: picture.width
                        before: view.detail.compareBefore
                        after: view.detail.compareAfter
                    }
                }
                Component {
                    id: thumb
                    Rectangle {
                        width: picture.width
                        height: width / 0.8
                        radius: 12
                        color: "transparent"
                        clip: true
                        CommunityThumb {
                            objectName: "detailThumb"
                            anchors.fill: parent
                            address: view.detail.thumbnailURL
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 12
                            color: "transparent"
                            border.color: Theme.stroke
                        }
                    }
                }
            }

            Column {
                id: info
                width: content.wide ? Math.min(420, Math.max(300, content.width - 360)) : content.width
                spacing: 14

                Column {
                    width: parent.width
                    spacing: 6
                    Text {
                        width: parent.width
                        text: view.detail.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 20
                        font.bold: true
                    }
                    Row {
                        spacing: 6
                        CommunityAvatar {
                            size: 20
                            picture: view.detail.authorPicture
                            name: view.detail.authorName
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: view.detail.authorName
                            textFormat: Text.PlainText
                            color: Theme.secondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: view.detail.dateText !== ""
                            text: "· " + view.detail.dateText
                            textFormat: Text.PlainText
                            color: Theme.secondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 12
                        }
                    }
                    SymbolLabel {
                        objectName: "detailHidden"
                        visible: view.detail.hidden
                        symbol: "eye.slash"
                        text: qsTr("Đang bị ẩn khỏi kho cộng đồng (bị báo cáo hoặc quản trị viên ẩn)")
                        color: Theme.warning
                        font.pixelSize: 12
                    }
                }
                Text {
                    width: parent.width
                    visible: view.detail.description !== ""
                    text: view.detail.description
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                }
                Flow {
                    width: parent.width
                    spacing: 6
                    visible: view.detail.tags.count > 0
                    Repeater {
                        objectName: "detailTags"
                        model: view.detail.tags
                        Rectangle {
                            id: tagChip
                            required property string tag
                            width: tagText.implicitWidth + 16
                            height: tagText.implicitHeight + 6
                            radius: height / 2
                            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.18)
                            Text {
                                id: tagText
                                anchors.centerIn: parent
                                text: "#" + tagChip.tag
                                textFormat: Text.PlainText
                                color: Qt.rgba(0.79, 0.76, 1.0, 1)
                                font.family: Theme.fontFamily
                                font.pixelSize: 11
                            }
                        }
                    }
                }
                Row {
                    spacing: 14
                    PillButton {
                        objectName: "likeButton"
                        enabled: !view.detail.busy && !view.detail.hidden
                        symbol: view.detail.liked ? "heart.fill" : "heart"
                        text: view.detail.likesText
                        ToolTip.visible: hovered
                        ToolTip.text: view.detail.likeHelp
                        onClicked: view.detail.like()
                    }
                    SymbolLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "arrow.down.circle"
                        text: view.detail.downloadsText
                        color: Theme.secondary
                        font.pixelSize: 12
                    }
                }

                Column {
                    objectName: "payloadArea"
                    width: parent.width
                    spacing: 8
                    BusyIndicator {
                        visible: view.detail.payload === CommunityDetailState.Loading
                        running: visible
                        width: 24
                        height: 24
                    }
                    Text {
                        objectName: "loadError"
                        width: parent.width
                        visible: view.detail.payload === CommunityDetailState.Failed
                        text: view.detail.loadError
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.warning
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                    PillButton {
                        objectName: "loadRetry"
                        visible: view.detail.payload === CommunityDetailState.Failed
                        text: qsTr("Thử lại")
                        onClicked: view.detail.reloadPayload()
                    }
                    SymbolLabel {
                        objectName: "payloadLine"
                        visible: view.detail.payloadLine !== ""
                        symbol: view.detail.payload === CommunityDetailState.LUT ? "cube" : "slider.horizontal.3"
                        text: view.detail.payloadLine
                        color: Theme.secondary
                        font.pixelSize: 12
                    }
                    PillButton {
                        objectName: "applyButton"
                        width: parent.width
                        visible: view.detail.canApply && view.detail.payload !== CommunityDetailState.Loading
                                 && view.detail.payload !== CommunityDetailState.Failed
                        prominent: true
                        symbol: "wand.and.stars"
                        text: view.detail.applyTitle
                        onClicked: view.detail.apply()
                    }
                    PillButton {
                        objectName: "saveButton"
                        width: parent.width
                        visible: view.detail.payload === CommunityDetailState.Preset
                                 || view.detail.payload === CommunityDetailState.LUT
                        prominent: !view.detail.canApply
                        symbol: "square.and.arrow.down"
                        text: view.detail.payload === CommunityDetailState.LUT ? qsTr("Lưu vào LUT của tôi") : qsTr("Lưu vào preset của tôi")
                        onClicked: view.detail.save()
                    }
                }
                Text {
                    objectName: "detailMessage"
                    width: parent.width
                    visible: view.detail.message !== ""
                    text: view.detail.message
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.success
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.stroke
                }
                Row {
                    enabled: !view.detail.busy
                    PillButton {
                        objectName: "detailDelete"
                        visible: view.detail.mine
                        destructive: true
                        symbol: "trash"
                        text: qsTr("Xoá khỏi cộng đồng")
                        onClicked: view.deleteAsked()
                    }
                    AppMenuButton {
                        objectName: "detailReport"
                        visible: !view.detail.mine && view.detail.signedIn && !view.detail.hidden
                        title: qsTr("Báo cáo preset này?")
                        sections: function() {
                            const reasons = [["inappropriate", qsTr("Nội dung không phù hợp")],
                                             ["spam", qsTr("Spam / không phải preset")],
                                             ["rights", qsTr("Vi phạm bản quyền / quyền riêng tư")]];
                            return [reasons.map(r => MenuActions.entry({ title: r[1], action: () => view.detail.report(r[0]) }))];
                        }
                        label: Component {
                            PillButton {
                                symbol: "flag"
                                text: qsTr("Báo cáo")
                            }
                        }
                    }
                }
            }
        }
    }
}
