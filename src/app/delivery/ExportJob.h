#pragma once

#include "util/Uuid.h"

#include <QObject>

#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

// One export run: its photos, in order, each with the state of its export, and the user's pause.
// The export queue renders the photos and moves their states on; views only read them.
class ExportJob : public QObject {
    Q_OBJECT

public:
    enum class PhotoState { Waiting, Running, Done, Failed, Skipped };

    ExportJob(std::string name, std::vector<Uuid> photoIDs, QObject* parent = nullptr);

    const std::string& name() const { return m_name; }
    const std::vector<Uuid>& photoIDs() const { return m_photoIDs; }
    PhotoState state(std::size_t index) const { return m_states.at(index); }
    void setState(std::size_t index, PhotoState state);
    bool paused() const { return m_paused; }
    void setPaused(bool paused);

    // Photos done or failed, and photos not skipped: the job's part of the queue's progress.
    int finishedCount() const;
    int countedTotal() const;
    // Every waiting photo becomes skipped.
    void skipWaiting();

Q_SIGNALS:
    void changed();

private:
    std::string m_name;
    std::vector<Uuid> m_photoIDs;
    std::vector<PhotoState> m_states;
    bool m_paused = false;
};

}  // namespace velmora
