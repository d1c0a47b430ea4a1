#pragma once

#include <QObject>

namespace velmora {

class BrowsingState;
class PhotoCatalog;
class SelectionState;

// Virtual copies: more photos on one file, each with its own settings and marks.
class VirtualCopies : public QObject {
    Q_OBJECT

public:
    // Adds the copies to `catalog`, shows them in what `browsing` lists and makes them the
    // current photo of `selection`; all outlive it.
    VirtualCopies(PhotoCatalog& catalog, BrowsingState& browsing, SelectionState& selection);

    // A second photo on the current photo's file with its own copy of the settings and marks,
    // numbered within its family; it joins every album of the photo and becomes current.
    void create();

private:
    PhotoCatalog& m_catalog;
    BrowsingState& m_browsing;
    SelectionState& m_selection;
};

}  // namespace velmora
