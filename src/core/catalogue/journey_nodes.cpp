#include "core/catalogue/journey_nodes.h"

#include "core/content/content_error.h"

#include <algorithm>

namespace tirvanel {

namespace {

const QString kReadingGlyph = u"אָ"_qs;

// Valid content never gets here with a broken id; a node must still be drawn,
// so such a passage is numbered by its place and a text without a slug has
// its id as one.
int numberOf(const Passage& passage, int place) {
    try {
        return passage.number();
    } catch (const ContentError&) {
        return place;
    }
}

QString slugOf(const TextDoc& text) {
    try {
        return text.slug();
    } catch (const ContentError&) {
        return text.id;
    }
}

// The label of the section holding the passage's first word; none when
// `from` names no section of the text.
std::optional<QString> sectionLabel(const TextDoc& text, const Passage& passage) {
    const QString sectionId = passage.from.section(u':', 0, 0);
    const auto found = std::find_if(text.sections.begin(), text.sections.end(),
                                    [&](const TextSection& s) { return s.id == sectionId; });
    if (found == text.sections.end()) {
        return std::nullopt;
    }
    return found->label;
}

JourneyNode readingNode(const JourneyInput& input, const S& s, bool& suggest) {
    JourneyNode node;
    node.glyph = kReadingGlyph;
    if (input.index == 0) {
        node.stars = input.reading.bestStageStars;
        node.points = input.reading.points;
        node.sectionTitle = s.readingTitle();
        suggest = !input.reading.started && !input.reading.skipped && !input.anyPassageStarred;
        node.state = node.stars >= 1 ? NodeState::done
                     : suggest       ? NodeState::current
                                     : NodeState::open;
    } else {
        node.stars = input.reading.reviewStars;
        node.sectionTitle = s.readingReview();
        node.reviewSlug = slugOf(*input.home);
        suggest = false;
        node.state = node.stars >= 1 ? NodeState::done : NodeState::open;
    }
    return node;
}

}  // namespace

QString nodeStateName(NodeState state) {
    switch (state) {
        case NodeState::locked:
            return u"locked"_qs;
        case NodeState::open:
            return u"open"_qs;
        case NodeState::current:
            return u"current"_qs;
        case NodeState::done:
            return u"done"_qs;
    }
    return u"locked"_qs;
}

Journey buildJourney(const JourneyInput& input, const S& s) {
    Journey journey;
    if (input.home == nullptr) {
        return journey;
    }
    const TextDoc& home = *input.home;
    bool suggest = false;
    journey.nodes.push_back(readingNode(input, s, suggest));

    journey.allPassagesDone = true;
    int previousStars = 0;
    std::optional<QString> previousLabel;
    for (std::size_t i = 0; i < home.passages.size(); ++i) {
        const Passage& passage = home.passages[i];
        const PassageResult result = input.resultOf ? input.resultOf(passage.id) : PassageResult{};
        JourneyNode node;
        node.number = numberOf(passage, static_cast<int>(i) + 1);
        node.passageId = passage.id;
        node.stars = result.stars;
        node.points = result.points;
        if (i > 0 && previousStars < 1) {
            node.state = NodeState::locked;
        } else {
            node.state = result.stars < 1 ? NodeState::open : NodeState::done;
        }
        const std::optional<QString> label = sectionLabel(home, passage);
        if (label && (i == 0 || label != previousLabel)) {
            node.sectionTitle = s.section(*label);
        }
        previousLabel = label;
        previousStars = result.stars;
        journey.allPassagesDone = journey.allPassagesDone && result.stars >= 1;
        journey.nodes.push_back(std::move(node));
    }

    // At most one node is current: the suggested reading node, else the first
    // open passage. An open reading or review node is never made current: a
    // learner who skipped the reading goes on with passage 1.
    for (std::size_t i = 0; i < journey.nodes.size(); ++i) {
        JourneyNode& node = journey.nodes[i];
        if (i > 0 && node.state == NodeState::open && journey.currentIndex < 0) {
            node.state = NodeState::current;
        }
        if (node.state == NodeState::current && journey.currentIndex < 0) {
            journey.currentIndex = static_cast<int>(i);
        }
        if (node.state == NodeState::done) {
            journey.anyDone = true;
            journey.lastDone = static_cast<int>(i);
        }
    }
    return journey;
}

const TextDoc* resumeText(const Catalogue& catalogue, const StarsOf& starsOf) {
    const auto found = std::find_if(catalogue.begin(), catalogue.end(), [&](const TextDoc* text) {
        return std::any_of(text->passages.begin(), text->passages.end(),
                           [&](const Passage& passage) { return starsOf(passage.id) < 1; });
    });
    return found == catalogue.end() ? nullptr : *found;
}

}  // namespace tirvanel
