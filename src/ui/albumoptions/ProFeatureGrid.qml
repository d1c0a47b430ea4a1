import QtQuick
import Velmora.AlbumOptions

// Option cards two to a row, each row as tall as its tallest card.
EqualRowsGrid {
    columns: 2
    spacing: 10
}
