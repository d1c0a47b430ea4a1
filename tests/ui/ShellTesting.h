#pragma once

#include "MemoryCredentialStore.h"
#include "VelmoraApp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

namespace velmora::test {

// The account talks to a closed loopback port and keeps its token in memory.
inline VelmoraApp::Options appOptions(QStringList arguments = {}) {
    AuthManager::Dependencies auth;
    auth.config = AppConfig{"http://127.0.0.1:9", "test-client"};
    auth.credentials = std::make_shared<MemoryCredentialStore>();
    VelmoraApp::Options options;
    options.arguments = std::move(arguments);
    options.auth = std::move(auth);
    return options;
}

inline void saveScreenshot(QQuickWindow* window, const QString& name) {
    QDir().mkpath(QStringLiteral(VELMORA_SCREENSHOTS));
    const QString path = QStringLiteral(VELMORA_SCREENSHOTS "/") + name + QStringLiteral(".png");
    EXPECT_TRUE(window->grabWindow().save(path)) << path.toStdString();
}

// Searches the visual tree: items declared in a window are not its QObject children.
inline QQuickItem* findItem(QQuickItem* within, const QString& objectName) {
    for (QQuickItem* item : within->childItems()) {
        if (item->objectName() == objectName) return item;
        if (QQuickItem* found = findItem(item, objectName)) return found;
    }
    return nullptr;
}

inline QQuickItem* child(QQuickWindow* window, const char* objectName) {
    return findItem(window->contentItem(), QLatin1String(objectName));
}

}  // namespace velmora::test
