/*
 * Fills the fixture's running application with generated photos and leaves it on the project
 * screen with the first one current and selected. The photos are registered before the visible
 * list is refreshed, and the selection comes last because it names a registered id; count must be
 * at least 1.
 */
#include "ShellTesting.h"

#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Screens.h"
#include "library/SelectionState.h"

namespace velmora::test {

void ShellFixture::addPhotos(int count, std::optional<double> spacing) {
    Library& library = app->library();
    for (int i = 0; i < count; ++i) {
        auto photo = std::make_shared<PhotoItem>(Uuid::random(), folder / ("IMG_" + std::to_string(i) + ".JPG"),
                                                 EditSettings::neutral(), false);
        if (spacing) {
            PhotoMeta meta;
            // Times rise by index from a fixed start: a spacing of 2 puts the third photo 4
            // seconds after the first.
            meta.captureDate = Date{800'000'000.0 + *spacing * i};
            photo->meta = meta;
        }
        photos.push_back(photo);
        library.catalog().registerPhoto(photo);
    }
    library.browsing()->refreshVisible(false);
    library.navigation()->setScreen(Screen::Project);
    library.selectionState()->setCurrentID(photos[0]->id);
    library.selectionState()->setSelection({photos[0]->id});
}

}  // namespace velmora::test
