#include "shell/KeyMonitor.h"

#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PresetUse.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "util/Localized.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace velmora {
namespace {

constexpr Qt::KeyboardModifiers kCounted = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Command is Ctrl on this platform; option is Alt, and the Mac's control key is Meta.
bool commandAlone(const QKeyEvent& event) { return (event.modifiers() & kCounted) == Qt::ControlModifier; }
bool noModifier(const QKeyEvent& event) { return (event.modifiers() & kCounted) == 0; }

bool isTextInput(const QQuickItem* item) {
    if (!item) return false;
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit") ||
           item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

// Whether an overlay item is a tooltip's: its parts are the QML children of the ToolTip itself.
bool isToolTip(const QQuickItem* item) {
    for (const QQuickItem* part : item->childItems())
        if (const QObject* owner = part->parent(); owner && owner->inherits("QQuickToolTip")) return true;
    return false;
}

// A modal popup shows on the window's overlay; so do menus, which take the keys themselves. A
// tooltip shows there too but takes no keys: one left over the button of a menu just closed must
// not hold the culling keys until the pointer moves.
bool hasOpenSheet(QQuickWindow* window) {
    for (const QQuickItem* layer : window->contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay")) continue;
        for (const QQuickItem* child : layer->childItems())
            if (child->isVisible() && !isToolTip(child)) return true;
    }
    return false;
}

// The selected area of the slim or zoom tool, else the selected heal spot. Operations not made
// yet have nothing selected.
void deleteSelectedRetouch(Library& library) {
    EditOperations* operations = EditOperations::existing(library);
    if (!operations) return;
    switch (library.editTools()->retouchTool()) {
    case EditToolState::RetouchTool::Slim: operations->deleteSelectedSlim(); break;
    case EditToolState::RetouchTool::Zoom: operations->deleteSelectedZoom(); break;
    default:
        if (operations->healSelectedID()) operations->deleteSelectedHealSpot();
        break;
    }
}

}  // namespace

KeyMonitor::KeyMonitor(std::function<Library*()> library, QObject* parent)
    : QObject(parent), m_library(std::move(library)) {}

KeyMonitor::Focus KeyMonitor::focusOf(QWindow* window) {
    Focus focus;
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (!quick) return focus;
    focus.textField = isTextInput(quick->activeFocusItem());
    focus.sheetOpen = hasOpenSheet(quick);
    focus.windowIsSheet = quick->transientParent() != nullptr && quick->modality() != Qt::NonModal;
    return focus;
}

bool KeyMonitor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    // Key events reach the window first and its items after; decide once, at the window.
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window) return false;
    return handle(static_cast<const QKeyEvent&>(*event), focusOf(window));
}

bool KeyMonitor::handle(const QKeyEvent& event, const Focus& focus) {
    Library* library = m_library ? m_library() : nullptr;
    if (!library) return false;
    if (focus.textField) return false;
    const bool down = event.type() == QEvent::KeyPress;
    const bool noSheet = !focus.sheetOpen;
    const bool project = library->navigation()->screen() == Screen::Project;

    if (down && commandAlone(event) && event.key() == Qt::Key_A) {
        if (!noSheet || !project) return false;
        library->selectionState()->selectAll();
        library->navigation()->setLastMessage(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã chọn %n ảnh"),
                                                             library->selectionState()->selection().size()));
        return true;
    }
    if (down && commandAlone(event) && (event.key() == Qt::Key_C || event.key() == Qt::Key_V)) {
        if (!project || !noSheet) return false;
        if (event.key() == Qt::Key_C) {
            if (!library->selectionState()->current()) return false;
            library->windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Copy);
            return true;
        }
        library->presetUse()->pasteSettings();  // no current photo needed: the paste says what it lacks
        return true;
    }
    if (!noModifier(event)) return false;
    if (!project) {
        const bool deleteKey = event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete;
        if (down && deleteKey && noSheet && library->windowRequests()->listKeys()) {
            // Copied: the action may replace the registration.
            const auto action = library->windowRequests()->listKeys()->remove;
            if (action) action();
            return true;
        }
        return false;
    }
    if (focus.windowIsSheet || focus.sheetOpen) return false;

    const bool edit = library->navigation()->viewMode() == ViewMode::Edit;
    if (event.key() == Qt::Key_Backslash || (event.key() == Qt::Key_Space && edit)) {
        if (event.isAutoRepeat()) return true;
        library->editTools()->setShowBefore(down);
        return true;
    }
    if (!down) return false;
    return handleProjectKey(*library, event);
}

bool KeyMonitor::handleProjectKey(Library& library, const QKeyEvent& event) {
    const QString text = event.text().toLower();
    if (text.size() == 1) {
        const QChar c = text[0];
        if (c == u'g') return library.navigation()->backToProject(), true;
        if (c == u'e' || c == u'd') return library.navigation()->enterEdit(), true;
        if (c == u'p') return library.culling()->setFlag(PhotoFlag::Pick, true), true;
        if (c == u'x') return library.culling()->setFlag(PhotoFlag::Reject, true), true;
        if (c == u'u') return library.culling()->unflagTargets(), true;
        if (c >= u'0' && c <= u'5') return library.culling()->setRating(c.unicode() - u'0'), true;
        if (c >= u'6' && c <= u'9') return library.culling()->setLabel(ColorLabel(c.unicode() - u'5')), true;
    }
    const bool edit = library.navigation()->viewMode() == ViewMode::Edit;
    const bool filmstripLeft = Library::defaults().string("filmstripPlacement").value_or("bottom") == "left";
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (edit) return false;
        library.navigation()->enterEdit();
        return true;
    case Qt::Key_Delete:
        // Forward Delete removes photos, except while a retouch tool edits: then it is Delete.
        if (library.editTools()->retouchEditing()) deleteSelectedRetouch(library);
        else library.selectionState()->removeSelection();
        return true;
    case Qt::Key_Backspace:
        // Delete never removes photos; taken even when nothing is selected, so it never reaches
        // a list behind the photo.
        deleteSelectedRetouch(library);
        return true;
    case Qt::Key_Left: library.selectionState()->step(-1); return true;
    case Qt::Key_Right: library.selectionState()->step(1); return true;
    case Qt::Key_Down:
        if (!edit) return library.selectionState()->step(library.browsing()->gridColumns()), true;
        if (filmstripLeft) return library.selectionState()->step(1), true;
        return false;
    case Qt::Key_Up:
        if (!edit) return library.selectionState()->step(-library.browsing()->gridColumns()), true;
        if (filmstripLeft) return library.selectionState()->step(-1), true;
        return false;
    default: return false;
    }
}

}  // namespace velmora
