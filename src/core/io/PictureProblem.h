#pragma once

#include "util/Error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// How the decoders begin a refusal, so that callers can tell a damaged photo from one they
// cannot read at all and say why in the user's language.
constexpr std::string_view kDamagedPicture = "Damaged picture: ";
constexpr std::string_view kTooLargePicture = "Picture too large";
constexpr std::string_view kCannotOpenPicture = "Cannot open ";

// Whether the error is a damaged photo's: cut short, or data that does not decode.
bool isDamage(const Error& error);

// Why a photo file is damaged, checked as cheaply as its format allows (every file of an import
// passes here): a JPEG decoded at its smallest scale, a RAW file's layout against its length.
// The error begins with kDamagedPicture; absent for a whole file, and for a file no reader knows.
std::optional<Error> pictureDamage(const std::filesystem::path& file);

// Why a photo cannot be read, in a few localised words: "tệp bị cắt ngắn", "dữ liệu ảnh bị
// hỏng", "ảnh quá lớn", "không mở được tệp", else "không phải tệp ảnh hoặc định dạng chưa hỗ trợ".
std::string pictureProblem(const Error& error);

}  // namespace velmora
