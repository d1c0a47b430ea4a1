#pragma once

#include "delivery/ExportablePhoto.h"
#include "render/ExportSettings.h"
#include "render/ExportStop.h"
#include "util/Date.h"
#include "util/Uuid.h"

#include <QObject>

#include <concepts>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

// One export request: its photos in request order, each with the state of its export, the
// settings copied when it was made, and what the scheduler and views track while it runs.
// Lives on the main thread; the export queue moves it on, views only read it.
class ExportJob : public QObject {
    Q_OBJECT

public:
    enum class PhotoState { Waiting, Running, Done, Failed, Skipped };

    struct Flags {
        bool silent = false;    // background work: never listed, counted or recorded
        bool upload = false;    // deliver to Google Drive
        bool toNimbra = false;  // deliver to the project's cloud album
        bool toPhotos = false;  // deliver to Google Photos
    };

    struct Took {
        double prepare = 0;  // seconds from the start to the render step
        double render = 0;   // seconds of the render step
        friend bool operator==(const Took&, const Took&) = default;
    };

    ExportJob(std::string name, std::vector<ExportPhotoRef> photos, ExportSettings settings, Flags flags,
              QObject* parent = nullptr);
    // A visible job with the default settings.
    ExportJob(std::string name, std::vector<ExportPhotoRef> photos);
    template <class Photo>
    requires std::derived_from<Photo, ExportablePhoto> ExportJob(std::string name,
                                                                 const std::vector<std::shared_ptr<Photo>>& photos)
        : ExportJob(std::move(name), std::vector<ExportPhotoRef>(photos.begin(), photos.end())) {}

    const Uuid id = Uuid::random();
    const Date started = Date::now();

    const std::string& name() const { return m_name; }
    const std::vector<ExportPhotoRef>& photos() const { return m_photos; }
    std::size_t size() const { return m_states.size(); }
    const ExportSettings& settings() const { return m_settings; }
    const Flags& flags() const { return m_flags; }
    bool silent() const { return m_flags.silent; }

    PhotoState state(std::size_t index) const { return m_states.at(index); }
    const std::vector<PhotoState>& states() const { return m_states; }
    void setState(std::size_t index, PhotoState state);
    bool paused() const { return m_paused; }
    void setPaused(bool paused);

    // Photos done or failed, photos not skipped, photos failed.
    int done() const;
    int total() const;
    int failures() const;
    // Nothing in flight and nothing waiting.
    bool isOver() const;
    // The lowest waiting index, if any.
    std::optional<std::size_t> nextWaiting() const;
    // Every waiting photo becomes skipped.
    void skipWaiting();

    // Scheduler state, main thread only.
    int inFlight = 0;
    std::map<std::size_t, Date> startedAt;
    std::set<Uuid> sentEarly;
    std::optional<double> photoSeconds;  // smoothed seconds per photo, from start to completion
    std::map<std::size_t, std::shared_ptr<ExportStop>> stops;
    std::set<std::filesystem::path> folders;
    std::vector<std::optional<std::filesystem::path>> destinations;

    const std::map<std::size_t, std::string>& steps() const { return m_step; }
    void setStep(std::size_t index, std::optional<std::string> text);
    const std::map<std::size_t, Took>& took() const { return m_took; }
    void setTook(std::size_t index, std::optional<Took> took);
    const std::vector<std::filesystem::path>& written() const { return m_written; }
    void addWritten(const std::filesystem::path& file);

Q_SIGNALS:
    void changed();

private:
    std::string m_name;
    std::vector<ExportPhotoRef> m_photos;
    ExportSettings m_settings;
    Flags m_flags;
    std::vector<PhotoState> m_states;
    bool m_paused = false;
    std::map<std::size_t, std::string> m_step;
    std::map<std::size_t, Took> m_took;
    std::vector<std::filesystem::path> m_written;
};

}  // namespace velmora
