#include "Shoot.h"

#include "Scenario.h"

#include "kit/Theme.h"
#include "kit/ThemePalette.h"
#include "library/CameraUse.h"
#include "library/Library.h"
#include "service/AuthManager.h"
#include "tethering/CameraController.h"

#include <qcoro/qcorotimer.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSaveFile>
#include <QSharedPointer>

#include <cmath>

namespace velmora::scenario {
namespace {

using namespace std::chrono_literals;

// A window that never shows or a grab that never comes must not hold the run.
constexpr auto kShotDrawLimit = 30s;
constexpr auto kShotPoll = 20ms;
// Content that grows as it lays out, such as a sheet filling in, is followed a few times.
constexpr int kShotResizeRounds = 4;
constexpr auto kShotRelayout = 300ms;

constexpr const char* kShotImports =
    "import QtQuick\n"
    "import QtQuick.Controls\n"
    "import QtQuick.Layouts\n"
    "import Velmora.Kit\n"
    "import Velmora.Account\n"
    "import Velmora.Export\n"
    "import Velmora.Home\n"
    "import Velmora.Nimbra\n"
    "import Velmora.Session\n";

QCoro::Task<bool> shotWait(std::function<bool()> condition) {
    const auto start = std::chrono::steady_clock::now();
    while (!condition()) {
        if (std::chrono::steady_clock::now() - start >= kShotDrawLimit) co_return false;
        auto pause = QCoro::sleepFor(kShotPoll);
        co_await pause;
    }
    co_return true;
}

bool writeWhole(const QImage& image, const std::filesystem::path& file) {
    QSaveFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (!image.save(&out, "PNG")) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace

Shooter::Shooter(Library& library) : m_library(library), m_engine(std::make_unique<QQmlEngine>()) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine->rootContext()->setContextProperty(QStringLiteral("shotLibrary"), &library);
    m_engine->rootContext()->setContextProperty(QStringLiteral("shotCamera"), library.cameraUse()->camera());
}

Shooter::~Shooter() = default;

void Shooter::setContextObject(const QString& name, QObject* object) {
    m_engine->rootContext()->setContextProperty(name, object);
}

QCoro::Task<bool> Shooter::shoot(Shot shot, std::filesystem::path file) {
    // Made before the view and gone after it: what the view reads outlives it.
    auto auth = std::make_unique<AuthManager>();
    auto window = std::make_unique<QQuickWindow>();
    QQmlContext context(m_engine->rootContext());
    context.setContextProperty(QStringLiteral("shotAuth"), auth.get());

    QQmlComponent component(m_engine.get());
    component.setData(QByteArray(kShotImports) + shot.qml.toUtf8(),
                      QUrl::fromLocalFile(QDir::current().filePath(QStringLiteral("Shot.qml"))));
    std::unique_ptr<QObject> created(component.create(&context));
    auto* view = qobject_cast<QQuickItem*>(created.get());
    if (!view) {
        qWarning("%s", qPrintable(component.errorString()));
        co_return false;
    }

    window->setFlags(Qt::FramelessWindowHint);
    window->setColor(ui::Theme().property("panel").value<QColor>());
    ui::applyThemePalette(window.get());
    view->setParentItem(window->contentItem());
    if (shot.prepare) shot.prepare(view);
    QSizeF size = shot.frame.isValid() ? QSizeF(shot.frame) : QSizeF(view->implicitWidth(), view->implicitHeight());
    if (size.width() < 1 || size.height() < 1) co_return false;
    view->setSize(size);
    window->resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    window->setPosition(0, 0);
    window->show();
    QQuickWindow* shown = window.get();
    auto exposed = shotWait([shown] { return shown->isExposed(); });
    if (!co_await exposed) co_return false;

    // The views lay out, load their data and run their own work while the loop turns.
    auto settle = QCoro::sleepFor(pauseLimit(shot.wait));
    co_await settle;
    // A view without a frame is taken at the size it came to need once its content arrived.
    for (int round = 0; !shot.frame.isValid() && round < kShotResizeRounds; ++round) {
        const QSizeF needed(view->implicitWidth(), view->implicitHeight());
        if (needed == size || needed.width() < 1 || needed.height() < 1) break;
        size = needed;
        view->setSize(size);
        window->resize(int(std::ceil(size.width())), int(std::ceil(size.height())));
        auto relayout = QCoro::sleepFor(kShotRelayout);
        co_await relayout;
    }

    const QSize pixels(int(std::lround(size.width() * shot.scale)), int(std::lround(size.height() * shot.scale)));
    // The content item holds the popups' overlay too, so an open sheet is in the picture.
    const QSharedPointer<QQuickItemGrabResult> grab = window->contentItem()->grabToImage(pixels);
    if (!grab) co_return false;
    bool ready = false;
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, window.get(), [&ready] { ready = true; });
    auto grabbed = shotWait([&ready] { return ready; });
    if (!co_await grabbed) co_return false;
    const QImage image = grab->image();
    window->hide();
    co_return !image.isNull() && writeWhole(image, file);
}

}  // namespace velmora::scenario
