#pragma once

#include "delivery/GalleryRecords.h"
#include "library/Album.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora::ui {

// What the header's Nimbra button shows: the account's storage nearly full (used/max at 0.7 or
// more of the client list's usage, never the upload engine's), the hearts of the submissions not
// seen yet, and the album its click preselects (the first of them).
struct NimbraButtonFacts {
    bool nearlyFull = false;
    long long hearts = 0;
    bool hasNew = false;
    std::optional<std::string> first;
    friend bool operator==(const NimbraButtonFacts&, const NimbraButtonFacts&) = default;
};
NimbraButtonFacts nimbraButtonFacts(const std::optional<NimbraUsage>& usage,
                                    const std::vector<gallery::Remote>& newSelections);

// What a project card's Nimbra badge shows: live ("Live" or "QR"), the hearts of the project's
// listed albums, whether a submission of them is unseen, and the album its click opens (the first
// unseen one, else the live album, else the delivered one).
struct NimbraBadgeFacts {
    bool shown = false;  // the project has a live or a delivered album
    bool live = false;
    bool on = false;
    long long hearts = 0;
    bool isNew = false;
    std::string target;
    friend bool operator==(const NimbraBadgeFacts&, const NimbraBadgeFacts&) = default;
};
NimbraBadgeFacts nimbraBadgeFacts(const Album& project, const std::vector<gallery::Remote>& galleries,
                                  const std::map<std::string, std::string>& seenSubmits);

}  // namespace velmora::ui
