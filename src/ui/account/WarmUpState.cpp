#include "account/WarmUpState.h"

#include "account/Texts.h"

#include "util/UserDefaults.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora::ui {

WarmUpState::WarmUpState(QObject* parent) : QObject(parent) {
    m_step->title = text(QT_TRANSLATE_NOOP("Velmora", "Khởi động"));
    m_signature = QCoreApplication::applicationVersion();
    m_splashTimer.setSingleShot(true);
    connect(&m_splashTimer, &QTimer::timeout, this, [this] {
        std::fprintf(stderr, "TIMING splash hidden %.2f s\n",
                     double((m_firstSetup ? m_firstSetupSplash : m_splash).count()) / 1000.0);
        setShowSplash(false);
    });
}

QString WarmUpState::stepLine() const {
    return (m_step ? m_step->title : text(QT_TRANSLATE_NOOP("Velmora", "Sẵn sàng"))) + QStringLiteral("…");
}

QString WarmUpState::badgeText() const {
    return text(QT_TRANSLATE_NOOP("Velmora", "Đang chuẩn bị công cụ AI · ")) +
           QString::number(percent(m_step ? std::optional(m_step->progress) : std::nullopt)) + QStringLiteral("%");
}

void WarmUpState::setSplashDurations(std::chrono::milliseconds normal, std::chrono::milliseconds firstSetup) {
    m_splash = normal;
    m_firstSetupSplash = firstSetup;
}

void WarmUpState::start() {
    if (m_started) return;
    m_started = true;
    const auto stored = UserDefaults::shared().string(kWarmedKey);
    m_firstSetup = !stored || QString::fromStdString(*stored) != m_signature;
    Q_EMIT changed();
    m_splashTimer.start(m_firstSetup ? m_firstSetupSplash : m_splash);
    if (m_work) m_work(*this);
    else done();
}

void WarmUpState::step(const QString& title, double progress) {
    const Step next{title, progress};
    if (m_step == next) return;
    m_step = next;
    Q_EMIT changed();
}

void WarmUpState::done() {
    if (m_firstSetup) UserDefaults::shared().setString(kWarmedKey, m_signature.toStdString());
    if (!m_step) return;
    m_step.reset();
    Q_EMIT changed();
}

void WarmUpState::setShowSplash(bool show) {
    if (show == m_showSplash) return;
    m_showSplash = show;
    Q_EMIT changed();
}

int WarmUpState::percent(std::optional<double> progress) {
    if (!progress) return 100;
    return int(std::trunc(*progress * 100));
}

double WarmUpState::fillWidth(double barWidth, double progress) { return std::max(barWidth * progress, 10.0); }

QRectF WarmUpState::splashRect(QSizeF view, QSizeF picture) {
    if (picture.isEmpty()) return {};
    const double scale = std::max(view.width() / picture.width(), view.height() / picture.height());
    const double w = picture.width() * scale, h = picture.height() * scale;
    const double x = std::min(std::max(view.width() - w, view.width() / 2 - 0.57 * w), 0.0);
    const double y = std::min(std::max(view.height() - h, view.height() / 2 - 0.45 * h), 0.0);
    return {x, y, w, h};
}

}  // namespace velmora::ui
