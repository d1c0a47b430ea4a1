#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

namespace velmora {
class DispatchQueue;
}

namespace velmora::ui {

// Pictures of the application's resource folder "ZedariRod", read once per process off the main
// thread and shared by every view that shows them. A missing or unreadable file is left out.
class ResourcePictures : public QObject {
    Q_OBJECT
public:
    static ResourcePictures& splash();       // "splash.jpg"
    static ResourcePictures& introPhotos();  // the sample album of the Nimbra illustration

    explicit ResourcePictures(QStringList names, QObject* parent = nullptr);
    ~ResourcePictures() override;

    // Starts the one read; `loaded` follows on the main thread.
    void load();
    bool isLoaded() const { return m_loaded; }
    const std::vector<QImage>& images() const { return m_images; }

    static QString folder();

Q_SIGNALS:
    void loaded();

private:
    QStringList m_names;
    std::vector<QImage> m_images;
    bool m_loading = false;
    bool m_loaded = false;
    std::unique_ptr<DispatchQueue> m_queue;
};

}  // namespace velmora::ui
