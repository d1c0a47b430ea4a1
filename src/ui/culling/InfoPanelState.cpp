#include "culling/InfoPanelState.h"

#include "kit/LibraryBinding.h"
#include "kit/QtText.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"
#include "util/Localized.h"

#include <QDateTime>
#include <QLocale>
#include <QVariantMap>

namespace velmora::ui {

namespace {

QString dateText(const Date& date, QLocale::FormatType timeFormat) {
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(qint64(date.unixSeconds() * 1000));
    const QLocale locale;
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), timeFormat);
}

}  // namespace

void InfoPanelState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::albumsChanged, &PhotoCatalog::itemsChanged},
                      .browsing = {&BrowsingState::visibleChanged},
                      .selectionState = {&SelectionState::selectionChanged}},
                     [this] { Q_EMIT changed(); }))
        return;
    if (m_library)
        connect(m_library->selectionState(), &SelectionState::currentIDChanged, this, &InfoPanelState::follow);
    Q_EMIT libraryChanged();
    follow();
}

// The panel watches the current photo itself, so a mark set from anywhere shows at once.
void InfoPanelState::follow() {
    QObject::disconnect(m_photoConnection);
    if (const PhotoRef current = m_library ? m_library->selectionState()->current() : nullptr)
        m_photoConnection = connect(current.get(), &PhotoItem::changed, this, &InfoPanelState::changed);
    Q_EMIT changed();
    Q_EMIT currentSwitched();
}

bool InfoPanelState::hasCurrent() const { return m_library && m_library->selectionState()->current(); }

QString InfoPanelState::headerTitle() const {
    const std::size_t selected = m_library ? m_library->selectionState()->selection().size() : 0;
    if (selected < 2) return text(localized(QT_TRANSLATE_NOOP("Velmora", "Thông tin ảnh")));
    return text(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh đang chọn"), selected));
}

QString InfoPanelState::photoId() const {
    const PhotoRef current = m_library ? m_library->selectionState()->current() : nullptr;
    return current ? text(current->id.string()) : QString();
}

int InfoPanelState::rating() const {
    const PhotoRef current = m_library ? m_library->selectionState()->current() : nullptr;
    return current ? int(current->rating()) : 0;
}

int InfoPanelState::flag() const {
    const PhotoRef current = m_library ? m_library->selectionState()->current() : nullptr;
    return current ? int(current->flag()) : 0;
}

int InfoPanelState::label() const {
    const PhotoRef current = m_library ? m_library->selectionState()->current() : nullptr;
    return current ? int(current->label()) : 0;
}

QString InfoPanelState::keywordText() const {
    const PhotoRef current = m_library ? m_library->selectionState()->current() : nullptr;
    if (!current) return {};
    QStringList words;
    for (const std::string& word : current->keywords()) words.append(text(word));
    return words.join(QStringLiteral(", "));
}

InfoPanelState::InfoPanelState(QObject* parent) : LibraryView(parent) {
    connect(this, &InfoPanelState::changed, this, [this] {
        m_facts.setRows(facts());
        m_albums.setRows(albums());
    });
}

QVariantList InfoPanelState::facts() const {
    const PhotoRef current = m_library ? m_library->selectionState()->current() : nullptr;
    if (!current) return {};
    QVariantList rows;
    const auto add = [&rows](const char* caption, const QString& value) {
        if (!value.isEmpty()) rows.append(QVariantMap{{"caption", text(localized(caption))}, {"value", value}});
    };
    add(QT_TRANSLATE_NOOP("Velmora", "Tên file"), text(current->name()));
    if (const auto& meta = current->meta) {
        if (meta->captureDate)
            add(QT_TRANSLATE_NOOP("Velmora", "Ngày chụp"), dateText(*meta->captureDate, QLocale::LongFormat));
        add(QT_TRANSLATE_NOOP("Velmora", "Máy ảnh"), text(meta->camera.value_or("")));
        add(QT_TRANSLATE_NOOP("Velmora", "Ống kính"), text(meta->lens.value_or("")));
        add(QT_TRANSLATE_NOOP("Velmora", "Thông số"), text(meta->exposureText()));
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
    if (!m_library) return {};
    const PhotoRef current = m_library->selectionState()->current();
    std::set<Uuid> members;
    if (current)
        for (const Album& album : m_library->albumsContaining(*current)) members.insert(album.id);
    QVariantList rows;
    for (const Album& album : m_library->albums()) {
        if (album.kind.isSmart()) continue;
        rows.append(QVariantMap{{"albumId", text(album.id.string())},
                                {"name", text(album.name)},
                                {"project", album.kind.isSession()},
                                {"member", members.contains(album.id)}});
    }
    return rows;
}

int InfoPanelState::targetCount() const { return m_library ? int(m_library->selectionState()->targets().size()) : 0; }

QString InfoPanelState::exportTitle() const {
    return text(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xuất %n ảnh"), targetCount()));
}

void InfoPanelState::rate(int star) {
    if (!m_library || star < 1 || star > 5) return;
    m_library->culling()->setRating(star == rating() ? 0 : star);
}

void InfoPanelState::pick() {
    if (m_library) m_library->culling()->setFlag(PhotoFlag::Pick, true);
}

void InfoPanelState::reject() {
    if (m_library) m_library->culling()->setFlag(PhotoFlag::Reject, true);
}

void InfoPanelState::toggleLabel(int value) {
    const auto label = colorLabel(value);
    if (m_library && label && *label != ColorLabel::None) m_library->culling()->setLabel(*label);
}

void InfoPanelState::submitKeywords(const QString& keywords) {
    if (m_library) m_library->setKeywords(keywords.toStdString(), m_library->selectionState()->targets());
}

void InfoPanelState::setInAlbum(const QString& albumId, bool member) {
    const auto id = Uuid::parse(albumId.toStdString());
    if (!m_library || !id) return;
    std::vector<Uuid> ids;
    for (const PhotoRef& photo : m_library->selectionState()->targets()) ids.push_back(photo->id);
    if (member) m_library->add(ids, *id);
    else m_library->remove({ids.begin(), ids.end()}, *id);
}

void InfoPanelState::edit() {
    if (m_library) m_library->navigation()->enterEdit();
}

void InfoPanelState::exportTargets() {
    if (m_library) m_library->exports()->exportPhotos(m_library->selectionState()->targets(), {});
}

QString InfoPanelState::labelHelp(int value) {
    const auto label = colorLabel(value);
    if (!label || *label == ColorLabel::None) return {};
    const QString name = text(title(*label));
    if (*label == ColorLabel::Purple) return name;
    return text(
        localized(QT_TRANSLATE_NOOP("Velmora", "%@ (phím %lld)"), {name.toStdString(), std::to_string(value + 5)}));
}

}  // namespace velmora::ui
