#include "QmlHarness.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QQuickItem>

using velmora::test::QmlHarness;

// The review sheet of the kit: every control, compact and roomy, written as a PNG.
TEST(Gallery, WritesEveryControlInBothSizes) {
    QmlHarness ui(QSize(1060, 1000));
    ASSERT_TRUE(ui.loadFile(QStringLiteral(VELMORA_UI_TEST_DIR "/kit/Gallery.qml")));
    const QString path = ui.screenshot(QStringLiteral("gallery"));
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1060, 1000));
    EXPECT_TRUE(QFileInfo(path).size() > 10000) << "the gallery looks empty";
}
