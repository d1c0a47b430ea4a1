/*
 * Converts values between QML and the JSON form of the edit document, and ties one control to one
 * field of it. A path is resolved once, in setPath, to either a number handle or a general field
 * handle; value, write and wakeIfChanged then branch on whichever is set. A write changes a copy
 * of the current photo's settings and hands the copy to Editing. The signal that a value changed
 * comes back separately, through the SettingsFieldWatch that bindings on one selection share. The
 * static read and written do the same lookup for a document the caller supplies.
 */
#include "inspector/SettingsBinding.h"

#include "inspector/SettingsFieldWatch.h"

#include "library/Editing.h"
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
    // JSON null arrives in QML as null; an empty QVariant would arrive as undefined instead.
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
        // Up to 9223372036854775807 the value stays an integer. One more no longer fits a signed
        // 64-bit number, so it falls through and is stored as a double, which rounds at that size.
        if (value.toULongLong() <= std::uint64_t(std::numeric_limits<qint64>::max())) return value.toLongLong();
        [[fallthrough]];
    case QMetaType::Float:
    case QMetaType::Double: {
        const double number = value.toDouble();
        // JSON has no form for NaN or infinity.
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

// JSON for a value set from QML. Script values are unwrapped first, because jsonOf has no case for
// them and would store their text.
Json fromVariant(const QVariant& given) {
    // Lists and objects written from QML arrive wrapped as script values.
    const QVariant value = given.userType() == qMetaTypeId<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
    // Both undefined and null from script end up as JSON null, the value that clears an optional
    // field.
    if (!value.isValid() || value.isNull()) return nullptr;
    return jsonOf(value);
}

// A number from QML, or none for any other kind of value (text, a truth value, a list).
std::optional<double> numberFromQml(const QVariant& given) {
    const QVariant value = given.userType() == qMetaTypeId<QJSValue>() ? given.value<QJSValue>().toVariant() : given;
    switch (value.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double: {
        const double number = value.toDouble();
        // NaN and infinity are refused here, so they never reach the clamping in written and
        // write.
        if (std::isfinite(number)) return number;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

// The document a view shows when no photo is current.
const EditSettings& documentWithoutPhoto() {
    // Built on the first call and kept for the life of the program, so callers can hold the
    // reference.
    static const EditSettings document;
    return document;
}

}  // namespace

// Numbers are tried first and come back as a double without passing through JSON. An empty
// optional means the path is unknown; a known field that holds null gives a filled optional with a
// null inside.
std::optional<QVariant> SettingsBinding::read(const EditSettings& settings, const QString& path) {
    const std::string key = path.toStdString();
    if (const auto number = SettingsField::find(key)) return QVariant(number->of(settings));
    if (const auto field = SettingsValue::find(key)) return toVariant(field->read(settings));
    return std::nullopt;
}

// Works on a copy, so the settings passed in stay as they were whether or not the value is taken.
std::optional<EditSettings> SettingsBinding::written(const EditSettings& settings, const QString& path,
                                                     const QVariant& value) {
    const std::string key = path.toStdString();
    EditSettings result = settings;
    if (const auto number = SettingsField::find(key)) {
        const auto given = numberFromQml(value);
        if (!given) return std::nullopt;
        // of returns a reference into the copy, so this assignment sets the field in place. A
        // number outside the field's range is pulled into it, not refused.
        number->of(result) = clampedToRange(key, *given);
        return result;
    }
    const auto field = SettingsValue::find(key);
    // When the field refuses the value the whole copy is dropped, so a half-written document is
    // never returned.
    if (!field || !field->write(result, fromVariant(value))) return std::nullopt;
    return result;
}

void SettingsBinding::setSelectionState(SelectionState* selection) {
    if (selection == m_selection) return;
    m_selection = selection;
    // Also runs when the new selection is null: watch then only drops the old connections and
    // announces the change.
    watch();
}

void SettingsBinding::setEditing(Editing* editing) {
    if (editing == m_editing) return;
    m_editing = editing;
    watch();
}

void SettingsBinding::setRendering(Rendering* rendering) {
    if (rendering == m_rendering) return;
    m_rendering = rendering;
    // Rendering is used only for drags and has no part in the value, so nothing has to be
    // reconnected or read again.
    Q_EMIT partsChanged();
}

void SettingsBinding::watch() {
    // The old connections go first; otherwise a binding moved to another selection would still
    // wake for the previous one. Before the first connection these calls do nothing.
    disconnect(m_edited);
    disconnect(m_replaced);
    if (m_selection && m_editing) {
        const SettingsFieldWatch& fields = SettingsFieldWatch::of(*m_selection, *m_editing);
        m_edited = connect(&fields, &SettingsFieldWatch::edited, this, &SettingsBinding::wakeIfChanged);
        m_replaced = connect(&fields, &SettingsFieldWatch::replaced, this, &SettingsBinding::valueChanged);
    }
    Q_EMIT partsChanged();
    // Sent even when a part is missing, since value() may now read another photo or fall back to
    // the default document.
    Q_EMIT valueChanged();
}

PhotoRef SettingsBinding::current() const { return m_selection ? m_selection->current() : nullptr; }

// Everything derived from the path is set before the signals go out, because from, to, step and
// defaultValue all notify through pathChanged and are read again at that moment.
void SettingsBinding::setPath(const QString& path) {
    if (path == m_path) return;
    m_path = path;
    const std::string key = path.toStdString();
    m_number = SettingsField::find(key);
    // At most one of m_number and m_field is set, and neither when the path names nothing.
    m_field = m_number ? std::nullopt : SettingsValue::find(key);
    m_range = sliderRangeOf(key).value_or(SliderRange{});
    // The default is what a new document holds in this field; a field that is not a number reports
    // 0.
    m_defaultValue = m_number ? m_number->of(documentWithoutPhoto()) : 0;
    Q_EMIT pathChanged();
    Q_EMIT valueChanged();
}

QVariant SettingsBinding::value() const {
    const PhotoRef photo = current();
    const EditSettings& settings = photo ? photo->settings() : documentWithoutPhoto();
    if (m_number) return m_number->of(settings);
    if (m_field) return toVariant(m_field->read(settings));
    // With a path that names no field QML sees undefined.
    return {};
}

// Changes the field on a copy of the current photo's settings and submits the whole document. It
// emits nothing itself; valueChanged follows from the watch once the edit is reported.
void SettingsBinding::write(const QVariant& value) {
    const PhotoRef photo = current();
    if (!photo || !m_editing) return;
    EditSettings settings = photo->settings();
    bool taken = false;
    if (m_number) {
        const auto number = numberFromQml(value);
        if (number) m_number->of(settings) = clampedToRange(m_number->path(), *number);
        // Text, a truth value or a list given to a number field leaves this false, so nothing is
        // submitted.
        taken = number.has_value();
    } else if (m_field) {
        taken = m_field->write(settings, fromVariant(value));
    }
    if (!taken) {
        Log::warning("ui", "edit binding: no such field or value at " + m_path.toStdString());
        return;
    }
    // The photo fetched at the start is passed along, so the document goes to the same photo it
    // was copied from.
    m_editing->setSettings(settings, photo, true);
}

void SettingsBinding::beginDrag() {
    if (m_rendering) m_rendering->sliderBegan();
}

void SettingsBinding::endDrag() {
    if (m_rendering) m_rendering->sliderEnded();
}

// Keeps a control asleep when an edit touched other fields: a binding on "basic.exposure" compares
// two equal numbers after a crop and emits nothing. A path that names no field never wakes here.
void SettingsBinding::wakeIfChanged(const EditSettings& before, const EditSettings& after) {
    const bool changed = m_number  ? m_number->of(before) != m_number->of(after)
                         : m_field ? !m_field->same(before, after)
                                   : false;
    if (changed) Q_EMIT valueChanged();
}

}  // namespace velmora::ui
