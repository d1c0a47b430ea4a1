/*
 * Copies edit settings between photos by paste and by sync, and checks that just the chosen parts
 * move. A copy is written to the system clipboard as JSON under a MIME type of its own and read
 * back from there for a paste, so the fixture clears the clipboard before each test. A paste goes
 * to the selected photos except the one copied from; sync takes its source from the selection
 * anchor and passes over that photo among the receivers.
 */
#include "EditingFixture.h"
#include "HostileFiles.h"

#include "library/EditModule.h"
#include "library/EditModuleRules.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gmock/gmock.h>

namespace velmora {
namespace {

using P = SettingsPart;

class CopySettingsTest : public test::EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        QGuiApplication::clipboard()->clear();
    }
};

// Which module shows each part's fields (effects and the LUT share the effects part).
bool partChanged(SettingsPart part, const EditSettings& a, const EditSettings& b) {
    switch (part) {
    case P::Basic: return differs(EditModule::Color, a, b);
    case P::Beauty: return differs(EditModule::Portrait, a, b);
    // No module is compared for Body, so one field speaks for the part. The Portrait comparison
    // must not see that field, or pasting Body alone would count as a change to Beauty.
    case P::Body: return a.beauty.legLengthen != b.beauty.legLengthen;
    case P::Effects: return differs(EditModule::Effects, a, b) || differs(EditModule::Lut, a, b);
    case P::Background: return differs(EditModule::Background, a, b);
    case P::Clothes: return differs(EditModule::Clothes, a, b);
    case P::Crop: return differs(EditModule::Crop, a, b);
    case P::Local: return differs(EditModule::Local, a, b);
    }
    // Reached only for a value outside the enumerators. With no default case, a compiler can warn
    // when a new part has no case.
    return false;
}

TEST_F(CopySettingsTest, EachPartPastesBetweenTwoPhotos) {
    for (const SettingsPart part : kSettingsParts) {
        SCOPED_TRACE(std::string(rawValue(part)));
        const PhotoRef source = addPhoto("s.jpg", test::editedEverywhere());
        EditSettings own = EditSettings::neutral();
        // Face tags and healing spots refer to places in this one picture, so no part carries them
        // and a paste must leave them as they are.
        own.beauty.faceTags = {{0.2, 0.2, PersonGroup::Man}};
        own.manual.heal = {HealSpot{.x = 0.2}};
        const PhotoRef receiver = addPhoto("r.jpg", own);
        open(source);
        library->presetUse()->copySettings({part});
        EXPECT_EQ(library->navigation()->lastMessage(),
                  "Đã sao chép: " + title(part) + " — chọn ảnh rồi Ctrl+V để dán");
        open(receiver);
        library->presetUse()->pasteSettings();

        EXPECT_EQ(receiver->settings(), settingsParts::merged(source->settings(), {part}, own));
        // Guards the comparison above: if source and receiver did not differ in this part, the
        // merge would match although nothing was pasted.
        EXPECT_TRUE(partChanged(part, receiver->settings(), own));
        for (const SettingsPart other : kSettingsParts) {
            if (other == part) continue;
            EXPECT_FALSE(partChanged(other, receiver->settings(), own)) << rawValue(other);
        }
        EXPECT_EQ(receiver->settings().beauty.faceTags, own.beauty.faceTags);
        EXPECT_EQ(receiver->settings().manual, own.manual);
        EXPECT_EQ(library->navigation()->lastMessage(), "Đã dán (" + title(part) + ") cho 1 ảnh");
        library->editing()->undo();
        EXPECT_EQ(receiver->settings(), own);
    }
}

