#pragma once

#include "library/LibraryAlert.h"

#include <QObject>

#include <optional>
#include <string>

namespace velmora {

// The modal question the main window shows for the library and its views: one at a time, a new
// one replacing what is open; answering clears it before its action runs. Main thread only.
class Questions : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const std::optional<LibraryAlert>& alert() const { return m_alert; }
    // Shows the question (the home screen's, the trash sheets' and the library's own alike).
    void ask(LibraryAlert alert);
    // Runs `confirmed` with the text field's content when `confirm`; either way the question goes.
    void answerAlert(bool confirm, const std::string& text = {});
    // The third answer besides confirm and cancel (the RAW+JPEG choice).
    void chooseAlertAlternative();

Q_SIGNALS:
    void alertChanged();

private:
    std::optional<LibraryAlert> m_alert;
};

}  // namespace velmora
