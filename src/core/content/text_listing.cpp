/*
 * Ranks the texts that have passages, sorts them by rank and returns pointers to them, leaving the
 * bundle as it was.
 */
#include "core/content/text_listing.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <cstddef>

namespace tirvanel {

std::vector<const TextDoc*> listedTexts(const ContentBundle& bundle) {
    // The position in this array is the rank, so reordering it reorders the list.
    static constexpr std::array<QStringView, 3> pinned = {
        u"tx_bereishis_5752", u"tx_lech_lecha_5752", u"tx_vayeira_5751"};

    struct Ranked {
        std::size_t rank;
        const TextDoc* text;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(bundle.texts.size());
    for (std::size_t i = 0; i < bundle.texts.size(); ++i) {
        // Must be a reference: its address is kept, and a copy would be gone after this pass.
        const TextDoc& text = bundle.texts[i];
        if (text.passages.empty()) {
            continue;
        }
        // A pinned id ranks by its place among the pinned ids; any other text
        // by its place in the whole bundle, after them.
        const auto pin = std::find(pinned.begin(), pinned.end(), text.id);
        // With three pinned ids, an unpinned text at index 0 ranks 3, behind the pinned ranks 0 to
        // 2, even when no pinned text is present.
        const std::size_t rank = pin != pinned.end()
                                     ? static_cast<std::size_t>(pin - pinned.begin())
                                     : i + pinned.size();
        ranked.push_back({rank, &text});
    }
    // Ranks can tie only when texts share a pinned id; stability then keeps them in bundle order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.rank < b.rank; });

    std::vector<const TextDoc*> listed;
    listed.reserve(ranked.size());
    for (const Ranked& entry : ranked) {
        listed.push_back(entry.text);
    }
    return listed;
}

}  // namespace tirvanel
