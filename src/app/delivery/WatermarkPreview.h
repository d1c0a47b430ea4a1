#pragma once

#include <QByteArray>

#include <optional>
#include <string>

namespace velmora {

// The preview guests browse before they ask for a photo: the view copy at most 2048 pixels long,
// under a grid of the studio's name at 30° and a footer band at the bottom right, as a JPEG of at
// most 2,900,000 bytes. Pure: any thread may make previews at once.
class WatermarkPreview {
public:
    static constexpr int kLongestSide = 2048;
    static constexpr qsizetype kMostBytes = 2'900'000;
    // The bold face the project installs (fonts-noto-core): no system font is taken for granted.
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

    // Loads the font; call on the GUI thread before previews are made elsewhere. False without it.
    static bool loadFont();

    // Pixel sizes of the grid's and the footer's text for a picture of that size.
    struct TextSizes {
        int grid = 0;
        int footer = 0;
    };
    static TextSizes textSizes(int width, int height);
    // The footer's words: "© <name> · Bản xem trước", or the last part alone without a name.
    static std::string footer(const std::string& studioName);

    // None when the bytes are no picture, the font cannot be loaded, or no quality fits: a preview
    // is never handed out without its marks.
    static std::optional<QByteArray> make(const QByteArray& image, const std::string& studioName);
};

}  // namespace velmora
