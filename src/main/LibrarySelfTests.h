#pragma once

#include "SelfTestSupport.h"

namespace velmora {

// The in-app self-tests the launch flags schedule (LaunchFlags.h); each acts on the window's
// library as a user would and prints its result lines. Those that end the process say so.

// "--test-remove-next": which photo becomes current after removals; ends the process.
void runRemovalTest(const SelfTestContext& context);
// "--test-export-jobs folder": pause, resume and completion of an export; ends the process.
void runExportJobsTest(const SelfTestContext& context, const QString& folder);
// "--test-sync": a sync copies from the first selected photo; ends the process.
void runSyncTest(const SelfTestContext& context);
// "--test-cmd-cv": Ctrl+C opens the copy sheet, Ctrl+V pastes at once; ends the process
// (unless "--snapshot" keeps the sheet open).
void runCopyPasteTest(const SelfTestContext& context);
// "--test-cmd-a": Ctrl+A selects every photo on show; ends the process, 1 after a FAIL.
void runSelectAllTest(const SelfTestContext& context);
// "--test-clicks": one click per entry of "x,y[,cmd|other];…", entry i at 6 + i s.
void scheduleClicks(const std::shared_ptr<SelfTestContext>& context, const QString& list);
// "--trace-selection": a TRACE line at each change of what is current and selected.
void startSelectionTrace(const std::shared_ptr<SelfTestContext>& context);
// The state line of the trace.
std::string selectionTraceLine(const Library& library);

// "--test-zoom": the zoom about the pointer, then a zoom about the centre after 10 s.
void startZoomTest(const std::shared_ptr<SelfTestContext>& context);
// "--test-zoom-full": the detail cut from the full render against a fresh render; ends the process.
void startZoomFullTest(const std::shared_ptr<SelfTestContext>& context);
// "--edit-after seconds": the time until the editor shows its preview, on standard error.
void startEditReadyTiming(const std::shared_ptr<SelfTestContext>& context);
// "--test-browse": eight steps back, each timed; ends the process.
void startBrowseTiming(const std::shared_ptr<SelfTestContext>& context);
// "--test-retouch" and "--test-mask": fixed edits on the current photo and their summary line.
void runRetouchSetUp(const SelfTestContext& context);
void runMaskSetUp(const SelfTestContext& context);

}  // namespace velmora
