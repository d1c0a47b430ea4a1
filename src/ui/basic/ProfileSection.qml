pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Basic
import Velmora.Inspector

// The colour profile: the choice of the eight, its strength, and the grey mix of the two
// black-and-white profiles. Hidden sliders keep their stored values.
PanelSection {
    id: section
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property ColorPanelState colour
    readonly property int shown: colour.shownProfile(profile.value)
    readonly property bool monochrome: colour.isMonochromeProfile(shown)

    title: QT_TRANSLATE_NOOP("Velmora", "Profile")
    systemImage: "camera.filters"
    resetName: "profile"

    SettingsBinding { id: profile; selectionState: section.selectionState; editing: section.editing; rendering: section.rendering; path: "basic.extra.profile" }
    SettingsBinding { id: grayMix; selectionState: section.selectionState; editing: section.editing; rendering: section.rendering; path: "basic.extra.grayMix" }

    RowLayout {
        width: parent ? parent.width : 0
        Text {
            text: qsTr("Kiểu màu")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Item { Layout.fillWidth: true }
        AppMenuButton {
            objectName: "profileMenu"
            sections: () => [section.colour.profileTitles.map((title, index) => MenuActions.entry({
                title: title, checked: index === section.shown ? true : null, action: () => profile.value = index }))]
            label: Component {
                Text {
                    objectName: "profileName"
                    text: section.colour.profileTitles[section.shown]
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.Medium
                }
            }
        }
    }
    BoundSlider {
        objectName: "profileAmount"
        visible: section.shown !== 0
        selectionState: section.selectionState
        editing: section.editing
        rendering: section.rendering
        path: "basic.extra.profileAmount"
        title: section.monochrome ? QT_TRANSLATE_NOOP("Velmora", "Độ tương phản") : QT_TRANSLATE_NOOP("Velmora", "Mức áp dụng")
    }
    Text {
        objectName: "grayMixCaption"
        visible: section.monochrome
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        text: qsTr("Trộn đen trắng: mỗi màu gốc thành xám sáng hay tối")
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }
    Repeater {
        model: section.monochrome ? [0, 30, 60, 120, 180, 240, 280, 320] : []
        delegate: ProSlider {
            required property int index
            required property real modelData
            objectName: "grayMix" + index
            width: parent ? parent.width : 0
            title: section.colour.bandNames[index]
            from: grayMix.from
            to: grayMix.to
            value: {
                const mix = grayMix.value
                return mix && index < mix.length ? mix[index] : 0
            }
            track: [Qt.rgba(0.15, 0.15, 0.15, 1), Qt.hsva(modelData / 360, 0.8, 0.9, 1), Qt.rgba(0.95, 0.95, 0.95, 1)]
            // A stored mix shorter than eight bands reads and writes the missing ones as 0.
            onEdited: (v) => {
                const mix = (grayMix.value || []).slice()
                while (mix.length < 8) mix.push(0)
                mix[index] = v
                grayMix.value = mix
            }
            onDragStarted: grayMix.beginDrag()
            onDragEnded: grayMix.endDrag()
        }
    }
}
