import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Account

// The Google sign-in of a place that needs an account: present while the service is configured
// and nobody is signed in, with the running sign-in and its failure beside it.
ColumnLayout {
    id: root
    objectName: "signInOffer"
    // The account session (an AuthManager); nothing shows without one.
    property alias auth: offer.auth
    readonly property bool present: offer.auth !== null && offer.configured && !offer.signedIn

    visible: present
    spacing: 4

    AccountState {
        id: offer
    }

    PillButton {
        objectName: "signInButton"
        prominent: true
        symbol: "person.crop.circle"
        text: offer.signingIn === "" ? qsTranslate("Velmora", "Đăng nhập với Google")
                                     : qsTranslate("Velmora", "Đang đăng nhập…")
        enabled: offer.signingIn === ""
        onClicked: offer.signIn()
    }
    Text {
        objectName: "signInFailure"
        Layout.fillWidth: true
        visible: offer.errorMessage !== ""
        text: offer.errorMessage
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.warning
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
}
