/*
 * Drives the sheet that copies the original files of the photos a client picked, from a QML scene
 * down to real files in a temporary folder. The fixture lays out a card folder, seeds a gallery
 * and submits two hearts; openSheet then hands the sheet's state object the fakes and starts the
 * first search. Searches and copies end asynchronously, so searchAfter and copyAndWait wait for
 * them before a test reads counts, labels or folders. The state pointer is null until openSheet
 * has loaded the scene.
 */
#include "../../app/delivery/GalleryFixture.h"
#include "QmlHarness.h"
#include "export/OriginalsCopyState.h"

#include "delivery/OriginalsFolders.h"
#include "delivery/VolumeMonitor.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace velmora::test {
namespace {

namespace fs = std::filesystem;
using ui::OriginalsCopyState;

// Volumes the test mounts and unmounts.
class FakeVolumes : public VolumeMonitor {
public:
    std::vector<fs::path> mountedVolumes() const override { return mounted; }
    // The list changes before the signal goes out, so a listener that calls mountedVolumes() from
    // its slot already sees the new volume. unmount keeps the same order.
    void mount(const fs::path& root) {
        mounted.push_back(root);
        Q_EMIT volumesChanged();
    }
    void unmount(const fs::path& root) {
        std::erase(mounted, root);
        Q_EMIT volumesChanged();
    }
    std::vector<fs::path> mounted;
};

// The parent folders come first because an ofstream does not create them. The stream is a
// temporary, so the file is flushed and closed when the statement ends. The content is filler; the
// tests look at names.
void write(const fs::path& file, std::size_t bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << std::string(bytes, 'r');
}

// Returns a set because directory_iterator gives entries in no fixed order. It does not descend
// into subfolders, and it throws if the folder does not exist.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) found.insert(entry.path().filename().string());
    return found;
}

// A card "CARD/DCIM/100_PANA" with one RAW and its sidecar; the client hearted that photo and
// one whose original is on no card.
class RawCopySheetTest : public GalleryFixture {
protected:
    void SetUp() override {
        GalleryFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        root = fs::path(dir.path().toStdString());
        card = root / "CARD";
        write(card / "DCIM/100_PANA/P1431995.RW2", 24000);
        write(card / "DCIM/100_PANA/P1431995.xmp", 900);
        // The gallery names end in .jpg while the card holds P1431995.RW2, so a match must come
        // from the name without its extension. P1432000 has no file on the card and becomes the
        // missing row.
        seed({{"id", "gr"}, {"title", "Cưới An"}}, {{{"n", "P1431995.jpg"}}, {{"n", "P1432000.jpg"}}});
        service.call("POST", "/test/galleries/gr/submit", {{"hearts", {1, 2}}});
        // With no stored choice the first search runs in RAW mode, which the expected counts rely
        // on.
        defaults.remove("copyOriginalsJPEG");
        volumes.mount(card);
    }

    void openSheet(const std::string& title = "Cưới An") {
        ui.load(R"(
            import Velmora.Export
            Item { RawCopySheet { objectName: "sheet" } })");
        state = qobject_cast<OriginalsCopyState*>(ui.object("originalsCopyState"));
        ASSERT_TRUE(state);
        state->setSelection(&selection);
        state->setVolumes(&volumes);
        state->setDefaults(&defaults);
        // Derives the destination's base from the title, as root/Anh/<title> for a plain one. The
        // result is optional, hence the check before it is dereferenced below.
        const auto base = folderUnder(root / "Anh", title);
        ASSERT_TRUE(base);
        state->setUp("gr", QString::fromStdString(title), QString::fromStdString(base->string()));
        searchAfter([&] { QMetaObject::invokeMethod(ui.object("sheet"), "open"); });
    }
    // Runs a change and waits for the search it starts (which may end inside the change).
    void searchAfter(const std::function<void()>& change) {
        // The spy must exist before the change runs: a search that ends inside the change would
        // otherwise go uncounted and the wait would run into its 30-second limit.
        QSignalSpy finished(state, &OriginalsCopyState::scanFinished);
        change();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0 && !state->scanning(); }, 30000));
        ui.settle();
    }
    // Checks that the button could be pressed, then calls copy() directly. A failed ASSERT here
    // leaves just this helper, and the calling test goes on.
    void copyAndWait() {
        ASSERT_TRUE(ui.item("copyButton")->isEnabled());
        state->copy();
        ASSERT_TRUE(QTest::qWaitFor([&] { return state->hasResult(); }, 30000));
        ui.settle();
    }
    QString text(const char* name) { return ui.item(name)->property("text").toString(); }
    // Looks up summaryText inside the given line, because the found and missing lines each have an
    // item of that name.
    QString summary(const char* line) { return ui.item(ui.item(line), "summaryText")->property("text").toString(); }

    // Members are destroyed in reverse order, so ui and the scene's state go before the volumes
    // and the folder that the state was given.
    QTemporaryDir dir;
    fs::path root, card;
    FakeVolumes volumes;
    QmlHarness ui{QSize(1000, 680)};
    OriginalsCopyState* state = nullptr;
};

