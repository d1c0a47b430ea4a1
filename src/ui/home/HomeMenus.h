#pragma once

#include "library/LibraryAlert.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <string>

namespace velmora::ui {

// One context menu entry as QML's MenuActions takes it, with the command the view hands back.
struct MenuEntry {
    const char* title;  // translation key; `text` wins when set
    QString icon;
    bool destructive = false;
    bool enabled = true;
    QString command;
    QString id;
    QStringList ids;
    std::string text;
};
QVariantMap menuEntry(const MenuEntry& entry);

// The warning before photos, projects or albums go to the trash: the question, that they can
// be restored for 30 days and that the files on the disk stay.
LibraryAlert trashQuestion(std::string title, std::function<void()> confirmed);

}  // namespace velmora::ui
