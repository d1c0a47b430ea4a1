/*
 * Collects an export's tags once, in the constructor, then gives them out in the form a container
 * needs: merged into a finished file or its bytes, as an Exif block, or as an XMP packet. The
 * constructor filters the source's Exif tags, takes its IPTC whole, and then sets the tags that
 * depend on the exported pixels. The output methods are const and read that one set. When reading
 * the source throws, only the tags set here remain; when output throws, the writers return a
 * failure and the block or packet comes back empty.
 */
#include "render/ExportMetadata.h"

// exiv2 0.27 still hands out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <mutex>
#include <set>
#include <string>

namespace velmora {

namespace {

// Has to run before the first image is opened; call_once makes threads that arrive meanwhile wait
// until it has finished. The log level applies to the whole process.
void prepareLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();  // not thread-safe on first use, which reading JPEG may be
    });
}

// IFD0 tags that describe the source's pixel layout or carry whole blocks of other metadata:
// the exported file has its own layout, and maker, XMP and Photoshop blocks are not copied.
const std::set<std::string>& layoutAndBlockTags() {
    // Looked up for group "Image" only. ExifTag and GPSTag hold directory offsets in the source
    // file, which mean nothing in another file. Orientation is listed because the constructor sets
    // its own value.
    static const std::set<std::string> tags{"ImageWidth",
                                            "ImageLength",
                                            "BitsPerSample",
                                            "Compression",
                                            "PhotometricInterpretation",
                                            "StripOffsets",
                                            "SamplesPerPixel",
                                            "RowsPerStrip",
                                            "StripByteCounts",
                                            "PlanarConfiguration",
                                            "TileWidth",
                                            "TileLength",
                                            "TileOffsets",
                                            "TileByteCounts",
                                            "SubIFDs",
                                            "JPEGInterchangeFormat",
                                            "JPEGInterchangeFormatLength",
                                            "ExtraSamples",
                                            "SampleFormat",
                                            "Predictor",
                                            "InterColorProfile",
                                            "XMLPacket",
                                            "IPTCNAA",
                                            "ImageResources",
                                            "DNGPrivateData",
                                            "NewSubfileType",
                                            "SubfileType",
                                            "FillOrder",
                                            "YCbCrCoefficients",
                                            "YCbCrSubSampling",
                                            "YCbCrPositioning",
                                            "TransferFunction",
                                            "ExifTag",
                                            "GPSTag",
                                            "PrintImageMatching",
                                            "Orientation"};
    return tags;
}

// `tiffTag` is set but never cleared, so after a loop it tells whether at least one "Image" tag
// got through. Other groups, such as "Thumbnail" and the makers' own, end at the last line as
// false.
bool copied(const Exiv2::Exifdatum& datum, bool& tiffTag) {
    const std::string group = datum.groupName();
    if (group == "Image") {
        if (layoutAndBlockTags().count(datum.tagName())) return false;
        tiffTag = true;
        return true;
    }
    if (group == "Photo") return datum.tagName() != "MakerNote";
    return group == "GPSInfo" || group == "Iop";
}

// Exif ColorSpace is 1 for sRGB and "uncalibrated" for anything else; the DCF interoperability
// index names sRGB ("R98") or Adobe RGB ("R03") and has no value for Display P3.
void describeColorSpace(Exiv2::ExifData& exif, ExportSettings::ColorSpace space) {
    const auto has = [&exif](const char* group) {
        return std::any_of(exif.begin(), exif.end(),
                           [group](const Exiv2::Exifdatum& d) { return d.groupName() == group; });
    };
    // With no "Photo" tag copied there is no claim to correct, and the assignments below would add
    // tags to a file exported without metadata.
    if (!has("Photo")) return;
    const bool srgb = space == ExportSettings::ColorSpace::SRGB;
    // Adobe RGB gives 0xFFFF with "R03", sRGB gives 1 with "R98"; Display P3 gives 0xFFFF and
    // loses a copied index, which would name the wrong space.
    exif["Exif.Photo.ColorSpace"] = std::uint16_t(srgb ? 1 : 0xFFFF);
    const Exiv2::ExifKey index("Exif.Iop.InteroperabilityIndex");
    if (space == ExportSettings::ColorSpace::DisplayP3) {
        if (const auto found = exif.findKey(index); found != exif.end()) exif.erase(found);
    } else {
        exif[index.key()] = std::string(srgb ? "R98" : "R03");
    }
}

}  // namespace

// m_tags is null after a move, so a moved-from object can only be assigned to or destroyed.
struct ExportMetadata::Tags {
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
};

