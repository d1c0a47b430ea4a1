import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Account
import Velmora.Export
import Velmora.Nimbra
import Velmora.Shell

// The settings window: the account and services page, always dark.
ApplicationWindow {
    id: window
    objectName: "settingsWindow"

    required property Library library
    required property AuthManager auth
    required property VelmoraApp app

    title: qsTranslate("Velmora", "Cài đặt")
    width: 560
    height: 600
    color: Theme.window

    // A window of its own closes with the keys every window closes with.
    Shortcut {
        objectName: "settingsClose"
        sequences: ["Escape", "Ctrl+W"]
        context: Qt.WindowShortcut
        onActivated: window.close()
    }

    AccountServicesView {
        id: services
        objectName: "accountServices"
        anchors.fill: parent
        navigation: window.library.navigation
        account: AccountState { auth: window.auth }
        onCloseWindow: window.close()
    }
    // Each showing after the first reads the studio profile again; the first read it as it was made.
    property bool shownOnce: false
    onVisibleChanged: {
        if (!visible) return
        if (shownOnce) {
            studioSection.studio.load()
            nimbraUsage.load()
        }
        shownOnce = true
    }
    // The quota under the page's Nimbra heading, which already names it.
    NimbraUsageSource {
        id: nimbraUsage
        Component.onCompleted: load()
    }
    NimbraUsageView {
        objectName: "accountNimbraUsage"
        parent: services.nimbraUsageSlot
        width: parent ? parent.width : 0
        showTitle: false
        usage: nimbraUsage.usage
    }
    StudioSection {
        id: studioSection
        parent: services.studioSectionSlot
        width: parent ? parent.width : 0
        account: services.account.accountId
    }
    GoogleDriveSection {
        objectName: "googleDriveSection"
        parent: services.googleDriveSlot
        width: parent ? parent.width : 0
        google: window.app.google
        catalog: window.library.catalog
        browsing: window.library.browsing
    }
}
