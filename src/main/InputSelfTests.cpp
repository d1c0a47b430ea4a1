/*
 * Plays keyboard and mouse input into the window and prints what came of it. The select-all check
 * runs in one go and ends the process, while the click list only sets timers and returns, so its
 * clicks arrive later from the event loop.
 */
#include "HeadlessExit.h"
#include "LibrarySelfTests.h"
#include "ModeArguments.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/SelectionState.h"

namespace velmora {

using namespace std::chrono_literals;

void runSelectAllTest(const SelfTestContext& context) {
    Library& library = context.library;
    const std::size_t before = library.selectionState()->selection().size();
    pressControlKey(context, 'a');
    const std::size_t selected = library.selectionState()->selection().size();
    const std::size_t shown = library.browsing()->visible().size();
    // With a single photo on show the counts could agree although the key did nothing, so at least
    // two must be selected.
    const bool passed = selected == shown && selected > 1;
    printResult(std::string(passed ? "PASS" : "FAIL") + " Ctrl+A: chọn " + std::to_string(before) + " → " +
                std::to_string(selected) + "/" + std::to_string(shown) + " ảnh");
    // The line tells the result; a FAIL also says so in the exit code, for scripts.
    exitProcess(passed ? 0 : 1);
}

void scheduleClicks(const std::shared_ptr<SelfTestContext>& context, const QString& list) {
    int index = 0;
    for (const QString& entry : list.split(';', Qt::SkipEmptyParts)) {
        const QStringList fields = entry.split(',', Qt::SkipEmptyParts);
        // Entries fire at 6 s, 7 s, 8 s and so on. A malformed entry still uses up its second,
        // because its fields are checked only when the timer fires.
        after(std::chrono::milliseconds(6000 + 1000 * index++), [context, fields] {
            QWindow* window = context->window();
            if (!window || fields.size() < 2) return;
            const auto x = parseNumber(fields[0].toStdString()), y = parseNumber(fields[1].toStdString());
            if (!x || !y) return;
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
            // Any third field other than "cmd" means Shift.
            if (fields.size() >= 3) modifiers = fields[2] == "cmd" ? Qt::ControlModifier : Qt::ShiftModifier;
            printResult("CLICK " + fields.join(',').toStdString());
            // Qt's window coordinates already start at the top left.
            click(*window, *x, *y, modifiers);
        });
    }
}

}  // namespace velmora
