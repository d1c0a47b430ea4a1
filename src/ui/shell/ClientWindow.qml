import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Camera
import Velmora.Shell

// The client window: the photographer's current photo, as large as the window allows, on black,
// for a second screen facing the client. Closing it turns the client-screen switch off.
ApplicationWindow {
    id: window
    objectName: "clientWindow"

    required property Library library
    required property AuthManager auth
    required property VelmoraApp app

    title: qsTranslate("Velmora", "Màn hình khách")
    color: "black"
    minimumWidth: 480
    minimumHeight: 360

    ClientPictureState {
        id: pictureState
        objectName: "clientPictureState"
        library: window.library
    }
    DefaultsFlag {
        id: openFlag
        key: "clientWindow"
    }
    onClosing: openFlag.value = false

    Item {
        objectName: "clientContent"
        anchors.fill: parent

        FittedPicture {
            objectName: "clientPicture"
            visible: !pictureState.picture.empty
            anchors.fill: parent
            anchors.margins: 12
            picture: pictureState.picture
        }
        Column {
            objectName: "clientPlaceholder"
            visible: pictureState.picture.empty
            anchors.centerIn: parent
            spacing: 10
            GradientSymbol {
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "camera.aperture"
                size: 56
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("Velmora", "Ảnh sẽ hiện ở đây ngay sau khi chụp")
                color: Qt.rgba(1, 1, 1, 0.6)
                font.family: Theme.fontFamily
                font.pixelSize: 15
            }
        }
    }
}
