#include "SettingsBinding.h"

#include "LibraryBinding.h"

#include "edit/SettingsRanges.h"
#include "library/Editing.h"
#include "library/LibraryParts.h"
#include "library/PhotoCatalog.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "util/Json.h"
#include "util/Log.h"

#include <QJSValue>
#include <QUrl>
#include <QUuid>

#include <cmath>
#include <cstdint>
#include <limits>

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

// A value from QML as JSON, by the rules of Qt's JSON values: integers stay integers, a number
// that is none becomes null, and any other type is its text (null when it has none).
Json jsonOf(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Nullptr: return nullptr;
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: return value.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        if (value.toULongLong() <= std::uint64_t(std::numeric_limits<qint64>::max())) return value.toLongLong();
        [[fallthrough]];
    case QMetaType::Float:
    case QMetaType::Double: {
        const double number = value.toDouble();
        return std::isfinite(number) ? Json(number) : Json(nullptr);
    }
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        Json list = Json::array();
        for (const QVariant& item : value.toList()) list.push_back(jsonOf(item));
        return list;
    }
    case QMetaType::QVariantMap: {
        Json object = Json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) object[it.key().toStdString()] = jsonOf(it.value());
        return object;
    }
    case QMetaType::QVariantHash: {
        Json object = Json::object();
        const QVariantHash hash = value.toHash();
        for (auto it = hash.begin(); it != hash.end(); ++it) object[it.key().toStdString()] = jsonOf(it.value());
        return object;
    }
    case QMetaType::QUrl: return value.toUrl().toString(QUrl::FullyEncoded).toStdString();
    case QMetaType::QUuid: return value.toUuid().toString(QUuid::WithoutBraces).toStdString();
    default: {
        if (!value.isValid()) return nullptr;
        const QString text = value.toString();
        return text.isEmpty() ? Json(nullptr) : Json(text.toStdString());
    }
    }
}

Json fromVariant(const QVariant& given) {
    // Lists and objects written from QML arrive wrapped as script values.
    const QVariant value = given.userType() == qMetaTypeId<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
    if (!value.isValid() || value.isNull()) return nullptr;
    return jsonOf(value);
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
    const Json replacement = fromVariant(value);
    auto document = json::toJson(settings);
    if (!at || at->empty() || !document) return std::nullopt;
    try {
        if (replacement.is_null()) {
            if (document->contains(*at)) document->at(at->parent_pointer()).erase(at->back());
        } else {
            (*document)[*at] = replacement;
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
    const bool taken = replacement.is_null()
                           ? !stored->contains(*at) || stored->at(*at).is_null()
                           : stored->contains(*at) && clamped.contains(*at) && covers(stored->at(*at), clamped.at(*at));
    if (!taken) return std::nullopt;
    return std::move(*result);
}

void SettingsBinding::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::itemsChanged}, .selectionState = {&SelectionState::currentIDChanged}},
                     [this] { Q_EMIT valueChanged(); }))
        return;
    if (m_library) {
        connect(&editingOf(*m_library), &Editing::photoEdited, this, [this](const Uuid& id) {
            if (selectionStateOf(*m_library).currentID() == id) Q_EMIT valueChanged();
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
    const PhotoRef photo = m_library ? selectionStateOf(*m_library).current() : nullptr;
    return read(photo ? photo->settings() : EditSettings{}, m_path).value_or(QVariant());
}

void SettingsBinding::write(const QVariant& value) {
    const PhotoRef photo = m_library ? selectionStateOf(*m_library).current() : nullptr;
    if (!photo) return;
    auto settings = written(photo->settings(), m_path, value);
    if (!settings) {
        Log::warning("ui", "edit binding: no such field or value at " + m_path.toStdString());
        return;
    }
    editSettings(*m_library, *settings, photo, true);
}

void SettingsBinding::beginDrag() {
    if (m_library) renderingOf(*m_library).sliderBegan();
}

void SettingsBinding::endDrag() {
    if (m_library) renderingOf(*m_library).sliderEnded();
}

}  // namespace velmora::ui
