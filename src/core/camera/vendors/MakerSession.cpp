/*
 * Runs a maker's session as a chain of queued commands whose callbacks continue the work on the
 * main loop. start() reads the settings and starts the tick; each reading passes through
 * readVendorProperty() to storeVendor(), which records the code and description here and puts the
 * value in the host's table. Writes and steps depend on those records, so they do nothing for a
 * setting that has not been read. Callbacks are wrapped by guarded(), and a generation number
 * retires old timers.
 */
#include "camera/vendors/MakerSession.h"

#include "camera/ShotFiles.h"
#include "util/Localized.h"

#include <algorithm>
#include <ctime>

namespace velmora {

// `m_self` is the life token: guarded() callbacks hold weak pointers to it, which expire when the
// session is destroyed. The host and the vocabulary are kept by reference, so they must stay alive
// while the session is in use.
MakerSession::MakerSession(VendorHost& host, std::string displayName, const PropertyVendor& vocabulary)
    : m_host(host),
      m_displayName(std::move(displayName)),
      m_vocabulary(vocabulary),
      m_self(std::make_shared<MakerSession*>(this)) {}

MakerSession::~MakerSession() = default;

bool MakerSession::send(PTPJob job, bool urgent) {
    // A refused job is dropped with its callbacks, so neither completion nor failure runs; only
    // the return value and the log line tell.
    if (!canSend()) {
        m_host.append(localized(kNoSessionLine), true);
        return false;
    }
    m_host.enqueue(std::move(job), urgent);
    return true;
}

std::set<std::uint16_t> MakerSession::deviceProps() const {
    const auto& info = m_host.deviceInfo();
    // Without device info the set is empty, so refreshVendorProperties() then tries only
    // candidates from 0xD000 up.
    if (!info) return {};
    return {info->properties.begin(), info->properties.end()};
}

bool MakerSession::deviceLists(std::uint16_t operation) const {
    const auto& info = m_host.deviceInfo();
    return info && info->supports(operation);
}

// Start, tick, stop ------------------------------------------------------------------------------

void MakerSession::start() {
    // A second start is ignored until stop() clears the flag.
    if (m_started) return;
    m_started = true;
    m_host.setVendorProblem(std::nullopt);
    // On false the maker has taken over the reading and the timer, but the session still counts as
    // started.
    if (!startMaker(deviceProps())) return;
    m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "%@: đọc thông số chụp…"), {m_displayName}), false);
    refreshVendorProperties();
    startVendorTimer();
}

void MakerSession::startVendorTimer() {
    m_ticks = 0;
    m_timerOn = true;
    // The new generation retires a timer that is still running, so calling this twice does not
    // double the ticks.
    scheduleTick(++m_timerGeneration);
}

void MakerSession::scheduleTick(std::uint64_t generation) {
    m_host.mainLoop().after(kTickInterval, guarded([this, generation] {
                                if (generation != m_timerGeneration) return;
                                // Arms the next tick before running this one. If the tick's work
                                // calls stop(), the generation changes and the callback already
                                // waiting does nothing.
                                scheduleTick(generation);
                                tick();
                            }));
}

void MakerSession::tick() {
    // No tick work runs during a countdown or without an open session, but the timer itself goes
    // on.
    if (!m_host.sessionOpen() || m_host.countdown() != 0) return;
    uncountedTick();
    // Pending commands hold back the count as well as the polling, so `m_ticks` measures idle
    // ticks, not elapsed seconds.
    if (m_host.hasPendingCommands()) return;
    ++m_ticks;
    countedTick();
}

void MakerSession::countedTick() {
    // Polls on counted ticks 3, 6, 9 and so on, thus at most about once in three seconds.
    if (m_host.pollSettings() && m_ticks % 3 == 0) refreshVendorProperties();
}

void MakerSession::stop() {
    // Cancels by number: the waiting callback still fires but finds another generation. The codes
    // and descriptions already learnt are kept, so a later start() reads those codes directly.
    ++m_timerGeneration;
    m_timerOn = false;
    m_started = false;
    m_bufferFetching = false;
}

