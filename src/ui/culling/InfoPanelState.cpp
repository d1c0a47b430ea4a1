/*
 * Derives what the info panel shows from the current photo and the held library parts, and passes
 * the panel's actions on to those parts. Getters compute their value on each read; only the two
 * row models keep a copy, refilled on every `changed`. Anything that alters a shown value must
 * therefore end in `changed`. Setters hold the part, connect its signals and then announce it.
 * Parts may be absent, in which case getters return empty or zero values and actions do nothing.
 */
#include "culling/InfoPanelState.h"

#include "kit/QtText.h"
#include "util/Localized.h"

#include <QDateTime>
#include <QLocale>
#include <QVariantMap>

#include <algorithm>

namespace velmora::ui {

namespace {

QString dateText(const Date& date, QLocale::FormatType timeFormat) {
    // Seconds become whole milliseconds, so 1.5 turns into 1500, and the result is shown in local
    // time.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(qint64(date.unixSeconds() * 1000));
    const QLocale locale;
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), timeFormat);
}

}  // namespace

void InfoPanelState::setSelectionState(SelectionState* selectionState) {
    if (!m_selectionState.hold(selectionState)) return;
    // A changed selection only affects counts and titles, while a new current photo also needs the
    // photo connection moved, hence the two different receivers.
    m_selectionState.follow({&SelectionState::selectionChanged}, this, &InfoPanelState::changed);
    m_selectionState.follow({&SelectionState::currentIDChanged}, this, &InfoPanelState::follow);
    Q_EMIT partsChanged();
    // `follow` emits `changed` itself, so this setter does not.
    follow();
}

