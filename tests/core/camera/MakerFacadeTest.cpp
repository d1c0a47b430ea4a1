#include "camera/vendors/CameraVendor.h"
#include "camera/vendors/MakerFacade.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Lumix::Prop;

// A maker vocabulary as a property-based maker's file would give it: labels in its own words.
class FakeVocabulary final : public PropertyVendor {
public:
    std::vector<std::uint16_t> codes(Prop prop) const override {
        if (prop == Prop::exposure) return {0x5010};
        return {};
    }
    std::string format(Prop, std::uint16_t code, std::uint32_t value) const override {
        return std::to_string(code) + ":" + std::to_string(value);
    }
};

MakerFacts namedCamera(const std::string& manufacturer, std::uint32_t vendorID = 0) {
    MakerFacts facts;
    facts.hasDeviceInfo = true;
    facts.vendorExtensionID = vendorID;
    facts.manufacturer = manufacturer;
    facts.sessionOpen = true;
    return facts;
}

void setCurrent(MakerFacts& facts, Prop prop, std::uint32_t value) { facts.settings[Lumix::id(prop)] = {2, value, {}}; }

TEST(CameraVendor, DetectionTakesTheFirstTestThatHolds) {
    const struct {
        std::optional<std::uint32_t> id;
        std::vector<std::string> names;
        CameraVendor want;
        const char* why;
    } cases[] = {
        {0x1C, {"Nikon Z6"}, CameraVendor::panasonic, "the Panasonic ID comes before any name"},
        {std::nullopt, {"FUJI X-T4", "Sony ILCE"}, CameraVendor::sony, "Sony is tested before Fujifilm"},
        {0x0E, {"OM System OM-1"}, CameraVendor::fujifilm, "an ID decides before later names"},
        {std::nullopt, {"OM Digital Solutions"}, CameraVendor::olympus, "names are compared in any case"},
        {std::nullopt, {}, CameraVendor::generic, "no names at all"},
        {std::nullopt, {"DC-S5 LUMIX"}, CameraVendor::panasonic, "the line name counts for its maker"},
        {std::nullopt, {"Canon EOS R6"}, CameraVendor::canon, "a Canon name"},
        {0x0A, {"camera"}, CameraVendor::nikon, "Nikon by its ID"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(detectCameraVendor(c.id, c.names), c.want);
    }
}

TEST(CameraVendor, RawValuesNamesAndHints) {
    for (const CameraVendor vendor : allCameraVendors) EXPECT_EQ(cameraVendorFromRaw(rawValue(vendor)), vendor);
    EXPECT_EQ(cameraVendorFromRaw("Canon"), std::nullopt);
    EXPECT_EQ(displayName(CameraVendor::generic), "PTP chuẩn");
    EXPECT_EQ(usbHint(CameraVendor::generic), std::nullopt);
    EXPECT_EQ(usbHint(CameraVendor::sony), "Sony: MENU › Mạng › Kết nối USB = PC Remote (Điều khiển từ xa PC).");
}

TEST(PTPValue, ShutterFractions) {
    const struct {
        std::uint32_t n, d;
        const char* want;
    } cases[] = {{1, 4000, "1/4000"}, {30, 1, "30\""}, {13, 10, "1.3\""}, {10, 40, "1/4"},
                 {1, 1, "1\""},       {0, 10, "Bulb"}, {5, 0, "Bulb"}};
    for (const auto& c : cases) EXPECT_EQ(PTPValue::fraction(c.n << 16 | c.d), c.want) << c.n << "/" << c.d;
    EXPECT_EQ(PTPValue::program(1), "M");
    EXPECT_EQ(PTPValue::program(9), std::nullopt);
}

TEST(MakerFacade, ACanonThatFailsTheEOSTestIsDrivenAsStandardPTP) {
    MakerFacts facts = namedCamera("Canon Inc.");
    EXPECT_EQ(MakerFacade::vendor(facts), CameraVendor::generic);
    EXPECT_FALSE(MakerFacade::supportsVendorSettings(facts));
    EXPECT_EQ(MakerFacade::connectionHint(facts), std::nullopt);

    MakerFacts beforeSession;
    beforeSession.deviceName = "Canon Digital Camera";
    EXPECT_EQ(MakerFacade::connectionHint(beforeSession),
              "Canon EOS: Tắt Wi-Fi/Bluetooth trên máy nếu không kết nối được qua USB (khi đang bật, cổng USB có thể "
              "bị khóa).");
}

TEST(MakerFacade, CanonHintsWhileTheSessionIsOpen) {
    MakerFacts facts;
    facts.isCanonEOS = true;
    facts.sessionOpen = true;
    EXPECT_EQ(MakerFacade::connectionHint(facts), "Máy Canon đang kết nối — có máy (như EOS RP) mất tới 1 phút.");
    facts.hasDeviceInfo = true;
    facts.model = "Canon EOS RP";
    EXPECT_NE(MakerFacade::connectionHint(facts)->find("khóa nút"), std::string::npos);
    facts.model = "Canon EOS R10";
    EXPECT_EQ(MakerFacade::connectionHint(facts), std::nullopt);
    facts.vendorProblem = "busy";
    EXPECT_EQ(MakerFacade::connectionHint(facts), "busy");
}

TEST(MakerFacade, FileTypesFollowTheQualityLabel) {
    const struct {
        std::uint32_t panasonicQuality;
        std::optional<ImportFileTypes> want;
    } cases[] = {{4, ImportFileTypes::Both}, {3, ImportFileTypes::Raw}, {0, ImportFileTypes::Jpeg}, {9, std::nullopt}};
    for (const auto& c : cases) {
        MakerFacts facts;
        facts.isPanasonic = true;
        setCurrent(facts, Prop::quality, c.panasonicQuality);
        EXPECT_EQ(MakerFacade::shootsFileTypes(facts), c.want) << c.panasonicQuality;
    }
    MakerFacts canon;
    canon.isCanonEOS = true;
    setCurrent(canon, Prop::quality, 0x00060031);  // JPEG L Fine + RAW
    EXPECT_EQ(MakerFacade::shootsFileTypes(canon), ImportFileTypes::Both);
    EXPECT_EQ(MakerFacade::shootsFileTypes(MakerFacts{}), std::nullopt);
}

TEST(MakerFacade, ExposureAndMovieModeByMaker) {
    MakerFacts panasonic;
    panasonic.isPanasonic = true;
    EXPECT_EQ(MakerFacade::exposureThirds(panasonic), std::nullopt);
    EXPECT_EQ(MakerFacade::isVideoMode(panasonic), std::nullopt);
    setCurrent(panasonic, Prop::exposure, 0x8003);
    EXPECT_EQ(MakerFacade::exposureThirds(panasonic), -3.0);
    setCurrent(panasonic, Prop::exposure, 3);
    EXPECT_EQ(MakerFacade::exposureThirds(panasonic), 3.0);
    setCurrent(panasonic, Prop::mode, 12);
    EXPECT_EQ(MakerFacade::isVideoMode(panasonic), true);
    setCurrent(panasonic, Prop::mode, 3);
    EXPECT_EQ(MakerFacade::isVideoMode(panasonic), false);

    const FakeVocabulary words;
    MakerFacts nikon = namedCamera("Nikon Corporation", 0x0A);
    nikon.vocabulary = &words;
    setCurrent(nikon, Prop::exposure, 0xFD44);  // −700 thousandths
    EXPECT_NEAR(*MakerFacade::exposureThirds(nikon), -2.1, 1e-9);
    EXPECT_EQ(MakerFacade::isVideoMode(nikon), std::nullopt) << "no mode value";
    setCurrent(nikon, Prop::mode, 5);
    EXPECT_EQ(MakerFacade::isVideoMode(nikon), std::nullopt) << "the vocabulary cannot tell";

    MakerFacts canon;
    canon.isCanonEOS = true;
    setCurrent(canon, Prop::exposure, 8);
    setCurrent(canon, Prop::mode, 20);
    EXPECT_EQ(MakerFacade::exposureThirds(canon), 3.0);
    EXPECT_EQ(MakerFacade::isVideoMode(canon), true);

    MakerFacts fujifilm = namedCamera("FUJIFILM", 0x0E);
    fujifilm.vocabulary = &words;
    setCurrent(fujifilm, Prop::mode, 1);
    fujifilm.fujiDial = 0x101;
    EXPECT_EQ(MakerFacade::isVideoMode(fujifilm), true);
}

TEST(MakerFacade, LabelsComeFromTheMakersVocabulary) {
    const FakeVocabulary words;
    MakerFacts nikon = namedCamera("Nikon", 0x0A);
    nikon.vocabulary = &words;
    EXPECT_EQ(MakerFacade::format(nikon, Prop::exposure, 7), "20496:7") << "first candidate code";
    nikon.vendorCodes[Lumix::id(Prop::exposure)] = 0xD100;
    EXPECT_EQ(MakerFacade::format(nikon, Prop::exposure, 7), "53504:7") << "the code that answered";
    EXPECT_EQ(MakerFacade::format(nikon, Prop::iso, 7), "0:7") << "no candidate";

    MakerFacts canon;
    canon.isCanonEOS = true;
    EXPECT_EQ(MakerFacade::format(canon, Prop::iso, 0x48), "100");
    MakerFacts standard;
    EXPECT_EQ(MakerFacade::format(standard, Prop::aperture, 28), "F2.8");

    MakerFacts fujifilm = namedCamera("FUJIFILM", 0x0E);
    fujifilm.vocabulary = &words;
    setCurrent(fujifilm, Prop::mode, 2);
    EXPECT_EQ(MakerFacade::format(fujifilm, Prop::mode, 2), "0:2") << "dial not read yet";
    fujifilm.fujiDial = 0x161;
    EXPECT_EQ(MakerFacade::format(fujifilm, Prop::mode, 2), "Vlog") << "the current mode reads as the dial";
    EXPECT_EQ(MakerFacade::format(fujifilm, Prop::mode, 3), "0:3") << "another mode value keeps its label";
    fujifilm.fujiDial = 0x01;
    EXPECT_EQ(MakerFacade::format(fujifilm, Prop::mode, 2), "0:2") << "a dial position without a name";
}

TEST(MakerFacade, ReadOnlyAndSteppingByMaker) {
    const FakeVocabulary words;
    MakerFacts sony = namedCamera("Sony", 0x11);
    sony.vocabulary = &words;
    MakerFacts nikon = namedCamera("Nikon", 0x0A);
    nikon.vocabulary = &words;
    for (MakerFacts* facts : {&sony, &nikon}) {
        EXPECT_TRUE(MakerFacade::isReadOnly(*facts, Prop::iso)) << "no code known yet";
        facts->vendorCodes[Lumix::id(Prop::iso)] = 0xD21E;
        EXPECT_TRUE(MakerFacade::isReadOnly(*facts, Prop::iso)) << "no description yet";
        facts->vendorWritable[0xD21E] = true;
        EXPECT_FALSE(MakerFacade::isReadOnly(*facts, Prop::iso));
        EXPECT_TRUE(MakerFacade::canStep(*facts, Prop::iso, {100, 200}));
    }
    EXPECT_TRUE(MakerFacade::canStep(sony, Prop::iso, {})) << "Sony steps with its own commands";
    EXPECT_FALSE(MakerFacade::canStep(nikon, Prop::iso, {}));
    nikon.vendorWritable[0xD21E] = false;
    EXPECT_FALSE(MakerFacade::canStep(nikon, Prop::iso, {100, 200}));

    MakerFacts panasonic;
    panasonic.isPanasonic = true;
    EXPECT_TRUE(MakerFacade::isReadOnly(panasonic, Prop::driveMode));
    EXPECT_FALSE(MakerFacade::isReadOnly(panasonic, Prop::quality));
    MakerFacts canon;
    canon.isCanonEOS = true;
    EXPECT_TRUE(MakerFacade::isReadOnly(canon, Prop::quality));
    EXPECT_FALSE(MakerFacade::isReadOnly(canon, Prop::driveMode));
}

}  // namespace
}  // namespace velmora