void MakerSession::leave() {
    stop();
    const auto command = leaveCommand();
    // Tests canSend() itself because send() would log the no-session line, which is of no use
    // while leaving.
    if (!command || !canSend()) return;
    PTPJob job;
    job.code = command->op;
    job.params = command->params;
    job.outData = command->data;
    job.label = command->label;
    job.quiet = true;
    job.timeout = kCommandTimeout;
    m_host.enqueue(std::move(job), true);
}

// Settings --------------------------------------------------------------------------------------

void MakerSession::refreshVendorProperties() {
    const auto props = deviceProps();
    for (const RemoteSetting prop : allRemoteSettings) {
        // Once a code has answered, only that one is read again; the search among candidates is
        // for settings still without a code.
        if (const auto known = m_codes.find(settingKey(prop)); known != m_codes.end()) {
            readVendorProperty(prop, {known->second});
            continue;
        }
        // Listed candidates first; maker codes are worth a try even when the device info omits
        // them, standard ones are not.
        const auto candidates = m_vocabulary.codes(prop);
        std::vector<std::uint16_t> tries;
        // With candidates 0x5001, 0xD001, 0xD002 and a device that lists 0x5001 and 0xD002, the
        // order becomes 0x5001, 0xD002, 0xD001. Had 0x5001 not been listed, it would be left out.
        for (const auto code : candidates)
            if (props.contains(code)) tries.push_back(code);
        for (const auto code : candidates)
            if (!props.contains(code) && code >= 0xD000) tries.push_back(code);
        readVendorProperty(prop, std::move(tries));
    }
}

// Tries one code at a time: the first is asked for its description, and the callback carries the
// rest along. An empty list ends the search, leaving the setting as it was.
void MakerSession::readVendorProperty(RemoteSetting prop, std::vector<std::uint16_t> codes) {
    if (codes.empty()) return;
    const std::uint16_t code = codes.front();
    codes.erase(codes.begin());
    m_host.command(PTP::getDevicePropDesc, {code}, "", true, kCommandTimeout, false,
                   guarded([this, prop, code, rest = std::move(codes)](const Bytes* data, const CommandError*) mutable {
                       if (data) {
                           if (auto desc = PTP::PropDesc::parse(*data)) return storeVendor(prop, code, *desc);
                       }
                       // Reached when the command failed or its data did not parse. A setting that
                       // already has a code, perhaps from an overlapping read, needs no further
                       // candidates.
                       if (!m_codes.contains(settingKey(prop))) readVendorProperty(prop, std::move(rest));
                   }));
}

void MakerSession::storeVendor(RemoteSetting prop, std::uint16_t code, const PTP::PropDesc& desc) {
    const std::uint32_t key = settingKey(prop);
    // Must be worked out before the records below are overwritten. The contains() test comes
    // before `m_descs[code]`, which would otherwise insert an empty description and compare
    // against that.
    const bool newTables = m_codes[key] != code || !m_descs.contains(code) || m_descs[code].writable != desc.writable;
    m_codes[key] = code;
    m_descs.insert_or_assign(code, desc);
    // Told only when the code or its writability changes, not on each new value.
    if (newTables) m_host.makerTablesChanged();
    int size = 8;
    // PTP numbers its integer types in signed and unsigned pairs, hence two cases for each width;
    // other types keep 8 bytes.
    switch (desc.dataType) {
    case 1:
    case 2: size = 1; break;
    case 3:
    case 4: size = 2; break;
    case 5:
    case 6: size = 4; break;
    default: break;
    }
    // Values are kept as 32 unsigned bits, so a negative one wraps: -1 is stored as 0xFFFFFFFF.
    SettingValue value{size, std::uint32_t(desc.current), {}};
    for (const std::int64_t choice : desc.choices()) value.allowed.push_back(std::uint32_t(choice));
    const auto& table = m_host.settings();
    const auto before = table.find(key);
    // Compares the whole entry, so a changed list of choices is stored even when the current value
    // is the same.
    if (before != table.end() && before->second == value) return;
    // Copied out before storeSetting(), which may change the entry that `before` points to.
    const std::optional<std::uint32_t> previous =
        before != table.end() ? std::optional(before->second.current) : std::nullopt;
    m_host.storeSetting(key, value);
    // A first reading and a change in the choices alone are stored without a log line. The same
    // holds for reading back a value that writeStandard() has already put in the table.
    if (!previous || *previous == value.current) return;
    m_host.append(m_displayName + " " + title(prop) + " = " + formatValue(prop, value.current) +
                      printed(" (0x%04X = 0x%X)", unsigned(code), unsigned(value.current)),
                  false);
    // This reads the mode again too, but an unchanged mode returns early above, so the refresh
    // does not repeat itself.
    if (prop == RemoteSetting::mode) refreshVendorProperties();  // the other settings follow the mode
}

