pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Browse
import Velmora.Home
import Velmora.Sheets
import Velmora.Workspace
import Velmora.Account
import Velmora.Export
import Velmora.Camera
import Velmora.Session
import Velmora.Nimbra
import Velmora.Phone
import Velmora.Shell

// The main window: the regular layout, the screen the library names (home,
// project workspace, Nimbra manager), and everything that belongs to the whole window: the
// window-level sheets, the cloud-AI consent request, the library's questions, the undo toast and
// camera banner slots, and the import of files dropped on it.
ApplicationWindow {
    id: window
    objectName: "mainWindow"

    required property Library library
    required property AuthManager auth
    required property VelmoraApp app
    required property MenuCommands commands
    required property Updates updates
    required property AppLanguage language

    property bool showExport: false
    property bool showGuide: false

    title: "Velmora Photo"
    color: Theme.window
    palette.highlight: Theme.accent

    menuBar: AppCommands {
        // A phone has no menu bar: the phone layout's own bars carry its commands.
        visible: !window.phone
        commands: window.commands
        updates: window.updates
        language: window.language
    }

    RestartDialog {
        language: window.language
    }

    WindowRequests {
        id: requests
        objectName: "windowRequests"
        library: window.library
    }

    ActivityState {
        id: activityState
        objectName: "activity"
        exports: window.library.exports
        rendering: window.library.rendering
        navigation: window.library.navigation
        nimbra: window.app.nimbraUploads
        drive: window.app.driveUploads
    }

    Connections {
        target: window.commands
        function onPosted(name) {
            if (name === "velmora.showExport") window.showExport = true
            else if (name === "velmora.showGuide") window.showGuide = true
            else if (name === "VelmoraOpenLiveView") requests.openLiveView()
        }
    }

    Component.onCompleted: if (requests.guideOpensAtStart(app.arguments)) showGuide = true

    function closeGuestQR() { requests.closeSessionReady() }

    // "--phone" shows the phone-sized layout of the same model instead of the regular one.
    // Qt 6.4's linter knows no JavaScript array methods on lists from C++.
    readonly property bool phone: app.arguments.indexOf("--phone") >= 0 // qmllint disable type
    ComponentLoader {
        objectName: "layoutLoader"
        anchors.fill: parent
        active: gate.showsContent
        sourceComponent: window.phone ? phoneLayout : regularLayout
    }

    Component {
        id: phoneLayout
        CompactLayout {
            library: window.library
            auth: window.auth
            arguments: window.app.arguments
            home: Component {
                CompactHome {
                    catalog: window.library.catalog
                    browsing: window.library.browsing
                    navigation: window.library.navigation
                    projects: window.library.projects
                    cameraUse: window.library.cameraUse
                    trashBin: window.library.trashBin
                    questions: window.library.questions
                    upkeep: window.library.upkeep
                    windowRequests: window.library.windowRequests
                    editing: window.library.editing
                    presetUse: window.library.presetUse
                    selectionState: window.library.selectionState
                    rendering: window.library.rendering
                    uploads: window.library.uploads
                    exports: window.library.exports
                    importer: window.library.importer
                    auth: window.auth
                    account: gate.account
                    camera: cameraStatus
                    activity: activityState
                    notifications: window.commands
                    google: window.app.google
                    finders: window.app.cameraFinders
                    arguments: window.app.arguments
                    languageToggle: languageToggleComponent
                }
            }
            sessionPanel: Component {
                SessionPanelView {
                    catalog: window.library.catalog
                    browsing: window.library.browsing
                    selectionState: window.library.selectionState
                    navigation: window.library.navigation
                    cameraUse: window.library.cameraUse
                    rendering: window.library.rendering
                    uploads: window.library.uploads
                    exports: window.library.exports
                    importer: window.library.importer
                    presetUse: window.library.presetUse
                    projects: window.library.projects
                    google: window.app.google
                    finders: window.app.cameraFinders
                }
            }
            onExportRequested: window.showExport = true
        }
    }

    Component {
        id: regularLayout
        Rectangle {
            objectName: "regularLayout"
            color: Theme.window

            ComponentLoader {
                objectName: "screenLoader"
                anchors.fill: parent
                sourceComponent: window.library.navigation.screen === Screens.Project ? projectScreen
                               : window.library.navigation.screen === Screens.Nimbra ? nimbraScreen : homeScreen
            }

            DropArea {
                objectName: "dropTarget"
                anchors.fill: parent
                keys: ["text/uri-list"]
                onDropped: function(drop) {
                    requests.drop(drop.urls)
                    drop.accept(Qt.CopyAction)
                }
            }
        }
    }

    // The hub's state by name for the home screen's camera row and its live view pill.
    CameraStatus {
        id: cameraStatus
        camera: window.library.cameraUse.camera
    }

    Component {
        id: homeScreen
        HomeView {
            catalog: window.library.catalog
            browsing: window.library.browsing
            navigation: window.library.navigation
            projects: window.library.projects
            cameraUse: window.library.cameraUse
            trashBin: window.library.trashBin
            questions: window.library.questions
            upkeep: window.library.upkeep
            windowRequests: window.library.windowRequests
            editing: window.library.editing
            presetUse: window.library.presetUse
            selectionState: window.library.selectionState
            rendering: window.library.rendering
            auth: window.auth
            camera: cameraStatus
            activity: activityState
            notifications: window.commands
            sessionAction: function(name) { requests.openSessionWizard(0, name) }
            languageToggle: Component {
                LanguageToggle {
                    language: window.language
                }
            }
            accountButton: accountButtonComponent
        }
    }

    Component {
        id: accountButtonComponent
        AccountButton {
            id: accountButton
            account: gate.account
            sheetContent: Component {
                PhoneMe {
                    exports: window.library.exports
                    navigation: window.library.navigation
                    questions: window.library.questions
                    catalog: window.library.catalog
                    browsing: window.library.browsing
                    account: gate.account
                    auth: window.auth
                    inSheet: true
                    notifications: window.commands
                    google: window.app.google
                    languageToggle: languageToggleComponent
                    onCloseRequested: accountButton.shown = false
                }
            }
        }
    }

    Component {
        id: languageToggleComponent
        LanguageToggle {
            language: window.language
        }
    }

    Component {
        id: projectScreen
        ProjectWorkspace {
            navigation: window.library.navigation
            selectionState: window.library.selectionState
            browsing: window.library.browsing
            catalog: window.library.catalog
            culling: window.library.culling
            editing: window.library.editing
            editOperations: window.library.editOperations
            editTools: window.library.editTools
            rendering: window.library.rendering
            snapshots: window.library.snapshots
            virtualCopies: window.library.virtualCopies
            presetUse: window.library.presetUse
            importer: window.library.importer
            upkeep: window.library.upkeep
            trashBin: window.library.trashBin
            exports: window.library.exports
            uploads: window.library.uploads
            projects: window.library.projects
            cameraUse: window.library.cameraUse
            windowRequests: window.library.windowRequests
            auth: window.auth
            activity: activityState
            notifications: window.commands
            languageToggle: Component {
                LanguageToggle {
                    language: window.language
                }
            }
            accountButton: accountButtonComponent
            sessionPanel: Component {
                SessionPanelView {
                    catalog: window.library.catalog
                    browsing: window.library.browsing
                    selectionState: window.library.selectionState
                    navigation: window.library.navigation
                    cameraUse: window.library.cameraUse
                    rendering: window.library.rendering
                    uploads: window.library.uploads
                    exports: window.library.exports
                    importer: window.library.importer
                    presetUse: window.library.presetUse
                    projects: window.library.projects
                    google: window.app.google
                    finders: window.app.cameraFinders
                }
            }
        }
    }

    // The album manager as a screen: back (the button or Escape) goes to the project list.
    Component {
        id: nimbraScreen
        NimbraManager {
            uploads: window.library.uploads
            catalog: window.library.catalog
            navigation: window.library.navigation
            questions: window.library.questions
            trashBin: window.library.trashBin
            browsing: window.library.browsing
            exports: window.library.exports
            importer: window.library.importer
            windowRequests: window.library.windowRequests
            style: NimbraManagerState.Style.Screen
            accountButton: accountButtonComponent
        }
    }

    // The undo toast and the camera banner (their own parts) stand in these slots.
    Item {
        objectName: "undoToastSlot"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: childrenRect.width
        height: childrenRect.height
        UndoToast {
            trashBin: window.library.trashBin
            availableWidth: window.width
        }
    }
    // Below the undo toast, which floats 90 points above the bottom.
    StatusLine {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        navigation: window.library.navigation
    }
    Item {
        objectName: "cameraBannerSlot"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: banner.width
        height: banner.height
        CameraBanner {
            id: banner
            width: Math.min(560, window.width)
            cameraUse: window.library.cameraUse
        }
    }

    WindowSheet {
        id: exportSheet
        objectName: "exportSheet"
        request: window.showExport
        preferredWidth: 560
        preferredHeight: (exportSheetBody.item ? exportSheetBody.item.implicitHeight : 400) + 60
        onDismissed: window.showExport = false
        // A new sheet, with its scope and switches read afresh, each time it opens.
        ComponentLoader {
            id: exportSheetBody
            anchors.fill: parent
            active: exportSheet.request
            sourceComponent: ExportSheet {
                selectionState: window.library.selectionState
                browsing: window.library.browsing
                catalog: window.library.catalog
                exports: window.library.exports
                auth: window.auth
                google: window.app.google
                onCloseRequested: window.showExport = false
            }
        }
    }
    WindowSheet {
        id: copySheet
        objectName: "copySettingsSheet"
        request: requests.copySheet >= 0
        preferredWidth: requests.copySheet === 1 ? 680 : 440
        preferredHeight: (copySheetBody.item ? copySheetBody.item.implicitHeight : 200) + 80
        onDismissed: requests.closeCopySheet()
        // A new sheet, with its state started over, each time the library asks for one.
        ComponentLoader {
            id: copySheetBody
            x: 4
            width: parent.width - 8
            active: copySheet.request
            sourceComponent: CopySettingsSheet {
                catalog: window.library.catalog
                selectionState: window.library.selectionState
                browsing: window.library.browsing
                editing: window.library.editing
                presetUse: window.library.presetUse
                windowRequests: window.library.windowRequests
                syncMode: requests.copySheet === 1
            }
        }
    }
    WindowSheet {
        id: sessionWizardSheet
        objectName: "sessionWizardSheet"
        request: requests.sessionWizard
        preferredWidth: 540
        preferredHeight: 700
        padding: 0
        closeButtonShown: false  // the wizard's own "Huỷ" and Escape close it
        onDismissed: requests.closeSessionWizard()
        // A new wizard, starting from its first values, each time the library asks for one.
        ComponentLoader {
            anchors.fill: parent
            active: sessionWizardSheet.request
            sourceComponent: TetherWizard {
                Environment.roomy: true
                radius: 12
                cameraUse: window.library.cameraUse
                uploads: window.library.uploads
                importer: window.library.importer
                presetUse: window.library.presetUse
                google: window.app.google
                finders: window.app.cameraFinders
                hasClose: true
                onCloseRequested: requests.closeSessionWizard()
            }
        }
    }
    // The card for the guests after a session starts with a live album; every way out of it
    // ends the request.
    GuestQRState {
        id: guestQR
        catalog: window.library.catalog
        projectId: requests.sessionReadyProject
    }
    BigQRSheet {
        id: guestQRSheet
        objectName: "guestQRSheet"
        // On the phone a project without a live album shows no sheet and ends the request.
        readonly property bool unusable: window.phone && guestQR.projectId !== "" && !guestQR.hasLive
        readonly property bool request: guestQR.projectId !== "" && !unusable
        onUnusableChanged: if (unusable) window.closeGuestQR()
        parent: Overlay.overlay
        title: guestQR.title
        guestLink: guestQR.guestLink
        studio: guestQR.studio
        pin: guestQR.pin
        faces: guestQR.faces
        requests: guestQR.requests
        qrSide: 210
        // On the phone the sheet rises from the bottom over the whole width: taller with a PIN to show.
        height: window.phone ? window.height * (guestQR.pin !== "" ? 0.66 : 0.62) : 600
        anchors.centerIn: window.phone ? undefined : Overlay.overlay
        width: window.phone ? window.width : 420
        x: window.phone ? 0 : (window.width - width) / 2
        y: window.phone ? window.height - height : (window.height - height) / 2
        cornerRadius: window.phone ? 24 : 12
        onRequestChanged: request ? open() : close()
        Component.onCompleted: if (request) open()
        // `requests` is the sheet's own flag here: the window's requests are reached through it.
        onClosed: if (request) window.closeGuestQR()
    }
    WindowSheet {
        id: exportJobsSheet
        objectName: "exportJobsSheet"
        request: requests.exportJobs
        preferredWidth: 792
        preferredHeight: 560
        closeButtonShown: false  // the sheet's own header closes it
        onDismissed: requests.closeExportJobs()
        // Each opening chooses its tab afresh; closing stops no work.
        ComponentLoader {
            anchors.fill: parent
            active: exportJobsSheet.request
            sourceComponent: ExportJobsSheet {
                exports: window.library.exports
                catalog: window.library.catalog
                projects: window.library.projects
                uploads: window.library.uploads
                google: window.app.google
                nimbra: window.app.nimbraUploads
                nimbraPanel: Component {
                    NimbraStatusPanel {
                        catalog: window.library.catalog
                        projects: window.library.projects
                        uploads: window.library.uploads
                        exports: window.library.exports
                        navigation: window.library.navigation
                    }
                }
                onCloseRequested: requests.closeExportJobs()
            }
        }
    }
    // Escape is the screen's own close request: in test-shot use it may ask first.
    WindowSheet {
        id: cameraRemoteSheet
        objectName: "cameraRemoteSheet"
        request: requests.cameraRemote
        // The whole window: the remote is a screen of its own, not a dialog over one.
        preferredWidth: window.width
        preferredHeight: window.height
        minimumWidth: window.width
        minimumHeight: window.height
        padding: 0
        closeButtonShown: false
        closePolicy: Popup.NoAutoClose
        onDismissed: requests.closeCameraRemote()
        // A new screen, with its state started over, each time the library opens it.
        ComponentLoader {
            objectName: "cameraRemoteLoader"
            anchors.fill: parent
            active: cameraRemoteSheet.request
            sourceComponent: CameraRemoteView {
                cameraUse: window.library.cameraUse
                catalog: window.library.catalog
                browsing: window.library.browsing
                rendering: window.library.rendering
                navigation: window.library.navigation
                presetUse: window.library.presetUse
                selectionState: window.library.selectionState
                editing: window.library.editing
                auth: window.auth
                finders: window.app.cameraFinders
            }
        }
    }
    SystemOpenState {
        id: systemOpenState
        objectName: "systemOpenState"
        browsing: window.library.browsing
        importer: window.library.importer
    }
    WindowSheet {
        objectName: "systemOpenSheet"
        request: requests.systemOpen
        preferredWidth: 460 + 32
        preferredHeight: 470
        onDismissed: requests.closeSystemOpen()
        onAboutToShow: systemOpenState.appear()  // every showing starts from the request's folder
        SystemOpenSheet {
            anchors.fill: parent
            openState: systemOpenState
        }
    }
    WindowSheet {
        id: guideSheet
        objectName: "guideSheet"
        // Waits for the content: not over the sign-in, the splash or the gate's own sheets.
        request: window.showGuide && gate.showsContent && !gate.gateState.splash && !gate.gateState.chooser
                 && !gate.gateState.terms
        preferredWidth: 480 + 32
        preferredHeight: 540 + 66
        onDismissed: window.showGuide = false
        // "Bắt đầu phiên chụp" asked for the wizard: it comes once the guide has gone, never over it.
        property bool wizardAfter: false
        onClosed: {
            requests.guideClosed()
            if (wizardAfter) {
                wizardAfter = false
                requests.openSessionWizard(0)
            }
        }
        onAboutToShow: guide.page = 0   // every showing starts on the first page
        QuickStartGuide {
            id: guide
            anchors.fill: parent
            focus: true
            hasStart: true
            onDismiss: window.showGuide = false
            onStart: {
                if (guideSheet.visible) guideSheet.wizardAfter = true
                else requests.openSessionWizard(0)
            }
        }
    }

    WindowSheet {
        id: consent
        objectName: "cloudAIConsentSheet"
        request: requests.cloudAIConsent
        title: qsTr("Gửi ảnh cho AI xử lý?")
        preferredWidth: 440
        preferredHeight: consentColumn.implicitHeight + 90
        onDismissed: requests.refuseCloudAI()

        component ConsentButton: PillButton {
            id: consentButton
            objectName: "consent-" + consentButton.symbol
            width: consentColumn.width
            fill: true
        }

        // The note, then a divider and the two answers, as the app's menus lay them out.
        Column {
            id: consentColumn
            width: parent.width
            spacing: 10
            Row {
                width: consentColumn.width
                spacing: 8
                // A menu's information line keeps no symbol.
                Symbol {
                    symbol: ""
                    size: 14
                    color: Theme.secondary
                }
                Text {
                    width: consentColumn.width - 22
                    text: qsTr("Một bản nhỏ của ảnh (vùng mặt hoặc cả ảnh, tối đa 1536 px) được gửi qua máy chủ Velmora tới AI Gemini của Google để xử lý, rồi trả về app. Velmora không lưu ảnh; Google xử lý theo điều khoản Gemini API.")
                    color: Theme.secondary
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
            Rectangle { width: consentColumn.width; height: 1; color: Theme.stroke }
            // Each answer runs while the request still holds its task; then the sheet closes.
            ConsentButton { symbol: "checkmark"; text: qsTr("Đồng ý, tiếp tục"); onClicked: requests.acceptCloudAI() }
            ConsentButton { symbol: "xmark"; text: qsTr("Không dùng"); onClicked: requests.refuseCloudAI() }
        }
    }

    AuthGate {
        id: gate
        anchors.fill: parent
        auth: window.auth
        library: window.library
        arguments: window.app.arguments
    }

    Dialog {
        id: question
        objectName: "libraryAlert"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: requests.alertTitle
        width: 420
        readonly property bool request: requests.alert
        onRequestChanged: request ? open() : close()
        closePolicy: Popup.CloseOnEscape
        onRejected: requests.answerAlert(false, "")
        onAccepted: requests.answerAlert(true, alertField.text)
        padding: 14
        topPadding: 8
        // The app's dark panel, so the secondary-coloured message stays readable.
        background: Rectangle {
            color: Theme.panelRaised
            radius: 10
            border.color: Theme.stroke
            border.width: 1
        }
        header: Text {
            objectName: "alertTitle"
            text: question.title
            visible: text !== ""
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.bold: true
            wrapMode: Text.WordWrap
            padding: 14
            bottomPadding: 0
        }

        Column {
            width: parent.width
            spacing: 10
            Text {
                width: parent.width
                text: requests.alertMessage
                color: Theme.secondary
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
            TextField {
                id: alertField
                width: parent.width
                visible: requests.alertHasField
                text: requests.alertField
            }
        }
        footer: Row {
            layoutDirection: Qt.RightToLeft
            spacing: 8
            padding: 12
            PillButton {
                objectName: "alertConfirm"
                prominent: !requests.alertWarning
                destructive: requests.alertWarning
                text: requests.alertConfirm
                onClicked: question.accept()
            }
            PillButton {
                objectName: "alertAlternative"
                visible: requests.alertAlternative !== ""
                text: requests.alertAlternative
                onClicked: requests.chooseAlertAlternative()  // the cleared request closes the dialog
            }
            PillButton {
                objectName: "alertCancel"
                text: requests.alertCancel
                onClicked: question.reject()
            }
        }
    }
}
