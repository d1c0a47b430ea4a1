#include "camera/vendors/PanasonicDriver.h"

#include "util/Localized.h"

#include "camera/TetherLog.h"
#include "camera/vendors/Lumix.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>

namespace velmora {
namespace {

constexpr double kCommandTimeout = 15;
constexpr std::size_t kProbeValuesShown = 30;

template <class... Args>
std::string formatted(const char* pattern, Args... args) {
    char text[512];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

}  // namespace

PanasonicDriver::PanasonicDriver(VendorHost& host) : m_host(host), m_self(std::make_shared<PanasonicDriver*>(this)) {}

// The camera waits for each property event to be acknowledged, ahead of other work.
void PanasonicDriver::handleEvent(const PTP::Container& event) {
    if (event.code != Lumix::evC101 || event.params.empty() || !m_host.sessionOpen()) return;
    PTPJob ack;
    ack.code = Lumix::ack9401;
    ack.params = {event.params[0]};
    ack.quiet = true;
    ack.timeout = kCommandTimeout;
    m_host.enqueue(std::move(ack), true);
}

void PanasonicDriver::refreshSettings(bool quiet) {
    for (const RemoteSetting prop : allRemoteSettings) read(prop, quiet);
}

void PanasonicDriver::read(RemoteSetting prop, bool quiet) {
    if (!m_host.hasLink() || !m_host.sessionOpen()) return;
    PTPJob job;
    job.code = Lumix::listProperty;
    job.params = {Lumix::listCode(prop)};
    job.label = quiet ? std::string() : localized(QT_TRANSLATE_NOOP("Velmora", "Đọc %@"), {title(prop)});
    job.quiet = true;
    job.timeout = kCommandTimeout;
    job.completion = guarded([this, prop, quiet](const Bytes& data, const std::optional<PTP::Container>&) {
        if (auto value = Lumix::parseList(data, Lumix::size(prop))) {
            m_host.storeSetting(settingKey(prop), std::move(*value));
        } else if (!quiet) {
            m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "%@: danh sách lạ (%lld byte) %@"),
                                    {title(prop), std::to_string(data.size()), TetherLog::hexDump(data)}),
                          false);
        }
        readCurrent(prop, quiet);
    });
    m_host.enqueue(std::move(job), false);
}

void PanasonicDriver::readCurrent(RemoteSetting prop, bool quiet) {
    if (!m_host.hasLink() || !m_host.sessionOpen()) return;
    PTPJob job;
    job.code = Lumix::getProperty;
    job.params = {Lumix::currentCode(prop)};
    job.quiet = true;
    job.timeout = kCommandTimeout;
    job.completion = guarded([this, prop, quiet](const Bytes& data, const std::optional<PTP::Container>&) {
        const auto value = Lumix::parseGet(data);
        if (!value) {
            if (!quiet)
                m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "%@: giá trị lạ %@"),
                                        {title(prop), TetherLog::hexDump(data)}),
                              false);
            return;
        }
        const std::uint32_t key = settingKey(prop);
        const std::uint32_t now = value->current;
        const auto& table = m_host.settings();
        const auto existing = table.find(key);
        const bool existed = existing != table.end();
        const bool changed = existed && existing->second.current != now;
        if (changed) {
            SettingValue updated = existing->second;
            updated.current = now;
            m_host.storeSetting(key, std::move(updated));
        } else if (!existed) {
            m_host.storeSetting(key, SettingValue{value->size, now, {}});
        }
        if (prop == RemoteSetting::mode && changed) {
            m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Đổi chế độ chụp → đọc lại các thông số")), false);
            for (const RemoteSetting other : allRemoteSettings)
                if (other != RemoteSetting::mode) read(other, true);
        }
        if (!quiet) m_host.append(title(prop) + ": " + Lumix::format(prop, now) + formatted(" (0x%X)", now), false);
    });
    m_host.enqueue(std::move(job), false);
}

