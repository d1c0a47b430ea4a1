#pragma once

#include "analysis/Detectors.h"
#include "analysis/PhotoAnalysis.h"
#include "edit/EditSettings.h"
#include "image/Image.h"
#include "render/ExportSettings.h"
#include "render/ExportStop.h"
#include "render/stages/StageCache.h"
#include "util/FileOps.h"

#include <tl/expected.hpp>

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace velmora {

class PortraitBeside;
class UnpackedRaw;

// Turns one photo into one image file: decode, scale to the export size, render the edits,
// convert to the export colour space and depth, and write the format with the chosen metadata.
// Synchronous on the calling thread; several exports may run at once on different threads.
namespace Exporter {

struct ExportError {
    enum class Kind {
        CannotRead,          // the source, or the background picture the edit names, is no image
        CannotWrite,         // no pixels, or the file could not be written
        Stopped,             // the export's stop token was stopped before anything was written
        WouldReplaceSource,  // the destination is the photo's own file
        Refused,             // the render would pass a limit; `detail` says which, in the user's words
    };
    Kind kind = Kind::CannotWrite;
    std::filesystem::path url;  // the unreadable file (CannotRead), the source (WouldReplaceSource) or the destination
    std::string detail;         // for the log: what the library said

    // "Không đọc được IMG_1.JPG", "Không ghi được IMG_1_edit.jpg", "Đã dừng", "Không xuất được
    // IMG_1_edit.jpg: …", localised.
    std::string localizedDescription() const;
    friend bool operator==(const ExportError& a, const ExportError& b) { return a.kind == b.kind && a.url == b.url; }
};

template <class T>
using ExportResult = tl::expected<T, ExportError>;

// What the render step needs besides the scaled photo.
struct RenderInputs {
    const PhotoAnalysis& analysis;
    const EditSettings& edits;
    const std::optional<Image>& backgroundImage;
    // Names the photo's file as it is now and its decoded size; absent when the file cannot be
    // named (its products are then not kept).
    std::optional<std::string> photoKey = std::nullopt;
    // Where the render may run the beauty stage beside the export's strips (see PortraitBeside);
    // none for a render that gives its whole graph at once.
    PortraitBeside* beside = nullptr;
};

// The render step: the edited image graph of the scaled, upright photo at full quality (no
// stage-cache key, not approximate).
using RenderStep = std::function<Image(const Image& scaled, const RenderInputs& inputs)>;

// The render step exports use unless given another: the edit pipeline of the renderer kept for
// exports. What its renders find that no slider but their own changes (the spot passes' masks of
// a large portrait) is kept as products under the photo's key, for its next export at that size.
const RenderStep& pipelineRender();

// Those products, least recently used first out past their budget; the library trims and drops
// them with its other caches. No stage result is kept in it.
StageCache& keptProducts();

struct Request {
    std::filesystem::path source;
    // Never null. One made to less depth than the edits read is made again, to theirs, before the render.
    std::shared_ptr<const PhotoAnalysis> analysis = std::make_shared<const PhotoAnalysis>();
    DetectorSource detectors;  // what that analysis runs; empty: the installed models
    EditSettings edits;
    ExportSettings settings;
    std::filesystem::path destination;  // the file to write; its folder is created
    // The replacement background, when the caller already decoded it; else the export decodes the
    // picture the edit names, and a picture it cannot read fails the export.
    std::optional<Image> backgroundImage;
    // The source as EditRenderer::load gave it, when the caller already decoded it: not decoded again.
    std::optional<Image> decoded;
    // Else the source's photosites as its analysis unpacked them, when that is kept: developed at
    // the export's size from them, once (a second attempt reads the file again).
    std::shared_ptr<UnpackedRaw> unpacked;
    std::shared_ptr<ExportStop> stop;  // made current on this thread for the export
    // Exports that share a turn decode and render one at a time (each of those takes every core);
    // one encodes and writes its file while the next renders. None: no turn is waited for.
    std::shared_ptr<std::mutex> pixelTurn;
    // When valid, the file is written once it is ready (the source is decoded, the analysis made and
    // the pixels made and encoded before), and not at all when the export was stopped by then: a
    // queue's photo made ahead of its start.
    std::shared_future<void> startAfter;
    files::FileOps* fileOps = &files::FileOps::posix();  // the file's sync and rename; never null
};

// Exports one photo and returns the written file (always the destination). The file appears
// whole or not at all, and is on disk before it is reported: it is written to a temporary file in
// the destination folder, synced and renamed into place, and the folder synced. A destination that is the source file
// itself is refused. When the GPU gate closed during an attempt (its epoch changed) and the export was not stopped, it
// is made again, at most four attempts in all.
ExportResult<std::filesystem::path> exportPhoto(const Request& request, const RenderStep& render = pipelineRender());

// Renders `image` into pixels and writes `to` (created or replaced through a temporary file, which
// is synced before its rename and its folder after), with the metadata of `metadataFrom` as the
// settings ask.
ExportResult<std::filesystem::path> write(const Image& image, const std::filesystem::path& to,
                                          const ExportSettings& settings, const std::filesystem::path& metadataFrom,
                                          files::FileOps& ops = files::FileOps::posix());

// The photo scaled down (Lanczos) so that the longer side of its `crop` rectangle, the part the
// file will show, is at most `longEdge`; cropped to the whole pixels of the scaled size at the
// origin; unchanged when `longEdge` <= 0 or the photo is already small enough. A graph: the
// caller renders or materialises it.
Image scaledToLongEdge(const Image& photo, long long longEdge, const CropSettings& crop = {});

}  // namespace Exporter

}  // namespace velmora
