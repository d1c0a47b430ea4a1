/*
 * Drives a Fujifilm body by moving its priority between camera and computer. At start the camera
 * gets priority, and once it accepts, each tick lists its buffer; every new handle is described,
 * downloaded, delivered and then deleted, in that order. Property writes and shots borrow priority
 * for the computer and give it back after a hold, with m_holds counting overlapping loans. The
 * host's set of taken handles is shared by the listing and the object events, so a picture found
 * by both is fetched once.
 */
#include "camera/vendors/FujifilmDriver.h"

#include "camera/ShotFiles.h"
#include "camera/vendors/FujifilmVocabulary.h"
#include "camera/vendors/LiveViewProtocol.h"
#include "camera/vendors/Lumix.h"
#include "util/Localized.h"

#include <ctime>

namespace velmora {
namespace {

PtpStep priority(std::uint16_t who) { return {PTP::setDevicePropValue, {Fujifilm::priorityMode}, le16Data(who), ""}; }

}  // namespace

FujifilmDriver::FujifilmDriver(VendorHost& host) : MakerSession(host, "Fujifilm", Fujifilm::vocabulary()) {}

bool FujifilmDriver::startMaker(const std::set<std::uint16_t>& props) {
    // A body without the priority property gets nothing sent here. m_tether is not set for it, so
    // its buffer is neither polled nor fetched.
    if (props.contains(Fujifilm::priorityMode)) {
        PTPJob job;
        job.code = PTP::setDevicePropValue;
        job.params = {Fujifilm::priorityMode};
        job.outData = le16Data(Fujifilm::cameraPriority);
        job.label = localized(
            QT_TRANSLATE_NOOP("Velmora", "Fujifilm: máy ảnh tự chụp được, ảnh tự vào app (PriorityMode = máy ảnh)"));
        job.timeout = kCommandTimeout;
        // Set only by the completed write: until the camera has accepted priority, ticks and
        // object events leave its buffer alone.
        job.completion = guarded([this](const Bytes&, const std::optional<PTP::Container>&) { m_tether = true; });
        send(std::move(job), false);
        // Sent after the priority write, which is already on its way at this point.
        if (props.contains(Fujifilm::mediaRecord)) fujifilmCardCopy();
    }
    return true;
}

// Leaves the camera with priority, so its own controls work after the app has gone, even if a hold
// was still running. Without the property there is nothing to restore.
std::optional<PtpStep> FujifilmDriver::leaveCommand() const {
    if (!deviceProps().contains(Fujifilm::priorityMode)) return std::nullopt;
    return priority(Fujifilm::cameraPriority);
}

void FujifilmDriver::uncountedTick() {
    if (m_tether) fujifilmPoll();
}

void FujifilmDriver::refreshVendorProperties() {
    if (deviceProps().contains(Fujifilm::modeDial)) readFujiDial();
    MakerSession::refreshVendorProperties();
}

std::string FujifilmDriver::formatValue(RemoteSetting prop, std::uint32_t value) const {
    // The dial position can name the mode more exactly than the property value, but it describes
    // only the present state. So the name is used just for the value that is current; other
    // values, such as the remaining choices in a list, keep the standard text, as does a dial
    // position without a name.
    if (prop == RemoteSetting::mode && m_dial) {
        const auto& table = m_host.settings();
        const auto mode = table.find(settingKey(RemoteSetting::mode));
        if (mode != table.end() && mode->second.current == value)
            if (auto name = Fujifilm::dialName(*m_dial)) return *name;
    }
    return MakerSession::formatValue(prop, value);
}

MakerTables FujifilmDriver::makerTables() const {
    MakerTables tables = MakerSession::makerTables();
    tables.fujiDial = m_dial;
    return tables;
}

// Priority ---------------------------------------------------------------------------------------

void FujifilmDriver::fujifilmUSB(std::chrono::milliseconds hold, std::function<void()> action) {
    // Counts loans that overlap. A write makes it 1 and a shot during its hold makes it 2; the end
    // of the first hold brings it to 1 and leaves priority with the computer, the second brings it
    // to 0 and gives it back. Without the count, the write's timer would take priority away in the
    // middle of the shot.
    ++m_holds;
    runSteps({priority(Fujifilm::usbPriority)}, std::chrono::milliseconds(0), [this, hold, action = std::move(action)] {
        action();
        // The hold runs from the moment the action was started, not from its end, so it has to be
        // long enough for the commands the action sends.
        later(hold, [this] {
            // The count goes down before canSend() is asked, so a hold that ends while nothing can
            // be sent does not stay counted.
            if (--m_holds > 0 || !canSend()) return;
            PTPJob job;
            job.code = PTP::setDevicePropValue;
            job.params = {Fujifilm::priorityMode};
            job.outData = le16Data(Fujifilm::cameraPriority);
            job.quiet = true;
            job.timeout = kCommandTimeout;
            m_host.enqueue(std::move(job), true);
        });
    });
}

// Bodies with the priority property take the write only inside a loan; others get the standard
// write directly. The lambda holds copies of all arguments because it runs after the priority
// step, when the caller's `desc` may be gone.
void FujifilmDriver::writeVendor(RemoteSetting prop, std::uint16_t code, const PTP::PropDesc& desc, std::uint32_t value,
                                 std::string label) {
    if (!deviceProps().contains(Fujifilm::priorityMode))
        return writeStandard(prop, code, desc, value, std::move(label));
    fujifilmUSB(kWriteHold, [this, prop, code, desc, value, label = std::move(label)] {
        writeStandard(prop, code, desc, value, label);
    });
}

// Shooting --------------------------------------------------------------------------------------

bool FujifilmDriver::capture() {
    if (deviceProps().contains(Fujifilm::priorityMode)) {
        fujifilmUSB(kShotHold, [this] { shoot(); });
    } else {
        shoot();
    }
    return true;
}

void FujifilmDriver::shoot() {
    // With a release mode property the shot has two stages: focus, then release once waitAF() has
    // seen the result. Without it a single InitiateCapture does both.
    if (deviceProps().contains(Fujifilm::releaseMode)) {
        runSteps(
            {{PTP::setDevicePropValue, {Fujifilm::releaseMode}, le16Data(Fujifilm::focusStep), ""},
             {PTP::initiateCapture, {0, 0}, std::nullopt, localized(QT_TRANSLATE_NOOP("Velmora", "Fujifilm lấy nét"))}},
            std::chrono::milliseconds(0), [this] { waitAF(0); });
        return;
    }
    PTPJob job;
    job.code = PTP::initiateCapture;
    job.params = {0, 0};
    job.label = "InitiateCapture";
    job.timeout = kCommandTimeout;
    send(std::move(job), true);
}

// The mode must be set before InitiateCapture, since the same operation focuses or releases
// depending on it.
void FujifilmDriver::releaseStage() {
    runSteps({{PTP::setDevicePropValue, {Fujifilm::releaseMode}, le16Data(Fujifilm::releaseStep), ""},
              {PTP::initiateCapture, {0, 0}, std::nullopt, localized(QT_TRANSLATE_NOOP("Velmora", "Fujifilm chụp"))}},
             std::chrono::milliseconds(0));
}

// The shutter goes in any case: a focus that fails or never settles still gives a picture.
void FujifilmDriver::waitAF(int attempt) {
    if (!canSend()) return releaseStage();
    PTPJob job;
    job.code = PTP::getDevicePropValue;
    job.params = {Fujifilm::afStatus};
    job.quiet = true;
    job.timeout = kCommandTimeout;
    job.completion = guarded([this, attempt](const Bytes& data, const std::optional<PTP::Container>&) {
        const auto status = Lumix::le16(data, 0);
        // Status 1 means still focusing and is asked again after kFocusPoll; 2 is a failed focus
        // and is logged. Any other status, or a reply too short to read, goes straight to the
        // release. Attempts count from 0, so there are at most kFocusPolls + 1 reads before the
        // shutter goes.
        if (status == 2u) {
            m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Fujifilm: lấy nét không đạt — vẫn chụp")), false);
        } else if (status == 1u && attempt < kFocusPolls) {
            return later(kFocusPoll, [this, attempt] { waitAF(attempt + 1); });
        }
        releaseStage();
    });
    job.failure = guarded([this](const CommandError&) { releaseStage(); });
    m_host.enqueue(std::move(job), true);
}

// The buffer -------------------------------------------------------------------------------------

void FujifilmDriver::fujifilmPoll() {
    // One listing at a time: a slow reply would otherwise let every tick add another. Both the
    // completion and the failure clear the flag, or polling would stop for good.
    if (m_polling || !canSend()) return;
    m_polling = true;
    PTPJob job;
    job.code = PTP::getObjectHandles;
    job.params = {0xFFFFFFFF, 0, 0};
    job.quiet = true;
    job.timeout = kListTimeout;
    job.completion = guarded([this](const Bytes& data, const std::optional<PTP::Container>&) {
        m_polling = false;
        if (data.size() < 4) return;
        // Held in 64 bits so that 4 + 4 * count cannot wrap. A count of 2 needs 12 bytes, with
        // handles at 4 and 8; a count of 0xFFFFFFFF needs 17179869184 and is refused, where 32-bit
        // arithmetic would give 0 and pass.
        const std::uint64_t count = Lumix::le32(data, 0);
        if (count == 0 || data.size() < 4 + 4 * count) return;
        for (std::uint64_t i = 0; i < count; ++i)
            if (const std::uint32_t handle = Lumix::le32(data, std::size_t(4 + 4 * i)); handle != 0)
                fujifilmFetch(handle);
    });
    job.failure = guarded([this](const CommandError&) { m_polling = false; });
    m_host.enqueue(std::move(job), true);
}

void FujifilmDriver::fujifilmFetch(std::uint32_t handle) {
    // insert() tests and marks in one step, so a handle that is already being fetched is skipped
    // when the next listing or an event names it again. m_tether is tested first, so that a call
    // before tethering leaves no mark.
    if (!m_tether || !m_host.takenHandles().insert(handle).second) return;
    const std::string hex = printed("0x%08X", unsigned(handle));
    m_host.command(
        PTP::getObjectInfo, {handle}, "GetObjectInfo " + hex, true, kCommandTimeout, false,
        guarded([this, handle](const Bytes* data, const CommandError*) {
            const auto info = data ? PTP::ObjectInfo::parse(*data) : std::nullopt;
            if (!info || info->isFolder()) {
                m_host.takenHandles().erase(handle);  // a later listing asks again
                return;
            }
            // A picture without a name gets one from the current time in seconds; any other name
            // passes through safeShotName() before it is used for the file.
            const std::string name = info->filename.empty()
                                         ? "DSCF_" + std::to_string(std::int64_t(std::time(nullptr))) + ".JPG"
                                         : safeShotName(info->filename, handle);
            const auto began = m_host.mainLoop().now();
            m_host.command(
                PTP::getObject, {handle}, "GetObject " + name, true, kObjectTimeout, false,
                guarded([this, handle, name, began](const Bytes* object, const CommandError* error) {
                    if (!object) {
                        m_host.takenHandles().erase(handle);
                        m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Tải %@ lỗi: %@"), {name, error->message}),
                                      true);
                        return;
                    }
                    // An empty object is not delivered and not deleted: the mark is removed, so a
                    // later listing can ask for the picture again.
                    if (object->empty()) {
                        m_host.takenHandles().erase(handle);
                        return;
                    }
                    // Delivered before the delete is sent: the buffer may hold the only copy of
                    // the picture.
                    deliver(*object, name, began, false);
                    deleteFromBuffer(handle);
                }));
        }));
}

