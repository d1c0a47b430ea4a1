// Canon EOS event mode: the modes, the poll timer, the GetEvent batches and the card scan.

#include "camera/vendors/CanonDriver.h"

#include "util/Localized.h"

#include <cstdio>
#include <map>

namespace velmora {
namespace {

constexpr double kModeTimeout = 15;
constexpr double kPollTimeout = 10;
constexpr double kScanTimeout = 20;
constexpr double kInfoTimeout = 15;
// These two count ticks, not time, and tick() tests the settings period first. On tick 130, a
// multiple of both 10 and 13, a due settings refresh takes the turn and the card scan waits for
// tick 143.
constexpr int kSettingsEveryTicks = 10;
constexpr int kScanEveryTicks = 13;
constexpr int kUnmappedLines = 40;
constexpr std::size_t kDumpBytes = 32;
constexpr std::uint16_t kFolderFormat = 0x3001;

// Formats through a fixed buffer: snprintf cuts the text at 511 characters, so a very long file
// name shortens the log line and cannot overrun. The arguments go through C varargs, so strings
// must be passed as c_str().
template <class... Args>
std::string eventText(const char* pattern, Args... args) {
    char text[512];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

}  // namespace

CanonDriver::CanonDriver(VendorHost& host) : m_host(host), m_self(std::make_shared<CanonDriver*>(this)) {}

CanonDriver::~CanonDriver() = default;

// False as long as the host has no device info, so an operation counts as unsupported until the
// camera has described itself.
bool CanonDriver::lists(std::uint16_t operation) const {
    return m_host.deviceInfo() && m_host.deviceInfo()->supports(operation);
}

// A second call while started does nothing. Otherwise the counters and scan state are cleared,
// including the list of known handles, so the first scan after a restart takes a new baseline
// instead of comparing with an old card.
void CanonDriver::start() {
    if (m_started) return;
    m_started = true;
    m_eventCount = m_unmappedLogged = m_ticks = 0;
    m_objectEvents = m_scanning = m_scanOff = m_requestOK = m_requestOff = m_requesting = false;
    m_handles.reset();
    m_host.append(
        remoteMode ? localized(QT_TRANSLATE_NOOP("Velmora",
                                                 "Canon EOS: bật chế độ sự kiện + điều khiển từ xa (SetRemoteMode 1)…"))
                   : localized(QT_TRANSLATE_NOOP("Velmora", "Canon EOS: bật chế độ sự kiện (không bật remote mode)…")),
        false);
    // Cleared before enterRemoteMode(), which would otherwise take remote mode as already on and
    // send nothing. Its command is issued ahead of SetEventMode.
    m_remoteOn = false;
    if (remoteMode) enterRemoteMode({});
    m_host.command(CanonEOS::setEventMode, {1}, "SetEventMode 1", true, kModeTimeout, false,
                   guarded([this](const Bytes* data, const CommandError* error) {
                       // The first batch is requested as soon as event mode is on, without waiting
                       // for the first tick.
                       if (data) return pollEvents();
                       m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "SetEventMode lỗi: %@"), {error->message}),
                                     true);
                   }));
    // Armed whatever SetEventMode answers: an error there is only logged, and the ticks go on
    // polling.
    scheduleTick();
}

// Nothing queued is withdrawn here. Stepping the generation makes the armed timer stale, and
// clearing m_polling lets a later start() poll even if the last GetEvent was never answered.
void CanonDriver::stop() {
    ++m_timerGeneration;
    m_started = m_polling = m_remoteOn = false;
}

// Stops first, so that no tick polls again once event mode is being switched off. The reply is
// ignored, since nothing here depends on it any more.
void CanonDriver::leave() {
    stop();
    if (m_host.sessionOpen())
        m_host.command(CanonEOS::setEventMode, {0}, "", true, kModeTimeout, false, [](auto, auto) {});
}

// Keeps a single chain of ticks. Each arming takes a new generation and the callback compares its
// own: armed as 5, then stopped (now 6), it sees 5 != 6 and ends without arming again.
void CanonDriver::scheduleTick() {
    const std::uint64_t generation = ++m_timerGeneration;
    m_host.mainLoop().after(kPollInterval, guarded([this, generation] {
                                if (generation != m_timerGeneration) return;
                                // Re-armed before the work, so the chain does not depend on what
                                // tick() does. If tick() leads to stop(), the new timer is made
                                // stale like any other.
                                scheduleTick();
                                tick();
                            }));
}

