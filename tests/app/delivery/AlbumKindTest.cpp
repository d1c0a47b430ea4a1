/*
 * Checks how an album's kind is told from its live flag and the ending of its title, and that the
 * titles the app makes are recognised again. A small translator stands in for the English language
 * and is installed only around the calls that need it. The Vietnamese ending is known in both
 * languages, the English one only while the translator is installed.
 */
#include "delivery/AlbumKind.h"
#include "delivery/GalleryRecords.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace velmora {
namespace {

// Translates a single text. The null QString for any other source makes Qt fall back to the source
// text.
class EditedPhotosInEnglish : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return QString::fromUtf8(source) == QStringLiteral("Ảnh đã chỉnh") ? QStringLiteral("Edited Photos")
                                                                           : QString();
    }
    // A QTranslator with no file loaded reports itself empty; this one answers from code, so it
    // has to say otherwise.
    bool isEmpty() const override { return false; }
};

// The flag stays optional because the cases tell an absent one from false.
gallery::Remote album(std::string title, std::optional<bool> live) {
    gallery::Remote remote;
    remote.title = std::move(title);
    remote.live = live;
    return remote;
}

TEST(AlbumKind, TellsEditedAlbumsByTheirTitleInEitherLanguage) {
    EditedPhotosInEnglish english;
    const struct {
        std::string title;
        std::optional<bool> live;
        bool inEnglish;
        AlbumKind want;
        const char* why;
    } cases[] = {
        {"Cưới · Ảnh đã chỉnh", std::nullopt, false, AlbumKind::Pick, "no live flag: a pick album whatever its title"},
        {"Cưới · Ảnh đã chỉnh", false, false, AlbumKind::Pick, "not live"},
        {"Cưới · Ảnh đã chỉnh", true, false, AlbumKind::Edited, "the Vietnamese suffix"},
        {"Cưới · Ảnh đã chỉnh ", true, false, AlbumKind::Live, "a space after the last letter"},
        {"Ảnh đã chỉnh", true, false, AlbumKind::Edited, "the suffix alone"},
        {"Cưới · A\u0309nh đa\u0303 chi\u0309nh", true, false, AlbumKind::Edited, "decomposed marks"},
        {"Wedding · Edited Photos", true, true, AlbumKind::Edited, "made in English, read in English"},
        {"Cưới · Ảnh đã chỉnh", true, true, AlbumKind::Edited, "made in Vietnamese, read in English"},
        {"Wedding · Edited Photos", true, false, AlbumKind::Live, "English words mean nothing in Vietnamese"},
        {"Wedding · edited photos", true, true, AlbumKind::Live, "case counts"},
        {"Wedding", true, true, AlbumKind::Live, "a plain live album"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.inEnglish) QCoreApplication::installTranslator(&english);
        EXPECT_EQ(albumKind(album(c.title, c.live)), c.want);
        // Removed after each case so the next one starts in Vietnamese; EXPECT above does not
        // leave the loop, so this line is reached even after a mismatch.
        QCoreApplication::removeTranslator(&english);
    }
}

TEST(AlbumKind, AnEditedAlbumIsNamedSoItsKindIsKnownAgain) {
    EXPECT_EQ(editedAlbumTitle("Cưới"), "Cưới · Ảnh đã chỉnh");
    EditedPhotosInEnglish english;
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(editedAlbumTitle("Wedding"), "Wedding · Edited Photos");
    // The title is made and read under the same translator, which ties the two functions together
    // without a fixed string between them.
    EXPECT_EQ(albumKind(album(editedAlbumTitle("Wedding"), true)), AlbumKind::Edited);
    QCoreApplication::removeTranslator(&english);
}

}  // namespace
}  // namespace velmora
