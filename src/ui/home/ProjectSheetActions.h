#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include "kit/LibraryView.h"

#include <filesystem>
#include <vector>

namespace velmora {
class Library;
}

namespace velmora::ui {

// What the new-project and rename sheets hand to the library. The sheets keep only the typed
// text; the names, the choice of road and the library calls are here.
class ProjectSheetActions : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT

public:
    using LibraryView::LibraryView;

    // "<prefix> dd-MM-yyyy HHhmm" in the local time zone.
    static QString autoName(const QString& prefix, const QDateTime& now);
    // The typed name without surrounding spaces and tabs (line breaks stay); blank gives autoName.
    static QString chosenName(const QString& typed, const QString& fallbackPrefix, const QDateTime& now);
    // Exactly one item that the file system says is a folder: the project of that folder. A
    // flag that cannot be read counts as not a folder.
    static bool isSingleFolder(const std::vector<std::filesystem::path>& items);

    void setLibrary(Library* library) override;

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
    // The name as typed, untrimmed; the library ignores an empty one and an unknown album.
    Q_INVOKABLE void rename(const QString& albumId, const QString& name) const;

Q_SIGNALS:
    void photosChosen(const QStringList& chosen);

private:
};

}  // namespace velmora::ui
