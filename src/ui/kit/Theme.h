#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QVariantList>

#include <array>
#include <optional>

namespace velmora::ui {

// The one dark palette of every view. Constants only: views read them on every layout pass.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor window MEMBER m_window CONSTANT)
    Q_PROPERTY(QColor canvas MEMBER m_canvas CONSTANT)
    Q_PROPERTY(QColor panel MEMBER m_panel CONSTANT)
    Q_PROPERTY(QColor panelRaised MEMBER m_panelRaised CONSTANT)
    Q_PROPERTY(QColor section MEMBER m_section CONSTANT)
    Q_PROPERTY(QColor stroke MEMBER m_stroke CONSTANT)
    Q_PROPERTY(QColor text MEMBER m_text CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER m_secondary CONSTANT)
    Q_PROPERTY(QColor tertiary MEMBER m_tertiary CONSTANT)
    Q_PROPERTY(QColor hover MEMBER m_hover CONSTANT)
    Q_PROPERTY(QColor accent MEMBER m_accent CONSTANT)
    Q_PROPERTY(QColor accent2 MEMBER m_accent2 CONSTANT)
    Q_PROPERTY(QColor accentSoft MEMBER m_accentSoft CONSTANT)
    Q_PROPERTY(QColor success MEMBER m_success CONSTANT)
    Q_PROPERTY(QColor warning MEMBER m_warning CONSTANT)
    Q_PROPERTY(QColor danger MEMBER m_danger CONSTANT)
    // accentGradient runs from accent (leading) to accent2 (trailing); QML builds it from these two.
    Q_PROPERTY(QVariantList temperatureTrack MEMBER m_temperatureTrack CONSTANT)
    Q_PROPERTY(QVariantList tintTrack MEMBER m_tintTrack CONSTANT)
    // Noto covers every Vietnamese diacritic; the mono face gives key caps and values even digits.
    Q_PROPERTY(QString fontFamily MEMBER m_fontFamily CONSTANT)
    Q_PROPERTY(QString monoFontFamily MEMBER m_monoFontFamily CONSTANT)

public:
    explicit Theme(QObject* parent = nullptr);

    // The roomy size of a desktop font size: sizes below 14 grow by 1.36, rounded half away from zero.
    Q_INVOKABLE static double ui(double size, bool roomy);

    Q_INVOKABLE static QColor withAlpha(const QColor& color, double alpha);

    // Red, green and blue of a colour in sRGB (0 to 1, alpha dropped); none when it has no sRGB form.
    Q_INVOKABLE static QVariant srgbComponents(const QColor& color);
    static std::optional<std::array<double, 3>> srgbComponentsOf(const QColor& color);

private:
    QColor m_window, m_canvas, m_panel, m_panelRaised, m_section, m_stroke, m_text, m_secondary, m_tertiary, m_hover,
        m_accent, m_accent2, m_accentSoft, m_success, m_warning, m_danger;
    QVariantList m_temperatureTrack, m_tintTrack;
    QString m_fontFamily = QStringLiteral("Noto Sans");
    QString m_monoFontFamily = QStringLiteral("Noto Sans Mono");
};

}  // namespace velmora::ui
