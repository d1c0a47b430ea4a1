#include "camera/CameraOptions.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ImportFileTypes, AcceptsFilesByKindInAnyLetterCase) {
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
    EXPECT_EQ(importFileTypesFrom(false, false), ImportFileTypes::Jpeg);
    EXPECT_EQ(importFileTypesFrom(true, true), ImportFileTypes::Both);
    EXPECT_EQ(importFileTypesFrom(false, true), ImportFileTypes::Raw);
    EXPECT_EQ(title(ImportFileTypes::Both), "RAW + JPEG");
    EXPECT_EQ(title(ImportFileTypes::Raw), "Chỉ RAW");
}

TEST(CaptureMethod, IsMadeFromItsRawValue) {
    EXPECT_EQ(rawValue(CaptureMethod::Olympus), "PTP OM System");
    EXPECT_EQ(fromRawValue<CaptureMethod>("PTP Canon EOS"), CaptureMethod::Canon);
    EXPECT_EQ(fromRawValue<CaptureMethod>("Tự động"), CaptureMethod::Auto);
    EXPECT_FALSE(fromRawValue<CaptureMethod>("PTP canon eos"));
    EXPECT_EQ(rawValue(Authorization::Denied), "denied");
}

}  // namespace
}  // namespace velmora
