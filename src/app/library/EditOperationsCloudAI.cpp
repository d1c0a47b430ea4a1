// Server AI retouch: AI skin smoothing of the faces and AI sky replacement. The picture to send is
// made and encoded, and the answer decoded, cut and stored, on the background queue; the main
// thread only sends, records the results in the settings and reports.
#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Rendering.h"

#include "analysis/AIResultStore.h"
#include "analysis/AnalysisImage.h"
#include "io/Jpeg.h"
#include "library/PhotoLoading.h"
#include "library/SelectionState.h"
#include "render/CloudAI.h"
#include "render/EditRenderer.h"
#include "service/Api.h"
#include "util/JsonFields.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <QByteArray>
#include <QImage>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cmath>
#include <variant>

namespace velmora {
namespace {

// Each face costs one request of its own, sent one after another, so this also caps a skin retouch
// at four requests.
constexpr std::size_t kMostFaces = 4;
// Handed to each request separately, so a skin retouch of several faces may run longer than this
// in total.
constexpr double kAITimeout = 150;  // seconds
constexpr int kJpegQuality = 92;
constexpr int kSkyMaskSide = 384;
constexpr double kSmoothWhenApplied = 0.8;
constexpr double kSmoothOff = 0.01;

struct AIImageReply {
    std::string image;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("image", &AIImageReply::image);
    }
};
void from_json(const json::Json& j, AIImageReply& reply) { json::readFields(j, reply); }
void to_json(json::Json& j, const AIImageReply& reply) { json::writeFields(j, reply); }

// A step's failure: a plain message, or the service call's error.
using Failure = std::variant<std::string, API::Error>;

// A plain text passes through as it is, a refusal by the service shows the service's own message,
// and what remains is reported as a connection problem.
std::string message(const Failure& failure) {
    // With the string ruled out here, the std::get below can only meet an API::Error and does not
    // throw.
    if (const auto* text = std::get_if<std::string>(&failure)) return *text;
    if (const API::Failure* refused = API::asFailure(std::get<API::Error>(failure))) return refused->message;
    return localized(QT_TRANSLATE_NOOP("Velmora", "Không kết nối được máy chủ AI — kiểm tra mạng"));
}

std::string unreadablePhoto() { return localized(QT_TRANSLATE_NOOP("Velmora", "Không đọc được ảnh")); }
std::string unreadableAnswer() { return localized(QT_TRANSLATE_NOOP("Velmora", "AI trả về ảnh không đọc được")); }

// The request body: {"task", "style"?, "image": Base64 of a JPEG at quality 0.92}; none when the
// picture cannot be encoded.
std::optional<json::Json> requestBody(const std::string& task, std::optional<std::int64_t> style,
                                      const Bitmap8& picture) {
    // The copy below steps four bytes per source pixel, so a picture with another channel count
    // would be read at wrong offsets.
    if (picture.empty() || picture.channels != 4) return std::nullopt;
    RgbImage rgb(picture.width, picture.height);
    // Drops the fourth channel, since the encoder is given an RgbImage. Pixel x = 2 takes source
    // bytes 8 to 10 and lands on bytes 6 to 8.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            std::copy_n(picture.row(y) + std::size_t(x) * 4, 3, rgb.row(y) + std::size_t(x) * 3);
    const auto jpeg = jpeg::encode(rgb, kJpegQuality);
    if (!jpeg) return std::nullopt;
    // fromRawData does not copy, so the JPEG buffer must stay alive until toBase64 has built its
    // own array, which it does within this statement.
    const QByteArray base64 =
        QByteArray::fromRawData(reinterpret_cast<const char*>(jpeg->data()), qsizetype(jpeg->size())).toBase64();
    json::Json body{{"task", task}, {"image", base64.toStdString()}};
    // The key is left out altogether for skin, whose caller passes no style.
    if (style) body["style"] = *style;
    return body;
}

// The answer's picture as 8-bit sRGB RGBA of the given size (stretched when it differs); none
// when the Base64 or the picture does not decode.
std::optional<Bitmap8> answerPicture(const std::string& base64, int width, int height) {
    // With this option one invalid character fails the whole answer. Without it Qt would skip the
    // character and hand on damaged bytes.
    const auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(base64), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
    // Qt recognises the format from the bytes, so the answer need not be a JPEG like the picture
    // that was sent.
    QImage image = QImage::fromData(decoded.decoded);
    if (image.isNull()) return std::nullopt;
    // The caller passes the size of the sent picture, so skyMask and skinResidual later get two
    // pictures of equal dimensions.
    if (image.width() != width || image.height() != height)
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Gives four bytes per pixel in the order R, G, B, filler, whatever format was decoded. The
    // row copy below relies on that layout.
    image = image.convertToFormat(QImage::Format_RGBX8888);
    if (image.isNull()) return std::nullopt;
    Bitmap8 picture(width, height, 4);
    // Goes row by row so that each side keeps its own row stride. A row 1536 pixels wide is 6144
    // bytes.
    for (int y = 0; y < height; ++y) std::copy_n(image.constScanLine(y), std::size_t(width) * 4, picture.row(y));
    return picture;
}

}  // namespace

