/*
 * Prints the library's selection and view state as one text line whenever that line changes. A
 * timer builds the line every 100 ms and compares it with the last one printed, so a change undone
 * between two ticks leaves no trace. The callback never asks the timer to stop, and it shares
 * ownership of the context, which therefore lives as long as the timer does.
 */
#include "LibrarySelfTests.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/SelectionState.h"

namespace velmora {

using namespace std::chrono_literals;

std::string selectionTraceLine(const Library& library) {
    const PhotoRef current = library.selectionState()->current();
    std::vector<std::string> names;
    for (const PhotoRef& photo : library.selectionState()->selectedItems())
        names.push_back(photo->copyNumber ? photo->name() : photo->url.filename().string());
    const auto& person = library.editTools()->beautyPerson();
    // With no photo, in the grid: current=- selection=[] mode=grid before=false person=- rating=-1
    // flag=9 label=9.
    return "current=" + (current ? current->name() : std::string("-")) + " selection=" + quotedList(names) +
           " mode=" + (library.navigation()->viewMode() == Screens::ViewMode::Edit ? "edit" : "grid") +
           " before=" + (library.editTools()->showBefore() ? "true" : "false") +
           " person=" + (person ? std::to_string(*person) : "-") +
           " rating=" + std::to_string(current ? current->rating() : -1) +
           " flag=" + std::to_string(current ? int(current->flag()) : 9) +
           " label=" + std::to_string(current ? int(current->label()) : 9);
}

void startSelectionTrace(const std::shared_ptr<SelfTestContext>& context) {
    every(100ms, [context, last = std::string()]() mutable {
        std::string line = selectionTraceLine(context->library);
        // The remembered line starts empty, so the first tick prints the starting state.
        if (line != last) {
            printResult("TRACE " + line);
            last = std::move(line);
        }
        return false;
    });
}

}  // namespace velmora
