#include "render/Exporter.h"
#include "render/LocalMaskPixels.h"

#include "edit/SettingsRanges.h"
#include "image/BesideWork.h"
#include "image/GraphReach.h"
#include "image/Parallel.h"
#include "image/Render.h"
#include "io/PictureFile.h"
#include "io/PictureProblem.h"
#include "render/AnalysisNeeds.h"
#include "render/EditRenderer.h"
#include "render/ExportAnalysis.h"
#include "render/ExportBackground.h"
#include "render/ExportBitmap.h"
#include "render/ExportColor.h"
#include "render/ExportMetadata.h"
#include "render/ExportStrips.h"
#include "render/PortraitBeside.h"
#include "render/RawDecode.h"
#include "render/stages/GPUGate.h"
#include "util/FileOps.h"
#include "util/Localized.h"
#include "util/Log.h"
#include "util/ProcessMemory.h"

#include <QtGlobal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tbb/task_arena.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

namespace velmora::Exporter {

namespace {

// The export steps on the renderer's memory-note hook.
void note(const std::string& label) {
    if (EditRenderer::memHook) EditRenderer::memHook(label);
}

constexpr const char* kLogCategory = "export";
constexpr int kMostAttempts = 4;
// The heaps' free bytes a face retouch leaves in them (see prepare): about what the retouch's own
// small blocks take again. A 24 MP portrait's export leaves more than 48 MB free there, every page
// of which, given back, was faulted in again by the next one: some 6,000 faults and 40 ms of system
// time an export. Far more lies free only after larger work, such as an editing session's.
constexpr std::size_t kFreeHeapKept = std::size_t(256) << 20;

using Clock = std::chrono::steady_clock;

long long milliseconds(Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }

std::string fileNameOf(const std::filesystem::path& path) { return path.filename().string(); }

ExportError error(ExportError::Kind kind, const std::filesystem::path& url, std::string detail = {}) {
    return ExportError{kind, url, std::move(detail)};
}

bool stopped() {
    const auto token = ExportStop::current();
    return token && token->isStopped();
}

// The same file by identity when the destination exists (hard links, symlinks, other spellings),
// else by canonical path.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::exists(b, ec) && std::filesystem::exists(a, ec)) return std::filesystem::equivalent(a, b, ec);
    const auto ca = std::filesystem::weakly_canonical(a, ec);
    const auto cb = std::filesystem::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

// A hidden file beside the destination that becomes the destination by rename, or is removed.
class TemporaryOutput {
public:
    TemporaryOutput(files::FileOps& ops, const std::filesystem::path& destination) : m_ops(ops) {
        std::string pattern =
            (destination.parent_path() / ("." + destination.filename().string() + "-XXXXXX")).string();
        const int fd = ops.makeTemporary(pattern);
        if (fd < 0) return;
        ::fchmod(fd, 0644);  // mkstemp makes the file private; an export is an ordinary document
        ops.close(fd);
        m_path = pattern;
    }
    ~TemporaryOutput() {
        if (!m_path.empty()) m_ops.remove(m_path);
    }
    TemporaryOutput(const TemporaryOutput&) = delete;
    TemporaryOutput& operator=(const TemporaryOutput&) = delete;

    bool valid() const { return !m_path.empty(); }
    const std::filesystem::path& path() const { return m_path; }

