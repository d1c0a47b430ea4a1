#include "SettingsBinding.h"

#include "LibraryBinding.h"

#include "edit/SettingsRanges.h"
#include "library/Library.h"
#include "util/Json.h"
#include "util/Log.h"

#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace velmora::ui {
namespace {

using json::Json;

std::optional<Json::json_pointer> pointer(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    try {
        return Json::json_pointer(path.toStdString());
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

// Objects and lists become maps and lists, so they arrive in QML as plain JS values. Every number
// becomes a double: the document writes whole reals without a fraction, and an integer variant
// reaches QML as a wrapped value that compares false with any number.
QVariant toVariant(const Json& value) {
    switch (value.type()) {
    case Json::value_t::boolean: return value.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return value.get<double>();
    case Json::value_t::string: return QString::fromStdString(value.get<std::string>());
    case Json::value_t::array: {
        QVariantList list;
        list.reserve(qsizetype(value.size()));
        for (const Json& item : value) list.append(toVariant(item));
        return list;
    }
    case Json::value_t::object: {
        QVariantMap map;
        for (const auto& [key, item] : value.items()) map.insert(QString::fromStdString(key), toVariant(item));
        return map;
    }
    default: return QVariant::fromValue(nullptr);
    }
}

std::optional<Json> fromVariant(const QVariant& given) {
    // Lists and objects written from QML arrive wrapped as script values.
    const QVariant value = given.userType() == qMetaTypeId<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
    if (!value.isValid() || value.isNull()) return Json(nullptr);
    const QJsonValue qt = QJsonValue::fromVariant(value);
    const QByteArray text = QJsonDocument(QJsonArray{qt}).toJson(QJsonDocument::Compact);
    const Json parsed = Json::parse(text.toStdString(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array() || parsed.empty()) return std::nullopt;
    return parsed[0];
}

// Whether every value in `wanted` stands as it is in `actual` (objects may hold more keys).
bool covers(const Json& actual, const Json& wanted) {
    if (wanted.is_object()) {
        if (!actual.is_object()) return false;
        for (const auto& [key, value] : wanted.items())
            if (!actual.contains(key) || !covers(actual.at(key), value)) return false;
        return true;
    }
    return actual == wanted;
}

}  // namespace

std::optional<QVariant> SettingsBinding::read(const EditSettings& settings, const QString& path) {
    const auto at = pointer(path);
    if (!at) return std::nullopt;
    const auto document = json::toJson(settings);
    if (!document || !document->contains(*at)) return std::nullopt;
    return toVariant(document->at(*at));
}

std::optional<EditSettings> SettingsBinding::written(const EditSettings& settings, const QString& path,
                                                     const QVariant& value) {
    const auto at = pointer(path);
    const auto replacement = fromVariant(value);
    auto document = json::toJson(settings);
    if (!at || at->empty() || !replacement || !document) return std::nullopt;
    try {
        if (replacement->is_null()) {
            if (document->contains(*at)) document->at(at->parent_pointer()).erase(at->back());
        } else {
            (*document)[*at] = *replacement;
        }
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    // Typed numbers take the same ranges as every other way into the document.
    const Json clamped = clampedToRanges(std::move(*document));
    auto result = json::fromJson<EditSettings>(clamped);
    if (!result) return std::nullopt;
    // Reads are tolerant: a value of the wrong kind would silently become the field's default.
    // Only a write that reads back as written (within its range) is taken.
    const auto stored = json::toJson(*result);
    if (!stored) return std::nullopt;
    const bool taken = replacement->is_null()
                           ? !stored->contains(*at) || stored->at(*at).is_null()
                           : stored->contains(*at) && clamped.contains(*at) && covers(stored->at(*at), clamped.at(*at));
    if (!taken) return std::nullopt;
    return std::move(*result);
}

QObject* SettingsBinding::library() const { return m_library; }

void SettingsBinding::setLibrary(QObject* library) {
    if (!bindLibrary(m_library, library, this, {&Library::currentIDChanged, &Library::itemsChanged},
                     [this] { Q_EMIT valueChanged(); }))
        return;
    if (m_library) {
        connect(m_library, &Library::photoEdited, this, [this](const Uuid& id) {
            if (m_library->currentID() == id) Q_EMIT valueChanged();
        });
    }
    Q_EMIT libraryChanged();
    Q_EMIT valueChanged();
}

void SettingsBinding::setPath(const QString& path) {
    if (path == m_path) return;
    m_path = path;
    Q_EMIT pathChanged();
    Q_EMIT valueChanged();
}

QVariant SettingsBinding::value() const {
    const PhotoRef photo = m_library ? m_library->current() : nullptr;
    return read(photo ? photo->settings() : EditSettings{}, m_path).value_or(QVariant());
}

void SettingsBinding::write(const QVariant& value) {
    const PhotoRef photo = m_library ? m_library->current() : nullptr;
    if (!photo) return;
    auto settings = written(photo->settings(), m_path, value);
    if (!settings) {
        Log::warning("ui", "edit binding: no such field or value at " + m_path.toStdString());
        return;
    }
    m_library->setSettings(*settings, photo, true);
}

void SettingsBinding::beginDrag() {
    if (m_library) m_library->sliderBegan();
}

void SettingsBinding::endDrag() {
    if (m_library) m_library->sliderEnded();
}

}  // namespace velmora::ui
