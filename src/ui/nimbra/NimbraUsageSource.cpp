/*
 * Passes the client albums' usage through and repeats their change signal as its own, over one
 * connection that setSelection moves to the new albums.
 */
#include "NimbraUsageSource.h"

#include "delivery/ClientSelection.h"

namespace velmora::ui {

NimbraUsageSource::NimbraUsageSource(QObject* parent) : QObject(parent) { watch(); }

NimbraUsageSource::~NimbraUsageSource() { QObject::disconnect(m_watch); }

ClientSelection& NimbraUsageSource::selection() const { return m_selection ? *m_selection : ClientSelection::shared(); }

void NimbraUsageSource::setSelection(ClientSelection* selection) {
    m_selection = selection;
    watch();
    Q_EMIT usageChanged();
}

void NimbraUsageSource::watch() {
    // Dropping the old connection first leaves one album source feeding usageChanged; on the first
    // call the handle is empty and nothing is cut.
    QObject::disconnect(m_watch);
    m_watch = connect(&selection(), &ClientSelection::usageChanged, this, &NimbraUsageSource::usageChanged);
}

NimbraUsageFacts NimbraUsageSource::usage() const { return {selection().usage()}; }

void NimbraUsageSource::load() { [[maybe_unused]] auto task = selection().refreshGalleries(); }

}  // namespace velmora::ui
