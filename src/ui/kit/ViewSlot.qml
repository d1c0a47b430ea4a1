import QtQuick

// The header or footer of a ListView or GridView in a file whose components are bound to it.
// Qt's item views make those components in a context of their own, which a bound component
// refuses, so the view's slot gets this file's plain `component` and the item written in the
// file moves into the item the view made from it, which takes the content's size.
//     GridView { id: grid; header: top.component }
//     ViewSlot { id: top; holder: grid.headerItem; content: Column { width: grid.width } }
QtObject {
    id: slot
    required property Item content
    // The item the view made from `component`: its headerItem or footerItem.
    required property Item holder
    readonly property Component component: Component { Item {} }

    readonly property Binding placing: Binding {
        target: slot.content
        property: "parent"
        value: slot.holder
    }
    readonly property Binding sizingWidth: Binding {
        target: slot.holder
        property: "width"
        value: slot.content.width
    }
    readonly property Binding sizingHeight: Binding {
        target: slot.holder
        property: "height"
        value: slot.content.height
    }
}