std::string MakerSession::formatValue(RemoteSetting prop, std::uint32_t value) const {
    std::uint16_t code = 0;
    if (const auto known = m_codes.find(settingKey(prop)); known != m_codes.end()) {
        code = known->second;
    } else if (const auto candidates = m_vocabulary.codes(prop); !candidates.empty()) {
        code = candidates.front();
    }
    return m_vocabulary.format(prop, code, value);
}

bool MakerSession::isReadOnly(RemoteSetting prop) const {
    const auto code = m_codes.find(settingKey(prop));
    // A setting no code has answered for counts as read-only, as does one without a description.
    if (code == m_codes.end()) return true;
    const auto desc = m_descs.find(code->second);
    return desc == m_descs.end() || !desc->second.writable;
}

MakerTables MakerSession::makerTables() const {
    MakerTables tables;
    tables.vendorCodes = m_codes;
    for (const auto& [code, desc] : m_descs) tables.vendorWritable[code] = desc.writable;
    return tables;
}

std::vector<std::uint32_t> MakerSession::choices(RemoteSetting prop) const {
    const auto& table = m_host.settings();
    const auto entry = table.find(settingKey(prop));
    // Returns a copy, empty both for a setting not yet read and for one whose description offers
    // no choices.
    return entry != table.end() ? entry->second.allowed : std::vector<std::uint32_t>{};
}

void MakerSession::setSetting(RemoteSetting prop, std::uint32_t value) {
    const auto code = m_codes.find(settingKey(prop));
    // Unread and read-only settings are ignored without a log line; callers that want to know must
    // ask isReadOnly() first.
    if (code == m_codes.end()) return;
    const auto desc = m_descs.find(code->second);
    if (desc == m_descs.end() || !desc->second.writable) return;
    // A copy, so that the reference given to writeVendor() stays valid even if an override
    // replaces the entry in `m_descs`.
    const PTP::PropDesc description = desc->second;
    writeVendor(prop, code->second, description, value,
                localized(QT_TRANSLATE_NOOP("Velmora", "Đặt %@ = %@"), {title(prop), formatValue(prop, value)}));
}

void MakerSession::writeVendor(RemoteSetting prop, std::uint16_t code, const PTP::PropDesc& desc, std::uint32_t value,
                               std::string label) {
    // Makers that need another way to write override this hook; writeStandard() stays available to
    // them.
    writeStandard(prop, code, desc, value, std::move(label));
}

void MakerSession::writeStandard(RemoteSetting prop, std::uint16_t code, const PTP::PropDesc& desc, std::uint32_t value,
                                 std::string label) {
    PTPJob job;
    job.code = PTP::setDevicePropValue;
    job.params = {code};
    job.outData = desc.encode(value);
    job.label = std::move(label);
    job.timeout = kCommandTimeout;
    job.completion = guarded([this, prop, code, value](const Bytes&, const std::optional<PTP::Container>&) {
        const auto& table = m_host.settings();
        if (const auto entry = table.find(settingKey(prop)); entry != table.end()) {
            // Changes only the current value and keeps the size and choices. A setting missing
            // from the table is not created here; the read-back brings it in.
            SettingValue updated = entry->second;
            updated.current = value;
            m_host.storeSetting(settingKey(prop), std::move(updated));
        }
        // The wait gives the camera time to apply the write. The read then replaces the assumed
        // value with the one the camera reports.
        later(kReadBackWait, [this, prop, code] { readVendorProperty(prop, {code}); });
    });
    send(std::move(job), true);
}