// What one retouch carries from step to step. Steps run one after another, each on one thread.
struct EditOperations::CloudAIRun {
    CloudAITask task = CloudAITask::Skin;
    // An id and not the photo itself: the finishing step looks it up again and changes no settings
    // if the catalog no longer finds it.
    Uuid photo;
    std::string token;
    std::filesystem::path url;
    std::shared_ptr<const PhotoAnalysis> analysis;
    // Used for rendering only and not written back. For sky it differs from the photo's settings
    // on purpose, with sky style, sky result and crop cleared.
    EditSettings settings;       // as when the retouch started
    std::optional<Image> proxy;  // sky: the working image
    std::int64_t style = 0;      // sky
    // Holds one to four entries in a skin run, because makeAISkin stops before creating a run when
    // there are no faces.
    std::vector<RectD> faces;    // skin: widest first
    std::size_t next = 0;        // skin: the face in hand
    // Grows by one for each face stored, and reaches the photo's settings only in finishSkin. A
    // cancelled run therefore leaves the settings untouched.
    std::vector<AIResultRef> results;
    std::optional<Image> decoded;  // skin: the photo file, decoded once
    // Written by prepare and read again by keep, which needs it for size and comparison. The next
    // prepare replaces it, so a face must be stored before the next begins.
    Bitmap8 sent;                  // the picture of the request in flight
    RectD square;                  // skin: where that picture sits in the photo
};

// The steps of a retouch, in order; each checks that its run is still the library's.
class CloudAISteps {
public:
    using Run = std::shared_ptr<EditOperations::CloudAIRun>;

    // The shared pointer serves as the run's identity. Cancelling empties m_cloudAIRun and a new
    // retouch puts another pointer there, so a late step of the old run fails the comparison. The
    // step still holds the old run, so its address cannot be reused meanwhile. Call it on the main
    // thread, where m_cloudAIRun is changed.
    static bool stillRunning(const QPointer<EditOperations>& self, const Run& run) {
        return self && self->m_cloudAIRun == run;
    }