// The camera hands over the next picture only once this one has left its buffer.
void FujifilmDriver::deleteFromBuffer(std::uint32_t handle) {
    PTPJob job;
    job.code = PTP::deleteObject;
    job.params = {handle, 0};
    job.label = localized(QT_TRANSLATE_NOOP("Velmora", "Fujifilm: xoá ảnh khỏi bộ đệm %@"),
                          {printed("0x%08X", unsigned(handle))});
    job.timeout = kCommandTimeout;
    // With the object gone from the camera its mark goes too, so a later picture that comes under
    // the same handle is not mistaken for this one.
    job.completion = guarded(
        [this, handle](const Bytes&, const std::optional<PTP::Container>&) { m_host.takenHandles().erase(handle); });
    job.failure = guarded([this, handle](const CommandError& error) {
        m_host.takenHandles().erase(handle);
        m_host.append(
            localized(
                QT_TRANSLATE_NOOP("Velmora",
                                  "Fujifilm: không xoá được ảnh khỏi bộ đệm (%@) — máy có thể không gửi ảnh tiếp theo"),
                {error.message}),
            true);
    });
    if (!send(std::move(job), true)) m_host.takenHandles().erase(handle);
}

// Card copy and dial ---------------------------------------------------------------------------

void FujifilmDriver::fujifilmCardCopy() {
    // Reads the present choice first and writes only if recording to the card is off, so a choice
    // made on the camera stays as it is.
    m_host.command(
        PTP::getDevicePropDesc, {Fujifilm::mediaRecord}, "", true, kCommandTimeout, false,
        guarded([this](const Bytes* data, const CommandError*) {
            const auto desc = data ? PTP::PropDesc::parse(*data) : std::nullopt;
            if (!desc) return;
            const auto allowed = desc->choices();
            std::string list;
            for (const auto v : allowed) list += (list.empty() ? "" : ", ") + std::to_string(v);
            m_host.append(localized(QT_TRANSLATE_NOOP("Velmora", "Fujifilm ghi thẻ (0xD20C) = %lld, cho phép [%@]"),
                                    {std::to_string(desc->current), list}),
                          false);
            if (desc->current != Fujifilm::mediaRecordOff) return;
            // Prefers the as-shot choice. If the camera does not offer it, the first offered value
            // other than off is taken; if the list is empty or holds only off, as-shot is sent all
            // the same.
            std::int64_t chosen = Fujifilm::mediaRecordAsShot;
            if (std::find(allowed.begin(), allowed.end(), Fujifilm::mediaRecordAsShot) == allowed.end()) {
                const auto other = std::find_if(allowed.begin(), allowed.end(),
                                                [](std::int64_t v) { return v != Fujifilm::mediaRecordOff; });
                if (other != allowed.end()) chosen = *other;
            }
            PTPJob job;
            job.code = PTP::setDevicePropValue;
            job.params = {Fujifilm::mediaRecord};
            job.outData = le16Data(std::uint16_t(chosen));
            job.label = localized(QT_TRANSLATE_NOOP("Velmora", "Fujifilm: lưu cả vào thẻ nhớ (MediaRecord = %lld)"),
                                  {std::to_string(chosen)});
            job.timeout = kCommandTimeout;
            send(std::move(job), false);
        }));
}

