#pragma once

#include "analysis/FaceDetection.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

class OnnxNet;

// Finds faces, turns each into a 128-value identity vector, and matches a guest's selfie against
// an album's index of quantised face vectors. One shared instance; the two models load once, on
// first use, and their runs take turns under `lock`.
class FaceIndex {
public:
    // Plain pixels: per pixel R, G, B and an ignored fourth byte; rows top first, no padding.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> data;
    };
    // The same pixels borrowed from a picture the caller keeps, so a search copies nothing.
    struct PixelsView {
        int width = 0;
        int height = 0;
        std::span<const std::uint8_t> data;

        PixelsView(int w, int h, std::span<const std::uint8_t> pixels) : width(w), height(h), data(pixels) {}
        PixelsView(const Pixels& pixels)
            : width(pixels.width), height(pixels.height), data(pixels.data) {}  // NOLINT: a view of it
    };
    using Face = DetectedFace;
    // Least-squares similarity onto the template: (x, y) ↦ (a x − b y + tx, b x + a y + ty).
    struct Similarity {
        double a = 1, b = 0, tx = 0, ty = 0;
    };
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
        friend bool operator==(const Region&, const Region&) = default;
    };

    // The lowest cosine score that counts as a match: measured on the test photographs by
    // bench/analysis/FaceEval.cpp, just above the highest score of two different people.
    static constexpr float threshold = 0.6f;
    static constexpr int maxFaces = 40;  // the most faces one photo's block holds
    static constexpr int kAlignedSide = 112;
    static constexpr int kVectorSize = 128;
    static constexpr int kMinIndexedWidth = 28;  // narrower faces are not indexed
    static constexpr std::array<PointD, 5> kTemplate{
        {{38.2946, 51.6963}, {73.5318, 51.5014}, {56.0252, 71.7366}, {41.5493, 92.3655}, {70.7299, 92.2041}}};
    static constexpr const char* kRecognizerFile = "face_recognizer.onnx";

    static FaceIndex& shared();

    // Both models are installed and load (waits for a load or run under way).
    bool isAvailable();
    // Never waits: true while the lock is busy or nothing was tried, else whether both loaded.
    bool isOffered();

    // The face block of a photo: its faces' quantised vectors back to back, strongest first (at
    // most maxFaces; possibly empty). Absent when a model is missing, the data does not decode or
    // a recogniser run fails.
    std::optional<std::vector<std::int8_t>> vectors(std::span<const std::uint8_t> encoded);
    std::optional<std::vector<std::int8_t>> vectors(const Pixels& pixels);
    // The unit vector of the largest face of a selfie, decoded at most 1280 pixels on its longer side.
    std::optional<std::vector<float>> selfie(std::span<const std::uint8_t> encoded);

    // The keys of the index records whose best face scores at least `threshold` against the
    // selfie, best first. A selfie shorter than 128 values matches nothing.
    static std::vector<std::uint32_t> matches(std::span<const float> selfie, std::span<const std::uint8_t> index);
    // Appends the record of one photo; a block without a whole face adds nothing.
    static void appendRecord(std::vector<std::uint8_t>& index, std::uint32_t key, std::span<const std::int8_t> block);
    // v × 127 rounded half away from zero, clamped to −127…127.
    static std::vector<std::int8_t> int8(std::span<const float> values);

    // Decodes a JPEG or PNG, turned upright by its EXIF orientation, at most maxSide on its longer side.
    static std::optional<Pixels> decode(std::span<const std::uint8_t> encoded,
                                        std::optional<int> maxSide = std::nullopt);
    // The detector passes over a picture: the whole of it, then from 1000 pixels on its longer
    // side four overlapping tiles of 55 %.
    static std::vector<Region> passes(int width, int height);
    // Strongest first; a face overlapping a kept one by more than 0.3 intersection over union goes.
    static std::vector<Face> keepStrongest(std::vector<Face> all);
    static std::vector<Face> faces(const PixelsView& pixels, const OnnxNet& detector);
    // The same of a picture made row by row: `rows` hands each row (4 bytes a pixel) once, in any
    // order, to the sink, and every pass averages its part of it as it comes.
    using RowSink = std::function<void(int row, const std::uint8_t* rgbx)>;
    static std::vector<Face> faces(int width, int height, const std::function<void(const RowSink&)>& rows,
                                   const OnnxNet& detector);
    // One detector pass over a region of the picture.
    static std::vector<Face> detect(const PixelsView& pixels, const Region& region, const OnnxNet& detector);

    // The size a picture is averaged down to for the detector, and its scale.
    struct DetectorFit {
        double scale = 1;
        int width = 1;
        int height = 1;
    };
    static DetectorFit detectorFit(int width, int height);
    // Each output pixel the integer mean of its box of 8-bit R, G, B (the fourth byte 0), fed a
    // row at a time in any order: a picture made in bands need never be held whole.
    class BoxAverage {
    public:
        // The pixels [first, end) each of `count` boxes along a side of `side` pixels reads: the
        // side split evenly, every box at least one pixel.
        struct Span {
            int first = 0, end = 1;
        };
        static std::vector<Span> boxes(int side, int count);

        BoxAverage(int width, int height, int outputWidth, int outputHeight);
        void addRow(int y, const std::uint8_t* rgbx);  // row y of the picture, 4 bytes a pixel
        std::vector<std::uint8_t> result() const;

    private:
        int m_outputWidth, m_outputHeight;
        std::vector<int> m_x0, m_x1, m_y0, m_y1;  // each output column's and row's box
        std::vector<std::uint32_t> m_sums;        // 4 per output pixel, the fourth byte's unread
    };
    // One detector pass over a picture already averaged to its fit; boxes from `origin`.
    static std::vector<Face> detectFitted(std::span<const std::uint8_t> fitted, const DetectorFit& fit, PointD origin,
                                          const OnnxNet& detector);
    // Absent when the landmarks are not finite or collapse onto one point.
    static std::optional<Similarity> similarity(const std::array<PointD, 5>& points);
    // 3 planes R, G, B of 112 × 112, raw 0…255; absent when the landmarks cannot be aligned.
    static std::optional<std::vector<float>> align(const Pixels& pixels, const std::array<PointD, 5>& points);
    static std::optional<std::vector<float>> feature(std::span<const float> aligned, const OnnxNet& recognizer);
    // The largest face of a selfie, aligned; absent when none is found. The detector misses many
    // close-ups (a face over about half the picture), so a picture without a face is searched again
    // centred on a black canvas twice its size.
    static std::optional<std::vector<float>> largestFace(const Pixels& pixels, const OnnxNet& detector);

private:
    FaceIndex() = default;
    void load();
    static std::optional<std::vector<std::uint8_t>> resize(const PixelsView& pixels, const Region& region, int ow,
                                                           int oh);

    std::mutex lock;
    std::shared_ptr<const OnnxNet> detector;
    std::shared_ptr<const OnnxNet> recognizer;
    bool loaded = false;
};

}  // namespace velmora