// The event is only a signal that records are waiting. Its parameters are not read; the content
// comes with GetEvent.
void CanonDriver::handleEvent(const PTP::Container& event) {
    if (event.code == Lumix::evC101) pollEvents();
}

// Runs `action` once remote mode is settled, not only when it is on: at once if it is already on
// or the camera does not list the operation, otherwise after the reply. `run` refers to the
// parameter, so it may be used only before `action` is moved into the callback.
void CanonDriver::enterRemoteMode(std::function<void()> action) {
    auto run = [&action] {
        if (action) action();
    };
    if (m_remoteOn || !lists(CanonEOS::setRemoteMode)) return run();
    m_host.command(
        CanonEOS::setRemoteMode, {1}, "SetRemoteMode 1", true, kModeTimeout, true,
        guarded([this, action = std::move(action)](const Bytes* data, const CommandError* error) {
            if (data) {
                m_remoteOn = true;
            } else {
                m_host.append(
                    localized(QT_TRANSLATE_NOOP("Velmora", "SetRemoteMode lỗi: %@ — tiếp tục chỉ với chế độ sự kiện."),
                              {error->message}),
                    true);
            }
            // Runs after an error too, so a camera that refuses remote mode still gets the command
            // the caller wanted to send.
            if (action) action();
        }));
}

// Whether the camera is idle is judged before this tick's own poll is queued: judged after it,
// the poll itself would always be pending and the settings refresh and the card scan would never
// run while the camera answers.
void CanonDriver::tick() {
    ++m_ticks;
    const bool idle = m_host.sessionOpen() && !m_host.hasPendingCommands() && m_host.countdown() == 0;
    if (idle) {
        // An empty settings table asks for a refresh even when settings polling is off, so the
        // table gets filled at least once.
        if ((m_host.pollSettings() || m_host.settings().empty()) && m_ticks % kSettingsEveryTicks == 0) {
            refresh();
        } else if (m_ticks % kScanEveryTicks == 0) {
            scanCard();
        }
    }
    pollEvents();
}

void CanonDriver::pollEvents() {
    // One GetEvent at a time, and none while other commands wait, so polling never delays them. A
    // skipped poll is not remembered; the next tick tries again.
    if (!m_host.sessionOpen() || m_polling || m_host.waitingCommands() > 0) return;
    m_polling = true;
    m_host.command(CanonEOS::getEvent, {}, "", true, kPollTimeout, false,
                   guarded([this](const Bytes* data, const CommandError* error) {
                       // Cleared before the reply is looked at, on success and on error alike;
                       // left set, it would block every later poll.
                       m_polling = false;
                       if (data) return handleEvents(*data);
                       if (m_host.sessionOpen())
                           m_host.append(
                               localized(QT_TRANSLATE_NOOP("Velmora", "Canon GetEvent lỗi: %@"), {error->message}),
                               true);
                   }));
}

