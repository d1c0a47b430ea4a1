/*
 * Backs each keyed flag with a stored Boolean and keeps flags of one key in step through a
 * process-wide notifier. A keyed write goes to UserDefaults and then out as `written`; each flag
 * with that key, the writer included, rereads the store.
 */
#include "kit/DefaultsFlag.h"

#include "util/UserDefaults.h"

namespace velmora::ui {
namespace {

// Tells every flag that some key was written, so flags sharing that key follow.
class DefaultsFlagNotifier : public QObject {
    Q_OBJECT
public:
    static DefaultsFlagNotifier& shared() {
        static DefaultsFlagNotifier instance;
        return instance;
    }
Q_SIGNALS:
    void written(const QString& key);
};

}  // namespace

DefaultsFlag::DefaultsFlag(QObject* parent) : QObject(parent) {
    connect(&DefaultsFlagNotifier::shared(), &DefaultsFlagNotifier::written, this, [this](const QString& key) {
        if (key == m_key) reload();
    });
}

void DefaultsFlag::setKey(const QString& key) {
    if (key == m_key) return;
    m_key = key;
    Q_EMIT keyChanged();
    reload();
}

void DefaultsFlag::setValue(bool value) {
    // Without a key nothing is stored or shared: the flag is a plain local Boolean.
    if (m_key.isEmpty()) {
        if (value == m_value) return;
        m_value = value;
        Q_EMIT valueChanged();
        return;
    }
    UserDefaults::shared().setBoolean(m_key.toStdString(), value);
    // Sent after the store is written, because the listeners read the new value from there.
    Q_EMIT DefaultsFlagNotifier::shared().written(m_key);
}

void DefaultsFlag::reload() {
    const bool value = !m_key.isEmpty() && UserDefaults::shared().boolean(m_key.toStdString(), false);
    if (value == m_value) return;
    m_value = value;
    Q_EMIT valueChanged();
}

}  // namespace velmora::ui

#include "DefaultsFlag.moc"
