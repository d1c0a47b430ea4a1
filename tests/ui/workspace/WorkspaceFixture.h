/*
 * Lets a test show the fixture catalog in the complete project workspace. loadWorkspace() exposes
 * the library to QML, adds the two upload statuses the activity display reads, loads the workspace
 * with the library's parts bound to it, and waits for the scene to settle. The root object keeps
 * the last posted notification and a running count, which tests read as root properties.
 */
#pragma once

#include "CatalogViewFixture.h"
#include "QmlHarness.h"
#include "delivery/UploadStatus.h"
#include "library/Library.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace velmora::test {

// The fixture catalog shown in the whole project workspace, with a notification target that
// records what was posted (root properties `lastPosted` and `postCount`).
class WorkspaceFixture : public CatalogViewFixture {
protected:
    // The fixture photos are a second apart with no camera; unstacked, each is a cell of its own.
    static void showBurstsUnstacked() { Library::standardDefaults().setBoolean("stackBursts", false); }

    // The setting is stored in the shared defaults, so it is removed after every test, whether or
    // not the test set it; otherwise the unstacked grid would carry over to later tests.
    void TearDown() override {
        CatalogViewFixture::TearDown();
        Library::standardDefaults().remove("stackBursts");
    }

    // The context properties are set before the load because the QML names them in its bindings.
    // The session panel is passed as a Component, so the workspace creates it when it is needed
    // and not during this load by itself.
    void loadWorkspace(QmlHarness& ui) {
        expose(ui);
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testNimbra"), &nimbra);
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testDrive"), &drive);
        ui.load(R"(
            import Velmora.Workspace
            import Velmora.Session
            ProjectWorkspace {
                id: root
                property string lastPosted
                property int postCount: 0
                navigation: testLibrary.navigation
                selectionState: testLibrary.selectionState
                browsing: testLibrary.browsing
                catalog: testLibrary.catalog
                culling: testLibrary.culling
                editing: testLibrary.editing
                editOperations: testLibrary.editOperations
                editTools: testLibrary.editTools
                rendering: testLibrary.rendering
                snapshots: testLibrary.snapshots
                virtualCopies: testLibrary.virtualCopies
                presetUse: testLibrary.presetUse
                importer: testLibrary.importer
                upkeep: testLibrary.upkeep
                trashBin: testLibrary.trashBin
                exports: testLibrary.exports
                uploads: testLibrary.uploads
                projects: testLibrary.projects
                cameraUse: testLibrary.cameraUse
                windowRequests: testLibrary.windowRequests
                activity: ActivityState {
                    objectName: "activityState"; nimbra: testNimbra; drive: testDrive
                    exports: testLibrary.exports; rendering: testLibrary.rendering; navigation: testLibrary.navigation
                }
                notifications: WindowNotifications {
                    onPosted: (name) => { root.lastPosted = name; ++root.postCount }
                }
                sessionPanel: Component {
                    SessionPanelView {
                        catalog: testLibrary.catalog
                        browsing: testLibrary.browsing
                        selectionState: testLibrary.selectionState
                        navigation: testLibrary.navigation
                        cameraUse: testLibrary.cameraUse
                        rendering: testLibrary.rendering
                        uploads: testLibrary.uploads
                        exports: testLibrary.exports
                        importer: testLibrary.importer
                        presetUse: testLibrary.presetUse
                        projects: testLibrary.projects
                    }
                }
            })");
        // Bindings and layout are up to date on return, so callers can read properties and
        // positions at once.
        ui.settle();
    }

    // QML receives plain pointers to these two. As fixture members they outlive a harness that is
    // local to the test body, and tests can change them while the workspace is shown.
    UploadStatus nimbra;
    UploadStatus drive;
};

}  // namespace velmora::test
