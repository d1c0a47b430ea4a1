#include "browse/UndoToastState.h"

#include "library/TrashBin.h"

namespace velmora::ui {

UndoToastState::UndoToastState(QObject* parent) : QObject(parent) { setLoop(nullptr); }

UndoToastState::~UndoToastState() {
    if (m_timer->isActive()) withdrawTimedOffer();
}

void UndoToastState::setLoop(MainLoop* loop) {
    const bool wasTiming = m_timer && m_timer->isActive();
    m_timer = std::make_unique<LoopTimer>(loop ? *loop : m_qtLoop, std::chrono::milliseconds(m_withdrawDelay),
                                          [this] { withdrawTimedOffer(); });
    if (wasTiming) m_timer->start();
}

void UndoToastState::setTrashBin(TrashBin* trashBin) {
    if (trashBin == m_trashBin) return;
    const QPointer<TrashBin> previous = m_trashBin;
    const bool wasTiming = m_timer->isActive();
    if (previous) disconnect(previous, nullptr, this, nullptr);
    m_trashBin = trashBin;
    if (trashBin) connect(trashBin, &TrashBin::undoOfferChanged, this, &UndoToastState::offerChanged);
    if (wasTiming && previous && previous->undoOffer() && previous->undoOffer()->id == m_timedOffer)
        previous->setUndoOffer(std::nullopt);
    m_timer->stop();
    m_timedOffer.reset();
    Q_EMIT trashBinChanged();
    offerChanged();
}

bool UndoToastState::shown() const { return m_trashBin && m_trashBin->undoOffer(); }

QString UndoToastState::message() const {
    return shown() ? QString::fromStdString(m_trashBin->undoOffer()->message) : QString();
}

QString UndoToastState::offerId() const {
    return shown() ? QString::fromStdString(m_trashBin->undoOffer()->id.string()) : QString();
}

void UndoToastState::setWithdrawDelay(int milliseconds) {
    if (milliseconds == m_withdrawDelay) return;
    m_withdrawDelay = milliseconds;
    Q_EMIT withdrawDelayChanged();
}

void UndoToastState::undo() {
    if (!shown()) return;
    const auto undoAction = m_trashBin->undoOffer()->undo;
    m_trashBin->setUndoOffer(std::nullopt);
    if (undoAction) undoAction();
}

void UndoToastState::offerChanged() {
    const std::optional<Uuid> current = shown() ? std::optional(m_trashBin->undoOffer()->id) : std::nullopt;
    // The same offer published again keeps its timer; a new one gets its own full time.
    if (current != m_timedOffer) {
        m_timedOffer = current;
        if (current) m_timer->start(std::chrono::milliseconds(m_withdrawDelay));
        else m_timer->stop();
    }
    Q_EMIT changed();
}

void UndoToastState::withdrawTimedOffer() {
    m_timer->stop();
    if (m_trashBin && m_trashBin->undoOffer() && m_trashBin->undoOffer()->id == m_timedOffer)
        m_trashBin->setUndoOffer(std::nullopt);
}

}  // namespace velmora::ui
