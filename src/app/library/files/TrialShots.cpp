/*
 * Keeps a list of shot files and a kept flag in step with one folder on disk. Starting a series
 * first discards the earlier one, and taking the shots succeeds only while the flag is set.
 * Discarding and a successful take both end in the same reset, which emits both signals even if
 * nothing changed.
 */
#include "library/TrialShots.h"

#include "util/Paths.h"

#include <system_error>

namespace velmora {

// The user's own, not the shared temporary folder: anyone may make a folder of that name there first.
std::filesystem::path TrialShots::defaultFolder() { return paths::cache() / "Trial Shots"; }

TrialShots::TrialShots(std::filesystem::path folder, QObject* parent) : QObject(parent), m_folder(std::move(folder)) {}

void TrialShots::append(std::filesystem::path shot) {
    m_shots.push_back(std::move(shot));
    Q_EMIT shotsChanged();
}

void TrialShots::setKept(bool kept) {
    m_kept = kept;
    Q_EMIT keptChanged();
}

void TrialShots::begin() {
    discard();
    paths::ensurePrivateDirectory(m_folder);
}

void TrialShots::discard() {
    std::error_code ignored;
    for (const auto& shot : m_shots) std::filesystem::remove(shot, ignored);
    std::error_code error;
    // A missing folder sets the error at once and the body never runs, so begin can discard before
    // the folder exists.
    for (std::filesystem::directory_iterator it(m_folder, error), end; !error && it != end; it.increment(error))
        std::filesystem::remove_all(it->path(), ignored);
    reset();
}

std::vector<std::filesystem::path> TrialShots::take() {
    if (!m_kept) return {};
    std::vector<std::filesystem::path> present;
    for (const auto& shot : m_shots) {
        std::error_code error;
        if (std::filesystem::exists(shot, error)) present.push_back(shot);
    }
    reset();
    return present;
}

void TrialShots::reset() {
    m_shots.clear();
    m_kept = false;
    Q_EMIT shotsChanged();
    Q_EMIT keptChanged();
}

}  // namespace velmora
