#pragma once

// The application's QML modules, linked in statically. The one list, included once by the
// executable's main() and once by the view tests' harness; a new module is added here.

#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Velmora_KitPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_BrowsePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_HomePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_InspectorPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_BasicPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_LooksPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_RetouchPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_BeautyPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_MasksPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SheetsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_WorkspacePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_CanvasPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_CullingPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_AccountPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_AlbumOptionsPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ExportPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_CameraPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_NimbraPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_SessionPlugin)
Q_IMPORT_QML_PLUGIN(Velmora_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Velmora_ShellPlugin)