    // The encoders wrote the file by its path: its bytes reach the disk before its name does, and
    // the name before the export counts as done. The error says which step failed.
    Result<void> commit(const std::filesystem::path& destination) {
        const int fd = m_ops.open(m_path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return failure(std::string("reopen: ") + std::strerror(errno));
        const bool synced = m_ops.sync(fd) == 0;
        const int error = errno;
        m_ops.close(fd);
        if (!synced) return failure(std::string("sync: ") + std::strerror(error));
        if (m_ops.rename(m_path, destination) != 0) return failure(std::string("rename: ") + std::strerror(errno));
        m_path.clear();
        return files::syncFolder(m_ops, destination.parent_path());
    }

private:
    files::FileOps& m_ops;
    std::filesystem::path m_path;
};

// Rows of a bitmap encoded from the spans a render hands over (SpanSink): no frame of floats
// between the render and the codes.
class BitmapRows final : public SpanSink {
public:
    BitmapRows(ExportBitmap& bitmap, const ExportColorConverter& converter, const Rect& rect)
        : m_bitmap(bitmap), m_converter(converter), m_rect(rect) {}
    bool takesGamma() const override { return m_converter.takesGamma(); }
    void take(int x, int y, int count, const float* planes, Values values) const override {
        // Working rows run bottom-up, the bitmap's top-down.
        std::uint8_t* row = m_bitmap.row(int(m_rect.maxY()) - 1 - y);
        const std::size_t pixelBytes = std::size_t(m_bitmap.channels) * std::size_t(m_bitmap.bytesPerSample);
        m_converter.convertPlanes(planes, count, values, row + std::size_t(x - int(m_rect.x)) * pixelBytes);
    }

private:
    ExportBitmap& m_bitmap;
    const ExportColorConverter& m_converter;
    Rect m_rect;
};

// The strips of a bitmap's rows, rendered from an image graph top first, or with portrait stages
// running beside, those clear of them first: the strips that read nothing of the stages' result
// whole, those across its rectangle on either side of it, then, once the stages are done, the
// columns between, each run of strips' at once. The encoder codes each band of rows as soon as all
// of its rows are there.
class BitmapStrips {
public:
    BitmapStrips(const Image& image, ExportBitmap& bitmap, const ExportColorConverter& converter,
                 PortraitBeside* beside)
        : m_image(image),
          m_rect(image.extent().integral()),
          m_bitmap(bitmap),
          m_converter(converter),
          m_rows(bitmap, converter, m_rect),
          m_beside(beside) {}

    // False when the export was stopped or the stages missed their rectangle.
    bool make() {
        // The first strip's top row tells how strips are cut: one that waits for the stages leaves
        // nothing to make beside them.
        if (m_beside && m_beside->running() && waitsForStages(topRow()) && !m_beside->finish()) return false;
        if (m_beside && m_beside->running()) {
            // In an arena of low priority: its threads go to the stages whenever they have work, and
            // this thread, waiting inside a strip, never takes the stages' own work.
            tbb::task_arena aside(tbb::this_task_arena::max_concurrency(), 1, tbb::task_arena::priority::low);
            if (!aside.execute([&] {
                    plan();
                    return makeClearOfStages();
                }))
                return false;
            if (!m_beside->finish()) return false;
        } else {
            plan();
        }
        return makeTheRest();
    }

private:
    struct Strip {
        int top = 0, count = 0;  // its bitmap rows
        bool made = false;
        std::optional<Rect> between;  // the columns still to make, when its sides are made
    };

    // A render that goes span by span into the rows costs only the rows of each strip, and the
    // encoder starts sooner on small strips from the top; any other renders the margins of its
    // filters again for every strip. A render of the top row says which (none when it is not).
    // One that cannot is not planned again for each strip only to decline.
    void plan() {
        StripLayout layout = StripLayout::Whole;
        if (m_bitmap.encoding) {
            RenderResources resources;
            m_spans = renderIntoSink(m_image, topRow(), m_rows, resources);
            layout = m_spans ? StripLayout::GrowingThenShrinking : StripLayout::Shrinking;
        }
        for (int top = 0, count = 0; top < m_bitmap.height; top += count) {
            count = exportStripRows(top, m_bitmap.height - top, m_bitmap.width, layout);
            m_strips.push_back({top, count});
        }
    }

    Rect topRow() const { return {m_rect.x, m_rect.maxY() - 1, m_rect.width, 1}; }

    // Working rows run bottom-up: the strip of bitmap rows top … top + count - 1.
    Rect areaOf(const Strip& strip) const {
        return {m_rect.x, m_rect.maxY() - strip.top - strip.count, m_rect.width, double(strip.count)};
    }

