// How the rest of the app asks for the shooting-session wizard, and the session panel's texts.
#include "library/Library.h"
#include "util/Localized.h"

namespace velmora {

// The connection step is skipped when the camera is already reachable.
void Library::openSessionWizard(int step) {
    setWizardStepRequest(step == 0 && cameraSessionOpen() ? 1 : step);
    setSessionWizard(true);
}

void Library::setWizardStepRequest(std::optional<int> step) {
    m_wizardStepRequest = step;
    Q_EMIT wizardStepRequestChanged();
}

std::string Library::title(SessionTab tab) {
    switch (tab) {
    case SessionTab::Camera: return localized(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh"));
    case SessionTab::Session: return localized(QT_TRANSLATE_NOOP("Velmora", "Phiên"));
    case SessionTab::Deliver: return localized(QT_TRANSLATE_NOOP("Velmora", "Giao khách"));
    }
    return {};
}

std::string Library::importTitle() {
    static const std::string text = localized(QT_TRANSLATE_NOOP("Velmora", "Nhập ảnh / thư mục…"));
    return text;
}

}  // namespace velmora
