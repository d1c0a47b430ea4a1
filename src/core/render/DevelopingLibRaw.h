#pragma once

// LibRaw as the RAW development uses it (internal to the render library; pulls in LibRaw).

#include "io/RawIntegrity.h"

#include <libraw/libraw.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace velmora {

// LibRaw with our own parallel demosaic of Bayer sensors in place of its single-threaded one
// (other sensors, X-Trans and unusual patterns, keep LibRaw's), and its passes over every pixel
// before and after it (copying and scaling the photosites, the histogram of the result) done in
// parallel vector loops to the same values.
class DevelopingLibRaw final : public CheckedLibRaw {
public:
    DevelopingLibRaw();

    // After development, whether `developedRow` reads the same values as LibRaw's 16-bit memory
    // image: its working image holds exactly the output's pixels (no Fuji rotation, no resize)
    // and the memory image's output curve, made anew from the development's histogram, is the
    // identity (linear, no brightening).
    bool readsDevelopedInPlace() const;

    // The developed size as the memory image lays it out: turned by the file's orientation.
    int developedWidth() const { return imgdata.sizes.flip & 4 ? imgdata.sizes.height : imgdata.sizes.width; }
    int developedHeight() const { return imgdata.sizes.flip & 4 ? imgdata.sizes.width : imgdata.sizes.height; }

    // Frees the unpacked photosites once the last development is made from them: what is read
    // afterwards is the working image alone, and a batch's next photo or the analysis takes their
    // memory, not fresh pages.
    void freePhotosites();

    // Before a full-size development of a Bayer mosaic: LibRaw's working image made here, from
    // its own allocator, with the pages of spare blocks moved into it where the spares hold at
    // least half of it. LibRaw clears an image it already has instead of allocating one afresh,
    // so those pages are written over, not faulted in and zeroed by the system.
    void takeWorkingImageFromSpares();

    // `count` pixels of a row of the memory image from `column` on, `colors` values each: LibRaw's
    // own orientation mapping, read straight from its working image.
    void developedRow(int row, int column, int count, std::uint16_t* out) const;
    // The same pixels where they lie side by side in the working image, four values each, the
    // first three the memory image's: for a three-colour photo not turned. Null otherwise.
    const std::uint16_t* developedRowInPlace(int row, int column, int count) const;

protected:
    void copy_bayer(unsigned short cblack[4], unsigned short* dmaxp) override;
    void scale_colors_loop(float scale_mul[4]) override;
    void convert_to_rgb_loop(float out_cam[3][4]) override;

private:
    int colourAt(int row, int column) const {
        return int(imgdata.idata.filters >> ((((row << 1) & 14) + (column & 1)) << 1) & 3);
    }
    void interpolateBayer();
    // Copies the mosaic's photosites into the working image with `black` taken off, scaled by
    // `mul` too when given (full size only): the brightest value before scaling.
    std::uint16_t copyPhotosites(const std::array<std::uint16_t, 4>& black, const float* mul);
    // Whether the copy about to be made with `black` taken off may scale the photosites by the
    // last development's multipliers: nothing reads them in between, and that development took
    // off the same black.
    bool copyMayScale(const std::array<std::uint16_t, 4>& black) const;

    // The multipliers the last development's scaling used (ours, not LibRaw's loop), with the
    // black its copy took off.
    struct LastScale {
        std::array<float, 4> mul;
        std::array<std::uint16_t, 4> black;
    };
    std::optional<LastScale> m_lastScale;
    std::array<std::uint16_t, 4> m_copyBlack{};  // what the last copy took off
    // The multipliers the copy of this development scaled by; none when it did not.
    std::optional<std::array<float, 4>> m_copyScaledBy;
    // The working image's pixel of the memory image's pixel (row, column), and the step between the
    // working image's pixels of that row's pixels from there on (the same along a row).
    std::ptrdiff_t sourceOf(int row, int column) const;
    std::ptrdiff_t stepAlongRow(int row, int column, int count) const;
};

}  // namespace velmora
