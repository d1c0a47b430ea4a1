/*
 * Puts the stored export and Google delivery records through round-trip checks, one fixture set
 * per test. Each check takes the type as template argument and its name again as a string, so the
 * two must be changed together when a record is renamed.
 */
#include "RecordFixtures.h"

#include "delivery/ExportRecord.h"
#include "delivery/GoogleRecords.h"
#include "render/ExportSettings.h"

namespace velmora {
namespace {

TEST(StoredRecords, ExportRecordsKeepTheirStoredForm) {
    test::RecordFixtures fixtures("export");
    fixtures.expectRoundTrips<ExportSettings>("ExportSettings");
    fixtures.expectRoundTrips<ExportRecord>("ExportRecord");
    fixtures.expectRoundTrips<ExportRecord::File>("ExportRecord::File");
}

TEST(StoredRecords, GoogleRecordsKeepTheirStoredForm) {
    test::RecordFixtures fixtures("google");
    fixtures.expectRoundTrips<GoogleTokens>("GoogleTokens");
    fixtures.expectRoundTrips<GoogleTokenResponse>("GoogleTokenResponse");
    fixtures.expectRoundTrips<GoogleAlbumRef>("GoogleAlbumRef");
    fixtures.expectRoundTrips<GoogleUploadRecord>("GoogleUploadRecord");
}

}  // namespace
}  // namespace velmora
