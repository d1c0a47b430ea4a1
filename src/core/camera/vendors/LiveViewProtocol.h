#pragma once

// How a maker's camera gives live view over the PTP session: the commands that start and end it,
// the request for one frame and the answers that mean "no picture yet", and the autofocus and
// movie commands of the same dialect. Each maker's entry fills its own.

#include "camera/Ptp.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct PtpCommand {
    std::uint16_t code = 0;
    std::vector<std::uint32_t> params;
    std::optional<Bytes> data;  // sent in a data phase when present
};

struct LiveViewProtocol {
    std::string name;                             // in the log: "Live view (<name>)"
    std::optional<std::uint16_t> needsOperation;  // none: every camera of the maker has it
    std::optional<PtpCommand> start;              // none: frames are asked for at once
    std::optional<PtpCommand> stop;               // none: the camera stops by itself
    PtpCommand frame;
    // Answers besides Device Busy that mean the frame is not ready yet.
    std::vector<std::uint16_t> waitAnswers;
    bool emptyFrameIsWait = true;  // a frame without a JPEG counts as a wait, else as a failure
    std::chrono::milliseconds waitRetry{15};
    PtpCommand autofocus;
    std::optional<PtpCommand> autofocusRelease;  // a half press let go a moment after it was taken
    PtpCommand movieStart;
    PtpCommand movieStop;
    // The camera offers frame sizes to pick from before the start.
    bool picksFrameSize = false;
    // Its exposure meter is read alongside the frames.
    bool readsMeter = false;
    // Movies started on the camera itself are announced by events.
    bool reportsMovies = false;
};

// A 16-bit value as the data of a command.
inline Bytes le16Data(std::uint16_t value) { return {std::uint8_t(value & 0xFF), std::uint8_t(value >> 8)}; }

}  // namespace velmora
