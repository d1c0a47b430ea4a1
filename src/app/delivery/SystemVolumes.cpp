/*
 * Lists the mounted volumes and signals when they may have changed. Both an event on the open
 * mount table and a change in a watched folder end in volumesChanged(), which carries no details;
 * mountedVolumes() queries the system anew on each call.
 */
#include "delivery/VolumeMonitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QStorageInfo>

#include <fcntl.h>
#include <unistd.h>

namespace velmora {
namespace {

// The mount table through QStorageInfo. The kernel flags /proc/self/mounts as exceptional when
// it changes; the folders where desktops mount removable media are watched besides.
class SystemVolumes final : public VolumeMonitor {
public:
    SystemVolumes() : VolumeMonitor(QCoreApplication::instance()) {
        m_mounts = ::open("/proc/self/mounts", O_RDONLY | O_CLOEXEC);
        // If the table cannot be opened, the folder watch below still reports changes.
        if (m_mounts >= 0) {
            m_notifier = std::make_unique<QSocketNotifier>(m_mounts, QSocketNotifier::Exception);
            connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
                ::lseek(m_mounts, 0, SEEK_SET);  // re-arms the notice
                char scratch[4096];
                while (::read(m_mounts, scratch, sizeof scratch) > 0) {}
                Q_EMIT volumesChanged();
            });
        }
        const QString user = qEnvironmentVariable("USER");
        // Existence is tested once, during construction.
        for (const QString& folder :
             {QStringLiteral("/media/") + user, QStringLiteral("/run/media/") + user, QStringLiteral("/media")})
            if (QDir(folder).exists()) m_watcher.addPath(folder);
        connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &VolumeMonitor::volumesChanged);
    }
    ~SystemVolumes() override {
        // The notifier goes before its descriptor is closed, so it never watches a number the
        // system may already have given to another file.
        m_notifier.reset();
        if (m_mounts >= 0) ::close(m_mounts);
    }

    std::vector<std::filesystem::path> mountedVolumes() const override {
        std::vector<std::filesystem::path> roots;
        // Volumes that are mounted but not ready are left out.
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
            if (volume.isValid() && volume.isReady()) roots.emplace_back(volume.rootPath().toStdString());
        return roots;
    }

private:
    int m_mounts = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QFileSystemWatcher m_watcher;
};

}  // namespace

VolumeMonitor& VolumeMonitor::system() {
    // Built on first use with the application object as parent, so the reference must not be used
    // after that object is gone.
    static SystemVolumes* volumes = new SystemVolumes;  // owned by the application object
    return *volumes;
}

}  // namespace velmora
