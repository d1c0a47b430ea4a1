#pragma once

// The decoding of a JPEG's scans through libjpeg with an error manager of our own. libjpeg only
// warns where the data does not decode (it fills what it lost with grey and goes on), so each
// warning raised while the scans are read is judged: most mean the picture is damaged, a short
// list does not (stray bytes before the end marker, and a file that ends without its end marker
// once every coefficient arrived, as many viewers accept). Warnings about the headers alone
// leave the picture whole.

#include <cstdint>
#include <span>
#include <string>

namespace velmora::jpeg {

struct ScanRequest {
    int width = 0;  // of the output, as the scale gives it
    int height = 0;
    int scaleNum = 1;  // DCT scaling: the output is num / denom of the stored size
    int scaleDenom = 1;
    bool fastIdct = false;
};

struct ScanOutcome {
    enum class Kind { Whole, Damaged, Failed };
    Kind kind = Kind::Whole;
    std::string message;  // libjpeg's words for the damage or the failure
};

// Decodes packed RGB rows of `request.width` × 3 bytes into `rgb`, which holds the whole output.
ScanOutcome decodeScans(std::span<const std::uint8_t> bytes, const ScanRequest& request, std::uint8_t* rgb);

// Whether a libjpeg warning (its message code and first two parameters) raised while the scans
// are read means damage. The end of the data without an end marker is judged apart.
bool warningMeansDamage(int code, int firstParameter, int secondParameter);

}  // namespace velmora::jpeg
