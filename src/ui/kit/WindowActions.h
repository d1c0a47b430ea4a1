#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace velmora::ui {

// Opens and dismisses the application's secondary windows by their identifier ("client"). The
// application installs the handler; until then, and in view tests that install their own, the
// requests go nowhere else.
class WindowActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Handler = std::function<void(const QString& window, bool open)>;

    static WindowActions& shared();
    static WindowActions* create(QQmlEngine*, QJSEngine*);

    void setHandler(Handler handler) { m_handler = std::move(handler); }

    Q_INVOKABLE void open(const QString& window);
    Q_INVOKABLE void dismiss(const QString& window);

private:
    WindowActions() = default;

    Handler m_handler;
};

}  // namespace velmora::ui