    // Background: the picture to send for the run's next step and its request body.
    static void prepare(EditOperations& library, Run run) {
        // The renderer's pointer is fetched here, on the calling thread, so that the background
        // work need not go through the library object.
        library.m_library.loading()->backgroundQueue().async(
            [self = QPointer<EditOperations>(&library), renderer = &library.m_library.rendering()->renderer(), run] {
                // Stays empty when rendering, cropping or encoding fails. The main thread reports
                // all of these as an unreadable photo.
                std::optional<json::Json> body;
                if (run->task == EditOperations::CloudAITask::Sky) {
                    if (auto picture = skyPicture(*renderer, *run)) {
                        // Stored before encoding, so that the body and the later comparison with
                        // the answer use the very same pixels.
                        run->sent = std::move(*picture);
                        body = requestBody("sky", run->style, run->sent);
                    }
                } else if (auto crop = faceCrop(*renderer, *run)) {
                    run->sent = std::move(crop->image);
                    run->square = crop->square;
                    body = requestBody("skin", std::nullopt, run->sent);
                }
                // Goes back to the main thread through its event loop. Only there is self
                // dereferenced and the run compared with the library's.
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, run, body = std::move(body)]() mutable {
                        if (!stillRunning(self, run)) return;
                        if (!body) return failed(*self, run, unreadablePhoto());
                        // A QCoro task starts at once and runs on when its Task object is
                        // destroyed, so the result can be dropped here.
                        [[maybe_unused]] auto task = send(self, run, std::move(*body));
                    },
                    Qt::QueuedConnection);
            });
    }

    // Takes its arguments by value because the coroutine outlives the lambda that starts it;
    // references would dangle after the first suspension.
    static QCoro::Task<> send(QPointer<EditOperations> self, Run run, json::Json body) {
        auto reply =
            co_await API::request<AIImageReply>("/v1/ai/image", "POST", run->token, std::move(body), kAITimeout);
        // The library may have gone or the run been cancelled during the wait. This comes before
        // the error check, so a cancelled run reports nothing, not even a failed request.
        if (!stillRunning(self, run)) co_return;
        if (!reply) {
            failed(*self, run, reply.error());
            co_return;
        }
        keep(*self, run, std::move(reply->image));
    }

    // Background: the answer decoded, turned into the stored result, then recorded.
    static void keep(EditOperations& library, Run run, std::string answer) {
        library.m_library.loading()->backgroundQueue().async(
            [self = QPointer<EditOperations>(&library), run, answer = std::move(answer)] {
                const auto ai = answerPicture(answer, run->sent.width, run->sent.height);
                // Empty has two meanings that the main thread tells apart through decoded: the
                // answer was unreadable, or it was readable but gave no stored result.
                std::optional<AIResultRef> ref;
                if (ai)
                    ref = run->task == EditOperations::CloudAITask::Sky ? storeSky(*run, *ai) : storeSkin(*run, *ai);
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, run, decoded = ai.has_value(), ref] {
                        if (!stillRunning(self, run)) return;
                        if (!decoded) return failed(*self, run, unreadableAnswer());
                        stored(*self, run, ref);
                    },
                    Qt::QueuedConnection);
            });
    }

    static void stored(EditOperations& library, const Run& run, const std::optional<AIResultRef>& ref) {
        if (run->task == EditOperations::CloudAITask::Sky) return finishSky(library, run, ref);
        // A face that cannot be stored ends the run, but finishSkin still applies the faces stored
        // before it.
        if (!ref) return finishSkin(library, run, localized(QT_TRANSLATE_NOOP("Velmora", "Không lưu được kết quả AI")));
        run->results.push_back(*ref);
        // Moves to the next face and goes round again through prepare, send and keep. With three
        // faces, next becomes 1 and 2, which each start a request, then 3, which finishes.
        if (++run->next < run->faces.size()) return prepare(library, run);
        finishSkin(library, run, std::nullopt);
    }

    // Sky has no partial result, so only the message is shown. Skin goes through finishSkin, which
    // keeps the faces already done.
    static void failed(EditOperations& library, const Run& run, const Failure& failure) {
        if (run->task == EditOperations::CloudAITask::Sky) {
            library.m_library.navigation()->setLastMessage(message(failure));
            // Cleared before the busy signal goes out. In the other order, a slot that started a
            // new retouch on that signal would have its run wiped here.
            library.m_cloudAIRun.reset();
            library.setCloudAIBusy(std::nullopt);
            return;
        }
        finishSkin(library, run, message(failure));
    }

    static void finishSky(EditOperations& library, const Run& run, const std::optional<AIResultRef>& ref) {
        const PhotoRef photo = library.m_library.catalog().photo(run->photo);
        if (ref && photo) {
            // Starts from the photo's present settings, not from run->settings. Those have the
            // crop cleared and would also undo edits made while the server worked.
            EditSettings settings = photo->settings();
            settings.background.skyAI = *ref;
            library.m_library.setSettings(settings, photo, true);
            library.m_library.navigation()->setLastMessage(
                localized(QT_TRANSLATE_NOOP("Velmora", "Đã thay trời bằng AI")));
        } else {
            library.m_library.navigation()->setLastMessage(
                localized(QT_TRANSLATE_NOOP("Velmora", "AI không tìm thấy bầu trời trong ảnh này")));
        }
        library.m_cloudAIRun.reset();
        library.setCloudAIBusy(std::nullopt);
    }

    // An empty stop means every face was done; otherwise it is the reason the run ended early.
    // Results and stop can both be present.
    static void finishSkin(EditOperations& library, const Run& run, const std::optional<std::string>& stop) {
        const PhotoRef photo = library.m_library.catalog().photo(run->photo);
        if (!run->results.empty() && photo) {
            EditSettings settings = photo->settings();
            // Replaces the earlier list as a whole, so results of a previous retouch do not mix
            // with the new ones.
            settings.beauty.extra.aiSkin = run->results;
            if (settings.beauty.extra.aiSmooth < kSmoothOff) settings.beauty.extra.aiSmooth = kSmoothWhenApplied;
            library.m_library.setSettings(settings, photo, true);
            // If the third of four faces fails, the message reads 2/4 followed by the reason.
            library.m_library.navigation()->setLastMessage(
                stop ? localized(QT_TRANSLATE_NOOP("Velmora", "Đã làm mịn da AI %lld/%lld khuôn mặt — %@"),
                                 {std::to_string(run->results.size()), std::to_string(run->faces.size()), *stop})
                     : localized(QT_TRANSLATE_NOOP("Velmora", "Đã làm mịn da bằng AI")));
        } else {
            library.m_library.navigation()->setLastMessage(
                stop ? *stop : localized(QT_TRANSLATE_NOOP("Velmora", "AI chưa xử lý được ảnh này")));
        }
        library.m_cloudAIRun.reset();
        library.setCloudAIBusy(std::nullopt);
    }

