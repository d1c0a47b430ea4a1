#pragma once

#include <QObject>
#include <QString>

#include <string>

namespace velmora {

// One desktop notice. A newer notice with the same identifier replaces the older one.
struct Notice {
    std::string identifier;  // "sel-<gallery>"
    std::string title;
    std::string body;
    std::string gallery;  // what a click opens
    friend bool operator==(const Notice&, const Notice&) = default;
};

// Where notices go: the desktop's notification service, or a recording stand-in in tests.
class NoticeCenter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether notices can be shown at all; submissions are recorded either way.
    virtual bool available() const = 0;
    virtual void post(const Notice& notice) = 0;

Q_SIGNALS:
    // The user clicked a notice about this gallery.
    void activated(const QString& gallery);
};

}  // namespace velmora
