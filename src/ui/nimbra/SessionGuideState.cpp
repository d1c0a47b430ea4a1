/*
 * Presents the guide's steps for the active session as a flat list model. Catalog and live share
 * signals, the camera flag and the guide's own buttons lead to refresh(), which copies the active
 * album, has the steps worked out afresh and resets the whole model. Saved marks live in the
 * application defaults and writing one does not notify this model, so whoever writes a mark here
 * calls refresh() afterwards.
 */
#include "nimbra/SessionGuideState.h"

#include "delivery/LiveShare.h"
#include "library/Library.h"
#include "nimbra/LinkActions.h"

#include <QCoreApplication>

namespace velmora::ui {

SessionGuideState::SessionGuideState(QObject* parent) : QAbstractListModel(parent) {}

// A valid parent has no children, as Qt expects of a list model.
int SessionGuideState::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_steps.size()); }

QVariant SessionGuideState::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const GuideStep& step = m_steps[std::size_t(index.row())];
    switch (role) {
    // Steps carry untranslated keys, looked up here on each read. The "Velmora" context must match
    // the one they were marked with, or the translation is not found.
    case TitleRole: return QCoreApplication::translate("Velmora", step.title);
    case DetailRole: return QCoreApplication::translate("Velmora", step.detail);
    case DoneRole: return step.done;
    case CurrentRole: return m_current == index.row();
    case NumberRole: return index.row() + 1;
    default: return {};
    }
}

QHash<int, QByteArray> SessionGuideState::roleNames() const {
    return {{TitleRole, "title"},
            {DetailRole, "detail"},
            {DoneRole, "done"},
            {CurrentRole, "current"},
            {NumberRole, "number"}};
}

void SessionGuideState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged, &PhotoCatalog::activeSessionIDChanged}, this,
                     &SessionGuideState::refresh);
    Q_EMIT partsChanged();
    refresh();
}

void SessionGuideState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    Q_EMIT partsChanged();
    refresh();
}

void SessionGuideState::setUploads(Uploads* uploads) {
    if (!m_uploads.hold(uploads)) return;
    if (m_uploads) {
        LiveShare& engine = m_uploads->liveShare();
        // Both signals matter to cameraShotUp(): it depends on what has been sent and on what is
        // still queued.
        m_uploads.keep(connect(&engine, &LiveShare::sentChanged, this, &SessionGuideState::refresh));
        m_uploads.keep(connect(&engine, &LiveShare::queueChanged, this, &SessionGuideState::refresh));
    }
    Q_EMIT partsChanged();
    refresh();
}

void SessionGuideState::setCameraUse(CameraUse* cameraUse) {
    if (!m_cameraUse.hold(cameraUse)) return;
    // No refresh is needed, since no step is worked out from the camera's use; it only serves
    // openDeliverTab().
    Q_EMIT partsChanged();
}

void SessionGuideState::setNavigation(Navigation* navigation) {
    if (!m_navigation.hold(navigation)) return;
    Q_EMIT partsChanged();
}

void SessionGuideState::setCameraOpen(bool open) {
    if (open == m_cameraOpen) return;
    m_cameraOpen = open;
    // Also emits stepsChanged, which is the notify signal of cameraOpen.
    refresh();
}

bool SessionGuideState::hidden() const { return Library::defaults().boolean(kHiddenKey); }

void SessionGuideState::setHidden(bool hidden) {
    if (hidden == this->hidden()) return;
    Library::defaults().setBoolean(kHiddenKey, hidden);
    Q_EMIT hiddenChanged();
}

// Imported photos do not count: the step is about the camera's road to the guests' phones.
bool SessionGuideState::cameraShotUp(const Album& project) const {
    if (!project.live || !m_uploads || !m_catalog) return false;
    const Uploads& uploads = *m_uploads;
    const LiveShare& engine = uploads.liveShare();
    for (const Uuid& id : project.photoIDs) {
        const PhotoRef photo = m_catalog->photo(id);
        // Ids the catalog no longer resolves are skipped along with imported photos.
        if (!photo || !photo->fromCamera) continue;
        if (engine.holdsJob(project.live->id, id.string())) continue;  // still on its way
        // One camera photo that has arrived is enough. With one shot still queued and another up,
        // the step is done.
        if (uploads.wentUp(id, project)) return true;
    }
    return false;
}

void SessionGuideState::refresh() {
    // Uploads are required as well, because the live share engine is reached through them below.
    // Without them the guide counts as having no project.
    const Album* project = m_browsing && m_uploads ? m_browsing->activeSession() : nullptr;
    beginResetModel();
    // A copy, so rows and buttons do not depend on the catalog's album staying in place. It is as
    // old as the last refresh.
    m_project = project ? std::optional(*project) : std::nullopt;
    m_steps.clear();
    if (m_project) {
        const LiveShare& engine = m_uploads->liveShare();
        m_steps = guideSteps(*m_project, {engine.token().has_value(), m_cameraOpen, cameraShotUp(*m_project)}, engine,
                             Library::defaults());
    }
    // Set before the reset ends, because views read CurrentRole as soon as it does.
    m_current = currentStep(m_steps);
    endResetModel();
    Q_EMIT stepsChanged();
}

void SessionGuideState::openDeliverTab() {
    if (m_cameraUse) m_cameraUse->openSessionPanel(CameraUse::SessionTab::Deliver, std::nullopt);
}

void SessionGuideState::skipCard() {
    if (!hasLive()) return;
    // Skipping writes the mark that stands for a saved card, so the step then counts as done for
    // this live album only.
    Library::defaults().setBoolean(guideMarks::cardKey(m_project->live->id), true);
    refresh();
}

void SessionGuideState::copySelectionLink() {
    if (!hasLive()) return;
    LinkActions::copy(QString::fromStdString(m_project->live->link));
    Library::defaults().setBoolean(guideMarks::linkKey(m_project->live->id), true);
    // Must follow the mark, or the step would still be read as open.
    refresh();
    if (m_navigation)
        m_navigation->setLastMessage(
            QCoreApplication::translate("Velmora", "Đã chép link chọn ảnh — gửi cho cô dâu chú rể qua Zalo / Messenger")
                .toStdString());
}

}  // namespace velmora::ui
