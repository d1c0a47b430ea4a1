#pragma once

#include <QObject>

#include <filesystem>
#include <vector>

namespace velmora {

// The camera's test shots before a session exists: collected in one folder of their own, never
// imported, and either thrown away or handed over when the photographer makes a session of them.
// Lives on the main thread. File failures are silent: a shot that cannot be deleted waits for
// the next series.
class TrialShots : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY shotsChanged)
    Q_PROPERTY(bool kept READ kept NOTIFY keptChanged)

public:
    // "Trial Shots" in the app's cache folder, private to the user.
    static std::filesystem::path defaultFolder();
    explicit TrialShots(std::filesystem::path folder = defaultFolder(), QObject* parent = nullptr);

    const std::filesystem::path& folder() const { return m_folder; }
    const std::vector<std::filesystem::path>& shots() const { return m_shots; }
    int count() const { return int(m_shots.size()); }
    void append(std::filesystem::path shot);
    // True once a session is to be made of the shots: they then outlive the end of camera use.
    bool kept() const { return m_kept; }
    void setKept(bool kept);

    // A fresh series: the earlier one is thrown away and the folder made.
    void begin();
    // Deletes the listed shots and everything else in the folder; the folder stays.
    void discard();
    // The kept shots whose files still exist, in arrival order, and an empty store after; nothing
    // (and no change) unless kept.
    std::vector<std::filesystem::path> take();

Q_SIGNALS:
    void shotsChanged();
    void keptChanged();

private:
    void reset();

    const std::filesystem::path m_folder;
    std::vector<std::filesystem::path> m_shots;
    bool m_kept = false;
};

}  // namespace velmora
