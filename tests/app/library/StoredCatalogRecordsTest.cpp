/*
 * Pins the stored form of catalog records, library settings and restore journals by comparing them
 * with fixture files. Single record types go through a shared round-trip helper, while the catalog
 * file and the journal are compared byte for byte. A change to how a type is encoded therefore
 * fails here until its fixture changes with it.
 */
#include "RecordFixtures.h"

#include "library/CatalogFile.h"
#include "library/EditClipboard.h"
#include "library/ImportSettings.h"
#include "library/RestoreJournal.h"

#include <fstream>
#include <iterator>

namespace velmora {
namespace {

TEST(StoredRecords, CatalogRecordsKeepTheirStoredForm) {
    test::RecordFixtures fixtures("catalog");
    fixtures.expectRoundTrips<CatalogFile>("CatalogFile");
    fixtures.expectRoundTrips<PhotoRecord>("PhotoRecord");
    fixtures.expectRoundTrips<PhotoMeta>("PhotoMeta");
    fixtures.expectRoundTrips<Snapshot>("Snapshot");
    fixtures.expectRoundTrips<Album>("Album");
    fixtures.expectRoundTrips<Album::Kind>("Album::Kind");
    fixtures.expectRoundTrips<SmartRule>("SmartRule");
    fixtures.expectRoundTrips<AlbumFolder>("AlbumFolder");
    fixtures.expectRoundTrips<LiveGallery>("LiveGallery");
    fixtures.expectRoundTrips<TrashEntry>("TrashEntry");
    fixtures.expectRoundTrips<LegacySessionFile>("LegacySessionFile");
    fixtures.expectRoundTrips<LegacySessionFile::Photo>("LegacySessionFile::Photo");
}

// Opens in binary so that line ends are not translated and the comparison really is of bytes. A
// file that cannot be opened gives an empty string.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The catalog writes its photos first, then the other keys in order: the file as the app saves it.
TEST(StoredRecords, ACatalogFileReadsAndSavesToTheSameBytes) {
    const std::string stored = fileText(test::fixture("records/catalog-file.json"));
    const auto decoded = decodeCatalog(stored);
    ASSERT_TRUE(decoded) << decoded.error().message;
    // A skipped record would be absent from the encoded text, so this check tells a lost record
    // from a change of format.
    EXPECT_TRUE(decoded->skipped.empty());
    EXPECT_EQ(encodeCatalog(decoded->file), stored);
}

// A restore journal: its head line, then one line per placed file.
TEST(StoredRecords, ARestoreJournalIsWrittenAndReadInItsStoredForm) {
    const std::string stored = fileText(test::fixture("records/restore-journal.txt"));
    // The id, the catalog path and the placements have to match the fixture, because the journal
    // is compared with it as a whole.
    const auto entry = *Uuid::parse("5A1C0D2E-7B3F-4C8A-9D6E-1F2E3D4C5C00");
    // Non-ASCII letters and quotation marks in the names make their encoding part of the
    // comparison.
    const std::vector<RestorePlacement> placements{{"/ảnh/a.jpg", "/trash/a.jpg", "/ảnh/a (1).jpg"},
                                                   {"/ảnh/\"b\".jpg", "/trash/b.jpg", "/ảnh/\"b\".jpg"}};
    // An empty folder matters because reading the journals back expects to find exactly one.
    const auto folder = test::freshDirectory("restore-journal");
    RestoreJournal journal(folder, entry, "/catalog/Velmora.json", files::FileOps::posix());
    for (const auto& placement : placements) ASSERT_TRUE(journal.record(placement));
    ASSERT_TRUE(journal.written());
    EXPECT_EQ(fileText(*journal.written()), stored);

    const auto found = readRestoreJournals(folder);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].entry, entry);
    EXPECT_EQ(found[0].catalogFile, "/catalog/Velmora.json");
    EXPECT_EQ(found[0].placements, placements);
}

TEST(StoredRecords, LibrarySettingsKeepTheirStoredForm) {
    test::RecordFixtures fixtures("library-settings");
    fixtures.expectRoundTrips<ImportSettings>("ImportSettings");
    fixtures.expectRoundTrips<EditClipboard::Entry>("EditClipboard::Entry");
    fixtures.expectRoundTrips<RestorePlacement>("RestorePlacement");
}

}  // namespace
}  // namespace velmora
