/*
 * Builds the guide's rows from the project, the facts passed in and the saved marks, and finds the
 * first open one. It holds no state, so the same input gives the same rows.
 */
#include "nimbra/SessionGuideSteps.h"

#include "delivery/LiveShare.h"
#include "library/Album.h"
#include "util/UserDefaults.h"

#include <QtGlobal>

namespace velmora::ui {

namespace guideMarks {
// Album "g1" gives "liveGuide.card.g1". These strings are the storage keys, so changing a prefix
// makes marks already saved unreadable.
std::string cardKey(const std::string& gallery) { return "liveGuide.card." + gallery; }
std::string linkKey(const std::string& gallery) { return "liveGuide.link." + gallery; }
}  // namespace guideMarks

std::vector<GuideStep> guideSteps(const Album& project, const GuideFacts& facts, const LiveShare& engine,
                                  const UserDefaults& defaults) {
    const std::optional<LiveGallery>& live = project.live;
    const auto marked = [&](const std::string& key) { return live && defaults.boolean(key); };
    // The order matters, because currentStep() takes the first open row. The card, test shot and
    // link rows stay open without a live album, whatever the marks or facts say.
    return {
        {QT_TRANSLATE_NOOP("Velmora", "Đăng nhập Velmora"),
         QT_TRANSLATE_NOOP("Velmora", "Tài khoản để ảnh lên Nimbra và khách quét QR."), facts.signedIn},
        {QT_TRANSLATE_NOOP("Velmora", "Tạo album Nimbra & mã QR"),
         QT_TRANSLATE_NOOP("Velmora", "Làm trước buổi tiệc. Mỗi tấm chụp sau đó tự lên album."), live.has_value()},
        {QT_TRANSLATE_NOOP("Velmora", "Tải mã QR về, in và đặt ở bàn tiệc"),
         QT_TRANSLATE_NOOP("Velmora", "Thẻ A6 có tên phiên, ngày và mã QR (ảnh PNG hoặc PDF)."),
         live && marked(guideMarks::cardKey(live->id))},
        {QT_TRANSLATE_NOOP("Velmora", "Cắm máy ảnh"),
         QT_TRANSLATE_NOOP("Velmora", "Cáp USB-C, bật máy. Lumix: chế độ kết nối PC (Tether)."), facts.cameraOpen},
        {QT_TRANSLATE_NOOP("Velmora", "Chụp thử một tấm, quét QR kiểm tra"),
         QT_TRANSLATE_NOOP("Velmora", "Ảnh hiện trên điện thoại sau vài giây là ổn."), live && facts.cameraShotUp},
        {QT_TRANSLATE_NOOP("Velmora", "Gửi link chọn ảnh cho cô dâu chú rể"),
         QT_TRANSLATE_NOOP("Velmora", "Họ thả tim, bạn bấm Chép RAW là xong."),
         live && marked(guideMarks::linkKey(live->id))},
    };
}

// Later finished steps do not move the result: done, done, open, done gives index 2. An empty list
// gives none too, so callers must tell that apart from a finished guide.
std::optional<int> currentStep(const std::vector<GuideStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (!steps[i].done) return int(i);
    return std::nullopt;
}

}  // namespace velmora::ui
