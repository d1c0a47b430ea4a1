/*
 * Copies links, shortens them for display, and passes them to the desktop only after their scheme
 * and host have been checked.
 */
#include "nimbra/LinkActions.h"

#include "service/Api.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace velmora::ui {

void LinkActions::copy(const QString& link) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(link);
}

bool LinkActions::canOpen(const QString& link) {
    const QUrl url(link, QUrl::StrictMode);
    // Links without a host, such as "mailto:a", stop here, so the scheme rule below compares only
    // links that name a host.
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"https" || (scheme == u"http" && API::isLoopbackHost(url.host()));
}

// The check comes first: a refused link never reaches the desktop.
bool LinkActions::open(const QString& link) { return canOpen(link) && QDesktopServices::openUrl(QUrl(link)); }

QString LinkActions::withoutScheme(const QString& link) {
    QString shown = link;
    return shown.remove(QStringLiteral("https://"));
}

}  // namespace velmora::ui
