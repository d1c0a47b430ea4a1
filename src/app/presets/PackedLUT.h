#pragma once

// The packed form of a ".cube" file's text, as shared payloads and the account's LUT files carry
// it: the UTF-8 bytes as a raw DEFLATE stream (no zlib header or trailer), then standard base64
// with padding and no line breaks.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::packed {

// The most a packed text may hold where it travels (payloads, LUT uploads); equal passes.
inline constexpr std::size_t kMaxPackedLength = 1'300'000;
// Unpacking inflates into at most this many bytes; a text that fills them all is refused, so
// the largest file text that comes back is one byte shorter.
inline constexpr std::size_t kInflateLimit = 33'554'432;
// Where a file names its lattice size: within its first lines that are not empty.
inline constexpr int kSizeLineWindow = 40;

std::optional<std::string> pack(std::string_view text);
// The packed text of a LUT of the shared store; none when the store has no text for the id.
std::optional<std::string> packLUT(std::string_view id);
// None for anything but strict base64 (white space and bad padding included) of a complete raw
// DEFLATE stream of valid UTF-8 below the inflate limit.
std::optional<std::string> unpack(std::string_view packedText);

// The "LUT_3D_SIZE" of a file text, read from the first such line among its first 40 non-empty
// lines; none without one or when its last word is no decimal number.
std::optional<long long> lutSize(std::string_view text);
// A fetched file text that may go to the LUT store: one that names no lattice larger than the
// store parses, so nothing sized by a stranger's number is allocated for it.
bool plausibleLUT(std::string_view text);

}  // namespace velmora::packed
