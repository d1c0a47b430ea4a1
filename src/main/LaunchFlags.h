#pragma once

#include <QStringList>
#include <QWindow>

#include <functional>

namespace velmora {

class Library;

// The launch flags the application reads once its main window is first on screen: "--project",
// "--edit" and "--tab" set the window up; the self-test flags ("--test-remove-next" …
// "--edit-photos") schedule their tests, counted from that moment. The self-tests edit, export
// and remove real photos, so they run only on a test catalog (VELMORA_CATALOG); without one they
// print "FAIL cần VELMORA_CATALOG" and change nothing.
struct LaunchFlagsOptions {
    Library& library;
    std::function<QWindow*()> window;  // the first visible window
    QStringList arguments;             // the launch arguments, the program first
    bool testCatalog = false;          // VELMORA_CATALOG is set
};
void runLaunchFlags(const LaunchFlagsOptions& options);

// The paths after `flag` up to the next argument that begins with "--".
QStringList pathsAfter(const QStringList& arguments, const QString& flag);

// The self-test flags, in the order they are read.
const QStringList& selfTestFlags();

}  // namespace velmora