void PanasonicDriver::setSetting(RemoteSetting prop, std::uint32_t value) {
    const auto code = Lumix::setCode(prop);
    if (!code) return;
    const auto& table = m_host.settings();
    const auto entry = table.find(settingKey(prop));
    const int size = entry != table.end() ? entry->second.size : Lumix::size(prop);
    if (!m_host.sessionOpen())
        return m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Chưa mở phiên với máy ảnh.")), true);
    PTPJob job;
    job.code = Lumix::setProperty;
    job.params = {*code};
    job.outData = Lumix::setData(*code, value, size);
    job.label = localized(QT_TRANSLATE_NOOP("Velmora", "Đặt %@ = %@"), {title(prop), Lumix::format(prop, value)});
    job.timeout = kCommandTimeout;
    job.completion = guarded([this, prop, value](const Bytes&, const std::optional<PTP::Container>&) {
        const auto& now = m_host.settings();
        if (const auto stored = now.find(settingKey(prop)); stored != now.end()) {
            SettingValue updated = stored->second;
            updated.current = value;
            m_host.storeSetting(settingKey(prop), std::move(updated));
        }
        m_host.mainLoop().after(kReadBackWait, guarded([this, prop] { readCurrent(prop, true); }));
    });
    m_host.enqueue(std::move(job), true);
}

void PanasonicDriver::stepSetting(RemoteSetting prop, int by) {
    const auto& table = m_host.settings();
    const auto entry = table.find(settingKey(prop));
    if (entry == table.end()) return;
    const std::uint32_t current = entry->second.current;
    const auto list = choices(prop);
    if (list.empty()) return;
    std::size_t index = 0;
    if (const auto found = std::find(list.begin(), list.end(), current); found != list.end()) {
        index = std::size_t(found - list.begin());
    } else if (list.size() > 1) {
        auto distance = [current](std::uint32_t v) { return v > current ? v - current : current - v; };
        for (std::size_t i = 1; i < list.size(); ++i)
            if (distance(list[i]) < distance(list[index])) index = i;
    }
    const long long target =
        std::clamp<long long>(static_cast<long long>(index) + by, 0, static_cast<long long>(list.size()) - 1);
    if (std::size_t(target) == index) return;
    setSetting(prop, list[std::size_t(target)]);
}

std::vector<std::uint32_t> PanasonicDriver::choices(RemoteSetting prop) const {
    const auto& table = m_host.settings();
    if (const auto entry = table.find(settingKey(prop)); entry != table.end() && !entry->second.allowed.empty())
        return prop == RemoteSetting::aperture ? Lumix::thirdStopApertures(entry->second.allowed)
                                               : entry->second.allowed;
    if (prop == RemoteSetting::exposure) return Lumix::exposureList();
    return {};
}

void PanasonicDriver::pollSettings() {
    for (const RemoteSetting prop :
         {RemoteSetting::mode, RemoteSetting::shutter, RemoteSetting::aperture, RemoteSetting::exposure,
          RemoteSetting::iso, RemoteSetting::whiteBalance, RemoteSetting::colorTemperature})
        readCurrent(prop, true);
}

void PanasonicDriver::probe() {
    const auto& codes = Lumix::probeCodes();
    m_host.append(
        localized(QT_TRANSLATE_NOOP("Velmora", "Dò %lld thuộc tính Panasonic…"), {std::to_string(codes.size())}),
        false);
    for (const std::uint32_t code : codes) {
        if (!m_host.sessionOpen()) break;
        m_host.command(Lumix::getProperty, {code}, "", true, kCommandTimeout, false,
                       guarded([this, code](const Bytes* data, const CommandError*) {
                           const auto got = data ? Lumix::parseGet(*data) : std::nullopt;
                           if (!got || !m_host.sessionOpen()) return;
                           m_host.command(
                               Lumix::listProperty, {code}, "", true, kCommandTimeout, false,
                               guarded([this, code, got = *got](const Bytes* list, const CommandError*) {
                                   if (!list) return;
                                   const auto parsed = Lumix::parseList(*list, got.size);
                                   const auto allowed = parsed ? parsed->allowed : std::vector<std::uint32_t>{};
                                   std::string line = formatted("  0x%08X size=%d cur=0x%X (%u) n=%d: ", code, got.size,
                                                                got.current, got.current, int(allowed.size()));
                                   for (std::size_t i = 0; i < std::min(allowed.size(), kProbeValuesShown); ++i)
                                       line += (i ? " " : "") + formatted("0x%X", allowed[i]);
                                   m_host.append(line, false);
                               }));
                       }));
    }
    m_host.command(Lumix::getProperty, {Lumix::probeCodes().front()}, "", true, kCommandTimeout, false,
                   guarded([this](const Bytes* data, const CommandError*) {
                       if (data) m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Dò xong.")), false);
                   }));
}

}  // namespace velmora
