#pragma once

#include "core/catalogue/home_text_choice.h"
#include "core/content/text_doc.h"
#include "core/strings/strings.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tirvanel {

enum class NodeState { locked, open, current, done };

// "locked", "open", "current" or "done".
QString nodeStateName(NodeState state);

// One stop of the home screen's journey: the reading (or reading review)
// node first, then one per passage of the home text.
struct JourneyNode {
    int number = 0;  // the passage's number; 0 for the reading node
    std::optional<QString> passageId;
    std::optional<QString> glyph;       // shown instead of the number
    std::optional<QString> reviewSlug;  // only on the reading-review node
    NodeState state = NodeState::locked;
    int stars = 0;
    int points = 0;
    std::optional<QString> sectionTitle;  // a divider drawn above the node

    bool operator==(const JourneyNode&) const = default;
};

// What the reading node needs of the reading practice's progress.
struct ReadingFigures {
    int bestStageStars = 0;  // the highest stars of any stage, 0 before any
    int points = 0;
    bool started = false;
    bool skipped = false;
    int reviewStars = 0;  // of the home text's reading review
};

struct PassageResult {
    int stars = 0;
    int points = 0;
};

// A passage's result; the empty one for a passage never finished.
using PassageResultOf = std::function<PassageResult(const QString& passageId)>;

struct JourneyInput {
    const TextDoc* home = nullptr;
    int index = 0;  // the home text's position in the catalogue
    ReadingFigures reading{};
    PassageResultOf resultOf{};
    bool anyPassageStarred = false;  // of any text at all
};

struct Journey {
    std::vector<JourneyNode> nodes;
    bool anyDone = false;
    // Every passage of the home text has at least one star.
    bool allPassagesDone = false;
    int currentIndex = -1;  // the one current node, -1 when none
    int lastDone = -1;      // the last done node, -1 when none
};

// The journey of the home text. The reading node is suggested (current) only
// to a learner who has not begun anything, so passage 1 waits behind it; any
// later passage stays locked until the one before it has a star.
Journey buildJourney(const JourneyInput& input, const S& s);

// Where to continue: the first catalogue text with a passage under one star,
// or nullptr when every passage is done.
const TextDoc* resumeText(const Catalogue& catalogue, const StarsOf& starsOf);

}  // namespace tirvanel
