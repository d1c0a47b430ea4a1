/*
 * Checks that each service record below comes through a round trip unchanged against the stored
 * "service" fixtures; the text passed with a type names its fixture, so data saved in that form
 * stays readable.
 */
#include "RecordFixtures.h"

#include "service/Account.h"
#include "service/Api.h"
#include "service/Promo.h"
#include "service/Studio.h"

namespace velmora {
namespace {

TEST(StoredRecords, ServiceRecordsKeepTheirStoredForm) {
    test::RecordFixtures fixtures("service");
    fixtures.expectRoundTrips<Account>("Account");
    fixtures.expectRoundTrips<Promo>("Promo");
    fixtures.expectRoundTrips<Promo::Media>("Promo::Media");
    fixtures.expectRoundTrips<Promo::Action>("Promo::Action");
    fixtures.expectRoundTrips<Studio::Contact>("Studio::Contact");
    fixtures.expectRoundTrips<Studio::Info>("Studio::Info");
    fixtures.expectRoundTrips<API::Err>("API::Err");
    fixtures.expectRoundTrips<API::OK>("API::OK");
}

}  // namespace
}  // namespace velmora
