/*
 * Registers one POST route that takes a base64 JPEG inside a JSON body and returns the reworked
 * picture the same way. A request passes through the token check, the body checks, base64Decode,
 * decodeJpeg, one of the two painters and encodeJpeg, and the first step that fails sends its
 * reply and ends the request. The helpers report failure as an empty optional, so only the handler
 * picks status codes. The painters change the Picture in place and rely on its rows being packed
 * without gaps, three bytes a pixel.
 */
#include "AIRoutes.h"

#include "Replies.h"
#include "ServiceState.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <turbojpeg.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testservice {
namespace {

using Json = nlohmann::json;

constexpr int kLargestSide = 4096;  // the client sends at most 1536 pixels

std::optional<std::string> base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded bytes, so the true length is its result less the
    // trailing '=' signs. For "QUI=" it returns 3, one sign is taken off and the two bytes "AB"
    // remain.
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() > 1 && text[text.size() - 2] == '=') ++padding;
    bytes.resize(std::size_t(written) - padding);
    return bytes;
}

std::string base64Encode(const std::string& bytes) {
    // The extra byte holds the NUL that EVP_EncodeBlock writes after the text, and the resize
    // below drops it. Four input bytes reserve 9 and keep 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    text.resize(std::size_t(written));
    return text;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

using Handle = std::unique_ptr<void, decltype(&tjDestroy)>;

std::optional<Picture> decodeJpeg(const std::string& bytes) {
    Handle handle(tjInitDecompress(), &tjDestroy);
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (!handle || tjDecompressHeader3(handle.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                       (unsigned long)bytes.size(), &width, &height, &subsampling, &colourspace) != 0)
        return std::nullopt;
    // The size from the header is checked before the pixels are allocated, which caps the buffer
    // at 4096 * 4096 * 3 = 50,331,648 bytes.
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    Picture picture{width, height, std::vector<unsigned char>(std::size_t(width) * height * 3)};
    if (tjDecompress2(handle.get(), reinterpret_cast<const unsigned char*>(bytes.data()), (unsigned long)bytes.size(),
                      picture.rgb.data(), width, 0, height, TJPF_RGB, 0) != 0)
        return std::nullopt;
    return picture;
}

std::optional<std::string> encodeJpeg(const Picture& picture) {
    Handle handle(tjInitCompress(), &tjDestroy);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    if (!handle || tjCompress2(handle.get(), picture.rgb.data(), picture.width, 0, picture.height, TJPF_RGB, &out,
                               &size, TJSAMP_444, 95, 0) != 0)
        return std::nullopt;
    // The bytes must be copied before tjFree, since out points to memory the library allocated.
    std::string bytes(reinterpret_cast<const char*>(out), size);
    tjFree(out);
    return bytes;
}

// With 300 rows and style 3, the top 100 rows are painted and shade is 36: red runs from 76 in row
// 0 to 135 in row 99, green from 110 to 189. A style outside 1 to 8 counts as the nearer end.
void paintSky(Picture& picture, int style) {
    const int rows = picture.height / 3;
    const int shade = std::clamp(style, 1, 8) * 12;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < picture.width; ++x) {
            unsigned char* p = &picture.rgb[(std::size_t(y) * picture.width + x) * 3];
            p[0] = (unsigned char)std::clamp(40 + shade + y * 60 / std::max(rows, 1), 0, 255);
            p[1] = (unsigned char)std::clamp(110 + y * 80 / std::max(rows, 1), 0, 255);
            p[2] = 235;
        }
}

void smoothSkin(Picture& picture) {
    const int x0 = picture.width / 4, x1 = picture.width * 3 / 4;
    const int y0 = picture.height / 4, y1 = picture.height * 3 / 4;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            unsigned char* p = &picture.rgb[(std::size_t(y) * picture.width + x) * 3];
            // Halving narrows the contrast and adding 100 lifts the dark tones: 0 becomes 100, 200
            // stays 200 and 255 becomes 227.
            for (int c = 0; c < 3; ++c) p[c] = (unsigned char)std::min(255, p[c] / 2 + 100);
        }
}

}  // namespace

void installAIRoutes(httplib::Server& server, ServiceState& state) {
    server.Post("/v1/ai/image", [&state](const httplib::Request& req, httplib::Response& res) {
        {
            // The lock covers only the token lookup. Its block ends before the slow image work, so
            // requests that need the mutex need not wait for that.
            std::lock_guard lock(state.mutex());
            const std::string header = req.get_header_value("Authorization");
            if (!header.starts_with("Bearer ") || !state.userForToken(header.substr(7)))
                return reply(res, 401, {{"error", "unauthorized"}});
        }
        // With exceptions turned off, malformed JSON yields a discarded value, which the is_object
        // test then turns into a 400.
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("task") || !body["task"].is_string() || !body.contains("image") ||
            !body["image"].is_string())
            return reply(res, 400, {{"message", "yêu cầu không hợp lệ"}});
        const std::string task = body["task"];
        if (task != "skin" && task != "sky") return reply(res, 400, {{"message", "tác vụ không hỗ trợ"}});
        if (task == "sky" && (!body.contains("style") || !body["style"].is_number_integer()))
            return reply(res, 400, {{"message", "thiếu kiểu trời"}});
        const auto bytes = base64Decode(body["image"].get<std::string>());
        auto picture = bytes ? decodeJpeg(*bytes) : std::nullopt;
        if (!picture) return reply(res, 422, {{"message", "ảnh không đọc được"}});
        if (task == "sky") paintSky(*picture, body["style"].get<int>());
        else smoothSkin(*picture);
        const auto answer = encodeJpeg(*picture);
        if (!answer) return reply(res, 500, {{"message", "không mã hoá được ảnh"}});
        reply(res, 200, {{"image", base64Encode(*answer)}});
    });
}

}  // namespace testservice
