#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QSet>
#include <QString>

namespace velmora::ui {

// QML's view of the symbol table: the icon font's family and the glyph text for a symbol name.
class Symbols : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    explicit Symbols(QObject* parent = nullptr);

    QString fontFamily() const { return m_fontFamily; }
    // The fallback glyph for an unknown name, which is logged once so the gap gets noticed.
    Q_INVOKABLE QString glyph(const QString& name);
    Q_INVOKABLE bool contains(const QString& name) const;

private:
    QString m_fontFamily;
    QSet<QString> m_reported;
};

}  // namespace velmora::ui
