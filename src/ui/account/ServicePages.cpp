#include "account/ServicePages.h"

#include "service/Api.h"

#include <QDesktopServices>

namespace velmora::ui {
namespace {

QUrl siteAddress(const char* path) {
    const auto url = API::serviceURL(path);
    return url ? *url : QUrl();
}

}  // namespace

ServicePages::ServicePages(QObject* parent) : QObject(parent) {}

QUrl ServicePages::terms() { return siteAddress("/terms"); }

QUrl ServicePages::privacy() { return siteAddress("/privacy"); }

QString ServicePages::webAppHost() { return siteAddress("/").host(); }

QString ServicePages::crewHost() {
    const QString host = webAppHost();
    return host.isEmpty() ? QString() : QStringLiteral("crew.") + host;
}

bool ServicePages::open(const QUrl& page) {
    const QString scheme = page.scheme();
    if (!page.isValid() || (scheme != u"https" && scheme != u"http")) return false;
    return QDesktopServices::openUrl(page);
}

}  // namespace velmora::ui
