#pragma once

#include <QObject>

#include <filesystem>
#include <memory>
#include <vector>

namespace velmora {

// The mounted volumes and a notice when they change. The system's (`system()`) reads the mount
// list and watches it and the user's media folders; tests give their own.
class VolumeMonitor : public QObject {
    Q_OBJECT

public:
    static VolumeMonitor& system();
    using QObject::QObject;
    // Root folders of the mounted volumes, in the system's order.
    virtual std::vector<std::filesystem::path> mountedVolumes() const = 0;

Q_SIGNALS:
    void volumesChanged();
};

}  // namespace velmora
