#pragma once

#include "kit/HeldPart.h"
#include "library/CameraUse.h"
#include "library/Projects.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace velmora::ui {

// What the new-project and rename sheets hand to the library's parts. The sheets keep only the
// typed text; the names, the choice of road and the calls are here.
class ProjectSheetActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The projects made and renamed, and the camera whose session wizard the session road opens.
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY partsChanged)
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY partsChanged)

public:
    using QObject::QObject;

    // "<prefix> dd-MM-yyyy HHhmm" in the local time zone.
    static QString autoName(const QString& prefix, const QDateTime& now);
    // The typed name without surrounding spaces and tabs (line breaks stay); blank gives autoName.
    static QString chosenName(const QString& typed, const QString& fallbackPrefix, const QDateTime& now);
    // Exactly one item that the file system says is a folder: the project of that folder. A
    // flag that cannot be read counts as not a folder.
    static bool isSingleFolder(const std::vector<std::filesystem::path>& items);

    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects);
    CameraUse* cameraUse() const { return m_cameraUse; }
    void setCameraUse(CameraUse* cameraUse);

    Q_INVOKABLE QString autoName(const QString& prefix) const;
    Q_INVOKABLE QString chosenName(const QString& typed, const QString& fallbackPrefix) const;
    // The modal chooser of photos and folders; empty when cancelled or nothing was chosen.
    // Opens the chooser; photosChosen follows once it closes (empty when nothing was chosen).
    Q_INVOKABLE void choosePhotos();
    // The photos road once the sheet has closed: the folder's project, or a new project named
    // from the typed text that receives every chosen item in the chooser's order.
    Q_INVOKABLE void makeProject(const QStringList& chosen, const QString& typed) const;
    // The session road without a handler of the presenter's own: the wizard at its first step.
    Q_INVOKABLE void openSessionWizard(const QString& typed) const;
    // The name as typed, untrimmed; the projects ignore an empty one and an unknown album.
    Q_INVOKABLE void rename(const QString& albumId, const QString& name) const;

Q_SIGNALS:
    void partsChanged();
    void photosChosen(const QStringList& chosen);

private:
    HeldPart<Projects> m_projects;
    HeldPart<CameraUse> m_cameraUse;
};

}  // namespace velmora::ui
