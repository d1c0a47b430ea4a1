import QtQuick
import Velmora.Kit

// Where the main window would present a menu as a sheet. On the desktop it presents nothing and
// leaves its content as it is; `isPresented`, `title` and `sections` are neither read nor reset.
Item {
    property bool isPresented: false
    property string title
    property var sections: function() { return []; }
}
