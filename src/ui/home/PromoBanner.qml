pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Home

// Where an announcement of the service may appear; takes no space when there is none.
Item {
    id: bannerView
    objectName: "promoBanner"

    property string slot: "home"
    // The announcement asks the hosting screen to open one of the application's screens.
    signal open(string target)

    // The store whose answer shows; null: the application's.
    property PromoStore store: null

    implicitHeight: cards.implicitHeight
    clip: true
    Behavior on implicitHeight { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }

    PromoBannerState {
        id: bannerState
        objectName: "promoBannerState"
        slot: bannerView.slot
        store: bannerView.store
        onOpenScreen: target => bannerView.open(target)
    }

    Column {
        id: cards
        width: parent.width
        // A new announcement id makes a new card: the old one and all of its state go.
        Repeater {
            model: bannerState.cardIds
            delegate: PromoCard {
                width: cards.width
                promo: bannerState.promo
                banner: bannerState
            }
        }
    }
}
