/*
 * Keeps the state of each photo in an export and works out the job's counts and its end from those
 * states, so no separate counters can drift apart. One index means the same photo in the photos,
 * states and destinations. Changes made through the setters are announced by `changed`.
 */
#include "delivery/ExportJob.h"

#include <algorithm>

namespace velmora {

// Members are initialized in the order the class declares them: `destinations` must come before
// m_photos, which empties the parameter, and m_states after it, as it takes its size from the
// member.
ExportJob::ExportJob(std::string name, std::vector<ExportPhotoRef> photos, ExportSettings settings, Flags flags,
                     QObject* parent)
    : QObject(parent),
      destinations(photos.size()),
      m_name(std::move(name)),
      m_photos(std::move(photos)),
      m_settings(std::move(settings)),
      m_flags(flags),
      m_states(m_photos.size(), PhotoState::Waiting) {}

ExportJob::ExportJob(std::string name, std::vector<ExportPhotoRef> photos)
    : ExportJob(std::move(name), std::move(photos), ExportSettings{}, Flags{}) {}

void ExportJob::setState(std::size_t index, PhotoState state) {
    if (m_states.at(index) == state) return;
    m_states[index] = state;
    Q_EMIT changed();
}

void ExportJob::setPaused(bool paused) {
    if (m_paused == paused) return;
    m_paused = paused;
    Q_EMIT changed();
}

// Failed photos count as done and skipped ones do not: with 6 done, 1 failed and 3 skipped, both
// done() and total() give 7.
int ExportJob::done() const {
    return int(std::count_if(m_states.begin(), m_states.end(),
                             [](PhotoState s) { return s == PhotoState::Done || s == PhotoState::Failed; }));
}

int ExportJob::total() const {
    return int(std::count_if(m_states.begin(), m_states.end(), [](PhotoState s) { return s != PhotoState::Skipped; }));
}

int ExportJob::failures() const { return int(std::count(m_states.begin(), m_states.end(), PhotoState::Failed)); }

// Photos already started keep the job open even when none is waiting; a paused job with waiting
// photos is not over either.
bool ExportJob::isOver() const { return inFlight == 0 && !nextWaiting(); }

std::optional<std::size_t> ExportJob::nextWaiting() const {
    const auto found = std::find(m_states.begin(), m_states.end(), PhotoState::Waiting);
    if (found == m_states.end()) return std::nullopt;
    return std::size_t(found - m_states.begin());
}

// Photos past Waiting keep their state, and one signal covers the whole sweep.
void ExportJob::skipWaiting() {
    bool skipped = false;
    for (PhotoState& state : m_states) {
        if (state != PhotoState::Waiting) continue;
        state = PhotoState::Skipped;
        skipped = true;
    }
    if (skipped) Q_EMIT changed();
}

void ExportJob::setStep(std::size_t index, std::optional<std::string> text) {
    if (text) m_step[index] = std::move(*text);
    else m_step.erase(index);
    Q_EMIT changed();
}

void ExportJob::setTook(std::size_t index, std::optional<Took> took) {
    if (took) m_took[index] = *took;
    else m_took.erase(index);
    Q_EMIT changed();
}

void ExportJob::addWritten(const std::filesystem::path& file) {
    m_written.push_back(file);
    Q_EMIT changed();
}

}  // namespace velmora
