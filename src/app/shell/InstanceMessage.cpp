#include "InstanceMessage.h"

#include "util/Json.h"

#include <QString>

namespace velmora {

QByteArray encodeInstanceMessage(const QList<QUrl>& urls) {
    json::Json list = json::Json::array();
    for (const QUrl& url : urls) list.push_back(url.toString(QUrl::FullyEncoded).toStdString());
    return QByteArray::fromStdString(json::dump({{"open", std::move(list)}}).value_or("{}"));
}

QList<QUrl> decodeInstanceMessage(const QByteArray& message) {
    QList<QUrl> urls;
    if (message.size() > kMaxInstanceMessage) return urls;
    const auto parsed = json::parse(std::string_view(message.constData(), std::size_t(message.size())));
    const json::Json* list = parsed && parsed->is_object() ? json::member(*parsed, "open") : nullptr;
    if (!list || !list->is_array()) return urls;
    for (const json::Json& value : *list) {
        if (!value.is_string()) continue;
        const QString text = QString::fromStdString(value.get<std::string>());
        const QUrl url(text, QUrl::StrictMode);
        // Only the form a launch writes: any other text may name a different address once read
        // ("a#b#c" keeps its second "#" raw, the written form "%23").
        if (url.isValid() && !url.isEmpty() && url.toString(QUrl::FullyEncoded) == text) urls.append(url);
    }
    return urls;
}

}  // namespace velmora
