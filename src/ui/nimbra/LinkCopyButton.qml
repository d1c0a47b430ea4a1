import QtQuick
import Velmora.Kit
import Velmora.Nimbra

// Copies one of the album's links; the link copied last from this screen reads "Đã chép ✓".
PillButton {
    id: button
    required property AlbumDetailState detail
    required property string link
    required property string title

    prominent: symbol === "link"
    text: detail.copied === link && link !== "" ? qsTranslate("Velmora", "Đã chép ✓") : title
    onClicked: detail.copyLink(link, symbol)
}
