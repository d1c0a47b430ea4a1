import QtQuick
import Velmora.Kit
import Velmora.Account

// The launch splash over the whole window: the picture (when the app ships one), the product
// name, the warm-up's bar and step, and on a first setup why it takes longer. No controls.
Rectangle {
    id: root
    objectName: "warmUpView"
    required property WarmUpState warmUp

    color: Theme.window

    SplashPicture {
        id: picture
        anchors.fill: parent
    }
    // Over the picture: darkened towards the edges and towards the text at the bottom.
    Rectangle {
        anchors.fill: parent
        visible: picture.available
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(Theme.window.r, Theme.window.g, Theme.window.b, 0.35) }
            GradientStop { position: 0.45; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(Theme.window.r, Theme.window.g, Theme.window.b, 0.35) }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.45
        visible: picture.available
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Qt.rgba(Theme.window.r, Theme.window.g, Theme.window.b, 0.75) }
            GradientStop { position: 1; color: Qt.rgba(Theme.window.r, Theme.window.g, Theme.window.b, 0.95) }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 64
        spacing: 14

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            VelmoraLogo {
                anchors.verticalCenter: parent.verticalCenter
                size: 34
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Velmora Photo"
                color: "white"
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.5)
                font.family: Theme.fontFamily
                font.pixelSize: 28
                font.weight: Font.Bold
            }
        }
        Text {
            objectName: "firstSetupHeadline"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.warmUp.firstSetup
            text: qsTr("Đang thiết lập cho lần đầu sử dụng")
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            WarmUpBar {
                objectName: "warmUpBar"
                width: 280
                progress: root.warmUp.progress
            }
            Text {
                objectName: "warmUpStepLine"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.warmUp.stepLine
                textFormat: Text.PlainText
                color: Qt.rgba(1, 1, 1, 0.8)
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }
        Text {
            objectName: "firstSetupExplanation"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.warmUp.firstSetup
            text: qsTr("Tối ưu các mô hình AI cho máy này — chỉ ở lần đầu sau khi cài hoặc cập nhật.\nApp mở ngay sau ít giây, phần còn lại chạy ngầm.")
            horizontalAlignment: Text.AlignHCenter
            color: Qt.rgba(1, 1, 1, 0.65)
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }
    }
}
