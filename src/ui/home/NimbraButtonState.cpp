/*
 * Keeps the header button's facts in step with the client albums. A change of galleries, usage or
 * seen submissions runs redraw, which computes m_facts afresh and emits changed. The texts and the
 * click read those stored facts and don't ask the selection again.
 */
#include "home/NimbraButtonState.h"

#include "delivery/ClientSelection.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "util/Localized.h"

namespace velmora::ui {

NimbraButtonState::NimbraButtonState(QObject* parent) : LibraryView(parent) { setSelection(nullptr); }

NimbraButtonState::~NimbraButtonState() {
    for (const auto& watch : m_watches) QObject::disconnect(watch);
}

// The pointer is also null once a selection set earlier has been destroyed, and the shared one
// then answers.
ClientSelection& NimbraButtonState::selection() const { return m_selection ? *m_selection : ClientSelection::shared(); }

void NimbraButtonState::setSelection(ClientSelection* selection) {
    m_selection = selection;
    // The old connections go first, or the former selection would keep causing redraws.
    // m_selection is already set, so the new ones attach to its replacement.
    for (const auto& watch : m_watches) QObject::disconnect(watch);
    m_watches.clear();
    for (auto signal :
         {&ClientSelection::galleriesChanged, &ClientSelection::usageChanged, &ClientSelection::seenSubmitsChanged})
        m_watches.push_back(connect(&this->selection(), signal, this, &NimbraButtonState::redraw));
    redraw();
}

void NimbraButtonState::redraw() {
    m_facts = nimbraButtonFacts(selection().usage(), selection().newSelections());
    Q_EMIT changed();
}

QString NimbraButtonState::newText() const {
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "♥ %@ mới"), {std::to_string(m_facts.hearts)}));
}

QString NimbraButtonState::help() const {
    return QString::fromStdString(
        m_facts.nearlyFull
            ? localized(QT_TRANSLATE_NOOP("Velmora", "Nimbra sắp đầy — xem album, xoá album cũ (Ctrl+Shift+K)"))
            : localized(QT_TRANSLATE_NOOP("Velmora", "Album trên Nimbra: QR, link, ảnh khách chọn (Ctrl+Shift+K)")));
}

void NimbraButtonState::open() {
    if (m_library) m_library->navigation()->openNimbra(m_facts.first);
}

}  // namespace velmora::ui