    // Whether rendering working rows `area` reads what the stages beside are still making.
    bool waitsForStages(const Rect& area) const {
        return m_beside && m_beside->running() &&
               !areaRead(m_image, area, m_beside->pending(), m_beside->input().node()).isEmpty();
    }

    // The columns of `area` between the two sides of the stages' rectangle that read none of it,
    // with a margin for the filters round it; none when no margin tried leaves them clear.
    std::optional<Rect> between(const Rect& area) const {
        const Rect reach = m_beside->reach();
        for (const double margin : {16.0, 64.0, 256.0}) {
            const double x0 = std::clamp(reach.x - margin, area.x, area.maxX());
            const double x1 = std::clamp(reach.maxX() + margin, x0, area.maxX());
            const Rect before = Rect::fromEdges(area.x, area.y, x0, area.maxY());
            const Rect after = Rect::fromEdges(x1, area.y, area.maxX(), area.maxY());
            if ((before.isEmpty() || !waitsForStages(before)) && (after.isEmpty() || !waitsForStages(after)))
                return Rect::fromEdges(x0, area.y, x1, area.maxY());
        }
        return std::nullopt;
    }

    bool makeClearOfStages() {
        for (Strip& strip : m_strips) {
            if (!goOn()) return false;
            const Rect area = areaOf(strip);
            if (!waitsForStages(area)) {
                render(area, strip.top);
                done(strip, strip);
                continue;
            }
            const auto middle = between(area);
            if (!middle) continue;
            for (const Rect& side : {Rect::fromEdges(area.x, area.y, middle->x, area.maxY()),
                                     Rect::fromEdges(middle->maxX(), area.y, area.maxX(), area.maxY())})
                if (!side.isEmpty()) render(side, strip.top);
            strip.between = *middle;
        }
        return true;
    }

    bool makeTheRest() {
        for (std::size_t i = 0; i < m_strips.size(); ++i) {
            Strip& first = m_strips[i];
            if (first.made) continue;
            if (!goOn()) return false;
            if (!first.between) {
                render(areaOf(first), first.top);
                done(first, first);
                continue;
            }
            // The strips below it whose same columns are left too: one render, not one each.
            std::size_t last = i;
            while (last + 1 < m_strips.size() && !m_strips[last + 1].made && m_strips[last + 1].between &&
                   m_strips[last + 1].between->x == first.between->x &&
                   m_strips[last + 1].between->width == first.between->width)
                ++last;
            const Rect& bottom = *m_strips[last].between;
            if (const Rect columns = Rect::fromEdges(bottom.x, bottom.y, bottom.maxX(), first.between->maxY());
                !columns.isEmpty())
                render(columns, first.top);
            done(first, m_strips[last]);
            i = last;
        }
        return true;
    }

    bool goOn() const {
        GPUGate::waitForeground();
        return !stopped();
    }

    // The strips first … last made: their rows go to the encoder.
    void done(Strip& first, Strip& last) {
        for (Strip* strip = &first; strip <= &last; ++strip) strip->made = true;
        if (m_bitmap.encoding) m_bitmap.encoding->rowsReady(first.top, last.top + last.count - first.top);
    }