void InfoPanelState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged, &PhotoCatalog::itemsChanged}, this, &InfoPanelState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void InfoPanelState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    // No getter here reads the browsing part; its signal only makes the panel read everything
    // again.
    m_browsing.follow({&BrowsingState::visibleChanged}, this, &InfoPanelState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void InfoPanelState::setCulling(Culling* culling) {
    // This part and the three set below only receive calls. No shown value comes from them, so
    // `changed` is not needed.
    if (m_culling.hold(culling)) Q_EMIT partsChanged();
}

void InfoPanelState::setProjects(Projects* projects) {
    if (m_projects.hold(projects)) Q_EMIT partsChanged();
}

void InfoPanelState::setNavigation(Navigation* navigation) {
    if (m_navigation.hold(navigation)) Q_EMIT partsChanged();
}

void InfoPanelState::setExports(Exports* exports) {
    if (m_exports.hold(exports)) Q_EMIT partsChanged();
}

// The panel watches the current photo itself, so a mark set from anywhere shows at once.
void InfoPanelState::follow() {
    // The old connection has to go first: otherwise the previous photo would still refresh the
    // panel, and following the same photo twice would refresh it twice per change.
    QObject::disconnect(m_photoConnection);
    if (const PhotoRef photo = current())
        m_photoConnection = connect(photo.get(), &PhotoItem::changed, this, &InfoPanelState::changed);
    Q_EMIT changed();
    // Comes after `changed`, so that handlers of the switch already find the new photo's values
    // and rows.
    Q_EMIT currentSwitched();
}

bool InfoPanelState::hasCurrent() const { return bool(current()); }

QString InfoPanelState::headerTitle() const {
    // The count replaces the general title only from two selected photos on; a missing selection
    // state counts as none.
    const std::size_t selected = m_selectionState ? m_selectionState->selection().size() : 0;
    if (selected < 2) return text(localized(QT_TRANSLATE_NOOP("Velmora", "Thông tin ảnh")));
    return text(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh đang chọn"), selected));
}

QString InfoPanelState::photoId() const {
    const PhotoRef current = this->current();
    return current ? text(current->id.string()) : QString();
}

int InfoPanelState::rating() const {
    const PhotoRef current = this->current();
    // Without a current photo this is 0, the same value as for an unrated one; `hasCurrent` tells
    // the two apart.
    return current ? int(current->rating()) : 0;
}

int InfoPanelState::flag() const {
    const PhotoRef current = this->current();
    return current ? int(current->flag()) : 0;
}

int InfoPanelState::label() const {
    const PhotoRef current = this->current();
    return current ? int(current->label()) : 0;
}

QString InfoPanelState::keywordText() const {
    const PhotoRef current = this->current();
    if (!current) return {};
    QStringList words;
    for (const std::string& word : current->keywords()) words.append(text(word));
    return words.join(QStringLiteral(", "));
}

InfoPanelState::InfoPanelState(QObject* parent) : QObject(parent) {
    // Connected in the constructor, this slot runs before those connected to `changed` later, so
    // they find both row models already refilled.
    connect(this, &InfoPanelState::changed, this, [this] {
        m_facts.setRows(facts());
        m_albums.setRows(albums());
    });
}

QVariantList InfoPanelState::facts() const {
    const PhotoRef current = this->current();
    if (!current) return {};
    QVariantList rows;
    const auto add = [&rows](const char* caption, const QString& value) {
        // An empty value adds no row, which is how missing camera or lens data disappears from the
        // panel instead of showing a bare caption.
        if (!value.isEmpty()) rows.append(QVariantMap{{"caption", text(localized(caption))}, {"value", value}});
    };
    add(QT_TRANSLATE_NOOP("Velmora", "Tên file"), text(current->name()));
    // A photo without metadata still gets its name, import time and folder.
    if (const auto& meta = current->meta) {
        if (meta->captureDate)
            add(QT_TRANSLATE_NOOP("Velmora", "Ngày chụp"), dateText(*meta->captureDate, QLocale::LongFormat));
        add(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh"), text(meta->camera.value_or("")));
        add(QT_TRANSLATE_NOOP("Velmora", "Ống kính"), text(meta->lens.value_or("")));
        add(QT_TRANSLATE_NOOP("Velmora", "Thông số"), text(meta->exposureText()));
        // A 6000 by 4000 picture of 24,500,000 bytes reads "6000 × 4000 · 24.5 MB" in an English
        // locale, as SI units count in thousands.
        add(QT_TRANSLATE_NOOP("Velmora", "Kích thước"),
            QStringLiteral("%1 × %2 · %3")
                .arg(meta->width)
                .arg(meta->height)
                .arg(QLocale().formattedDataSize(meta->fileSize, 1, QLocale::DataSizeSIFormat)));
    }
    add(QT_TRANSLATE_NOOP("Velmora", "Nhập lúc"), dateText(current->added, QLocale::ShortFormat));
    if (const auto& exported = current->exportedURL())
        add(QT_TRANSLATE_NOOP("Velmora", "Đã xuất"), text(exported->filename().string()));
    add(QT_TRANSLATE_NOOP("Velmora", "Thư mục"), text(current->url.parent_path().string()));
    return rows;
}

QVariantList InfoPanelState::albums() const {
    if (!m_catalog) return {};
    const PhotoRef current = this->current();
    QVariantList rows;
    for (const Album& album : m_catalog->albums()) {
        // Smart albums are left out, so the panel offers no membership switch for them.
        if (album.kind.isSmart()) continue;
        // Membership is that of the current photo alone, although `setInAlbum` changes all
        // targets. Without a current photo the albums are still listed, each as not containing it.
        const bool member = current && std::ranges::find(album.photoIDs, current->id) != album.photoIDs.end();
        rows.append(QVariantMap{{"albumId", text(album.id.string())},
                                {"name", text(album.name)},
                                {"project", album.kind.isSession()},
                                {"member", member}});
    }
    return rows;
}

int InfoPanelState::targetCount() const { return m_selectionState ? int(m_selectionState->targets().size()) : 0; }

QString InfoPanelState::exportTitle() const {
    return text(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xuất %n ảnh"), targetCount()));
}

void InfoPanelState::rate(int star) {
    if (!m_culling || star < 1 || star > 5) return;
    // The current photo decides for all targets: if it has 3 stars, star 3 sends 0 and star 5
    // sends 5, whatever ratings the other targets have.
    m_culling->setRating(star == rating() ? 0 : star);
}

void InfoPanelState::pick() {
    if (m_culling) m_culling->setFlag(PhotoFlag::Pick, true);
}

void InfoPanelState::reject() {
    if (m_culling) m_culling->setFlag(PhotoFlag::Reject, true);
}

void InfoPanelState::toggleLabel(int value) {
    const auto label = colorLabel(value);
    // Numbers that match no colour are ignored, and so is `None`. The null test must stay ahead of
    // the dereference.
    if (m_culling && label && *label != ColorLabel::None) m_culling->setLabel(*label);
}

void InfoPanelState::submitKeywords(const QString& keywords) {
    // The typed text goes on whole; it is not split into keywords here.
    if (m_culling && m_selectionState) m_culling->setKeywords(keywords.toStdString(), m_selectionState->targets());
}

void InfoPanelState::setInAlbum(const QString& albumId, bool member) {
    // An album id that does not parse gives no value, and the call then changes nothing.
    const auto id = Uuid::parse(albumId.toStdString());
    if (!m_selectionState || !m_projects || !id) return;
    std::vector<Uuid> ids;
    for (const PhotoRef& photo : m_selectionState->targets()) ids.push_back(photo->id);
    if (member) m_projects->add(ids, *id);
    else m_projects->remove({ids.begin(), ids.end()}, *id);
}

void InfoPanelState::edit() {
    if (m_navigation) m_navigation->enterEdit();
}

void InfoPanelState::exportTargets() {
    if (m_exports && m_selectionState) m_exports->exportPhotos(m_selectionState->targets(), {});
}

QString InfoPanelState::labelHelp(int value) {
    const auto label = colorLabel(value);
    if (!label || *label == ColorLabel::None) return {};
    const QString name = text(title(*label));
    if (*label == ColorLabel::Purple) return name;
    // The key shown is the label's number plus 5, so label 1 is described with key 6. Purple has
    // returned above with its bare title.
    return text(
        localized(QT_TRANSLATE_NOOP("Velmora", "%@ (phím %lld)"), {name.toStdString(), std::to_string(value + 5)}));
}

}  // namespace velmora::ui