void CanonDriver::handleEvents(const Bytes& data) {
    const auto records = CanonEOS::parseEvents(data);
    // Empty batches return before the counter moves, so `first` means the first batch that holds
    // records, not the first reply.
    if (records.empty()) return;
    // The first batch is logged as a summary of counts per type, and its property values as a
    // plain list. Later batches are logged as changes.
    const bool first = ++m_eventCount == 1;
    if (first) {
        std::map<std::uint32_t, int> counts;
        for (const auto& record : records) ++counts[record.type];
        std::string summary;
        for (const auto& [type, count] : counts)
            summary += (summary.empty() ? "" : ", ") + CanonEOS::eventName(type) + "×" + std::to_string(count);
        m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Canon GetEvent đầu tiên: %lld byte, %lld bản ghi — %@"),
                                {std::to_string(data.size()), std::to_string(records.size()), summary}),
                      false);
    }
    for (const auto& record : records) {
        const std::string name = CanonEOS::eventName(record.type);
        switch (record.type) {
        case CanonEOS::evObjectAddedEx:
        case CanonEOS::evObjectAddedEx64:
            // object() is empty for a record too short to describe a file. Such a record is logged
            // by its length and does not set m_objectEvents, so card scanning stays available.
            if (const auto object = record.object()) {
                m_host.append(eventText("Canon %s: %s · handle 0x%08X · storage 0x%08X · format 0x%04X · %u byte",
                                        name.c_str(), object->name.c_str(), object->handle, object->storage,
                                        unsigned(object->format), object->size),
                              false);
                m_objectEvents = true;
                objectAdded(object->handle, object->name, object->size);
            } else {
                m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Canon %@: bản ghi ngắn %lld byte"),
                                        {name, std::to_string(record.data.size())}),
                              false);
            }
            break;
        case CanonEOS::evRequestObjectTransfer:
        case CanonEOS::evRequestObjectTransfer64:
            // Goes to transfer() rather than objectAdded(), so neither onObjectAdded nor the
            // auto-import and duplicate checks there apply to these pictures. A short record is
            // passed over without a log line.
            if (const auto object = record.object()) {
                m_objectEvents = true;
                m_host.append(
                    localized(QT_TRANSLATE_NOOP("Velmora",
                                                "Canon RequestObjectTransfer: %@ · handle %@ · %lld byte "
                                                "(ảnh trong bộ nhớ tạm)"),
                              {object->name, eventText("0x%08X", object->handle), std::to_string(object->size)}),
                    false);
                transfer(object->handle, object->name, object->size);
            }
            break;
        case CanonEOS::evPropValueChanged: propertyValue(record, first); break;
        case CanonEOS::evAvailListChanged: allowedValues(record); break;
        case CanonEOS::evWillSoonShutdown:
            m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Canon: máy sắp tự tắt nguồn (WillSoonShutdown).")),
                          false);
            break;
        default:
            // In the first batch these types already appear in the summary. Later ones are dumped,
            // at most 32 bytes, while the logged length stays that of the whole record.
            if (first) break;
            {
                std::string dump;
                const std::size_t shown = std::min(record.data.size(), kDumpBytes);
                for (std::size_t i = 0; i < shown; ++i)
                    dump += (i ? " " : "") + eventText("%02X", unsigned(record.data[i]));
                m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Canon sự kiện %@ (%lld byte): %@"),
                                        {name, std::to_string(record.data.size()), dump}),
                              false);
            }
        }
    }
    // A second pass, after the whole batch is processed, so a listener that reads the settings
    // sees the values from every record of the batch and not only those before its own.
    if (onRecord)
        for (const auto& record : records) onRecord(record);
}

void CanonDriver::propertyValue(const CanonEOS::Record& record, bool firstBatch) {
    const std::uint32_t code = record.propCode();
    // The battery is not a setting: it goes to the host's battery display and never enters the
    // settings table.
    if (code == CanonEOS::batteryPower) {
        m_host.setVendorBattery(CanonEOS::battery(record.value()));
        return;
    }
    const auto prop = CanonEOS::prop(code);
    if (!prop) {
        // Codes without a setting are listed from the first batch only, and at most 40 of them, to
        // keep the log readable.
        if (firstBatch && m_unmappedLogged < kUnmappedLines) {
            ++m_unmappedLogged;
            // The size printed leaves out 12 bytes. The cast to int keeps a shorter record from
            // wrapping round: 8 bytes would print -4.
            m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "  thuộc tính %@ = %@ (%lld byte)"),
                                    {eventText("0x%04X", code), eventText("0x%X", record.value()),
                                     std::to_string(int(record.data.size()) - 12)}),
                          false);
        }
        return;
    }
    // An image format does not fit the single value that value() reads, so the whole record is
    // packed into one number. That number is what the table stores and format() is given.
    const std::uint32_t value = *prop == RemoteSetting::quality ? CanonEOS::packImageFormat(record) : record.value();
    const std::uint32_t key = settingKey(*prop);
    const auto& table = m_host.settings();
    const auto existing = table.find(key);
    const bool unchanged = existing != table.end() && existing->second.current == value;
    if (!unchanged) {
        // Starts from a copy of the stored entry so that the allowed list, which arrives in
        // separate records, survives a new current value.
        SettingValue entry = existing != table.end() ? existing->second : SettingValue{4, value, {}};
        entry.current = value;
        m_host.storeSetting(key, std::move(entry));
    }
    const std::string name = title(*prop);
    const std::string label = CanonEOS::format(*prop, value);
    if (firstBatch) {
        m_host.append(eventText("  %s (0x%04X) = %s (0x%X)", name.c_str(), code, label.c_str(), value), false);
    } else if (!unchanged) {
        m_host.append(eventText("Canon %s (0x%04X) = %s (0x%X)", name.c_str(), code, label.c_str(), value), false);
    }
}

