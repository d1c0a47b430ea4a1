#pragma once

// The portrait stages of an export, run beside the strips of its frame that they cannot change.
// The renderer starts them when they work within a rectangle of the photo (a large photo's skin
// stages), and builds the rest of the edit on an image that is the photo outside that rectangle
// and the stages' result inside it. The export renders the strips that read nothing inside it
// while the stages run, then waits for them (finish) and renders the rest. Stages that changed a
// pixel outside the rectangle after all leave a graph that is not the photo's: the export then
// renders again from their result, which the renderer takes in their place.

#include "image/Image.h"
#include "image/LaterPixels.h"
#include "image/Rect.h"

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class Node;

class PortraitBeside {
public:
    PortraitBeside();
    ~PortraitBeside();  // waits for the stages: they read what the export holds
    PortraitBeside(const PortraitBeside&) = delete;
    PortraitBeside& operator=(const PortraitBeside&) = delete;

    // Starts `stages` over `input` beside the caller, on the caller's threads, and gives the image
    // that stands for their result: `input` outside `reach`, their pixels inside it. Once.
    Image start(const Image& input, const Rect& reach, std::function<Image()> stages);

    // Started and not yet waited for.
    bool running() const;
    // The node whose pixels the stages are still making: a render that reads it waits.
    const Node& pending() const;
    // The stages' input, which holds none of it, and the rectangle their result is read in.
    const Image& input() const { return m_input; }
    const Rect& reach() const { return m_reach; }

    // Waits for the stages (rethrowing their failure): true when the image start gave holds their
    // result, false when they changed the photo outside the rectangle.
    bool finish();
    // The stages changed the photo outside the rectangle: the export renders again.
    bool missed() const { return m_missed; }
    // The stages' result once waited for: what a render again takes in their place.
    const std::optional<Image>& result() const { return m_result; }

private:
    struct Work;
    std::unique_ptr<Work> m_work;
    Image m_input;
    Rect m_reach;
    std::optional<Image> m_result;
    bool m_missed = false;
};

}  // namespace velmora