// Moves through the selectable values without wrapping; from a value that is not listed, the
// step starts at the nearest listed one.
void MakerSession::stepSetting(RemoteSetting prop, int by) {
    const auto list = choices(prop);
    const auto& table = m_host.settings();
    const auto entry = table.find(settingKey(prop));
    if (list.empty() || entry == table.end() || by == 0) return;
    const std::uint32_t current = entry->second.current;
    std::size_t index = 0;
    if (const auto found = std::find(list.begin(), list.end(), current); found != list.end()) {
        index = std::size_t(found - list.begin());
    } else {
        // Subtracts the smaller from the larger, since an unsigned difference would wrap below
        // zero.
        auto distance = [current](std::uint32_t v) { return v > current ? v - current : current - v; };
        // The strict comparison keeps the earlier entry on a tie. With 100, 200, 400 and a current
        // 250, the distances are 150, 50, 150, so index 1 is the start and a step of +1 selects
        // 400.
        for (std::size_t i = 1; i < list.size(); ++i)
            if (distance(list[i]) < distance(list[index])) index = i;
    }
    // Signed arithmetic is needed here: index 0 with a step of -1 gives -1, which is clamped to 0
    // instead of wrapping to a huge index.
    const long long target =
        std::clamp<long long>(static_cast<long long>(index) + by, 0, static_cast<long long>(list.size()) - 1);
    // At either end of the list the target equals the start, and no write is sent.
    if (std::size_t(target) != index) setSetting(prop, list[std::size_t(target)]);
}

// Events and buffered shots ---------------------------------------------------------------------

void MakerSession::handleEvent(const PTP::Container& event) {
    // An event without parameters is passed on as 0.
    if (event.code == PTP::evDevicePropChanged) propertyChanged(event.code, event.params.empty() ? 0 : event.params[0]);
}

void MakerSession::propertyChanged(std::uint16_t, std::uint32_t param) { rereadSettingWithCode(param); }

bool MakerSession::rereadSettingWithCode(std::uint32_t param) {
    for (const RemoteSetting prop : allRemoteSettings) {
        const auto code = m_codes.find(settingKey(prop));
        // Only the low 16 bits are compared, so 0x00015001 matches code 0x5001. The search stops
        // at the first setting with that code.
        if (code != m_codes.end() && code->second == (param & 0xFFFF)) {
            readVendorProperty(prop, {code->second});
            return true;
        }
    }
    return false;
}

std::string MakerSession::unnamedObject(std::int64_t epochSeconds) const {
    return "IMG_" + std::to_string(epochSeconds) + ".JPG";
}

void MakerSession::fetchBuffered(std::uint32_t handle, bool dedupeByName) {
    // One fetch at a time: a call made during another is dropped, not queued. The flag stays set
    // through both commands, the object info and the object itself.
    if (m_bufferFetching) return;
    m_bufferFetching = true;
    m_host.command(
        PTP::getObjectInfo, {handle}, printed("GetObjectInfo 0x%08X", unsigned(handle)), true, kCommandTimeout, false,
        guarded([this, handle, dedupeByName](const Bytes* data, const CommandError*) {
            const auto info = data ? PTP::ObjectInfo::parse(*data) : std::nullopt;
            if (!info) {
                m_bufferFetching = false;
                return;
            }
            const std::string name = info->filename.empty() ? unnamedObject(std::int64_t(std::time(nullptr)))
                                                            : safeShotName(info->filename, handle);
            // The clock starts after the object info has arrived, so the logged time covers only
            // the transfer and its wait in the queue.
            const auto began = m_host.mainLoop().now();
            m_host.command(
                PTP::getObject, {handle}, "GetObject " + name, true, kObjectTimeout, false,
                guarded([this, name, began, dedupeByName](const Bytes* object, const CommandError* error) {
                    // Cleared before bufferedFetchEnded() runs, so that the hook can start the
                    // next fetch at once.
                    m_bufferFetching = false;
                    if (object) {
                        deliver(*object, name, began, dedupeByName);
                    } else {
                        m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Tải %@ lỗi: %@"), {name, error->message}),
                                      true);
                    }
                    bufferedFetchEnded();
                }));
        }));
}

