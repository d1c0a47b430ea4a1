// The keep-alive: a state poll about once a second keeps the link, refreshes the camera's mode,
// battery and recording flag, spots new shots, and runs the live view watchdog.

#include "camera/wifi/LumixWiFi.h"

#include "util/Localized.h"

namespace velmora {
namespace {

constexpr std::size_t kLoggedState = 400;

// The state section of a reply: after the first "<state>", up to "</state>" or a second "<state>".
std::string_view stateSection(std::string_view reply) {
    const auto open = reply.find("<state>");
    if (open == std::string_view::npos) return reply;
    const std::string_view rest = reply.substr(open + 7);
    return rest.substr(0, std::min(rest.find("</state>"), rest.find("<state>")));
}

// The first `count` characters (not bytes) of a UTF-8 text.
std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; at < text.size() && taken < count; ++taken) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return text.substr(0, at);
}

}  // namespace

void LumixWiFi::startKeepAlive(const std::string& host, std::int64_t gen) {
    if (auto task = std::exchange(m_keepAliveTask, nullptr)) task->cancel();
    m_keepAliveTask = std::make_shared<Task>();
    keepAlivePass(m_keepAliveTask, host, gen);
}

void LumixWiFi::keepAlivePass(std::shared_ptr<Task> task, std::string host, std::int64_t gen) {
    if (task->cancelled) return;
    m_loop.after(kKeepAlivePause, guarded([task, host, gen](LumixWiFi& remote) {
                     // A cancelled loop sends nothing more: after a lost link the camera is not polled again.
                     if (task->cancelled || !remote.isCurrent(gen)) return;
                     remote.call(host, "mode=getstate", 4, [&remote, task, host, gen](FetchResult reply) {
                         remote.stateReplied(task, host, gen, reply);
                     });
                 }));
}

void LumixWiFi::stateReplied(std::shared_ptr<Task> task, const std::string& host, std::int64_t gen,
                             const FetchResult& reply) {
    if (task->cancelled || !isCurrent(gen)) return;
    if (!reply) {
        if (m_loop.now() - m_lastSuccess > kLinkLost)
            return fail(localized(QT_TRANSLATE_NOOP("Velmora", "Mất kết nối Wi-Fi với máy ảnh.")));
    } else {
        const std::string code = result(*reply);
        if (code == "err_reject" || code == "err_critical")
            return fail(
                localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh đã đóng kết nối (%@). Bấm Kết nối lại."), {code}));
        if (code == "ok") {
            m_lastSuccess = m_loop.now();
            if (auto mode = tag("cammode", *reply); mode && mode != m_cameraMode)
                publish(m_cameraMode, std::move(mode));
            if (auto level = tag("batt", *reply); level && level != m_battery) publish(m_battery, std::move(level));
            const bool rec = tag("rec", *reply) == "on";
            if (rec != m_recording) publish(m_recording, rec);
            if (m_shutterWatch.first)
                log("Wi-Fi: getstate " + std::string(firstCharacters(stateSection(*reply), kLoggedState)), false);
            const std::int64_t shots = m_shutterWatch.update(*reply, m_loop.now(), rec || m_inPlayback);
            if (shots > 0) {
                log(localized(QT_TRANSLATE_NOOP("Velmora", "Wi-Fi: máy ảnh vừa chụp %@ ảnh, đang tải về app."),
                              {std::to_string(shots)}),
                    false);
                queueImport(int(shots));
            }
        }
    }
    watchStream(host, gen);
    keepAlivePass(std::move(task), host, gen);
}

}  // namespace velmora