private:
    // The photo as edited, without its sky, sky result and crop, at most 1536 pixels long.
    static std::optional<Bitmap8> skyPicture(const EditRenderer& renderer, const EditOperations::CloudAIRun& run) {
        if (!run.proxy || !run.analysis) return std::nullopt;
        const Image rendered = renderer.render(*run.proxy, *run.analysis, run.settings);
        const Rect extent = rendered.extent();
        // An infinite extent has no pixel size to scale from, and an empty one would divide by
        // zero below.
        if (extent.isEmpty() || extent.isInfinite()) return std::nullopt;
        // Shrinks but never enlarges. A 6000 x 4000 picture gets 1536 / 6000 = 0.256 and becomes
        // 1536 x 1024, while a 1200 x 800 one keeps scale 1.
        const double scale = std::min(double(CloudAI::skySide) / std::max(extent.width, extent.height), 1.0);
        // The shift to the origin comes before the scaling, so the offsets are in unscaled pixels
        // and the result fills the rectangle rendered below from 0, 0.
        const Image placed =
            rendered.transformed(Affine::translation(-extent.x, -extent.y).then(Affine::scale(scale, scale)));
        const double width = std::round(extent.width * scale), height = std::round(extent.height * scale);
        // Catches extreme strips: 10000 x 3 scales to a height of about 0.46, which rounds to 0.
        if (width < 1 || height < 1) return std::nullopt;
        Bitmap8 picture = PhotoAnalyzer::renderRGBA8(placed, Rect{0, 0, width, height});
        if (picture.empty()) return std::nullopt;
        return picture;
    }

    static std::optional<CloudAI::SkinCrop> faceCrop(const EditRenderer& renderer, EditOperations::CloudAIRun& run) {
        // Runs for the first face and keeps the image in the run, so later faces do not decode the
        // file again. This is why run is not const here.
        if (!run.decoded) run.decoded = EditRenderer::load(run.url);
        if (!run.decoded || !run.analysis) return std::nullopt;
        // The index is valid because prepare is called only at the start, with at least one face,
        // and from stored while next is below the face count.
        return CloudAI::skinCrop(renderer, *run.decoded, *run.analysis, run.settings, run.faces[run.next]);
    }

    static std::optional<AIResultRef> storeSky(const EditOperations::CloudAIRun& run, const Bitmap8& ai) {
        // Made before anything is saved, so an answer without a usable mask leaves nothing in the
        // store.
        const auto mask = CloudAI::skyMask(run.sent, ai, kSkyMaskSide);
        if (!mask) return std::nullopt;
        AIResultStore& store = AIResultStore::shared();
        const auto id = store.save(resultImageOf(ai));
        // The mask shares the picture's id plus a suffix, since the reference carries a single id.
        // No reference is returned unless both are saved.
        if (!id || !store.save(*mask, *id + "-mask")) return std::nullopt;
        // Covers the whole frame, which holds because makeAISky cleared the crop before the
        // picture was rendered.
        return AIResultRef{.id = *id, .x = 0, .y = 0, .w = 1, .h = 1, .style = run.style};
    }

    static std::optional<AIResultRef> storeSkin(const EditOperations::CloudAIRun& run, const Bitmap8& ai) {
        // What is saved is the residual worked out from the sent crop and the answer, not the
        // answer itself. The square from the same prepare step records where it belongs.
        const auto residual = CloudAI::skinResidual(run.sent, ai);
        if (!residual) return std::nullopt;
        const auto id = AIResultStore::shared().save(*residual);
        if (!id) return std::nullopt;
        return AIResultRef{
            .id = *id, .x = run.square.x, .y = run.square.y, .w = run.square.width, .h = run.square.height, .style = 0};
    }
};

void EditOperations::setCloudAIBusy(std::optional<CloudAITask> task) {
    m_cloudAIBusy = task;
    Q_EMIT cloudAIBusyChanged();
}

