#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <string_view>

namespace velmora::ui {

// Where the edit view's filmstrip runs. The raw values are stored ("filmstripPlacement",
// "filmstripSidePortrait") and read by the application menu too, so they are a stored format.
enum class FilmstripPlacement { Bottom, Left };

std::string_view rawValue(FilmstripPlacement placement);
// Anything but "left" (a missing or unknown value too) reads as bottom.
FilmstripPlacement filmstripPlacement(std::string_view raw);
std::string title(FilmstripPlacement placement);  // localised

// A stored placement for QML: every setting with the same key shows the same value.
class FilmstripPlacementSetting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool left READ left NOTIFY valueChanged)

public:
    static constexpr const char* kKey = "filmstripPlacement";
    static constexpr const char* kSidePortraitKey = "filmstripSidePortrait";

    explicit FilmstripPlacementSetting(QObject* parent = nullptr);

    QString key() const { return m_key; }
    void setKey(const QString& key);
    QString value() const;
    void setValue(const QString& raw);
    bool left() const { return m_placement == FilmstripPlacement::Left; }
    Q_INVOKABLE static QString titleOf(const QString& raw);

Q_SIGNALS:
    void keyChanged();
    void valueChanged();

private:
    void reload();

    QString m_key = QString::fromLatin1(kKey);
    FilmstripPlacement m_placement = FilmstripPlacement::Bottom;
};

}  // namespace velmora::ui
