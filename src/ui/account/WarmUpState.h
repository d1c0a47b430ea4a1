#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace velmora::ui {

// The launch warm-up as the splash and the badge show it: the splash is up from launch until a
// timer ends it; a step (title, progress) runs until the warm-up reports its end. The warm-up's
// own work is the hook `Work`: the preview engine plugs its steps in there; without one the
// warm-up ends at once and the splash reads "Sẵn sàng…" until its timer runs out.
class WarmUpState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showSplash READ showSplash NOTIFY changed)
    Q_PROPERTY(bool firstSetup READ firstSetup NOTIFY changed)
    Q_PROPERTY(bool hasStep READ hasStep NOTIFY changed)
    Q_PROPERTY(QString stepTitle READ stepTitle NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)  // 1 without a step
    Q_PROPERTY(QString stepLine READ stepLine NOTIFY changed)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY changed)

public:
    struct Step {
        QString title;
        double progress = 0;
        friend bool operator==(const Step&, const Step&) = default;
    };
    // Reports steps through `step` and calls `done` once at its end; runs from start().
    using Work = std::function<void(WarmUpState& state)>;

    static constexpr std::chrono::milliseconds kSplash{2000};
    static constexpr std::chrono::milliseconds kFirstSetupSplash{5000};
    static constexpr const char* kWarmedKey = "warmedModels";

    explicit WarmUpState(QObject* parent = nullptr);

    bool showSplash() const { return m_showSplash; }
    bool firstSetup() const { return m_firstSetup; }
    bool hasStep() const { return m_step.has_value(); }
    QString stepTitle() const { return m_step ? m_step->title : QString(); }
    double progress() const { return m_step ? m_step->progress : 1.0; }
    QString stepLine() const;
    QString badgeText() const;

    // Decides first setup against the stored signature, starts the splash timer and the work.
    Q_INVOKABLE void start();
    void setWork(Work work) { m_work = std::move(work); }
    // The signature of what the warm-up prepares; a change makes the next launch a first setup.
    void setSignature(QString signature) { m_signature = std::move(signature); }
    void setSplashDurations(std::chrono::milliseconds normal, std::chrono::milliseconds firstSetup);

    // Hooks of the work, main thread only.
    void step(const QString& title, double progress);
    void done();
    // Tests and the splash's own end.
    void setShowSplash(bool show);

    // The badge's whole percent: truncated, 100 without a step.
    static int percent(std::optional<double> progress);
    // The fill of a bar `barWidth` wide: never narrower than 10, the progress unclamped.
    static double fillWidth(double barWidth, double progress);
    // Where a w×h picture is drawn to fill a W×H view, keeping its point at 57 % across and
    // 45 % down at the view's centre as far as every edge stays covered.
    static QRectF splashRect(QSizeF view, QSizeF picture);

Q_SIGNALS:
    void changed();

private:
    bool m_showSplash = true;
    bool m_firstSetup = false;
    bool m_started = false;
    std::optional<Step> m_step = Step{QStringLiteral("Khởi động"), 0};
    QString m_signature;
    Work m_work;
    QTimer m_splashTimer;
    std::chrono::milliseconds m_splash = kSplash;
    std::chrono::milliseconds m_firstSetupSplash = kFirstSetupSplash;
};

}  // namespace velmora::ui
