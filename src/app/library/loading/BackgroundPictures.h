#pragma once

#include "image/Image.h"
#include "render/EditRenderer.h"
#include "util/Dispatch.h"

#include <QObject>

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The replacement background pictures that edits choose, decoded on a worker queue (never on the
// main thread) once per path and size. Only the few most recently used stay: each can be a whole
// photo. Main thread only; results arrive through `owner`, whose queues stop before it goes.
class BackgroundPictures {
public:
    static constexpr std::size_t kKept = 4;

    BackgroundPictures(QObject& owner, const EditRenderer& renderer) : m_owner(owner), m_renderer(renderer) {}

    struct Lookup {
        bool ready = false;
        std::optional<Image> image;  // none when ready: the picture could not be read
    };
    // The picture when it is decoded. Otherwise its decode starts on `queue` (once, however often
    // it is asked for) and `then` runs on the main thread when it is in.
    Lookup find(const std::string& path, std::optional<double> maxSide, DispatchQueue& queue,
                std::function<void()> then);
    std::size_t keptCount() const { return m_kept.size(); }

private:
    using Key = std::pair<std::string, double>;  // path, longest side (0: full size)
    void arrived(const Key& key, std::optional<Image> image);

    // On the worker: the picture at `path` (a RAW one with its default look), no longer than
    // `maxSide` when given; none when it cannot be read.
    std::optional<Image> decode(const std::string& path, std::optional<double> maxSide) const;

    QObject& m_owner;
    const EditRenderer& m_renderer;
    std::list<std::pair<Key, std::optional<Image>>> m_kept;  // most recently used first
    std::map<Key, std::vector<std::function<void()>>> m_decoding;
};

}  // namespace velmora
