import QtQuick
import Velmora.Kit

// A caption above its control.
Column {
    id: field
    property string caption
    default property alias control: holder.data
    spacing: 5
    Text {
        text: field.caption
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.DemiBold
    }
    Item {
        id: holder
        width: field.width
        height: childrenRect.height
    }
}
