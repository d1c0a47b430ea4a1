/*
 * Carries a copied edit as JSON under one MIME type on the system clipboard, or in m_local without
 * a GUI application. Both set and entry ask systemClipboard first and so agree on the place, and
 * changed() tells listeners to read again.
 */
#include "library/EditClipboard.h"

#include "util/FileIO.h"
#include "util/JsonFields.h"
#include "util/Localized.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>
#include <vector>

namespace velmora {
namespace {

QClipboard* systemClipboard() {
    // The cast yields null without an application object or under a plain QCoreApplication, which
    // has no clipboard.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

}  // namespace

EditClipboard::EditClipboard(QObject* parent) : QObject(parent) {
    if (QClipboard* clipboard = systemClipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &EditClipboard::changed);
}

Result<std::optional<EditClipboard::Entry>> EditClipboard::entry() const {
    const QClipboard* clipboard = systemClipboard();
    if (!clipboard) return m_local;
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasFormat(kMimeType)) return std::nullopt;
    const QByteArray bytes = data->data(kMimeType);
    // The size is checked before decoding, so an oversized payload is never parsed; the shift by
    // 20 turns bytes into MB.
    if (std::uint64_t(bytes.size()) > files::kMaxDocumentBytes)  // no edit is this large
        return failure(localized(QT_TRANSLATE_NOOP("Velmora", "chỉnh sửa quá lớn (%lld MB)"),
                                 {std::to_string(bytes.size() >> 20)}));
    auto decoded = json::decode<Entry>(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!decoded) return tl::unexpected(decoded.error());
    return std::optional(std::move(*decoded));
}

void EditClipboard::set(const Entry& entry) {
    QClipboard* clipboard = systemClipboard();
    if (!clipboard) {
        m_local = entry;
        // No dataChanged arrives on this path, so the signal is sent here.
        Q_EMIT changed();
        return;
    }
    const auto encoded = json::encode(entry);
    if (!encoded) return;  // a document that cannot be written (a NaN slider) is not copied
    auto data = std::make_unique<QMimeData>();
    data->setData(kMimeType, QByteArray::fromStdString(*encoded));
    clipboard->setMimeData(data.release());  // the clipboard owns it from here
}

void to_json(json::Json& j, const EditClipboard::Entry& e) { json::writeFields(j, e); }

void from_json(const json::Json& j, EditClipboard::Entry& e) { json::readFields(j, e); }

}  // namespace velmora
