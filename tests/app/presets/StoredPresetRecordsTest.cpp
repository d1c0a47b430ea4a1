/*
 * One test hands each preset and community record type, paired with its name as text, to a single
 * RecordFixtures object opened for "presets". That object does all the comparing, so a record type
 * is covered here only if it has its own line.
 */
#include "RecordFixtures.h"

#include "presets/CommunityAPI.h"
#include "presets/CommunityItem.h"
#include "presets/PresetRecords.h"
#include "presets/SharedPayloads.h"

namespace velmora {
namespace {

TEST(StoredRecords, PresetAndCommunityRecordsKeepTheirWireForm) {
    test::RecordFixtures fixtures("presets");
    fixtures.expectRoundTrips<CommunityAPI::LikeState>("CommunityAPI::LikeState");
    fixtures.expectRoundTrips<CommunityAPI::NewItem>("CommunityAPI::NewItem");
    fixtures.expectRoundTrips<CommunityAPI::Page>("CommunityAPI::Page");
    fixtures.expectRoundTrips<CommunityItem>("CommunityItem");
    fixtures.expectRoundTrips<RemoteLUTList>("RemoteLUTList");
    fixtures.expectRoundTrips<RemoteLUTReply>("RemoteLUTReply");
    fixtures.expectRoundTrips<SharedLUTPayload>("SharedLUTPayload");
}

}  // namespace
}  // namespace velmora
