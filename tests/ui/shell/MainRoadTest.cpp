#include "AnimationClock.h"
#include "ShellTesting.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoItem.h"
#include "library/Rendering.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "shell/MenuCommands.h"
#include "workspace/RawPhotoFixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QTest>

#include <filesystem>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRoadWorkTimeout = 120000;  // decodes, analyses and renders on a busy machine

// A chooser that answers with the folder the test made.
class AnsweringDesktop final : public Desktop {
public:
    explicit AnsweringDesktop(std::vector<fs::path> answer) : m_answer(std::move(answer)) {}
    void chooseFilesOrFolders(const FileChoice&, std::function<void(Chosen)> done) override { done(m_answer); }
    void reveal(const fs::path&) override {}

private:
    std::vector<fs::path> m_answer;
};

// Mean brightness (0…255) of a square of the image around `centre`.
double brightness(const QImage& image, QPoint centre, int half = 40) {
    double sum = 0;
    int count = 0;
    for (int y = centre.y() - half; y <= centre.y() + half; ++y)
        for (int x = centre.x() - half; x <= centre.x() + half; ++x) {
            if (!image.valid(x, y)) continue;
            const QColor c = image.pixelColor(x, y);
            sum += 0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue();
            ++count;
        }
    return count ? sum / count : 0;
}

double brightness(const QImage& image) { return brightness(image, image.rect().center(), image.width() / 4); }

// The photographer's day on the started application: a project made from a folder of three
// photos (one RAW), the grid with their thumbnails, the second photo in the editor with more
// exposure and a brighter canvas, the picked photos exported through the export sheet, and the
// finished record in the export queue sheet. Screenshots of each step go to the review folder.
class MainRoadTest : public ShellFixture {
protected:
    static constexpr const char* kExportKeys[] = {"exportSettings", "exportHistory"};

    void SetUp() override {
        for (const char* key : kExportKeys) Library::defaults().remove(key);
        ShellFixture::SetUp();
        if (HasFatalFailure()) return;
        window()->resize(1440, 900);
        settle();
    }
    void TearDown() override {
        ShellFixture::TearDown();
        for (const char* key : kExportKeys) Library::defaults().remove(key);
    }

