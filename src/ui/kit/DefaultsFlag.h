#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// A Boolean user setting for views (false until set): every flag with the same key shows the same
// value, and a write through one updates the others at once.
class DefaultsFlag : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit DefaultsFlag(QObject* parent = nullptr);

    QString key() const { return m_key; }
    void setKey(const QString& key);
    bool value() const { return m_value; }
    void setValue(bool value);
    Q_INVOKABLE void toggle() { setValue(!m_value); }

Q_SIGNALS:
    void keyChanged();
    void valueChanged();

private:
    void reload();

    QString m_key;
    bool m_value = false;
};

}  // namespace velmora::ui
