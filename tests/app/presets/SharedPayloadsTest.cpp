/*
 * Checks how LUT files and settings are packed for sharing and read back. PackedLUT turns a cube's
 * text into base64 of a raw DEFLATE stream, and the tests feed its reader streams they build
 * themselves with zlib, so that it is not only tested against its own writer. The payload tests
 * then go both ways: make cleans the settings and embeds the LUT from the store, while
 * settingsInstallingLUT cleans received settings and adds an embedded LUT to the store. Payload
 * tests that touch the store create a LUTStoreFolder first, since both directions work on the
 * shared store.
 */
#include "presets/SharedPayloads.h"

#include "presets/PackedLUT.h"
#include "util/Localized.h"
#include "util/Uuid.h"

#include "LUTFixture.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <QByteArray>

namespace velmora {
namespace {

using test::identityCube;

// Uses the standard alphabet with padding and no line breaks, which is the form the reader
// accepts.
std::string base64(const std::string& bytes) { return QByteArray::fromStdString(bytes).toBase64().toStdString(); }

// A raw DEFLATE stream of `bytes` at the given level.
std::string deflated(const std::string& bytes, int level = Z_BEST_COMPRESSION) {
    z_stream z{};
    // Negative window bits make zlib write a raw stream, without the header and checksum that
    // zlibWrapped adds.
    EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // The bound is the largest size the stream can need, so a single deflate call with Z_FINISH
    // reaches the end of the stream.
    std::string out(deflateBound(&z, uLong(bytes.size())), '\0');
    // zlib declares its input pointer without const, though deflate only reads from it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // Cuts the string from the bound to the bytes written. Without this, zero bytes would follow
    // the stream.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string zlibWrapped(const std::string& bytes) {
    // `size` works both ways: it passes the room in `out` to compress and comes back as the length
    // written.
    uLongf size = compressBound(uLong(bytes.size()));
    std::string out(size, '\0');
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                       uLong(bytes.size())),
              Z_OK);
    out.resize(size);
    return out;
}

TEST(PackedLUT, RoundTripsTextsBelowTheInflateLimit) {
    for (const std::string& text : {std::string("LUT_3D_SIZE 2\n0 0 0\n"), std::string("Ánh sáng “ấm” — 日本")}) {
        const auto packed = packed::pack(text);
        ASSERT_TRUE(packed);
        EXPECT_EQ(packed::unpack(*packed), text);
        EXPECT_EQ(packed->find_first_of("\r\n"), std::string::npos) << "no line breaks";
        // Level 1 can give other bytes than pack does for the same text. The reader depends on the
        // format alone, not on how the stream was compressed.
        EXPECT_EQ(packed::unpack(base64(deflated(text, 1))), text) << "raw DEFLATE of any level reads";
    }
    // The limit is 33,554,432 bytes, and a text must stay below it to be read. The line after next
    // goes one byte further: pack still succeeds there, so the limit belongs to reading.
    const std::string largest(packed::kInflateLimit - 1, 'x');
    EXPECT_EQ(packed::unpack(packed::pack(largest).value()), largest) << "33,554,431 bytes come back";
    EXPECT_FALSE(packed::unpack(packed::pack(largest + "x").value())) << "33,554,432 bytes fill the buffer: none";
}

