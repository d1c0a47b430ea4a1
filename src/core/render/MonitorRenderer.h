#pragma once

// The monitor aids over a stream of 8-bit live view frames, in one pass of parallel row bands from
// the decoded frame to the displayed RGBA8 picture. What the aids need is worked out once for the
// aids (the LUT lattice's position of each 8-bit value, the luma levels of the false-colour bands
// and of the zebra), scratch rows stay with each worker thread, and a displayed picture goes back
// to a free list when its last viewer lets it go: a running feed allocates nothing per frame.
// The bytes are those the aids' image graph renders for the same frame.

#include "io/RgbImage.h"
#include "render/MonitorAids.h"

#include <memory>

namespace velmora {

class MonitorRenderer {
public:
    explicit MonitorRenderer(MonitorAids aids = {});
    ~MonitorRenderer();
    MonitorRenderer(const MonitorRenderer&) = delete;
    MonitorRenderer& operator=(const MonitorRenderer&) = delete;

    const MonitorAids& aids() const;
    // Rebuilds the tables when the aids differ; pictures and scratch are kept.
    void setAids(const MonitorAids& aids);

    struct Size {
        int width = 0;
        int height = 0;
        friend bool operator==(const Size&, const Size&) = default;
    };
    // The picture's size for a frame of this size: desqueeze widens it to whole pixels. Zero for
    // an empty frame or a picture too large to hold.
    Size outputSize(int width, int height) const;

    // The frame with the aids, RGBA8 in sRGB, rows top first. Null for an empty frame or when
    // memory cannot be had. One frame at a time; the picture may be kept on any thread.
    std::shared_ptr<const Bitmap> render(const RgbImage& frame);
    // An opaque RGBA8 sRGB frame (its alpha is not read).
    std::shared_ptr<const Bitmap> render(const Bitmap& frame);

    // Defined where the pass is: rows of 8-bit pixels, red first, and what the aids work out once.
    struct Frame8;
    struct Tables;

private:
    std::shared_ptr<const Bitmap> render(const Frame8& frame);

    struct Workspace;
    struct Pool;
    std::unique_ptr<const Tables> m_tables;
    std::unique_ptr<Workspace> m_workspace;
    std::shared_ptr<Pool> m_pool;  // shared with the pictures out there, which return to it
};

}  // namespace velmora
