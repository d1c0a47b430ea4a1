#pragma once

#include "camera/LoopTimer.h"
#include "kit/LibraryView.h"
#include "tethering/QtMainLoop.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The undo toast's timing and button: shows the library's undo offer and withdraws it
// `withdrawDelay` after it appeared, unless another offer took its place. Taken off the screen
// while its offer still stands, it withdraws the offer at once.
class UndoToastState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString offerId READ offerId NOTIFY changed)
    Q_PROPERTY(int withdrawDelay READ withdrawDelay WRITE setWithdrawDelay NOTIFY withdrawDelayChanged)

public:
    static constexpr int kShownFor = 6000;  // milliseconds

    explicit UndoToastState(QObject* parent = nullptr);
    ~UndoToastState() override;

    void setLibrary(Library* library) override;
    bool shown() const;
    QString message() const;
    QString offerId() const;
    int withdrawDelay() const { return m_withdrawDelay; }
    void setWithdrawDelay(int milliseconds);

    // The loop whose clock times the offers: the Qt event loop unless a test gives its own.
    void setLoop(MainLoop* loop);

    // Clears the offer first, so an undo that offers anew keeps its own offer, then undoes.
    Q_INVOKABLE void undo();

Q_SIGNALS:
    void changed();
    void withdrawDelayChanged();

private:
    void offerChanged();
    // Clears the library's offer while it is still the one the timer was started for.
    void withdrawTimedOffer();

    std::optional<Uuid> m_timedOffer;
    int m_withdrawDelay = kShownFor;
    QtMainLoop m_qtLoop{this};
    std::unique_ptr<LoopTimer> m_timer;
};

}  // namespace velmora::ui
