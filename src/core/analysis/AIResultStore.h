#pragma once

#include "analysis/Bitmap8.h"
#include "image/Image.h"

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A stored AI result picture as its file holds it: grey (1 channel), RGB (3) or RGBA (4), 8 or
// 16 bits a sample, rows top first. A skin residual is 16-bit RGBA of 0.5 + change, linear; a sky
// answer 8-bit sRGB; a sky mask 8-bit grey.
struct AIResultImage {
    int width = 0;
    int height = 0;
    int channels = 4;
    int bitsPerSample = 8;
    std::vector<std::uint16_t> samples;  // width × height × channels, 0…255 or 0…65535

    AIResultImage() = default;
    AIResultImage(int width, int height, int channels, int bitsPerSample)
        : width(width),
          height(height),
          channels(channels),
          bitsPerSample(bitsPerSample),
          samples(std::size_t(width) * height * channels) {}

    bool isValid() const;  // a size, a supported layout and every sample present
    // Sample c of pixel (x, y from the top) on a 0…1 scale.
    float value(int x, int y, int c) const {
        const float scale = bitsPerSample == 16 ? 1.0f / 65535 : 1.0f / 255;
        return samples[(std::size_t(y) * width + x) * channels + c] * scale;
    }
    std::size_t cost() const { return samples.size() * (bitsPerSample / 8); }

    friend bool operator==(const AIResultImage&, const AIResultImage&) = default;
};

// An 8-bit picture (grey, RGB or RGBA, rows top first) in the store's form.
AIResultImage resultImageOf(const Bitmap8& picture);

// The picture as a working image at the origin: sRGB samples decoded to linear light when `srgb`,
// else the stored numbers unchanged (residuals and masks). Grey fills the three colour channels;
// without an alpha channel alpha is 1.
Image resultImage(const AIResultImage& picture, bool srgb);

// The on-disk store of the AI service's results: one PNG per result, named by its id, in one
// folder, with the decoded pictures cached in memory.
class AIResultStore {
public:
    using Picture = std::shared_ptr<const AIResultImage>;

    // The app's store: "AIResults" in its data folder.
    static AIResultStore& shared();
    explicit AIResultStore(std::size_t cacheCost = kCacheCost) : m_cacheCost(cacheCost) {}
    AIResultStore(const AIResultStore&) = delete;
    AIResultStore& operator=(const AIResultStore&) = delete;

    // The folder of the result files; while absent nothing is stored or loaded.
    void setDirectory(std::optional<std::filesystem::path> directory);
    std::optional<std::filesystem::path> directory() const;

    // Writes the picture as "<id>.png" (a new id when none is given) and caches it; the id, or
    // nothing without a directory, with an id not of the store's form, or when writing fails.
    std::optional<std::string> save(const AIResultImage& picture, std::optional<std::string> id = std::nullopt);
    // The cached picture, else the file's; null when missing, unreadable or the id is not valid.
    Picture image(const std::string& id);
    bool has(const std::string& id) { return image(id) != nullptr; }

    // Ids name files, so only the store's own form is accepted: an upper-case UUID, optionally
    // followed by "-mask".
    static bool isValidId(std::string_view id);

    // Decoded pictures kept in memory, by bytes; the least recently used go first.
    static constexpr std::size_t kCacheCost = std::size_t(256) << 20;

private:
    struct Entry {
        std::string id;
        Picture picture;
    };
    void remember(const std::string& id, Picture picture);

    const std::size_t m_cacheCost;
    mutable std::mutex m_lock;
    std::optional<std::filesystem::path> m_directory;
    std::list<Entry> m_cache;  // most recently used first
    std::size_t m_cost = 0;
};

}  // namespace velmora
