/*
 * Covers two layers: the registry that recognises a camera's maker, and the facade that answers
 * questions about labels, hints and writable settings from a MakerFacts value alone. No driver or
 * connection is involved. The helpers build a MakerFacts, the tests fill in the fields a running
 * session would supply, and the facade's answer is compared. Registry entries are shared objects,
 * so several checks compare their addresses rather than their contents. Where a fact has not been
 * read yet, the expected answer is usually an empty optional, which is kept distinct from zero or
 * false.
 */
#include "camera/vendors/MakerFacade.h"
#include "camera/vendors/StandardPtp.h"
#include "camera/vendors/VendorEntry.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A maker vocabulary as a property-based maker's file would give it: labels in its own words.
class FakeVocabulary final : public PropertyVendor {
public:
    // Exposure has one candidate code and every other setting has none, so the label tests can
    // tell "first candidate used" from "no candidate, code 0".
    std::vector<std::uint16_t> codes(RemoteSetting prop) const override {
        if (prop == RemoteSetting::exposure) return {0x5010};
        return {};
    }
    // Puts the chosen code into the label in decimal, so a test can see which code the facade
    // picked: 0x5010 with value 7 gives "20496:7".
    std::string format(RemoteSetting, std::uint16_t code, std::uint32_t value) const override {
        return std::to_string(code) + ":" + std::to_string(value);
    }
};

// The key must be one the registry knows, in lower case: byKey returns null otherwise, and the
// result is dereferenced here.
const VendorEntry& maker(const std::string& key) { return *VendorRegistry::shared().byKey(key); }

// Returns the registry's own entry, not a copy, so callers may keep its address in MakerFacts and
// compare it with other lookups.
const VendorEntry& recognised(std::optional<std::uint32_t> vendorID, std::vector<std::string> names) {
    return VendorRegistry::shared().recognise({vendorID, std::move(names), {}});
}

// A camera whose device info has been read, recognised as the hub does.
MakerFacts namedCamera(const std::string& manufacturer, std::uint32_t vendorID = 0) {
    MakerFacts facts;
    // The default vendorID of 0 arrives as an ID that is present and equal to 0, not as a missing
    // one. Tests that need "no ID" call recognised with std::nullopt themselves.
    facts.maker = &recognised(vendorID, {manufacturer});
    facts.hasDeviceInfo = true;
    facts.sessionOpen = true;
    return facts;
}

// Picks the maker directly by key, skipping recognition. The session and device info flags keep
// their defaults, so a test that depends on them sets them itself.
MakerFacts makerCamera(const std::string& key) {
    MakerFacts facts;
    facts.maker = &maker(key);
    return facts;
}

// Stores a value as if the camera had just reported it, with a size of 2 bytes and an empty list
// of allowed values.
void setCurrent(MakerFacts& facts, RemoteSetting prop, std::uint32_t value) {
    facts.settings[settingKey(prop)] = {2, value, {}};
}

