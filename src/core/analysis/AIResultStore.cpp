/*
 * Keeps AI result pictures as PNG files with a memory cache in front, and turns them into working
 * images. save() checks the picture and the id, writes the file and then caches the picture;
 * image() looks in the cache first and decodes the file on a miss. Both end in remember(), which
 * keeps the cache's order and byte count. One mutex guards the folder, the list and the cost, and
 * it is not held during file work.
 */
#include "analysis/AIResultStore.h"

#include "image/PixelBuffer.h"
#include "io/Png.h"
#include "util/Paths.h"
#include "util/Srgb.h"
#include "util/Uuid.h"

#include <cstring>
#include <system_error>

namespace velmora {

namespace {

constexpr std::string_view kMaskSuffix = "-mask";

// The store keeps every sample as a uint16; 16-bit samples are native in both forms.
png::Bitmap bitmapOf(const AIResultImage& picture) {
    // Needs a picture that passed isValid(), as save() ensures: the 16-bit copy takes its length
    // from the bitmap and would read past a short sample vector. That length is in bytes, two a
    // sample.
    png::Bitmap bitmap(picture.width, picture.height, picture.channels, picture.bitsPerSample);
    if (picture.bitsPerSample == 16) std::memcpy(bitmap.data.data(), picture.samples.data(), bitmap.data.size());
    else std::copy(picture.samples.begin(), picture.samples.end(), bitmap.data.begin());
    return bitmap;
}

AIResultImage pictureOf(const png::Bitmap& bitmap) {
    AIResultImage picture(bitmap.width, bitmap.height, bitmap.channels, bitmap.bitsPerSample);
    if (picture.bitsPerSample == 16) std::memcpy(picture.samples.data(), bitmap.data.data(), bitmap.data.size());
    else std::copy(bitmap.data.begin(), bitmap.data.end(), picture.samples.begin());
    return picture;
}

}  // namespace

bool AIResultImage::isValid() const {
    // The size is checked first, and the product is formed in std::size_t so that large pictures
    // don't overflow int. A 2 × 3 RGBA picture needs 24 samples.
    return width > 0 && height > 0 && (channels == 1 || channels == 3 || channels == 4) &&
           (bitsPerSample == 8 || bitsPerSample == 16) && samples.size() == std::size_t(width) * height * channels;
}

AIResultImage resultImageOf(const Bitmap8& picture) {
    AIResultImage p(picture.width, picture.height, picture.channels, 8);
    std::copy(picture.data.begin(), picture.data.end(), p.samples.begin());
    return p;
}

Image resultImage(const AIResultImage& picture, bool srgb) {
    if (!picture.isValid()) return {};
    PixelBuffer pixels(Rect{0, 0, double(picture.width), double(picture.height)});
    const auto& table = srgbToLinearTable();
    // 8-bit samples index the table directly; 16-bit ones are scaled to 0…1 and decoded one by
    // one.
    const bool decode8 = srgb && picture.bitsPerSample == 8;
    const auto colour = [&](int x, int y, int c) {
        if (decode8) return table[picture.samples[(std::size_t(y) * picture.width + x) * picture.channels + c]];
        const float v = picture.value(x, y, c);
        return srgb ? srgbDecode(v) : v;
    };
    const bool grey = picture.channels == 1;
    for (int y = 0; y < picture.height; ++y) {
        // The working image's row 0 is the bottom one: with a height of 4, y = 0 reads file row 3.
        const int row = picture.height - 1 - y;  // the file's rows run top-down
        float4* dst = pixels.span().row(y);
        for (int x = 0; x < picture.width; ++x) {
            const float r = colour(x, row, 0);
            const float g = grey ? r : colour(x, row, 1);
            const float b = grey ? r : colour(x, row, 2);
            // Alpha bypasses colour(), so it is never sRGB-decoded.
            const float a = picture.channels == 4 ? picture.value(x, row, 3) : 1.0f;
            dst[x] = {r, g, b, a};
        }
    }
    return Image::fromPixels(std::move(pixels));
}

AIResultStore& AIResultStore::shared() {
    static AIResultStore store;
    // The comma expression gives the static a value to hold, so the folder is set once, during the
    // first call, even when several threads arrive together.
    static const bool placed = (store.setDirectory(paths::appData() / "AIResults"), true);
    (void)placed;
    return store;
}

void AIResultStore::setDirectory(std::optional<std::filesystem::path> directory) {
    std::lock_guard guard(m_lock);
    m_directory = std::move(directory);
}

std::optional<std::filesystem::path> AIResultStore::directory() const {
    std::lock_guard guard(m_lock);
    return m_directory;
}

bool AIResultStore::isValidId(std::string_view id) {
    if (id.ends_with(kMaskSuffix)) id.remove_suffix(kMaskSuffix.size());
    const auto uuid = Uuid::parse(id);
    // Comparing with the UUID's own spelling turns away other forms that parse() might accept, so
    // one result can't go by two names. Only one suffix is removed, so "-mask-mask" fails.
    return uuid && uuid->string() == id;
}

std::optional<std::string> AIResultStore::save(const AIResultImage& picture, std::optional<std::string> id) {
    const auto folder = directory();
    if (!folder || !picture.isValid()) return std::nullopt;
    const std::string name = id ? *id : Uuid::random().string();
    if (!isValidId(name)) return std::nullopt;
    std::error_code error;
    // The error isn't checked here: without the folder the write below fails, and rename() sets
    // the code anew.
    std::filesystem::create_directories(*folder, error);
    // Written beside its final name and renamed, so a reader never sees half a file.
    const auto file = *folder / (name + ".png");
    const auto partial = *folder / (name + ".partial.png");
    if (!png::writeFile(bitmapOf(picture), partial)) {
        std::filesystem::remove(partial, error);
        return std::nullopt;
    }
    std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return std::nullopt;
    }
    // Cached only after the rename, so a failed save leaves the cache as it was. Saving under an
    // existing id replaces both the file and the entry.
    remember(name, std::make_shared<const AIResultImage>(picture));
    return name;
}

