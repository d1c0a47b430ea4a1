import QtQml
import Velmora.Kit

// What an inspector section's reset button needs from the library: whether the current photo's
// section differs from its neutral state, how many photos an action targets, and the request to
// reset them all (answered by the library, which makes one undo step per photo).
QtObject {
    property bool changed: false
    property int targetCount: 0
    signal requested(string title)
}