void FujifilmDriver::readFujiDial() {
    m_host.command(
        PTP::getDevicePropValue, {Fujifilm::modeDial}, "", true, kCommandTimeout, false,
        guarded([this](const Bytes* data, const CommandError*) {
            const auto value = data ? Lumix::le16(*data, 0) : std::nullopt;
            // A failed or short reply keeps the last known position, and an unchanged one causes
            // neither a log line nor a table update.
            if (!value || m_dial == value) return;
            m_dial = value;
            m_host.append(
                localized(QT_TRANSLATE_NOOP("Velmora", "Fujifilm núm chế độ = %@"), {printed("0x%X", *value)}), false);
            // Comes after m_dial is stored, because makerTables() and formatValue() read it from
            // there.
            m_host.makerTablesChanged();
        }));
}

// Events -----------------------------------------------------------------------------------------

void FujifilmDriver::propertyChanged(std::uint16_t eventCode, std::uint32_t param) {
    // The dial is read by its own request; other properties take the common path of the base
    // class.
    if (param == Fujifilm::modeDial) return readFujiDial();
    MakerSession::propertyChanged(eventCode, param);
}

void FujifilmDriver::handleEvent(const PTP::Container& event) {
    // An event without parameters counts as 0, which is no object handle, so such an ObjectAdded
    // is ignored. Events other than the two handled here have no effect.
    const std::uint32_t param = event.params.empty() ? 0 : event.params[0];
    if (event.code == PTP::evDevicePropChanged) {
        propertyChanged(event.code, param);
    } else if (event.code == PTP::evObjectAdded && param != 0) {
        fujifilmFetch(param);
    }
}

}  // namespace velmora