    // Working rows and columns `area` into the bitmap, its top row at bitmap row `top`.
    void render(const Rect& area, int top) {
        RenderResources resources;
        if (m_spans && renderIntoSink(m_image, area, m_rows, resources)) return;
        const int height = int(area.height), x0 = int(area.x), width = int(area.width);
        // Made, for the largest strip, at the first the render cannot hand over span by span;
        // a taller run of columns has its own.
        std::optional<PixelBuffer> own;
        if (height > exportStripMostRows(m_bitmap.width)) {
            own.emplace(area);
        } else if (!m_strip) {
            m_strip.emplace(Rect{m_rect.x, 0, m_rect.width,
                                 double(std::min(m_bitmap.height, exportStripMostRows(m_bitmap.width)))});
        }
        PixelBuffer& buffer = own ? *own : *m_strip;
        PixelSpan span{buffer.span().data, area, std::ptrdiff_t(buffer.width())};
        renderInto(m_image, span, resources);
        const std::size_t pixelBytes = std::size_t(m_bitmap.channels) * std::size_t(m_bitmap.bytesPerSample);
        const std::size_t offset = std::size_t(x0 - int(m_rect.x)) * pixelBytes;
        const int minY = int(area.y);
        parallelRows(0, height, width, [&](int r) {
            const int y = minY + height - 1 - r;
            m_converter.convertRow(span.row(y) + x0, width, m_bitmap.row(top + r) + offset);
        });
    }

