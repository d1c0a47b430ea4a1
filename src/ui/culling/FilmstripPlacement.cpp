/*
 * Reads and writes a placement under a key in the library's defaults and keeps the setting objects
 * in step. A write stores the value and then announces its key through one shared object; each
 * setting with that key, the writer included, reads the store again.
 */
#include "FilmstripPlacement.h"

#include "library/Library.h"
#include "util/Localized.h"

namespace velmora::ui {

namespace {

// Every setting object, so that a write through one shows in the others at once.
class PlacementChanges : public QObject {
    Q_OBJECT
public:
    // Made on first use and the same object for every caller, which is what lets separate settings
    // hear each other.
    static PlacementChanges& shared() {
        static PlacementChanges changes;
        return changes;
    }
Q_SIGNALS:
    void changed(const QString& key);
};

}  // namespace

std::string_view rawValue(FilmstripPlacement placement) {
    return placement == FilmstripPlacement::Left ? "left" : "bottom";
}

FilmstripPlacement filmstripPlacement(std::string_view raw) {
    return raw == "left" ? FilmstripPlacement::Left : FilmstripPlacement::Bottom;
}

std::string title(FilmstripPlacement placement) {
    return placement == FilmstripPlacement::Left ? localized(QT_TRANSLATE_NOOP("Velmora", "Dải ảnh cạnh trái"))
                                                 : localized(QT_TRANSLATE_NOOP("Velmora", "Dải ảnh ở dưới"));
}

FilmstripPlacementSetting::FilmstripPlacementSetting(QObject* parent) : QObject(parent) {
    // Other keys are ignored, so the two placements change independently. With `this` as context,
    // the connection ends with the setting.
    connect(&PlacementChanges::shared(), &PlacementChanges::changed, this, [this](const QString& key) {
        if (key == m_key) reload();
    });
    reload();
}

void FilmstripPlacementSetting::setKey(const QString& key) {
    if (key == m_key) return;
    m_key = key;
    Q_EMIT keyChanged();
    reload();
}

QString FilmstripPlacementSetting::value() const { return QString::fromLatin1(rawValue(m_placement)); }

// The text goes through the enum first, so "top" is stored as "bottom". `m_placement` is not set
// here: the store must be written before the signal, since `reload` takes the new value from
// there.
void FilmstripPlacementSetting::setValue(const QString& raw) {
    const FilmstripPlacement placement = filmstripPlacement(raw.toStdString());
    Library::defaults().setString(m_key.toStdString(), std::string(rawValue(placement)));
    Q_EMIT PlacementChanges::shared().changed(m_key);
}

QString FilmstripPlacementSetting::titleOf(const QString& raw) {
    return QString::fromStdString(title(filmstripPlacement(raw.toStdString())));
}

void FilmstripPlacementSetting::reload() {
    const auto stored = Library::defaults().string(m_key.toStdString());
    const FilmstripPlacement placement = filmstripPlacement(stored.value_or(""));
    // `valueChanged` goes out only for a real change, so writing the same value again, or moving
    // to a key with an equal value, stays silent.
    if (placement == m_placement) return;
    m_placement = placement;
    Q_EMIT valueChanged();
}

}  // namespace velmora::ui

#include "FilmstripPlacement.moc"