// Most rows set two pieces of evidence against each other, so the order of the tests decides the
// result. ID 0x1C with the name "Nikon Z6" must give panasonic; if names were tried first it would
// give nikon.
TEST(VendorRegistry, RecognitionTakesTheFirstTestThatHolds) {
    const struct {
        std::optional<std::uint32_t> id;
        std::vector<std::string> names;
        const char* want;
        const char* why;
    } cases[] = {
        {0x1C, {"Nikon Z6"}, "panasonic", "the Panasonic ID comes before any name"},
        {std::nullopt, {"FUJI X-T4", "Sony ILCE"}, "sony", "Sony is tested before Fujifilm"},
        {0x0E, {"OM System OM-1"}, "fujifilm", "an ID decides before later names"},
        {std::nullopt, {"OM Digital Solutions"}, "olympus", "names are compared in any case"},
        {std::nullopt, {}, "generic", "no names at all"},
        {std::nullopt, {"DC-S5 LUMIX"}, "panasonic", "the line name counts for its maker"},
        {std::nullopt, {"Canon EOS R6"}, "canon", "a Canon name"},
        {0x0A, {"camera"}, "nikon", "Nikon by its ID"},
        {0, {"Canon Inc."}, "generic", "a Canon that is no EOS is standard PTP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(recognised(c.id, c.names).key, c.want);
    }
}

TEST(VendorRegistry, KeysNamesAndHints) {
    const VendorRegistry& makers = VendorRegistry::shared();
    for (const char* key : {"panasonic", "canon", "nikon", "sony", "fujifilm", "olympus", "generic"})
        EXPECT_EQ(makers.byKey(key)->key, key);
    // Keys are matched exactly, including case; a miss gives null and does not fall back to the
    // standard entry.
    EXPECT_EQ(makers.byKey("Canon"), nullptr);
    EXPECT_EQ(displayName(makers.standard()), "PTP chuẩn");
    EXPECT_EQ(usbHint(makers.standard()), std::nullopt);
    EXPECT_EQ(usbHint(maker("sony")), "Sony: MENU › Mạng › Kết nối USB = PC Remote (Điều khiển từ xa PC).");
    EXPECT_TRUE(isCanonEOS(maker("canon")) && isPanasonic(maker("panasonic")));
    EXPECT_FALSE(isCanonEOS(maker("panasonic")) || isPanasonic(makers.standard()));

    std::vector<std::string> brands;
    // Each entry listed by wifiMakers has its wifi part set, which is what makes this dereference
    // valid.
    for (const VendorEntry* wifi : makers.wifiMakers()) brands.push_back(wifi->wifi->storedName);
    EXPECT_EQ(brands, (std::vector<std::string>{"lumix", "canon", "nikon", "fujifilm", "sony"}))
        << "the brand picker's order";
    EXPECT_EQ(makers.forWiFi("lumix"), &maker("panasonic"));
    EXPECT_EQ(makers.forWiFi("panasonic"), nullptr) << "by the stored brand, not the key";
    EXPECT_EQ(wifiHelp(makers.standard()), "");
    EXPECT_TRUE(wifiHelp(maker("nikon")).starts_with("Nikon Z: MENU"));
}

// A shutter value packs the numerator into the high 16 bits and the denominator into the low 16.
// 13/10 is 0x000D000A and reads as 1.3 seconds, 10/40 is reduced to 1/4, and a zero on either side
// reads as Bulb.
TEST(StandardPTP, ShutterFractions) {
    const struct {
        std::uint32_t n, d;
        const char* want;
    } cases[] = {{1, 4000, "1/4000"}, {30, 1, "30\""}, {13, 10, "1.3\""}, {10, 40, "1/4"},
                 {1, 1, "1\""},       {0, 10, "Bulb"}, {5, 0, "Bulb"}};
    for (const auto& c : cases) EXPECT_EQ(StandardPTP::fraction(c.n << 16 | c.d), c.want) << c.n << "/" << c.d;
    EXPECT_EQ(StandardPTP::program(1), "M");
    EXPECT_EQ(StandardPTP::program(9), std::nullopt);
}

TEST(MakerFacade, ACanonThatFailsTheEOSTestIsDrivenAsStandardPTP) {
    MakerFacts facts = namedCamera("Canon Inc.");
    EXPECT_EQ(&MakerFacade::vendor(facts), &VendorRegistry::shared().standard());
    EXPECT_FALSE(MakerFacade::supportsVendorSettings(facts));
    EXPECT_EQ(MakerFacade::connectionHint(facts), std::nullopt);

    MakerFacts beforeSession;  // known by its name only
    // The ID is absent here, whereas namedCamera would pass 0, and neither the session nor the
    // device info flag is set. That is the state in which the advice on connecting is expected.
    beforeSession.maker = &recognised(std::nullopt, {"Canon Digital Camera"});
    EXPECT_EQ(MakerFacade::connectionHint(beforeSession),
              "Canon EOS: Tắt Wi-Fi/Bluetooth trên máy nếu không kết nối được qua USB (khi đang bật, cổng USB có thể "
              "bị khóa).");
}

// The same facts move through the stages of a connection. Before device info arrives the hint asks
// for patience, afterwards it depends on the model, and a reported problem replaces whatever the
// model would give.
TEST(MakerFacade, CanonHintsWhileTheSessionIsOpen) {
    MakerFacts facts = makerCamera("canon");
    facts.sessionOpen = true;
    EXPECT_EQ(MakerFacade::connectionHint(facts), "Máy Canon đang kết nối — có máy (như EOS RP) mất tới 1 phút.");
    facts.hasDeviceInfo = true;
    facts.model = "Canon EOS RP";
    EXPECT_NE(MakerFacade::connectionHint(facts)->find("khóa nút"), std::string::npos);
    facts.model = "Canon EOS R10";
    EXPECT_EQ(MakerFacade::connectionHint(facts), std::nullopt);
    // The model is still the R10, which had no hint of its own, so the text can only come from the
    // problem.
    facts.vendorProblem = "busy";
    EXPECT_EQ(MakerFacade::connectionHint(facts), "busy");
}

TEST(MakerFacade, FileTypesFollowTheQualityLabel) {
    const struct {
        std::uint32_t panasonicQuality;
        std::optional<ImportFileTypes> want;
    } cases[] = {{4, ImportFileTypes::Both}, {3, ImportFileTypes::Raw}, {0, ImportFileTypes::Jpeg}, {9, std::nullopt}};
    for (const auto& c : cases) {
        MakerFacts facts = makerCamera("panasonic");
        setCurrent(facts, RemoteSetting::quality, c.panasonicQuality);
        EXPECT_EQ(MakerFacade::shootsFileTypes(facts), c.want) << c.panasonicQuality;
    }
    MakerFacts canon = makerCamera("canon");
    setCurrent(canon, RemoteSetting::quality, 0x00060031);  // JPEG L Fine + RAW
    EXPECT_EQ(MakerFacade::shootsFileTypes(canon), ImportFileTypes::Both);
    // With no quality value stored there is nothing to judge by, so the answer is empty rather
    // than a default type.
    EXPECT_EQ(MakerFacade::shootsFileTypes(MakerFacts{}), std::nullopt);
}

// Each maker encodes exposure compensation differently, and the facade turns them all into thirds
// of a stop. Movie mode has three answers: yes, no and unknown. Comparing with true or false,
// rather than testing the optional for truth, keeps unknown apart from no.
TEST(MakerFacade, ExposureAndMovieModeByMaker) {
    MakerFacts panasonic = makerCamera("panasonic");
    EXPECT_EQ(MakerFacade::exposureThirds(panasonic), std::nullopt);
    EXPECT_EQ(MakerFacade::isVideoMode(panasonic), std::nullopt);
    // Panasonic's top bit is the sign and the rest the magnitude: 0x8003 is minus 3, already in
    // thirds.
    setCurrent(panasonic, RemoteSetting::exposure, 0x8003);
    EXPECT_EQ(MakerFacade::exposureThirds(panasonic), -3.0);
    setCurrent(panasonic, RemoteSetting::exposure, 3);
    EXPECT_EQ(MakerFacade::exposureThirds(panasonic), 3.0);
    setCurrent(panasonic, RemoteSetting::mode, 12);
    EXPECT_EQ(MakerFacade::isVideoMode(panasonic), true);
    setCurrent(panasonic, RemoteSetting::mode, 3);
    EXPECT_EQ(MakerFacade::isVideoMode(panasonic), false);

    const FakeVocabulary words;
    MakerFacts nikon = namedCamera("Nikon Corporation", 0x0A);
    nikon.vocabulary = &words;
    // As a signed 16-bit number 0xFD44 is 64836 - 65536 = -700. That is -0.7 stops, or -2.1
    // thirds, compared with a tolerance because the result is not exact in binary.
    setCurrent(nikon, RemoteSetting::exposure, 0xFD44);  // −700 thousandths
    EXPECT_NEAR(*MakerFacade::exposureThirds(nikon), -2.1, 1e-9);
    EXPECT_EQ(MakerFacade::isVideoMode(nikon), std::nullopt) << "no mode value";
    setCurrent(nikon, RemoteSetting::mode, 5);
    EXPECT_EQ(MakerFacade::isVideoMode(nikon), std::nullopt) << "the vocabulary cannot tell";

    MakerFacts canon = makerCamera("canon");
    // Canon counts in eighths of a stop, so 8 is one full stop, or 3 thirds.
    setCurrent(canon, RemoteSetting::exposure, 8);
    setCurrent(canon, RemoteSetting::mode, 20);
    EXPECT_EQ(MakerFacade::exposureThirds(canon), 3.0);
    EXPECT_EQ(MakerFacade::isVideoMode(canon), true);

    MakerFacts fujifilm = namedCamera("FUJIFILM", 0x0E);
    fujifilm.vocabulary = &words;
    setCurrent(fujifilm, RemoteSetting::mode, 1);
    // The same vocabulary could not tell for Nikon above, so here the answer comes from the dial.
    fujifilm.fujiDial = 0x101;
    EXPECT_EQ(MakerFacade::isVideoMode(fujifilm), true);
}

TEST(MakerFacade, LabelsComeFromTheMakersVocabulary) {
    const FakeVocabulary words;
    MakerFacts nikon = namedCamera("Nikon", 0x0A);
    nikon.vocabulary = &words;
    EXPECT_EQ(MakerFacade::format(nikon, RemoteSetting::exposure, 7), "20496:7") << "first candidate code";
    // A code recorded in vendorCodes takes precedence over the vocabulary's candidates; 0xD100 is
    // 53504 in decimal.
    nikon.vendorCodes[settingKey(RemoteSetting::exposure)] = 0xD100;
    EXPECT_EQ(MakerFacade::format(nikon, RemoteSetting::exposure, 7), "53504:7") << "the code that answered";
    EXPECT_EQ(MakerFacade::format(nikon, RemoteSetting::iso, 7), "0:7") << "no candidate";

    MakerFacts canon = makerCamera("canon");
    EXPECT_EQ(MakerFacade::format(canon, RemoteSetting::iso, 0x48), "100");
    // Facts with no maker assigned are formatted as standard PTP.
    MakerFacts standard;
    EXPECT_EQ(MakerFacade::format(standard, RemoteSetting::aperture, 28), "F2.8");

    MakerFacts fujifilm = namedCamera("FUJIFILM", 0x0E);
    fujifilm.vocabulary = &words;
    setCurrent(fujifilm, RemoteSetting::mode, 2);
    EXPECT_EQ(MakerFacade::format(fujifilm, RemoteSetting::mode, 2), "0:2") << "dial not read yet";
    // The dial's name replaces the label only when the value asked about equals the stored current
    // mode and the dial position has a name. The checks below break one condition at a time and
    // expect the vocabulary's label back.
    fujifilm.fujiDial = 0x161;
    EXPECT_EQ(MakerFacade::format(fujifilm, RemoteSetting::mode, 2), "Vlog") << "the current mode reads as the dial";
    EXPECT_EQ(MakerFacade::format(fujifilm, RemoteSetting::mode, 3), "0:3") << "another mode value keeps its label";
    fujifilm.fujiDial = 0x01;
    EXPECT_EQ(MakerFacade::format(fujifilm, RemoteSetting::mode, 2), "0:2") << "a dial position without a name";
}

// For makers with a vocabulary, writability takes two lookups: from the setting to its recorded
// code, then from that code to its writable flag. If either is missing the setting counts as
// read-only, so nothing is offered before the camera has described it.
TEST(MakerFacade, ReadOnlyAndSteppingByMaker) {
    const FakeVocabulary words;
    MakerFacts sony = namedCamera("Sony", 0x11);
    sony.vocabulary = &words;
    MakerFacts nikon = namedCamera("Nikon", 0x0A);
    nikon.vocabulary = &words;
    // Iterating over pointers changes the two cameras themselves; the checks after the loop rely
    // on the codes and flags left in them.
    for (MakerFacts* facts : {&sony, &nikon}) {
        EXPECT_TRUE(MakerFacade::isReadOnly(*facts, RemoteSetting::iso)) << "no code known yet";
        facts->vendorCodes[settingKey(RemoteSetting::iso)] = 0xD21E;
        EXPECT_TRUE(MakerFacade::isReadOnly(*facts, RemoteSetting::iso)) << "no description yet";
        facts->vendorWritable[0xD21E] = true;
        EXPECT_FALSE(MakerFacade::isReadOnly(*facts, RemoteSetting::iso));
        EXPECT_TRUE(MakerFacade::canStep(*facts, RemoteSetting::iso, {100, 200}));
    }
    EXPECT_TRUE(MakerFacade::canStep(sony, RemoteSetting::iso, {})) << "Sony steps with its own commands";
    EXPECT_FALSE(MakerFacade::canStep(nikon, RemoteSetting::iso, {}));
    // The writable flag outweighs a usable list of values: with it cleared, stepping is refused
    // even between 100 and 200.
    nikon.vendorWritable[0xD21E] = false;
    EXPECT_FALSE(MakerFacade::canStep(nikon, RemoteSetting::iso, {100, 200}));

    // These two makers answer with no code or flag recorded, so the result depends on the maker
    // and the setting: the drive mode is read-only on Panasonic and the quality on Canon.
    MakerFacts panasonic = makerCamera("panasonic");
    EXPECT_TRUE(MakerFacade::isReadOnly(panasonic, RemoteSetting::driveMode));
    EXPECT_FALSE(MakerFacade::isReadOnly(panasonic, RemoteSetting::quality));
    MakerFacts canon = makerCamera("canon");
    EXPECT_TRUE(MakerFacade::isReadOnly(canon, RemoteSetting::quality));
    EXPECT_FALSE(MakerFacade::isReadOnly(canon, RemoteSetting::driveMode));
}

}  // namespace
}  // namespace velmora