AIResultStore::Picture AIResultStore::image(const std::string& id) {
    if (!isValidId(id)) return nullptr;
    std::optional<std::filesystem::path> folder;
    {
        std::lock_guard guard(m_lock);
        for (auto it = m_cache.begin(); it != m_cache.end(); ++it)
            if (it->id == id) {
                // splice() relinks the entry at the front without copying it, which marks it as
                // the most recently used.
                m_cache.splice(m_cache.begin(), m_cache, it);
                return it->picture;
            }
        folder = m_directory;
    }
    if (!folder) return nullptr;
    const auto file = *folder / (id + ".png");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    const auto bitmap = png::decodeBitmapFile(file);
    if (!bitmap) return nullptr;
    auto shared = std::make_shared<const AIResultImage>(pictureOf(*bitmap));
    // Two threads that miss on the same id may both decode the file; the later call replaces the
    // earlier entry.
    remember(id, shared);
    return shared;
}

void AIResultStore::remember(const std::string& id, Picture picture) {
    std::lock_guard guard(m_lock);
    // An older entry for the id goes first, together with its cost, so m_cost stays the sum over
    // the list.
    std::erase_if(m_cache, [&](const Entry& e) {
        if (e.id != id) return false;
        m_cost -= e.picture->cost();
        return true;
    });
    m_cost += picture->cost();
    m_cache.push_front({id, std::move(picture)});
    // The newest picture stays even when it alone exceeds the limit. An 8000 × 6000 16-bit RGBA
    // picture costs 384,000,000 bytes, more than the default 256 MiB, and is then the only entry.
    // Callers holding an evicted picture keep it alive through their shared pointer.
    while (m_cost > m_cacheCost && m_cache.size() > 1) {
        m_cost -= m_cache.back().picture->cost();
        m_cache.pop_back();
    }
}

}  // namespace velmora
