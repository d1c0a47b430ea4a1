#include "io/PictureProblem.h"

#include "io/Jpeg.h"
#include "io/PictureFile.h"
#include "io/RawFile.h"
#include "io/RawIntegrity.h"
#include "util/FileIO.h"
#include "util/Localized.h"

namespace velmora {

bool isDamage(const Error& error) { return error.message.find(kDamagedPicture) != std::string::npos; }

std::optional<Error> pictureDamage(const std::filesystem::path& file) {
    if (isRawFile(file)) {
        if (auto damage = rawDamage(file)) return Error{std::string(kDamagedPicture) + "RAW: " + *damage};
        return std::nullopt;
    }
    if (sniffPictureFormat(file) != PictureFormat::Jpeg) return std::nullopt;
    const auto bytes = files::read(file);
    if (!bytes) return std::nullopt;
    if (auto damage = jpeg::damage({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}))
        return Error{std::string(kDamagedPicture) + *damage};
    return std::nullopt;
}

std::string pictureProblem(const Error& error) {
    const std::string& message = error.message;
    if (isDamage(error)) {
        const bool cutShort =
            message.find("cut short") != std::string::npos || message.find("Premature end") != std::string::npos;
        return cutShort ? localized(QT_TRANSLATE_NOOP("Velmora", "tệp bị cắt ngắn"))
                        : localized(QT_TRANSLATE_NOOP("Velmora", "dữ liệu ảnh bị hỏng"));
    }
    if (message.find(kTooLargePicture) != std::string::npos)
        return localized(QT_TRANSLATE_NOOP("Velmora", "ảnh quá lớn"));
    if (message.find(kCannotOpenPicture) != std::string::npos)
        return localized(QT_TRANSLATE_NOOP("Velmora", "không mở được tệp"));
    return localized(QT_TRANSLATE_NOOP("Velmora", "không phải tệp ảnh hoặc định dạng chưa hỗ trợ"));
}

}  // namespace velmora
