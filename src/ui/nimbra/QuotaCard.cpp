/*
 * Decides from the storage used and the presence of a live album where the storage card appears,
 * how full its bar is and what it says. Without usage data, the default card is shown in neither
 * place.
 */
#include "nimbra/QuotaCard.h"

#include "util/Localized.h"

#include <algorithm>

namespace velmora::ui {

QuotaCard QuotaCard::of(const std::optional<NimbraUsage>& usage, bool hasLiveAlbum) {
    QuotaCard card;
    if (!usage) return card;
    // A limit of 0 or less counts as share 0, which avoids the division and leaves the card
    // hidden.
    const double share = usage->max > 0 ? double(usage->used) / double(usage->max) : 0;
    card.value = usage->max < 1 ? 0 : std::min(share, 1.0);
    card.warning = usage->max > 0 && share >= 0.7;
    if (usage->max > 0) {
        // Both places can apply at once: at 50 % without a live album, outside and inside are both
        // true. From 70 % on, only outside is.
        card.outside = share >= 0.7 || !hasLiveAlbum;
        card.inside = share < 0.7;
    }
    if (usage->max >= 1) {
        // The full case is tested first because it also meets the 70 % condition. With 12 used of
        // 10, the bar stops at 1 while the share of 1.2 selects this text.
        if (share >= 1.0)
            card.hint =
                localized(QT_TRANSLATE_NOOP(
                    "Velmora", "Đã đầy: phiên đang chụp vẫn tải lên, nhưng chưa mở được phiên mới. Xoá phiên cũ")) +
                ".";
        else if (share >= 0.7) card.hint = localized(QT_TRANSLATE_NOOP("Velmora", "Sắp đầy Nimbra."));
    }
    return card;
}

}  // namespace velmora::ui
