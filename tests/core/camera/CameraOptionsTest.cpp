/*
 * Tests the small value types behind the camera options: which file names an import choice
 * accepts, and how capture methods convert to and from the titles shown in the picker. Everything
 * here is a plain function of its input, so no loop, camera or fixture is needed.
 */
#include "camera/CameraOptions.h"
#include "camera/vendors/CaptureMethod.h"
#include "camera/vendors/VendorEntry.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ImportFileTypes, AcceptsFilesByKindInAnyLetterCase) {
    // The video name and the name without an extension are refused even where RAW is wanted: a
    // file is taken by its known extension, not by default.
    const struct {
        ImportFileTypes types;
        const char* name;
        bool taken;
    } cases[] = {
        {ImportFileTypes::Both, "CLIP.MP4", false},  {ImportFileTypes::Both, "IMG_1.CR3", true},
        {ImportFileTypes::Both, "img_1.hif", true},  {ImportFileTypes::Jpeg, "IMG_1.cr3", false},
        {ImportFileTypes::Jpeg, "IMG_1.JPEG", true}, {ImportFileTypes::Raw, "IMG_1.JPG", false},
        {ImportFileTypes::Raw, "DSC_1.NEF", true},   {ImportFileTypes::Raw, "NOEXT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(accepts(c.types, c.name), c.taken);
    }
    // With neither flag set the choice falls back to JPEG, so there is no "import nothing" value.
    // The second flag alone means RAW.
    EXPECT_EQ(importFileTypesFrom(false, false), ImportFileTypes::Jpeg);
    EXPECT_EQ(importFileTypesFrom(true, true), ImportFileTypes::Both);
    EXPECT_EQ(importFileTypesFrom(false, true), ImportFileTypes::Raw);
    EXPECT_EQ(title(ImportFileTypes::Both), "RAW + JPEG");
    EXPECT_EQ(title(ImportFileTypes::Raw), "Chỉ RAW");
}

TEST(CaptureMethod, IsMadeFromItsRawValue) {
    const VendorRegistry& makers = VendorRegistry::shared();
    EXPECT_EQ(title(CaptureMethod::of(*makers.byKey("olympus"))), "PTP OM System");
    // Titles work as keys in both directions, so the match is exact: the same title in lower case,
    // a few lines below, finds no method.
    EXPECT_EQ(captureMethodTitled("PTP Canon EOS"), CaptureMethod::of(*makers.byKey("canon")));
    EXPECT_EQ(captureMethodTitled("Tự động"), CaptureMethod::automatic());
    EXPECT_EQ(captureMethodTitled("Lệnh chuẩn (Apple)"), CaptureMethod::system());
    EXPECT_FALSE(captureMethodTitled("PTP canon eos"));
    EXPECT_EQ(rawValue(Authorization::Denied), "denied");

    std::vector<std::string> titles;
    for (const CaptureMethod& method : allCaptureMethods()) titles.push_back(title(method));
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Tự động", "Lệnh chuẩn (Apple)", "PTP InitiateCapture", "PTP Panasonic",
                                        "PTP Canon EOS", "PTP Nikon", "PTP Sony", "PTP Fujifilm", "PTP OM System"}))
        << "the picker's order";
}

}  // namespace
}  // namespace velmora
