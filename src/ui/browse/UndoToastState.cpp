/*
 * Reads the undo offer straight from the bound library's trash bin and remembers only the id of
 * the offer being timed. A change of the offer runs offerChanged(), which starts or stops the
 * timer; the timer's end runs withdrawTimedOffer(), which clears the offer in the bin.
 */
#include "browse/UndoToastState.h"

#include "kit/LibraryBinding.h"

#include "library/Library.h"
#include "library/TrashBin.h"

namespace velmora::ui {

// Makes the timer at once, since the other methods use m_timer without a null check.
UndoToastState::UndoToastState(QObject* parent) : LibraryView(parent) { setLoop(nullptr); }

UndoToastState::~UndoToastState() {
    if (m_timer->isActive()) withdrawTimedOffer();
}

void UndoToastState::setLoop(MainLoop* loop) {
    // On the constructor's call there is no timer yet, hence the null test.
    const bool wasTiming = m_timer && m_timer->isActive();
    m_timer = std::make_unique<LoopTimer>(loop ? *loop : m_qtLoop, std::chrono::milliseconds(m_withdrawDelay),
                                          [this] { withdrawTimedOffer(); });
    if (wasTiming) m_timer->start();
}

void UndoToastState::setLibrary(Library* library) {
    // Taken before binding replaces m_library, so the old library's offer can still be withdrawn
    // below.
    HeldLibrary previous = m_library;
    const bool wasTiming = m_timer->isActive();
    if (!bindLibrary(m_library, library, this, {}, {.trashBin = {&TrashBin::undoOfferChanged}},
                     [this] { offerChanged(); }))
        return;
    if (wasTiming && previous && previous->trashBin()->undoOffer() &&
        previous->trashBin()->undoOffer()->id == m_timedOffer) {
        previous->trashBin()->setUndoOffer(std::nullopt);
    }
    m_timer->stop();
    // Forgotten so that offerChanged() takes the new library's offer as new and gives it the full
    // delay.
    m_timedOffer.reset();
    Q_EMIT libraryChanged();
    offerChanged();
}

bool UndoToastState::shown() const { return m_library && m_library->trashBin()->undoOffer(); }

QString UndoToastState::message() const {
    return shown() ? QString::fromStdString(m_library->trashBin()->undoOffer()->message) : QString();
}

QString UndoToastState::offerId() const {
    return shown() ? QString::fromStdString(m_library->trashBin()->undoOffer()->id.string()) : QString();
}

void UndoToastState::setWithdrawDelay(int milliseconds) {
    if (milliseconds == m_withdrawDelay) return;
    // Counts from the next start on; a timer already running keeps its delay.
    m_withdrawDelay = milliseconds;
    Q_EMIT withdrawDelayChanged();
}

void UndoToastState::undo() {
    if (!shown()) return;
    // A copy, because clearing the offer on the next line destroys the one that holds the action.
    const auto undoAction = m_library->trashBin()->undoOffer()->undo;
    m_library->trashBin()->setUndoOffer(std::nullopt);
    if (undoAction) undoAction();
}

void UndoToastState::offerChanged() {
    const std::optional<Uuid> current = shown() ? std::optional(m_library->trashBin()->undoOffer()->id) : std::nullopt;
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
    if (m_library && m_library->trashBin()->undoOffer() && m_library->trashBin()->undoOffer()->id == m_timedOffer) {
        m_library->trashBin()->setUndoOffer(std::nullopt);
    }
}

}  // namespace velmora::ui
