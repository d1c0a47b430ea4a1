/*
 * Answers lookups of decoded pictures from a short list and, on a miss, sends one decode per path
 * and size to the given queue. The decode posts its result back through the owner, where it joins
 * the list and the waiting callbacks run. A callback is handed no picture, so the caller gets it
 * by looking up again.
 */
#include "library/BackgroundPictures.h"

#include <QMetaObject>

#include <algorithm>

namespace velmora {

BackgroundPictures::Lookup BackgroundPictures::find(const std::string& path, std::optional<double> maxSide,
                                                    DispatchQueue& queue, std::function<void()> then) {
    const Key key{path, maxSide.value_or(0)};
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
        if (it->first == key) {
            m_kept.splice(m_kept.begin(), m_kept, it);
            return {true, it->second};
        }
    // Only the first asker makes a new entry and starts a decode; later ones add their callback to
    // it.
    auto [waiting, fresh] = m_decoding.try_emplace(key);
    if (then) waiting->second.push_back(std::move(then));
    if (fresh)
        // The queue stops before the owner goes; what it posts back after that is dropped with it.
        queue.async([this, key, maxSide] {
            auto image = decode(key.first, maxSide);
            QMetaObject::invokeMethod(
                &m_owner, [this, key, image = std::move(image)]() mutable { arrived(key, std::move(image)); },
                Qt::QueuedConnection);
        });
    return {};
}

std::optional<Image> BackgroundPictures::decode(const std::string& path, std::optional<double> maxSide) const {
    auto image = EditRenderer::load(path);
    if (!image) return std::nullopt;
    if (EditRenderer::isRAW(path)) image = EditRenderer::rawLook(*image);
    const Rect e = image->extent();
    if (maxSide && std::max(e.width, e.height) > *maxSide)
        if (auto smaller = m_renderer.proxy(*image, *maxSide)) image = std::move(smaller);
    return image;
}

void BackgroundPictures::arrived(const Key& key, std::optional<Image> image) {
    // A failed decode is kept too, as a ready entry without a picture, so the file is not read
    // again until the entry is pushed out.
    m_kept.emplace_front(key, std::move(image));
    if (m_kept.size() > kKept) m_kept.pop_back();
    // Taken out of the map before the callbacks run, since one of them may call find again and
    // change the map.
    auto waiting = m_decoding.extract(key);
    if (waiting.empty()) return;
    for (const auto& then : waiting.mapped()) then();
}

}  // namespace velmora