void MakerSession::deliver(Bytes data, const std::string& name, std::chrono::steady_clock::time_point began,
                           bool dedupeByName) {
    auto& known = m_host.takenNames();
    const bool fresh = !dedupeByName || !known.contains(name);
    // Shared so that the fallback and the direct save below can use the same bytes without copying
    // a whole image.
    auto shared = std::make_shared<Bytes>(std::move(data));
    // Captures the host and a weak life token instead of `this`; if the session is gone when it is
    // called, nothing is saved.
    auto fallback = [host = &m_host, name, shared, weak = std::weak_ptr<MakerSession*>(m_self)] {
        if (!weak.lock()) return;
        host->takenNames().insert(name);
        host->save(*shared, name);
    };
    // The order matters: takeNow() is asked only when automatic import is on and the name passed
    // the duplicate check.
    if (m_host.autoImport() && fresh && m_host.takeNow(name, fallback)) {
        // Recording the name makes a later delivery of it with `dedupeByName` count as a
        // duplicate.
        known.insert(name);
        const double seconds = std::chrono::duration<double>(m_host.mainLoop().now() - began).count();
        // Logged before the save because the line needs the size and the bytes are moved away
        // below. The size is in units of 1048576 bytes, so 25165824 bytes show as 24.0.
        m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Đã tải %@ (%@ MB) trong %@ s"),
                                {name, printed("%.1f", double(shared->size()) / 1048576.0), printed("%.1f", seconds)}),
                      false);
        m_host.save(std::move(*shared), name);
        return;
    }
    m_host.append(
        localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ qua %@ (không thuộc loại file cần nhập, hoặc đã có)"), {name}),
        false);
}

// Steps -----------------------------------------------------------------------------------------

void MakerSession::runSteps(std::vector<PtpStep> steps, std::chrono::milliseconds delay, std::function<void()> done) {
    // Ends the recursion. `done` therefore runs one `delay` after the last step, or at once when
    // the list was empty from the start.
    if (steps.empty()) {
        if (done) done();
        return;
    }
    // A closed session ends the sequence without calling `done`, so callers must not rely on it
    // for cleanup.
    if (!m_host.sessionOpen()) return;
    PtpStep first = std::move(steps.front());
    steps.erase(steps.begin());
    // Shared because completion and failure both need this continuation. It moves the remaining
    // steps out when called, so it is good for one call only.
    auto next = std::make_shared<std::function<void()>>(
        [this, rest = std::move(steps), delay, done = std::move(done)]() mutable {
            // Goes through the main loop even with a zero delay, so the next step does not start
            // inside the previous one's callback.
            later(delay, [this, rest = std::move(rest), delay, done = std::move(done)]() mutable {
                runSteps(std::move(rest), delay, std::move(done));
            });
        });
    PTPJob job;
    job.code = first.op;
    job.params = std::move(first.params);
    job.outData = std::move(first.data);
    job.label = std::move(first.label);
    job.timeout = kCommandTimeout;
    job.completion = guarded([next](const Bytes&, const std::optional<PTP::Container>&) { (*next)(); });
    // A failed step leads on to the next one just as a successful one does.
    job.failure = guarded([next](const CommandError&) { (*next)(); });
    // If the link has gone, send() drops the job and its callbacks, which ends the sequence here.
    send(std::move(job), true);
}

}  // namespace velmora