void CanonDriver::allowedValues(const CanonEOS::Record& record) {
    const auto prop = CanonEOS::prop(record.propCode());
    // Quality is left out: its current value is a packed number, while available() gives plain
    // 32-bit items.
    if (!prop || *prop == RemoteSetting::quality) return;
    auto list = record.available();
    const std::uint32_t key = settingKey(*prop);
    const auto& table = m_host.settings();
    const auto existing = table.find(key);
    const bool same = existing != table.end() && existing->second.allowed == list;
    // The list may come before any value. The entry then starts with current 0, and
    // propertyValue() fills it in later while keeping this list.
    SettingValue entry = existing != table.end() ? existing->second : SettingValue{4, 0, {}};
    const std::size_t count = list.size();
    entry.allowed = std::move(list);
    if (!same) m_host.storeSetting(key, std::move(entry));
    if (!same)
        m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "  %@: %lld giá trị cho phép (kiểu %lld)"),
                                {title(*prop), std::to_string(count), std::to_string(int(record.availableType()))}),
                      false);
}

void CanonDriver::scanCard() {
    // The scan stands in for object events: once the camera has announced one object,
    // m_objectEvents ends the scanning until the next start(). It is also off without auto-import,
    // after an unreadable listing, or while a listing is under way.
    if (!m_host.autoImport() || m_objectEvents || m_scanOff || m_scanning) return;
    m_scanning = true;
    m_host.command(
        PTP::getObjectHandles, {0xFFFFFFFF, 0, 0}, "", true, kScanTimeout, false,
        guarded([this](const Bytes* data, const CommandError*) {
            m_scanning = false;
            const std::uint32_t count = data ? Lumix::le32(*data, 0) : 0;
            // The reply is a 32-bit count followed by that many 32-bit handles. Dividing the size
            // avoids an overflow in 4 + 4 * count: 16 bytes hold (16 - 4) / 4 = 3 handles, so a
            // count of 3 passes and 4 fails. The size < 4 test must come first, or the subtraction
            // would wrap. A failure ends scanning until the next start().
            if (!data || data->size() < 4 || (data->size() - 4) / 4 < count) {
                m_scanOff = true;
                m_host.append(
                    localized(QT_TRANSLATE_NOOP(
                        "Velmora", "Canon: không đọc được danh sách file trên thẻ — chỉ chờ máy báo ảnh mới.")),
                    false);
                return;
            }
            std::vector<std::uint32_t> handles;
            handles.reserve(count);
            for (std::uint32_t i = 0; i < count; ++i) handles.push_back(Lumix::le32(*data, 4 + 4 * std::size_t(i)));
            // The first listing is only the baseline: files already on the card are not imported.
            if (!m_handles) {
                m_handles.emplace(handles.begin(), handles.end());
                m_host.append(
                    localized(QT_TRANSLATE_NOOP("Velmora", "Canon: thẻ có %lld mục — sẽ so danh sách để lấy ảnh mới."),
                              {std::to_string(handles.size())}),
                    false);
                return;
            }
            const std::set<std::uint32_t> previous = std::move(*m_handles);
            // Replaced before the loop, so each scan compares with the listing just before it, and
            // a handle removed from the card drops out of the set.
            m_handles.emplace(handles.begin(), handles.end());
            for (const std::uint32_t handle : handles) {
                if (previous.contains(handle) || m_host.takenHandles().contains(handle)) continue;
                m_host.command(
                    PTP::getObjectInfo, {handle}, "", true, kInfoTimeout, false,
                    guarded([this, handle](const Bytes* info, const CommandError*) {
                        if (!info) return;
                        const auto object = PTP::ObjectInfo::parse(*info);
                        // Folders are listed with handles like files, so they are dropped here, as
                        // are objects without a name to save under.
                        if (!object || object->format == kFolderFormat || object->filename.empty()) return;
                        m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Canon: file mới trên thẻ %@ · handle %@"),
                                                {object->filename, eventText("0x%08X", handle)}),
                                      false);
                        objectAdded(handle, object->filename, object->compressedSize);
                    }));
            }
        }));
}

// Event records and the card scan meet here. onObjectAdded hears of each object, even with
// auto-import off. The import itself needs a name, and skips a picture already taken under the
// same handle or the same name.
void CanonDriver::objectAdded(std::uint32_t handle, const std::string& name, std::optional<std::uint32_t> size) {
    if (onObjectAdded) onObjectAdded(handle, name);
    if (!m_host.autoImport() || name.empty() || m_host.takenHandles().contains(handle) ||
        m_host.takenNames().contains(name))
        return;
    // The fallback fetches without the kFetchWait that the direct path passes. It is handed over
    // before the result of takeNow() is known, and only a true result starts the fetch from here.
    auto fallback = guarded([this, handle, name, size] { fetch(handle, name, {}, size); });
    if (m_host.takeNow(name, std::move(fallback))) fetch(handle, name, kFetchWait, size);
}

}  // namespace velmora
