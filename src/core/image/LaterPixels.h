#pragma once

// Pixels that other work is still making: an image of a known extent now, whose pixels are those
// of the image given later. A render of any of them before then waits for it, so a render that
// must not wait asks first whether it reads them (see areaRead).

#include "image/Image.h"
#include "image/Rect.h"

#include <exception>
#include <future>

namespace velmora {

class LaterPixels {
public:
    explicit LaterPixels(const Rect& extent);
    ~LaterPixels();  // on the thread that made it
    LaterPixels(const LaterPixels&) = delete;
    LaterPixels& operator=(const LaterPixels&) = delete;

    // The image that stands for the pixels to come.
    const Image& image() const { return m_image; }
    const Node& node() const { return *m_image.node(); }

    // The pixels (an image of the same extent), or why the work that was to make them failed:
    // renders waiting for them go on, or throw it. One of the two, once.
    void give(const Image& pixels);
    void fail(std::exception_ptr error);

private:
    std::promise<Image> m_promise;
    Image m_image;
};

// Waits for the pixels of every LaterPixels that `image` reads and that this thread made and still
// holds. A render that holds what the work making them may need (a renderer's lock on its strips)
// calls it before taking that: waiting inside, it would wait for ever. The work itself, on other
// threads, made none and walks nothing.
void waitForLaterPixels(const Image& image);

}  // namespace velmora