ExportMetadata::ExportMetadata(const std::filesystem::path& source, bool keep, int width, int height,
                               ExportSettings::ColorSpace space)
    : m_tags(std::make_unique<Tags>()) {
    prepareLibrary();
    bool tiffTags = false;
    if (keep) {
        try {
            auto image = Exiv2::ImageFactory::open(source.string());
            if (image.get()) {
                image->readMetadata();
                for (const auto& datum : image->exifData())
                    if (copied(datum, tiffTags)) m_tags->exif.add(datum);
                m_tags->iptc = image->iptcData();
            }
        } catch (const std::exception&) {
            // The exception can come after some tags were added, so both sets are emptied: the
            // copy is all or nothing. The flag goes with them, or Software would be written for a
            // source that failed.
            m_tags->exif.clear();
            m_tags->iptc.clear();
            tiffTags = false;
        }
    }
    // Set even without `keep`. A source value such as 6 (rotate by 90°) would make viewers turn
    // the upright pixels again.
    m_tags->exif["Exif.Image.Orientation"] = std::uint16_t(1);
    if (tiffTags) m_tags->exif["Exif.Image.Software"] = std::string("Velmora");
    // operator[] creates a missing tag, so this test keeps the sizes out when the source had none.
    // A 6000×4000 source exported at 3000×2000 gets 3000 and 2000.
    if (m_tags->exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension")) != m_tags->exif.end()) {
        m_tags->exif["Exif.Photo.PixelXDimension"] = std::uint32_t(width);
        m_tags->exif["Exif.Photo.PixelYDimension"] = std::uint32_t(height);
    }
    describeColorSpace(m_tags->exif, space);
}

ExportMetadata::~ExportMetadata() = default;
ExportMetadata::ExportMetadata(ExportMetadata&&) noexcept = default;
ExportMetadata& ExportMetadata::operator=(ExportMetadata&&) noexcept = default;

// Both writeInto overloads catch what this throws. Reading must come before merging, because it
// refills the image's tag sets and would drop tags added earlier.
void ExportMetadata::mergeInto(Exiv2::Image& image) const {
    image.readMetadata();  // keeps what the writer put there, such as the colour profile
    Exiv2::ExifData& exif = image.exifData();
    for (const auto& datum : m_tags->exif) exif[datum.key()] = datum.value();
    Exiv2::IptcData& iptc = image.iptcData();
    // IPTC datasets such as keywords may repeat under one key, so they are added; assigning by
    // key, as for Exif, would keep only one.
    for (const auto& datum : m_tags->iptc) iptc.add(datum);
    image.writeMetadata();
}

Result<void> ExportMetadata::writeInto(const std::filesystem::path& file) const {
    try {
        auto image = Exiv2::ImageFactory::open(file.string());
        if (!image.get()) return failure("Cannot open for metadata: " + file.string());
        mergeInto(*image);
        return {};
    } catch (const std::exception& e) {
        return failure("Cannot write metadata into " + file.string() + ": " + e.what());
    }
}

Result<void> ExportMetadata::writeInto(std::vector<std::uint8_t>& bytes) const {
    try {
        // The image reads from the vector's own memory, so `bytes` must not change until the
        // merged data has been fetched.
        auto image = Exiv2::ImageFactory::open(bytes.data(), long(bytes.size()));
        if (!image.get()) return failure("Cannot open for metadata: the encoded file");
        mergeInto(*image);
        // The image's memory now holds the file with its metadata: copied back into the encoded
        // file's own memory, which has room to spare, not into a block zeroed first.
        Exiv2::BasicIo& io = image->io();
        const long size = io.size();
        // A negative size is an error and ends like a failed mapping, with `bytes` not yet
        // reassigned.
        const Exiv2::byte* merged = size >= 0 ? io.mmap() : nullptr;
        if (!merged) return failure("Cannot read the encoded file back");
        // Equal pointers mean the image still uses the vector's memory, and assign must not be
        // given a range of the vector itself.
        if (merged != bytes.data()) bytes.assign(merged, merged + size);
        return {};
    } catch (const std::exception& e) {
        return failure(std::string("Cannot write metadata into the encoded file: ") + e.what());
    }
}

std::vector<std::uint8_t> ExportMetadata::exifBlock() const {
    Exiv2::Blob blob;
    try {
        Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, m_tags->exif);
    } catch (const std::exception&) {
        return {};
    }
    return blob;
}

std::string ExportMetadata::xmpPacket() const {
    if (m_tags->iptc.empty()) return {};
    try {
        Exiv2::XmpData xmp;
        Exiv2::copyIptcToXmp(m_tags->iptc, xmp);
        std::string packet;
        // A non-zero code and an exception both give an empty string, the same result as having no
        // IPTC. The parser was initialised by the constructor's prepareLibrary call.
        if (Exiv2::XmpParser::encode(packet, xmp, Exiv2::XmpParser::useCompactFormat) != 0) return {};
        return packet;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace velmora

#pragma GCC diagnostic pop
