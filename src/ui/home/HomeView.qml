import QtQuick
import Velmora.Kit

// The home screen: the projects and albums of the open catalog.
Item {
    id: home
    objectName: "homeView"

    required property QtObject library
}