void EditOperations::runCloudAI(CloudAITask task) {
    if (task == CloudAITask::Sky) makeAISky();
    else makeAISkin();
}

// Gives a token only when the user is signed in and has consented. Without consent it passes the
// task to the window's consent request and returns nothing, so the caller stops and the retouch
// has to be started again afterwards.
std::optional<std::string> EditOperations::cloudAIToken(CloudAITask task) {
    const auto token = m_cloudAIToken ? m_cloudAIToken() : std::nullopt;
    if (!token || token->empty()) {
        m_library.navigation()->setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đăng nhập để dùng AI")));
        return std::nullopt;
    }
    if (Library::defaults().boolean(std::string(MainWindowRequests::kCloudAIConsentKey))) return token;
    m_library.windowRequests()->setCloudAIConsent(task);
    return std::nullopt;
}

void EditOperations::makeAISkin() {
    const PhotoRef photo = m_library.selectionState()->current();
    // One busy flag covers both tasks, so skin and sky cannot run at the same time.
    if (m_cloudAIBusy || !photo || !photo->analysis) return;
    const auto token = cloudAIToken(CloudAITask::Skin);
    if (!token) return;
    std::vector<PhotoAnalysis::Face> faces = photo->analysis->faces;
    // Sorts a copy, leaving the shared analysis as it is. Faces of equal width keep their order
    // from the analysis.
    std::stable_sort(faces.begin(), faces.end(),
                     [](const auto& a, const auto& b) { return a.bounds.width > b.bounds.width; });
    // Must follow the sort, so that the narrowest faces are dropped. Widths 0.10, 0.30, 0.05, 0.20
    // and 0.15 leave 0.30, 0.20, 0.15 and 0.10.
    if (faces.size() > kMostFaces) faces.resize(kMostFaces);
    if (faces.empty()) {
        m_library.navigation()->setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Không thấy khuôn mặt trong ảnh")));
        return;
    }
    auto run = std::make_shared<CloudAIRun>();
    run->task = CloudAITask::Skin;
    run->photo = photo->id;
    run->token = *token;
    run->url = photo->url;
    run->analysis = photo->analysis;
    run->settings = photo->settings();
    for (const auto& face : faces) run->faces.push_back(face.bounds);
    // Has to be set before the steps start, because each one compares its run with this member.
    m_cloudAIRun = run;
    setCloudAIBusy(CloudAITask::Skin);
    CloudAISteps::prepare(*this, run);
}

void EditOperations::makeAISky() {
    const PhotoRef photo = m_library.selectionState()->current();
    // Sky renders from the proxy and so needs it loaded; skin does without it because it decodes
    // the photo file.
    if (m_cloudAIBusy || !photo || !photo->analysis || !photo->proxy) return;
    const std::int64_t style = photo->settings().background.skyStyle;
    if (style < 1) {
        m_library.navigation()->setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Chọn một kiểu trời trước")));
        return;
    }
    const auto token = cloudAIToken(CloudAITask::Sky);
    if (!token) return;
    auto run = std::make_shared<CloudAIRun>();
    run->task = CloudAITask::Sky;
    run->photo = photo->id;
    run->token = *token;
    run->url = photo->url;
    run->analysis = photo->analysis;
    run->proxy = photo->proxy;
    run->style = style;
    run->settings = photo->settings();
    // Clears the replaced sky, so that the server gets the photo's own sky and not an earlier
    // result.
    run->settings.background.skyStyle = 0;
    run->settings.background.skyAI.reset();
    // Without this the picture would show only the cropped part, while storeSky records the result
    // as covering the whole frame.
    run->settings.crop = CropSettings{};
    m_cloudAIRun = run;
    setCloudAIBusy(CloudAITask::Sky);
    CloudAISteps::prepare(*this, run);
}

void EditOperations::removeAISky() {
    const PhotoRef photo = m_library.selectionState()->current();
    if (!photo || !photo->settings().background.skyAI) return;
    EditSettings settings = photo->settings();
    // Only the reference is dropped; the chosen sky style stays, and the stored pictures are not
    // touched here.
    settings.background.skyAI.reset();
    m_library.setSettings(settings, photo, true);
}

// Does not abort work in flight. A request or background job runs to its end, and its next
// stillRunning check then discards the outcome. Skin results gathered so far are not applied.
void EditOperations::cancelCloudAI() {
    if (!m_cloudAIRun) return;
    m_cloudAIRun.reset();
    setCloudAIBusy(std::nullopt);
}

}  // namespace velmora