    const Image& m_image;
    Rect m_rect;
    ExportBitmap& m_bitmap;
    const ExportColorConverter& m_converter;
    BitmapRows m_rows;
    PortraitBeside* m_beside;
    bool m_spans = true;
    std::vector<Strip> m_strips;
    std::optional<PixelBuffer> m_strip;
};

// The image's pixels in the export's format, depth and colour space, rendered strip by strip
// (see BitmapStrips). None when the image has no finite area, the export was stopped or portrait
// stages running `beside` missed their rectangle.
std::optional<ExportBitmap> makeBitmap(const Image& image, const ExportSettings& settings,
                                       PortraitBeside* beside = nullptr) {
    const Rect rect = image.extent().integral();
    if (rect.isEmpty() || rect.isInfinite()) return std::nullopt;
    const bool wide = settings.format == ExportSettings::Format::Png || settings.format == ExportSettings::Format::Tiff;
    const bool alpha = ExportSettings::supportsAlpha(settings.format);
    const ExportColorConverter converter(
        settings.colorSpace, wide ? ExportColorConverter::Depth::Bits16 : ExportColorConverter::Depth::Bits8, alpha);
    ExportBitmap bitmap;
    bitmap.width = int(rect.width);
    bitmap.height = int(rect.height);
    bitmap.channels = converter.channels();
    bitmap.bytesPerSample = converter.bytesPerSample();
    bitmap.iccProfile = converter.iccProfile();
    bitmap.pngGamma = converter.approximateGamma();
    bitmap.pixels.resize(bitmap.rowBytes() * std::size_t(bitmap.height));
    // A JPEG's strips are encoded while the next ones render.
    if (settings.format == ExportSettings::Format::Jpeg)
        bitmap.encoding = std::make_unique<jpeg::RowEncoder>(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                             int(bitmap.rowBytes()), jpegQuality(settings.quality));
    if (!BitmapStrips(image, bitmap, converter, beside).make()) return std::nullopt;
    return bitmap;
}

// The image's pixels for the file `to`, or why there are none.
ExportResult<ExportBitmap> bitmapOf(const Image& image, const std::filesystem::path& to, const ExportSettings& settings,
                                    PortraitBeside* beside = nullptr) {
    auto bitmap = makeBitmap(image, settings, beside);
    note("pixels done");
    if (stopped()) return tl::unexpected(error(ExportError::Kind::Stopped, to));
    if (!bitmap) return tl::unexpected(error(ExportError::Kind::CannotWrite, to, "no pixels"));
    return std::move(*bitmap);
}

// Encodes the bitmap with the metadata of `metadataFrom` into `to`, through a temporary file that
// is synced before its rename and its folder after. No file is made before `mayWrite` (when
// given) said yes, after a JPEG was encoded.
ExportResult<std::filesystem::path> writeBitmap(ExportBitmap& bitmap, const std::filesystem::path& to,
                                                const ExportSettings& settings,
                                                const std::filesystem::path& metadataFrom, files::FileOps& ops,
                                                const std::function<bool()>& mayWrite = {}) {
    const ExportMetadata metadata(metadataFrom, settings.keepMetadata, bitmap.width, bitmap.height,
                                  settings.colorSpace);
    if (settings.format == ExportSettings::Format::Heic) {
        bitmap.heicExif = metadata.exifBlock();
        bitmap.heicXmp = metadata.xmpPacket();
    }
    // A JPEG takes its metadata in memory and reaches the file once, not written, read back and
    // written again.
    std::optional<std::vector<std::uint8_t>> jpegBytes;
    if (settings.format == ExportSettings::Format::Jpeg) {
        auto bytes = jpegFileBytes(bitmap, settings.quality);
        note("file encoded");
        const Result<void> encoded = bytes ? metadata.writeInto(*bytes) : tl::unexpected(bytes.error());
        if (!encoded) return tl::unexpected(error(ExportError::Kind::CannotWrite, to, encoded.error().message));
        jpegBytes = std::move(*bytes);
        // The file needs its bytes alone: the rows go back to the spares now, not after a wait for
        // the photo's start.
        bitmap.encoding.reset();
        bitmap.pixels = UnsetPictureBytes();
    }
    if (mayWrite && !mayWrite()) return tl::unexpected(error(ExportError::Kind::Stopped, to));
    std::error_code ignored;
    std::filesystem::create_directories(to.parent_path(), ignored);  // a failure shows as a failed write
    TemporaryOutput temporary(ops, to);
    if (!temporary.valid())
        return tl::unexpected(
            error(ExportError::Kind::CannotWrite, to, std::string("temporary file: ") + std::strerror(errno)));
    Result<void> written;
    if (jpegBytes) {
        written = writeFileBytes(*jpegBytes, temporary.path());
    } else {
        written = writeExportBitmap(bitmap, settings.format, settings.quality, temporary.path());
        note("file encoded");
        if (written && settings.format != ExportSettings::Format::Heic) written = metadata.writeInto(temporary.path());
    }
    note("metadata written");
    if (!written) return tl::unexpected(error(ExportError::Kind::CannotWrite, to, written.error().message));
    if (auto committed = temporary.commit(to); !committed)
        return tl::unexpected(error(ExportError::Kind::CannotWrite, to, committed.error().message));
    return to;
}

// The photo's file by its path, its modification time and its size, and the size it was decoded
// at: a file written again (another development, say) names another photo. Absent when the file
// cannot be looked at.
std::optional<std::string> photoKey(const std::filesystem::path& source, const Rect& decoded) {
    std::error_code ec;
    const auto modified = std::filesystem::last_write_time(source, ec);
    if (ec) return std::nullopt;
    const auto bytes = std::filesystem::file_size(source, ec);
    if (ec) return std::nullopt;
    return source.string() + "|" + std::to_string(modified.time_since_epoch().count()) + "|" + std::to_string(bytes) +
           "|" + std::to_string(decoded.width) + "x" + std::to_string(decoded.height);
}

// The source at the export's size: as the caller decoded it, developed from the photosites its
// analysis unpacked, or read from its file.
Result<Image> decodedSource(const Request& request) {
    if (request.decoded) return *request.decoded;
    if (const auto& unpacked = request.unpacked;
        unpacked && unpacked->holdsPhotosites() && unpacked->file() == request.source)
        return unpacked->developLast(request.settings.longEdge);
    return EditRenderer::openForOneRender(request.source, request.settings.longEdge);
}

// The request's analysis, or when the edits read more of it than it holds (they changed since
// it was made), one made again to their depth: never a render with a product missing.
ExportResult<std::shared_ptr<const PhotoAnalysis>> analysisFor(const Request& request, const EditSettings& edits) {
    const AnalysisDepth needed = analysisDepthFor(edits);
    if (covers(request.analysis->depth, needed)) return request.analysis;
    auto again = ExportAnalysis::analyseAgain(request.source, request.unpacked.get(), needed, request.detectors);
    if (!again) return tl::unexpected(error(ExportError::Kind::CannotRead, request.source, again.error().message));
    return std::shared_ptr<const PhotoAnalysis>(std::move(*again));
}

// What a photo's render starts from: its edits as the export reads them, an analysis that covers
// them, and its source decoded at the export's size.
struct Prepared {
    EditSettings edits;
    std::shared_ptr<const PhotoAnalysis> analysis;
    Image decoded;
    // The heaps' free pages being given back beside the decode (see prepare); none when they
    // are still to be given back.
    std::optional<BesideWork<bool>> freeing;
    bool freed = false;
};

ExportResult<Prepared> prepare(const Request& request) {
    Prepared prepared;
    // Settings made in memory (not read from a file) may still hold anything.
    prepared.edits = clampedToRanges(request.edits);
    auto analysis = analysisFor(request, prepared.edits);
    if (!analysis) return tl::unexpected(analysis.error());
    prepared.analysis = std::move(*analysis);
    // A face retouch at full size works in frames of its own sizes, in gigabytes: the heaps' free
    // pages, which none of them come from, would sit beside them. An export that shares no turn
    // has no other photo's memory to wait for: they are given back on one core while it decodes.
    // One that does gives them back once it has its turn, the photo before it done with its pixels.
    // Up to a quarter of a gigabyte free is kept: the retouch's small blocks take those again.
    if (!request.pixelTurn && retouchesFaces(*prepared.analysis, prepared.edits)) {
        prepared.freeing.emplace([] { return giveBackFreeMemoryAbove(kFreeHeapKept); });
        prepared.freed = true;
    }
    Result<Image> decoded = decodedSource(request);
    if (!decoded) return tl::unexpected(error(ExportError::Kind::CannotRead, request.source, decoded.error().message));
    if (decoded->isEmpty()) return tl::unexpected(error(ExportError::Kind::CannotRead, request.source));
    prepared.decoded = std::move(*decoded);
    return prepared;
}

// The photo's pixels as the export writes them: rendered with its edits, in the file's format.
// Everything the render made is gone when it returns, but the bitmap.
ExportResult<ExportBitmap> exportBitmap(const Request& request, const Prepared& prepared, const RenderStep& render) {
    const EditSettings& edits = prepared.edits;
    Image scaled = scaledToLongEdge(prepared.decoded, request.settings.longEdge, request.edits.crop);
    // The resampler reads its whole input for every region asked of it: keep its result once, so
    // strips and neighbourhood filters downstream do not resample again.
    if (scaled.node() != prepared.decoded.node()) scaled = scaled.materialized();
    std::optional<Image> background = request.backgroundImage;
    if (!background) {
        auto decoded = backgroundPicture(edits.background, scaled.extent());
        if (!decoded) return tl::unexpected(decoded.error());
        background = std::move(*decoded);
    }
    PortraitBeside beside;
    const auto renderedImage = [&] {
        Image rendered = render(scaled, RenderInputs{*prepared.analysis, edits, background,
                                                     photoKey(request.source, prepared.decoded.extent()), &beside});
        // The crop rounds its rectangle out to whole pixels: never a pixel beyond the long edge asked for.
        if (const long long edge = request.settings.longEdge; edge > 0) {
            const Rect e = rendered.extent();
            rendered =
                rendered.cropped(Rect{e.x, e.y, std::min(e.width, double(edge)), std::min(e.height, double(edge))});
        }
        // A format without alpha shows transparency flattened on white: a transparent background, or
        // the coverage a PNG source carries.
        if (!ExportSettings::supportsAlpha(request.settings.format) &&
            (edits.background.mode == BackgroundSettings::Mode::Transparent ||
             sniffPictureFormat(request.source) == PictureFormat::Png))
            rendered = rendered.compositedOver(Image::constant({1, 1, 1, 1}).cropped(rendered.extent()));
        return rendered;
    };
    const Image rendered = renderedImage();
    note("export render");
    auto bitmap = bitmapOf(rendered, request.destination, request.settings, &beside);
    // The portrait stages changed the photo beyond the rectangle the graph took their result in:
    // rendered again, from their result.
    if (!bitmap && beside.missed()) {
        Log::info(kLogCategory, "export " + fileNameOf(request.source) +
                                    ": the portrait stages reached further, "
                                    "rendered again");
        bitmap = bitmapOf(renderedImage(), request.destination, request.settings);
    }
    return bitmap;
}

ExportResult<std::filesystem::path> exportOnce(const Request& request, const RenderStep& render) {
    const auto start = Clock::now();
    const std::string name = fileNameOf(request.source);
    note("export start " + name);
    if (sameFile(request.source, request.destination))
        return tl::unexpected(error(ExportError::Kind::WouldReplaceSource, request.source));
    // The development and any analysis the edits still need run beside the other photo's pixels;
    // the pixels take every core: the photo of a batch that has them ahead of another waits for
    // them; its file is encoded and written after its turn, beside the next photo's pixels.
    auto prepared = prepare(request);
    if (!prepared) return tl::unexpected(prepared.error());
    if (stopped()) return tl::unexpected(error(ExportError::Kind::Stopped, request.destination));
    const auto preparedAt = Clock::now();
    std::unique_lock<std::mutex> turn;
    if (request.pixelTurn) turn = std::unique_lock(*request.pixelTurn);
    // Given back now, before the retouch's frames, unless that began beside the decode.
    prepared->freeing.reset();
    if (!prepared->freed && retouchesFaces(*prepared->analysis, prepared->edits))
        (void)giveBackFreeMemoryAbove(kFreeHeapKept);
    const auto turnStart = Clock::now();
    auto bitmap = exportBitmap(request, *prepared, render);
    prepared->decoded = Image();  // the development goes with the render
    if (turn) turn.unlock();
    if (!bitmap) return tl::unexpected(bitmap.error());
    const auto writeStart = Clock::now();
    // A photo made ahead of its start writes its file only once it started: its wait counts as waited.
    Clock::duration startWait{};
    const auto started = [&] {
        if (!request.startAfter.valid()) return true;
        const auto waitStart = Clock::now();
        request.startAfter.wait();
        startWait = Clock::now() - waitStart;
        return !stopped();
    };
    auto written =
        writeBitmap(*bitmap, request.destination, request.settings, request.source, *request.fileOps, started);
    if (!written) return written;
    const auto end = Clock::now();
    const auto memory = memoryFootprint().value_or(MemoryFootprint{});
    char line[512];
    std::snprintf(
        line, sizeof line,
        "export timing %s %d×%d: decoded %lld ms · waited %lld ms · pixels %lld ms · file %lld ms · total %lld "
        "ms · memory %lld MB, peak %lld MB",
        name.c_str(), bitmap->width, bitmap->height, milliseconds(preparedAt - start),
        milliseconds(turnStart - preparedAt + startWait), milliseconds(writeStart - turnStart),
        milliseconds(end - writeStart - startWait), milliseconds(end - start), (long long)(memory.current >> 20),
        (long long)(memory.peak >> 20));
    Log::info(kLogCategory, line);
    return request.destination;
}

// The job's boundary: whatever the decoder, the render or the encoder throws (an allocation too
// large, a library's exception) fails this export alone, with its message.
ExportResult<std::filesystem::path> guardedExportOnce(const Request& request, const RenderStep& render) {
    try {
        return exportOnce(request, render);
    } catch (const LocalMaskBudgetError& e) {
        return tl::unexpected(error(ExportError::Kind::Refused, request.destination, e.what()));
    } catch (const std::exception& e) {
        return tl::unexpected(error(ExportError::Kind::CannotWrite, request.destination, e.what()));
    } catch (...) {
        return tl::unexpected(error(ExportError::Kind::CannotWrite, request.destination, "unknown failure"));
    }
}

}  // namespace

std::string ExportError::localizedDescription() const {
    const std::string name = fileNameOf(url);
    switch (kind) {
    case Kind::CannotRead:
        if (detail.empty()) return localized(QT_TRANSLATE_NOOP("Velmora", "Không đọc được %@"), {name});
        return localized(QT_TRANSLATE_NOOP("Velmora", "Không đọc được %@: %@"), {name, pictureProblem(Error{detail})});
    case Kind::CannotWrite: return localized(QT_TRANSLATE_NOOP("Velmora", "Không ghi được %@"), {name});
    case Kind::Stopped: return localized(QT_TRANSLATE_NOOP("Velmora", "Đã dừng"));
    case Kind::WouldReplaceSource:
        return localized(QT_TRANSLATE_NOOP("Velmora", "Không ghi đè lên ảnh gốc %@"), {name});
    case Kind::Refused: return localized(QT_TRANSLATE_NOOP("Velmora", "Không xuất được %@: %@"), {name, detail});
    }
    return {};
}

namespace {

// The renderer kept for exports: full quality, no stage-cache key, never approximate.
const EditRenderer& exportRenderer() {
    static const EditRenderer renderer;
    return renderer;
}

}  // namespace

const RenderStep& pipelineRender() {
    static const RenderStep step = [](const Image& scaled, const RenderInputs& inputs) {
        return exportRenderer().render(scaled, inputs.analysis, inputs.edits, inputs.backgroundImage, std::nullopt,
                                       false, inputs.photoKey, inputs.beside);
    };
    return step;
}

StageCache& keptProducts() { return exportRenderer().stages(); }

Image scaledToLongEdge(const Image& photo, long long longEdge, const CropSettings& crop) {
    if (longEdge <= 0) return photo;
    const Rect extent = photo.extent();
    // The crop's share of each side; a turn swaps the sides but keeps the longer one.
    const auto share = [](double v) { return v > 0 && v < 1 ? v : 1.0; };
    const double shown = std::max(share(crop.width) * extent.width, share(crop.height) * extent.height);
    const double scale = double(longEdge) / shown;
    if (!(scale < 1)) return photo;
    const Image scaled =
        photo.applyingFilter("CILanczosScaleTransform", {{"inputScale", scale}, {"inputAspectRatio", 1.0}});
    // Whole pixels of the exact scaled size (the resampler rounds its extent, which may add a
    // row); the tolerance keeps 6000 × (2048 / 6000) from flooring to 2047.
    const auto whole = [](double v) { return std::floor(v + 1e-6); };
    return scaled.cropped(Rect{0, 0, whole(extent.width * scale), whole(extent.height * scale)});
}

ExportResult<std::filesystem::path> write(const Image& image, const std::filesystem::path& to,
                                          const ExportSettings& settings, const std::filesystem::path& metadataFrom,
                                          files::FileOps& ops) {
    if (sameFile(metadataFrom, to)) return tl::unexpected(error(ExportError::Kind::WouldReplaceSource, metadataFrom));
    auto bitmap = bitmapOf(image, to, settings);
    if (!bitmap) return tl::unexpected(bitmap.error());
    return writeBitmap(*bitmap, to, settings, metadataFrom, ops);
}

ExportResult<std::filesystem::path> exportPhoto(const Request& request, const RenderStep& render) {
    if (sameFile(request.source, request.destination))
        return tl::unexpected(error(ExportError::Kind::WouldReplaceSource, request.source));
    return ExportStop::run(request.stop, [&]() -> ExportResult<std::filesystem::path> {
        for (int attempt = 1;; ++attempt) {
            const std::int64_t epochBefore = GPUGate::waitForeground();
            auto result = guardedExportOnce(request, render);
            if (!result) {
                Log::warning(kLogCategory, "export " + fileNameOf(request.source) + ": " +
                                               result.error().localizedDescription() + " " + result.error().detail);
                return result;
            }
            if (attempt == kMostAttempts || GPUGate::epoch() == epochBefore || stopped()) return result;
            Log::info(kLogCategory,
                      "export " + fileNameOf(request.source) + ": the app went to the background, made again");
        }
    });
}

}  // namespace velmora::Exporter
