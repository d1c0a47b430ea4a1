#include "render/PortraitBeside.h"

#include "image/BesideWork.h"
#include "image/GeometryNodes.h"
#include "image/GraphReach.h"

#include <tbb/task_arena.h>

#include <utility>

namespace velmora {

struct PortraitBeside::Work {
    explicit Work(const Rect& extent) : later(extent) {}
    LaterPixels later;
    BesideWork<Image> stages;
};

PortraitBeside::PortraitBeside() = default;

PortraitBeside::~PortraitBeside() = default;

Image PortraitBeside::start(const Image& input, const Rect& reach, std::function<Image()> stages) {
    m_input = input;
    m_reach = reach.integral().intersected(input.extent());
    m_work = std::make_unique<Work>(input.extent());
    LaterPixels& later = m_work->later;
    // Isolated: a thread waiting inside the stages takes none of the caller's strips, whose wait
    // for these very stages would then sit under their frames.
    m_work->stages = BesideWork<Image>([&later, stages = std::move(stages)] {
        try {
            Image result = tbb::this_task_arena::isolate([&] { return stages(); });
            later.give(result);
            return result;
        } catch (...) {
            later.fail(std::current_exception());
            throw;
        }
    });
    return Image(std::make_shared<InsetNode>(input, later.image(), m_reach));
}

bool PortraitBeside::running() const { return m_work && m_work->stages.valid(); }

const Node& PortraitBeside::pending() const { return m_work->later.node(); }

bool PortraitBeside::finish() {
    if (!running()) return !m_missed;
    m_result = m_work->stages.get();
    const std::optional<Rect> changed = changedOver(*m_result, m_input);
    m_missed = !changed || !(changed->isEmpty() || m_reach.contains(*changed));
    return !m_missed;
}

}  // namespace velmora
