#pragma once

struct heif_context;

namespace velmora::heif {

// libheif hands the coded stream to its HEVC decoder without comparing the size the stream
// states with the file's header, so a file of a few kilobytes can make it allocate gigabytes.
// This decoder (libde265, as libheif's own) reads the size each sequence parameter set states
// and refuses a stream above its bound before decoding any of it. Register it on each context.
void useBoundedHevcDecoder(heif_context* context);

// The longest side coded data may have for an image whose header states `width` × `height`: it
// may be turned a quarter (the header states the size after rotation) and carry a border that is
// cropped away, so each side may reach twice the header's longer side, and coding blocks round up.
int codedSideBound(int width, int height);

// While alive, HEVC streams decoded on this thread may state at most what an image of
// `width` × `height` can (a square of `codedSideBound`). Without one, the process-wide pixel limit and memory budget
// apply (libheif decodes the tiles of a grid on threads of its own; each tile is still within those).
class CodedSizeBound {
public:
    CodedSizeBound(int width, int height);
    ~CodedSizeBound();
    CodedSizeBound(const CodedSizeBound&) = delete;
    CodedSizeBound& operator=(const CodedSizeBound&) = delete;

private:
    long long m_previous;
};

}  // namespace velmora::heif