TEST_F(RawCopySheetTest, FindsCopiesAndFindsAgain) {
    openSheet();
    ASSERT_EQ(state->sources(), std::vector<fs::path>{card});
    ASSERT_EQ(state->rowCount(), 2);
    EXPECT_EQ(summary("foundLine"), QStringLiteral("Tìm thấy file gốc của 1/2 ảnh"));
    EXPECT_EQ(summary("missingLine"), QStringLiteral("1 ảnh không thấy file gốc"));
    EXPECT_FALSE(ui.item("reviewLine")->isVisible());
    // Two files for one found photo: the RAW and its xmp sidecar. Just the start is compared, as
    // the label continues after the dot.
    EXPECT_TRUE(text("copyButton").startsWith(QStringLiteral("Chép 2 tệp · "))) << text("copyButton").toStdString();
    ASSERT_TRUE(ui.item("rawRow-P1431995.jpg"));
    EXPECT_EQ(ui.item(ui.item("rawRow-P1431995.jpg"), "rowBadge")->property("text").toString(),
              QStringLiteral("Trùng tên"));
    EXPECT_EQ(ui.item(ui.item("rawRow-P1431995.jpg"), "rowSidecars")->property("text").toString(),
              QStringLiteral("+ xmp"));
    EXPECT_EQ(ui.item(ui.item("rawRow-P1432000.jpg"), "rowMissing")->property("text").toString(),
              QStringLiteral("Không tìm thấy file gốc"));
    ui.screenshot("originals-check");

    const fs::path destination = state->destination();
    EXPECT_EQ(destination, root / "Anh/Cưới An/Da chon RAW");
    copyAndWait();
    EXPECT_EQ(filesIn(destination), (std::set<std::string>{"P1431995.RW2", "P1431995.xmp"}));
    EXPECT_EQ(text("resultText"), QStringLiteral("Đã chép 2 tệp · không thấy file gốc của 1 ảnh"));
    EXPECT_TRUE(ui.item("editButton")->isVisible());
    // The result lists the RAW file but not the sidecar, although both were copied.
    EXPECT_EQ(selection.copyResult()->photos, std::vector<fs::path>{destination / "P1431995.RW2"});
    ui.screenshot("originals-copied");

    // A second copy into the same folder finds both files there, so it counts 0 copied and 2
    // present, and the folder's content stays the same.
    copyAndWait();
    EXPECT_EQ(text("resultText"), QStringLiteral("Đã chép 0 tệp · 2 đã có sẵn · không thấy file gốc của 1 ảnh"));
    EXPECT_EQ(filesIn(destination), (std::set<std::string>{"P1431995.RW2", "P1431995.xmp"}));

    // Unticking the only found photo leaves nothing to copy.
    state->toggleRow("P1431995.jpg");
    ui.settle();
    EXPECT_EQ(text("copyButton"), QStringLiteral("Chép file gốc"));
    EXPECT_FALSE(ui.item("copyButton")->isEnabled());
    EXPECT_DOUBLE_EQ(ui.item("rawRow-P1431995.jpg")->opacity(), 0.5);
}

TEST_F(RawCopySheetTest, CardsComeAndGoAndTheModeRenamesOnlyTheDefaultFolder) {
    openSheet();
    ASSERT_EQ(state->places()->rowCount(), 1);
    EXPECT_EQ(state->places()->data(state->places()->index(0), ui::OriginalsSources::NameRole), QStringLiteral("CARD"));
    ui.screenshot("originals-sources");
    searchAfter([&] { volumes.unmount(card); });
    EXPECT_EQ(state->places()->rowCount(), 0);
    EXPECT_FALSE(state->hasSources());
    EXPECT_TRUE(ui.item("sourceBanner")->isVisible());
    EXPECT_TRUE(ui.item("noCardHint")->isVisible());
    EXPECT_EQ(state->foundCount(), 0);
    ui.screenshot("originals-no-source");

    searchAfter([&] { volumes.mount(card); });
    EXPECT_EQ(state->foundCount(), 1);

    searchAfter([&] { state->setJpeg(true); });
    EXPECT_EQ(state->destination().filename(), "Da chon JPEG");
    EXPECT_EQ(state->foundCount(), 0) << "JPEG mode passes the RAW file over";
    // Choosing a folder by hand ends the automatic naming: without this call, going back to RAW
    // would be expected to rename "Da chon JPEG" again.
    state->setDestination(QUrl::fromLocalFile(QString::fromStdString((root / "Mine").string())));
    searchAfter([&] { state->setJpeg(false); });
    EXPECT_EQ(state->destination(), root / "Mine") << "a folder the user chose keeps its name";
}

TEST_F(RawCopySheetTest, ATitleOfTwoDotsStaysInsideTheRoot) {
    // Joined as it stands, ".." would turn root/Anh/.. into root itself. The expected path shows
    // the title replaced by "Album", one level below Anh.
    openSheet("..");
    EXPECT_EQ(state->destination(), root / "Anh/Album/Da chon RAW");
    copyAndWait();
    EXPECT_EQ(filesIn(root / "Anh/Album/Da chon RAW"), (std::set<std::string>{"P1431995.RW2", "P1431995.xmp"}));
}

// The places to search and the destination are chosen in the system's folder dialog.
TEST_F(RawCopySheetTest, BothFolderDialogsOpen) {
    openSheet();
    for (const char* name : {"sourceDialog", "destinationDialog"}) {
        SCOPED_TRACE(name);
        QObject* dialog = ui.object(name);
        ASSERT_TRUE(dialog);
        // Functions written in QML take their parameters as QVariant, so the dialog pointer is
        // wrapped before the call.
        QMetaObject::invokeMethod(ui.object("sheet"), "openDialog", Q_ARG(QVariant, QVariant::fromValue(dialog)));
        ui.settle();
        EXPECT_TRUE(dialog->property("visible").toBool()) << "the dialog opened";
        QMetaObject::invokeMethod(dialog, "reject");
        ui.settle();
        EXPECT_FALSE(dialog->property("visible").toBool());
    }
}

}  // namespace
}  // namespace velmora::test
