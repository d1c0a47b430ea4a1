/*
 * Tests syncing and copy-paste of settings on the open library: each test sets known exposures,
 * drives the selection and the presets, reads the exposures back and prints PASS or FAIL lines. A
 * finished test ends the process with its verdict as the exit code. Values are read straight after
 * each action, so the actions have to take effect before their calls return.
 */
#include "HeadlessExit.h"
#include "LibrarySelfTests.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"

namespace velmora {
namespace {

using CopySheetMode = MainWindowRequests::CopySheetMode;

// A missing photo reads as 0, which matches neither exposure the tests look for, so it fails the
// check.
double exposureOf(const PhotoRef& photo) { return photo ? photo->settings().basic.exposure : 0; }

// Changes one value in a copy of the whole settings so that the others survive; the photo must not
// be null.
void setExposure(Library& library, const PhotoRef& photo, double exposure) {
    EditSettings settings = photo->settings();
    settings.basic.exposure = exposure;
    library.setSettings(settings, photo, true);
}

std::string nameOf(const PhotoRef& photo) { return photo ? photo->name() : "-"; }

}  // namespace

void runSyncTest(const SelfTestContext& context) {
    Library& library = context.library;
    const std::vector<PhotoRef> visible = library.browsing()->visible();
    if (visible.size() < 3) {
        printResult("FAIL cần ≥ 3 ảnh");
        exitProcess(1);
    }
    const PhotoRef a = visible[0], b = visible[1], c = visible[2];
    setExposure(library, a, 1.25);
    // c gets a value of its own because it ends up as the current photo: a sync taken from it
    // would leave -0.5 in b, and the verdict would show it.
    setExposure(library, c, -0.5);
    SelectionState& selection = *library.selectionState();
    selection.select(a);
    selection.select(b, {.extend = true});
    selection.select(c, {.extend = true});
    const PhotoRef source = selection.syncSource();
    // The source has to be the photo selected first, although the one selected last is current.
    const bool fromFirst = source && source->id == a->id && selection.currentID() == std::optional<Uuid>(c->id);
    library.presetUse()->sync({SettingsPart::Basic}, selection.selectedItems());
    const bool verdict = fromFirst && exposureOf(b) == 1.25 && exposureOf(c) == 1.25 && exposureOf(a) == 1.25;
    printResult(std::string(verdict ? "PASS" : "FAIL") + " đồng bộ từ ảnh chọn đầu tiên: nguồn " + nameOf(source) +
                " (đang mở " + nameOf(selection.current()) + "), B " + shortestNumber(exposureOf(b)) + ", C " +
                shortestNumber(exposureOf(c)));
    exitProcess(verdict ? 0 : 1);
}

void runCopyPasteTest(const SelfTestContext& context) {
    Library& library = context.library;
    SelectionState& selection = *library.selectionState();
    const PhotoRef a = selection.current();
    if (!a) {
        printResult("FAIL không có ảnh");
        exitProcess(1);
    }
    setExposure(library, a, 0.77);
    pressControlKey(context, 'c');
    const auto& sheet = library.windowRequests()->copySheet();
    const bool opened = sheet == CopySheetMode::Copy;
    const char* mode = !sheet ? "không" : *sheet == CopySheetMode::Copy ? "copy" : "sync";
    printResult(std::string(opened ? "PASS" : "FAIL") + " Ctrl+C mở hộp thoại chọn phần sao chép (" + mode + ")");
    // For a snapshot the sheet stays open and the process keeps running, with no verdict on the
    // paste.
    if (context.has("--snapshot")) return;

    // A sheet left open would fail the paste check below, which demands that none is showing.
    library.windowRequests()->setCopySheet(std::nullopt);
    library.presetUse()->copySettings({SettingsPart::Basic});
    const auto clipboard = library.presetUse()->clipboard();
    const bool copied = clipboard && clipboard->settings.basic.exposure == 0.77 && clipboard->sourceID == a->id;
    printResult(std::string(copied ? "PASS" : "FAIL") + " Sao chép phần Điều chỉnh của " + a->name());

    const std::vector<PhotoRef> visible = library.browsing()->visible();
    // When no other photo is visible the selection stays as it is, the target is still a, and the
    // run ends with FAIL.
    const auto other = std::find_if(visible.begin(), visible.end(), [&](const PhotoRef& p) { return p->id != a->id; });
    if (other != visible.end()) selection.select(*other);
    pressControlKey(context, 'v');
    const PhotoRef target = selection.current();
    if (!target || target->id == a->id) {
        printResult("FAIL không có ảnh thứ 2");
        exitProcess(1);
    }
    const bool pasted = exposureOf(target) == 0.77 && !library.windowRequests()->copySheet();
    printResult(std::string(pasted ? "PASS" : "FAIL") + " Ctrl+V dán ngay, không hỏi, vào " + target->name() +
                ": phơi sáng " + shortestNumber(exposureOf(target)));
    exitProcess(opened && copied && pasted ? 0 : 1);
}

}  // namespace velmora