    QQuickWindow* window() const { return app->mainWindow(); }
    Library& lib() const { return app->library(); }
    QQuickItem* find(const char* name) const { return child(window(), name); }
    QQuickItem* find(QQuickItem* within, const char* name) const { return findItem(within, QLatin1String(name)); }
    void settle() const { settleWindow(window()); }
    QPoint centreOf(QQuickItem* item, QPointF at = {-1, -1}) const {
        if (at.x() < 0) at = {item->width() / 2, item->height() / 2};
        return item->mapToScene(at).toPoint();
    }
    void click(QQuickItem* item, QPointF at = {-1, -1}) {
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf(item, at));
        settle();
    }
    void doubleClick(QQuickItem* item) {
        const QPoint point = centreOf(item);
        QTest::mousePress(window(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(window(), Qt::LeftButton, {}, point);
        settle();
    }
    // Waits for a condition, letting the event loop and the views run.
    bool eventually(const std::function<bool()>& condition, int timeout = kRoadWorkTimeout) {
        const bool met = QTest::qWaitFor(condition, timeout);
        settle();
        return met;
    }
    void screenshot(const char* step) { saveScreenshot(window(), QStringLiteral("main-road-") + QLatin1String(step)); }

    // Three photos of one shoot: two JPEGs of different greys and a RAW file.
    fs::path makeShoot() {
        const fs::path shoot = folder / "Tiệc cưới";
        fs::create_directories(shoot);
        const auto jpeg = [&](const char* name, QColor colour) {
            QImage image(900, 600, QImage::Format_RGB32);
            image.fill(colour);
            QPainter painter(&image);
            painter.fillRect(300, 200, 300, 200, colour.darker(140));
            painter.end();
            EXPECT_TRUE(image.save(QString::fromStdString((shoot / name).string()), "JPEG", 95)) << name;
        };
        jpeg("IMG_0001.JPG", QColor(150, 120, 100));
        jpeg("IMG_0002.JPG", QColor(90, 90, 95));
        RgbImage raw(640, 426);
        for (int y = 0; y < raw.height; ++y)
            for (int x = 0; x < raw.width; ++x) {
                std::uint8_t* p = raw.row(y) + x * 3;
                p[0] = std::uint8_t(80 + x / 8);
                p[1] = 100;
                p[2] = std::uint8_t(60 + y / 8);
            }
        writeMosaicDng(shoot / "IMG_0003.DNG", raw, {0.5, 1.0, 0.6});
        return shoot;
    }

    bool thumbnailsShown(int count) const {
        for (int i = 0; i < count; ++i) {
            QQuickItem* cell = find(("photoCell" + std::to_string(i)).c_str());
            QQuickItem* picture = cell ? find(cell, "cellPicture") : nullptr;
            if (!picture || !picture->property("ready").toBool()) return false;
        }
        return true;
    }

    // Items of that name on screen, anywhere in the window.
    int visibleCount(const char* name, QQuickItem* within = nullptr) const {
        if (!within) within = window()->contentItem();
        int count = 0;
        for (QQuickItem* item : within->childItems()) {
            if (!item->isVisible()) continue;
            if (item->objectName() == QLatin1String(name)) ++count;
            count += visibleCount(name, item);
        }
        return count;
    }

    double canvasBrightness() const {
        QQuickItem* pane = find("singlePane");
        if (!pane) return -1;
        return brightness(window()->grabWindow(), centreOf(pane), 60);
    }
};

TEST_F(MainRoadTest, FromAFolderOfPhotosToExportedFilesWithTheEdit) {
    const fs::path shoot = makeShoot();
    lib().setDesktop(std::make_shared<AnsweringDesktop>(std::vector<fs::path>{shoot}));
    screenshot("1-home");

    // A project from the folder: the first-project button of the empty home (or the new-project
    // card), then "photos or a folder" in its sheet.
    QQuickItem* start = find("firstProjectButton");
    if (!start || !start->isVisible()) start = find("newProjectCard");
    ASSERT_NE(start, nullptr);
    click(start);
    QQuickItem* photosOption = find("photosOption");
    ASSERT_NE(photosOption, nullptr) << "the new-project sheet did not open";
    screenshot("2-new-project");
    click(photosOption);
    ASSERT_TRUE(eventually([&] { return lib().browsing()->visible().size() == 3; }))
        << "the folder's photos were not imported";
    ASSERT_EQ(lib().navigation()->screen(), Screen::Project);
    const Album* project = lib().album(lib().browsing()->source().albumID);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->name, "Tiệc cưới") << "the project takes the folder's name";

    // The grid shows the three thumbnails, the RAW one (which carries no preview) included.
    ASSERT_TRUE(eventually([&] { return thumbnailsShown(3); })) << "the thumbnails did not arrive";
    screenshot("3-grid");

    // The second photo opens in the editor.
    const PhotoRef second = lib().browsing()->visible().at(1);
    QQuickItem* secondCell = find("photoCell1");
    ASSERT_NE(secondCell, nullptr);
    doubleClick(secondCell);
    ASSERT_TRUE(eventually([&] { return lib().navigation()->viewMode() == ViewMode::Edit; }));
    EXPECT_EQ(lib().selectionState()->current(), second);
    ASSERT_TRUE(eventually([&] {
        return lib().rendering()->preview() != nullptr && !lib().rendering()->rendering() && canvasBrightness() > 0;
    }));
    const double before = canvasBrightness();
    screenshot("4-editor");

    // More exposure, in the adjustments (the editor opens on another module): a click three
    // quarters along the slider's track (from -4 to +4) gives +2.
    QQuickItem* adjust = find("moduleTile_color");
    ASSERT_NE(adjust, nullptr);
    click(adjust);
    QQuickItem* exposure = find("exposureSlider");
    ASSERT_NE(exposure, nullptr);
    QQuickItem* track = find(exposure, "sliderStrip");
    ASSERT_NE(track, nullptr);
    click(track, {track->width() * 0.75, track->height() / 2});
    ASSERT_GT(second->settings().basic.exposure, 1.0) << "the slider did not move the exposure";
    ASSERT_TRUE(eventually([&] { return !lib().rendering()->rendering() && canvasBrightness() > before + 20; }))
        << "the canvas did not get brighter: " << before << " → " << canvasBrightness();
    screenshot("5-brighter");

    // The picked photos: the edited one and the RAW one, shown alone by the picks filter.
    const PhotoRef raw = lib().browsing()->visible().at(2);
    const PhotoRef first = lib().browsing()->visible().at(0);
    lib().navigation()->setViewMode(ViewMode::Grid);
    lib().selectionState()->setSelection({second->id, raw->id});
    lib().culling()->setFlag(PhotoFlag::Pick, false);
    LibraryFilter picked;
    picked.flag = LibraryFilter::FlagFilter::Picked;
    lib().browsing()->setFilter(picked);
    settle();
    ASSERT_EQ(lib().browsing()->visible().size(), 2u);
    screenshot("6-picked");

    // The export sheet, on every photo the grid shows; "Xuất 2 ảnh" starts the job.
    app->commands().post(QStringLiteral("velmora.showExport"));
    settle();
    QObject* sheetState = window()->findChild<QObject*>(QStringLiteral("exportSheetState"));
    ASSERT_NE(sheetState, nullptr) << "the export sheet did not open";
    sheetState->setProperty("uploadAfter", false);
    sheetState->setProperty("scope", 3);  // "Tất cả ảnh trong dự án": what the grid shows
    settle();
    auto* sheet = qobject_cast<QQuickItem*>(sheetState->parent());
    ASSERT_NE(sheet, nullptr);
    QQuickItem* button = find(sheet, "exportButton");  // the project bar has one of that name too
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Xuất 2 ảnh"));
    screenshot("7-export-sheet");
    click(button);
    EXPECT_FALSE(window()->property("showExport").toBool()) << "the sheet closes once the job started";

    // The queue sheet opens by itself and, once the job ended, shows its record.
    ASSERT_TRUE(eventually([&] {
        return lib().exports()->exportJobs().empty() && !lib().exports()->exportHistory().empty();
    })) << "the export did not finish";
    ASSERT_TRUE(eventually([&] { return find("finishedList") != nullptr && find("finishedList")->isVisible(); }))
        << "the export queue sheet is not on its finished tab";
    EXPECT_EQ(find("finishedList")->property("count").toInt(), 1);
    EXPECT_EQ(visibleCount("sheetClose") + visibleCount("exportJobsClose"), 1) << "one close button";
    screenshot("8-finished");

    // Both files exist, named after their photos, and the edited one carries its exposure.
    const ExportRecord& record = lib().exports()->exportHistory().front();
    EXPECT_EQ(record.name, "Tiệc cưới");
    ASSERT_EQ(record.files.size(), 2u);
    EXPECT_EQ(record.succeeded(), 2);
    const fs::path exported = shoot / "Xuat";
    EXPECT_TRUE(fs::exists(exported / (second->url.stem().string() + "_edit.jpg")));
    EXPECT_TRUE(fs::exists(exported / "IMG_0003_edit.jpg"));
    EXPECT_FALSE(fs::exists(exported / (first->url.stem().string() + "_edit.jpg"))) << "not picked";
    const QImage original(QString::fromStdString(second->url.string()));
    const QImage edited(QString::fromStdString((exported / (second->url.stem().string() + "_edit.jpg")).string()));
    ASSERT_FALSE(edited.isNull());
    EXPECT_EQ(edited.size(), original.size()) << "full size";
    EXPECT_GT(brightness(edited), brightness(original) + 30) << "the file carries the exposure";
}

}  // namespace
}  // namespace velmora::test
