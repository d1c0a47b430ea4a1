#pragma once

#include "kit/WindowNotifications.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace velmora {

class Library;

// What the menu bar's items do: each calls a Library operation, or posts a notification that
// the main window handles. The menus keep no state; titles and enabled states follow the
// library through `changed`.
class MenuCommands : public velmora::ui::WindowNotifications {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the menu commands")
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
    Q_PROPERTY(QString deliveryTitle READ deliveryTitle NOTIFY changed)
    Q_PROPERTY(QString filmstripPlacement READ filmstripPlacement NOTIFY changed)
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY changed)
    Q_PROPERTY(QString sessionPanelTitle READ sessionPanelTitle NOTIFY changed)
    Q_PROPERTY(bool sessionPanelEnabled READ sessionPanelEnabled NOTIFY changed)

public:
    explicit MenuCommands(Library& library, QObject* parent = nullptr);

    bool hasCurrent() const;
    // The conditional delivery item of the Nimbra menu: empty (absent) unless a project is browsed.
    QString deliveryTitle() const;
    QString filmstripPlacement() const;
    bool hasCamera() const;
    // "Ẩn Bảng phiên chụp" while the shooting-session panel shows, else "Hiện Bảng phiên chụp".
    QString sessionPanelTitle() const;
    // The panel lives on the project screen: elsewhere its item would change nothing on screen.
    bool sessionPanelEnabled() const;

    Q_INVOKABLE void setFilmstripPlacement(const QString& placement);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void showNimbra();
    Q_INVOKABLE void goHome();
    Q_INVOKABLE void backToProject();
    Q_INVOKABLE void editPhoto();
    Q_INVOKABLE void browseAll();
    Q_INVOKABLE void browseRecent();
    Q_INVOKABLE void pick();
    Q_INVOKABLE void reject();
    Q_INVOKABLE void clearFilter();
    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();
    Q_INVOKABLE void openCopySheet();
    Q_INVOKABLE void openSyncSheet();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    // Copies every part of the current photo's settings.
    Q_INVOKABLE void copyAllSettings();
    Q_INVOKABLE void pasteSettings();
    Q_INVOKABLE void createVirtualCopy();
    Q_INVOKABLE void saveSnapshot();
    Q_INVOKABLE void resetPhoto();
    Q_INVOKABLE void importPhotos();
    Q_INVOKABLE void showExportJobs();
    // "Album " and the number of albums plus one, holding the target photos; then browsed.
    Q_INVOKABLE void newAlbumFromSelection();
    Q_INVOKABLE void zoomFit();
    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    // 0 off, 1 split, 2 side by side.
    Q_INVOKABLE void setCompare(int mode);
    // Without a connected camera the status line says so; the camera's log alone is not on screen.
    Q_INVOKABLE void capture();
    Q_INVOKABLE void readCameraSettings();
    Q_INVOKABLE void toggleSessionPanel();
    // The delivery tab of the shooting-session panel, for the browsed project; from another
    // screen that project opens first, so the tab is on screen.
    Q_INVOKABLE void openDelivery();
    // "Cài đặt…": the settings window, opened by whoever owns it (the application object).
    void setSettingsOpener(std::function<void()> open) { m_openSettings = std::move(open); }
    Q_INVOKABLE void showSettings();

Q_SIGNALS:
    void changed();

private:
    void browse(int sourceKind);

    QPointer<Library> m_library;
    std::function<void()> m_openSettings;
};

}  // namespace velmora