TEST_F(CopySettingsTest, TheCopyLivesOnTheSystemClipboardInItsOwnFormat) {
    const PhotoRef source = addPhoto("s.jpg", test::editedEverywhere());
    open(source);
    library->presetUse()->copySettings({kSettingsParts.begin(), kSettingsParts.end()});
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã sao chép: tất cả — chọn ảnh rồi Ctrl+V để dán");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasFormat(EditClipboard::kMimeType));
    const auto entry = library->presetUse()->clipboard();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->settings, source->settings());
    EXPECT_EQ(entry->sourceID, source->id);
    // Eight parts, one for each case in partChanged().
    EXPECT_EQ(entry->parts.size(), 8u);

    // Plain text replaces the whole clipboard content, so the copy is gone; a copy remembered
    // inside the program would still be found here and fail the test.
    QGuiApplication::clipboard()->setText("plain text from elsewhere");
    EXPECT_FALSE(library->presetUse()->clipboard());
    library->presetUse()->pasteSettings();
    EXPECT_EQ(library->navigation()->lastMessage(), "Chưa sao chép chỉnh sửa nào — mở một ảnh rồi bấm Ctrl+C");

    // Settings of our own type from elsewhere that do not read: said why, and nothing changes.
    const PhotoRef receiver = addPhoto("r.jpg");
    const EditSettings before = receiver->settings();
    // A receiver is selected so that the refusal comes from the unreadable text and not from
    // having nowhere to paste.
    select({receiver});
    for (const std::string& text :
         {test::deeplyNested(100'000, false, "settings"), std::string("{\"settings\": NaN}")}) {
        auto mime = std::make_unique<QMimeData>();
        mime->setData(EditClipboard::kMimeType, QByteArray::fromStdString(text));
        // The clipboard takes ownership of the data, hence release().
        QGuiApplication::clipboard()->setMimeData(mime.release());
        library->presetUse()->pasteSettings();
        // The start alone is compared because the parser's own words after it may differ between
        // the two texts.
        EXPECT_THAT(library->navigation()->lastMessage().value_or(""),
                    testing::StartsWith("Không dán được chỉnh sửa đã sao chép: JSON parse failed"));
        EXPECT_EQ(receiver->settings(), before);
    }
}

TEST_F(CopySettingsTest, PasteSkipsTheSourceAndCountsTheOthers) {
    const PhotoRef a = addPhoto("a.jpg", test::editedEverywhere());
    const PhotoRef b = addPhoto("b.jpg"), c = addPhoto("c.jpg");
    open(a);
    library->presetUse()->copySettings({P::Basic});
    library->presetUse()->pasteSettings();
    EXPECT_EQ(library->navigation()->lastMessage(), "Chọn ảnh khác để dán chỉnh sửa vào");
    // The source is among the three selected photos and is passed over, which leaves a count of 2.
    select({a, b, c});
    library->presetUse()->pasteSettings();
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã dán (Điều chỉnh) cho 2 ảnh");
    EXPECT_EQ(b->settings().basic.exposure, 0.7);
    EXPECT_EQ(c->settings().basic.exposure, 0.7);
    library->presetUse()->copySettings({});  // nothing chosen: the clipboard stays
    EXPECT_EQ(library->presetUse()->clipboard()->parts, std::set<SettingsPart>{P::Basic});
}

TEST_F(CopySettingsTest, SyncCopiesFromTheAnchorOnceAndReportsZeroReceivers) {
    const PhotoRef a = addPhoto("a.jpg", test::editedEverywhere());
    const PhotoRef b = addPhoto("b.jpg"), c = addPhoto("c.jpg");
    select({b, a, c});
    // The anchor is a although b comes first in the selection, so taking the first selected photo
    // as the source would fail here.
    library->selectionState()->setSelectionAnchor(a->id);
    library->presetUse()->sync({P::Crop}, {a, b, c});
    EXPECT_EQ(b->settings().crop.angle, 3);
    EXPECT_EQ(c->settings().crop.angle, 3);
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã đồng bộ Cắt & xoay cho 2 ảnh");
    library->presetUse()->sync({P::Crop}, {a});
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã đồng bộ Cắt & xoay cho 0 ảnh");
}

}  // namespace
}  // namespace velmora