TEST(PackedLUT, UnpacksNothingButStrictBase64OfACompleteRawStream) {
    const std::string text = identityCube(2, "strict");
    const std::string good = packed::pack(text).value();
    const std::string stream = deflated(text);
    // Two letters deflate to 4 bytes, and 4 bytes encode to 8 characters ending in "==". The cases
    // on padding need such a text, hence the check that it does end in "=".
    std::string padded = base64(deflated("ab"));
    ASSERT_EQ(padded.back(), '=');
    // The first cases change a text that is valid otherwise, so the change alone explains the
    // refusal. A lenient base64 decoder would skip line breaks and spaces. For "padding in the
    // middle" the fourth character from the end is replaced, which keeps the length a multiple of
    // 4, so a check of the length would not catch it.
    const struct {
        std::string packed;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {good.substr(0, 8) + "\n" + good.substr(8), "a line break inside"},
        {good.substr(0, 8) + " " + good.substr(8), "a space inside"},
        {good + "\n", "a trailing line break"},
        {good.substr(0, good.size() - 1), "not whole quanta"},
        {padded.substr(0, padded.size() - 1), "padding cut short"},
        {padded.substr(0, padded.size() - 4) + "=" + padded.substr(padded.size() - 3), "padding in the middle"},
        {base64("not a deflate stream at all"), "no DEFLATE stream"},
        {base64(zlibWrapped(text)), "a zlib header and trailer"},
        {base64(stream.substr(0, stream.size() / 2)), "a stream cut in half"},
        {base64(deflated("\xC3\x28 invalid")), "inflates to bytes that are not UTF-8"},
        {base64(deflated("")), "inflates to nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(packed::unpack(c.packed));
    }
    // The unchanged text still unpacks, which shows that the refusals above do not come from the
    // sample itself.
    EXPECT_EQ(packed::unpack(good), text);
}

TEST(PackedLUT, ABombThatInflatesPastTheCapUnpacksToNothing) {
    // 40 << 20 is 41,943,040 bytes, above the inflate limit of 33,554,432. DEFLATE shrinks a run
    // of one byte about a thousandfold, and base64 adds a third, which leaves roughly 54,000
    // characters. The packed length therefore says nothing about the inflated size, and the cap
    // has to act while inflating.
    const std::string bomb = base64(deflated(std::string(40 << 20, 'A')));
    EXPECT_LT(bomb.size(), 60'000u) << "about 40 KB packed";
    EXPECT_LT(bomb.size(), packed::kMaxPackedLength) << "small enough to travel";
    EXPECT_FALSE(packed::unpack(bomb));
}

TEST(PackedLUT, ReadsTheSizeLineAmongTheFirstFortyLines) {
    std::string blanks;
    // Adds 39 lines with text and 39 empty ones. A size line after them is the 40th that counts,
    // though the 79th in the file, and one more note pushes it out of reach.
    for (int i = 0; i < 39; ++i) blanks += "# note\n\n";
    const struct {
        std::string text;
        std::optional<long long> size;
        const char* why;
    } cases[] = {
        {"TITLE \"x\"\nLUT_3D_SIZE 33\n0 0 0\n", 33, "the usual file"},
        {"LUT_3D_SIZE   33  \r\n", 33, "spaces and a CRLF ending"},
        {blanks + "LUT_3D_SIZE 17\n", 17, "the 40th non-empty line; empty lines do not count"},
        {blanks + "# one more\nLUT_3D_SIZE 17\n", std::nullopt, "the 41st non-empty line"},
        {"LUT_3D_SIZE x\n", std::nullopt, "no number"},
        {"0 0 0\n", std::nullopt, "no size line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(packed::lutSize(c.text), c.size);
    }
    // Neither text has any table rows, so the answer comes from the size line. 129 passes and
    // 100000 does not.
    EXPECT_FALSE(packed::plausibleLUT("LUT_3D_SIZE 100000\n")) << "nothing sized by it is allocated";
    EXPECT_TRUE(packed::plausibleLUT("LUT_3D_SIZE 129\n"));
}

TEST(SharedPayloads, CleanWhatBelongsToOnePhotoOrMachine) {
    EditSettings settings;
    // Sets one value in each field that must not travel, next to a local adjustment, a crop and a
    // LUT that must. An empty field would pass the checks below without proving anything.
    settings.beauty.faceTags = {FaceTag{0.3, 0.4, PersonGroup::Man}};
    settings.background.imagePath = "/home/someone/backdrop.jpg";
    settings.manual.heal = {HealSpot{}};
    settings.presetSource = "community";
    settings.local = {LocalAdjustment{}};
    settings.crop.width = 0.5;
    settings.basic.extra.lut = LUTRef{"0123456789abcdef", "Teal", 30};
    // Goes through the modes because only Image is replaced. It depends on the image path, which
    // is removed, so it falls back to Original, while the other modes stay as they are.
    for (const auto mode : kBackgroundModes) {
        settings.background.mode = mode;
        // Returns a cleaned copy. `settings` keeps its values, so each turn of the loop starts
        // from the same full input.
        const EditSettings shared = forSharing(settings);
        EXPECT_EQ(shared.background.mode,
                  mode == BackgroundSettings::Mode::Image ? BackgroundSettings::Mode::Original : mode);
        EXPECT_TRUE(shared.beauty.faceTags.empty());
        EXPECT_FALSE(shared.background.imagePath);
        EXPECT_EQ(shared.manual, ManualRetouch{});
        EXPECT_FALSE(shared.presetSource);
        EXPECT_EQ(shared.local, settings.local) << "local adjustments, crop and LUT stay";
        EXPECT_EQ(shared.crop, settings.crop);
        EXPECT_EQ(shared.basic, settings.basic);
    }
}

TEST(SharedPayloads, EmbedTheLUTOnlyAboveHalfAPercent) {
    test::LUTStoreFolder store(test::testName());
    // The LUT is really in the store, so a payload without it below is due to the amount and not
    // to a missing file.
    const LUTRef teal = store.add(identityCube(2, "embedded teal"), "Teal");
    EditSettings settings;
    EXPECT_FALSE(SharedPresetPayload::make("Plain", settings).value().lut);
    const auto plainJSON = json::toJson(SharedPresetPayload::make("Plain", settings).value()).value();
    EXPECT_FALSE(plainJSON.contains("lut")) << "no key without a LUT";
    EXPECT_EQ(plainJSON["format"], "velmora.preset");
    EXPECT_EQ(plainJSON["version"], 1);

    // The threshold is exclusive: an amount of 0.5 leaves the LUT out, and 0.51 embeds it. In both
    // cases make succeeds.
    settings.basic.extra.lut = LUTRef{teal.id, "Teal", 0.5};
    EXPECT_FALSE(SharedPresetPayload::make("Weak", settings).value().lut) << "0.5 is named, not carried";
    settings.basic.extra.lut->amount = 0.51;
    const auto strong = SharedPresetPayload::make("Strong", settings).value();
    ASSERT_TRUE(strong.lut);
    EXPECT_EQ(strong.lut->id, teal.id);
    EXPECT_EQ(strong.lut->name, "Teal");
    EXPECT_EQ(packed::unpack(strong.lut->cube), identityCube(2, "embedded teal"));
    EXPECT_EQ(strong.settings.basic.extra.lut, settings.basic.extra.lut) << "the reference keeps its amount";

    // The amount differs from the preset's, yet the embedded record is equal, because it consists
    // of id, name and cube. The amount belongs to the reference in the settings.
    const auto lutPayload = SharedLUTPayload::make(LUTRef{teal.id, "Teal", 3}).value();
    EXPECT_EQ(lutPayload.format, "velmora.lut");
    EXPECT_EQ(lutPayload.lut, strong.lut) << "a LUT payload carries the same record";
    // The payload has no field for the size. It is read from the size line of the unpacked cube,
    // here "2".
    EXPECT_EQ(lutPayload.size(), 2);
}

TEST(SharedPayloads, RefuseAMissingOrOversizedLUTWithTheirMessages) {
    test::LUTStoreFolder store(test::testName());
    EditSettings settings;
    // The id is well formed but the store has no file for it, and at an amount of 100 the preset
    // has to carry its LUT. make then fails as a whole instead of giving a payload without it.
    settings.basic.extra.lut = LUTRef{"00000000000000ff", "Mất", 100};
    EXPECT_EQ(SharedPresetPayload::make("x", settings).error(),
              API::Failure::described("Không tìm thấy file LUT “Mất” trên máy này. Nhập lại LUT rồi chia sẻ."));
    EXPECT_EQ(SharedLUTPayload::make(*settings.basic.extra.lut).error().message,
              "Không tìm thấy file LUT “Mất” trên máy này. Nhập lại LUT rồi chia sẻ.");

    const LUTRef fits = store.add(test::cubeOfPackedLength(packed::kMaxPackedLength), "Vừa");
    EXPECT_TRUE(SharedLUTPayload::make(fits)) << "exactly 1,300,000 characters pass";
    // Packed lengths are multiples of 4, so nothing lies between the 1,300,000 characters that
    // pass and this one.
    const LUTRef over = store.add(test::cubeOfPackedLength(packed::kMaxPackedLength + 4), "Lớn");
    settings.basic.extra.lut = over;
    EXPECT_EQ(SharedPresetPayload::make("x", settings).error().message,
              "LUT “Lớn” quá lớn để chia sẻ. Dùng LUT 33 điểm hoặc nhỏ hơn.")
        << "the next packed length, 1,300,004";
    EXPECT_FALSE(SharedLUTPayload::make(over));
}

TEST(SharedPayloads, InstallAnEmbeddedLUTOnlyWhenTheStoreLacksIt) {
    test::LUTStoreFolder store(test::testName());
    // A table of this run's own: the shared store remembers every table it met in the process.
    const std::string text = identityCube(2, "travelling " + Uuid::random().string());
    const std::string travelling = packed::pack(text).value();
    const LUTRef here = store.add(identityCube(2, "already here"), "Here");

    SharedPresetPayload payload;
    payload.settings.beauty.faceTags = {FaceTag{}};
    payload.settings.basic.extra.lut = LUTRef{here.id, "Sender's name", 70};
    // The embedded text is not the one stored under this id. If it were installed anyway, it would
    // appear under its own id, which is what the check of the store below looks for.
    payload.lut = SharedLUT{here.id, "Embedded", travelling};
    const EditSettings kept = payload.settingsInstallingLUT();
    EXPECT_EQ(kept.basic.extra.lut, payload.settings.basic.extra.lut) << "an id the store has: nothing installed";
    EXPECT_TRUE(kept.beauty.faceTags.empty()) << "received settings are cleaned too";
    EXPECT_FALSE(LUTStore::shared().has(LUTStore::id(text)));

    // Now the store lacks the id, so the embedded cube is installed. The id sent with it is a path
    // on purpose: it must play no part, as the store computes the id from the text, and the
    // reference is rewritten to that id.
    payload.settings.basic.extra.lut = LUTRef{"aaaaaaaaaaaaaaaa", "Sender's name", 70};
    payload.lut->id = "../../elsewhere";
    const EditSettings installed = payload.settingsInstallingLUT();
    EXPECT_EQ(installed.basic.extra.lut, (LUTRef{LUTStore::id(text), "Sender's name", 70}))
        << "the id the store derives from the text; name and amount stay";
    EXPECT_TRUE(LUTStore::shared().has(LUTStore::id(text)));

    // Another id unknown to the store, so installing is tried again. When the cube cannot be used,
    // the reference keeps the sender's id and no error is raised.
    payload.settings.basic.extra.lut = LUTRef{"bbbbbbbbbbbbbbbb", "Broken", 70};
    payload.lut->cube = "not packed";
    EXPECT_EQ(payload.settingsInstallingLUT().basic.extra.lut, payload.settings.basic.extra.lut);
    // This cube unpacks without trouble, so it gets past the step where "not packed" failed and is
    // stopped by its size of 5000.
    payload.lut->cube = packed::pack("LUT_3D_SIZE 5000\n").value();
    EXPECT_EQ(payload.settingsInstallingLUT().basic.extra.lut, payload.settings.basic.extra.lut)
        << "an implausible size never reaches the store";
}

TEST(SharedPayloads, DecodeWhateverTheirTagAndVersionAndRequireTheRest) {
    // Decoding checks the shape, not the meaning: a foreign format and version 2 are accepted, and
    // the empty settings object is filled with defaults. A caller that cares about the tag has to
    // compare it itself.
    const auto other =
        json::decode<SharedPresetPayload>(R"({"format":"somebody.else","version":2,"name":"N","settings":{}})");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->name, "N");
    EXPECT_FALSE(other->lut);
    EXPECT_FALSE(json::decode<SharedPresetPayload>(R"({"format":"velmora.preset","version":1,"settings":{}})"))
        << "no name";
    // The version may be any number but must be one; the text "1" is not converted.
    EXPECT_FALSE(
        json::decode<SharedPresetPayload>(R"({"format":"velmora.preset","version":"1","name":"N","settings":{}})"))
        << "a version that is no number";
    EXPECT_FALSE(json::decode<SharedLUTPayload>(R"({"format":"velmora.lut","version":1})")) << "no lut";
    EXPECT_FALSE(json::decode<SharedLUTPayload>(R"({"format":"velmora.lut","version":1,"lut":{"id":"a","name":"b"}})"))
        << "no cube";
    // The cube is only required to be a string here. Whether it unpacks shows later, when size()
    // finds nothing to read.
    const auto lut = json::decode<SharedLUTPayload>(
        R"({"format":"velmora.lut","version":1,"lut":{"id":"a","name":"b","cube":"c"}})");
    ASSERT_TRUE(lut);
    EXPECT_EQ(lut->lut, (SharedLUT{"a", "b", "c"}));
    EXPECT_FALSE(lut->size()) << "a cube that does not unpack has no size";
}

}  // namespace
}  // namespace velmora
