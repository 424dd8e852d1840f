/*
 * Cuts a window of chunks around the asked words and turns it into plain and highlighted segments.
 * The window first spans the asked chunks, then grows each way until a sentence end, the
 * paragraph's edge or kReach stops it.
 */
#include "core/gloss/sentence_context.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace tirvanel {
namespace {

// How far the context reaches past the asked words when no sentence ends.
constexpr std::size_t kReach = 7;

// Only the trail is searched, so a full stop inside the core ends nothing. A colon or semicolon
// counts as an end; a comma does not.
bool endsSentence(const Chunk& chunk) {
    for (const QChar c : chunk.trail) {
        if (c == u'.' || c == u'?' || c == u'!' || c == u':' || c == u';') {
            return true;
        }
    }
    return false;
}

// A chunk without a word index is never asked.
bool isAsked(const Chunk& chunk, const QSet<int>& indexes) {
    return chunk.index && indexes.contains(*chunk.index);
}

}  // namespace

std::vector<ContextSegment> sentenceContext(std::span<const Chunk> chunks,
                                            const QSet<int>& indexes) {
    // chunks.size() stands for "none found" and is tested below.
    std::size_t first = chunks.size();
    std::size_t last = 0;
    for (std::size_t c = 0; c < chunks.size(); ++c) {
        if (isAsked(chunks[c], indexes)) {
            first = std::min(first, c);
            last = c;
        }
    }
    if (first == chunks.size()) {
        throw std::invalid_argument("sentenceContext: no chunk holds the asked words");
    }

    std::size_t start = first;
    // With first at 10, start stops at 3 at the latest.
    while (start > 0 && first - start < kReach && !endsSentence(chunks[start - 1])) {
        --start;
    }
    std::size_t end = last;
    // Testing chunks[end] itself means an asked word that closes its sentence adds nothing after
    // it.
    while (end + 1 < chunks.size() && end - last < kReach && !endsSentence(chunks[end])) {
        ++end;
    }

    std::vector<ContextSegment> segments;
    // Only a cut made by kReach gets the ellipsis.
    if (start > 0 && !endsSentence(chunks[start - 1])) {
        segments.push_back({u"… "_qs, false});
    }
    for (std::size_t c = start; c <= end; ++c) {
        const Chunk& chunk = chunks[c];
        const QString gap = c == end ? QString() : u" "_qs;
        if (!isAsked(chunk, indexes)) {
            segments.push_back({chunk.lead + chunk.core + chunk.trail + gap, false});
            continue;
        }
        if (!chunk.lead.isEmpty()) {
            segments.push_back({chunk.lead, false});
        }
        segments.push_back({chunk.core, true});
        segments.push_back({chunk.trail + gap, false});
    }
    if (end + 1 < chunks.size() && !endsSentence(chunks[end])) {
        segments.push_back({u" …"_qs, false});
    }
    return segments;
}

}  // namespace tirvanel
