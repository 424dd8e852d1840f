/*
 * Answers queries over the practice words of a DecodingContent, by stage number or by source text,
 * and judges whether a run of answers passes a stage. Nothing is kept between calls and the
 * content is only read, so the functions can be called in any order.
 */
#include "core/decoding/stages.h"

#include <algorithm>

namespace tirvanel {

namespace {
constexpr std::size_t kPassWindow = 6;
constexpr std::ptrdiff_t kPassRight = 5;
}  // namespace

std::vector<int> stages(const DecodingContent& content) {
    std::vector<int> numbers;
    numbers.reserve(content.words.size());
    for (const DecodeWord& word : content.words) {
        numbers.push_back(word.stage);
    }
    std::sort(numbers.begin(), numbers.end());
    // std::unique drops only neighbouring equals, so the sort has to come first: 2, 1, 2 becomes
    // 1, 2, 2 and then 1, 2.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

std::vector<DecodeWord> stage(const DecodingContent& content, int number) {
    std::vector<DecodeWord> words;
    std::copy_if(content.words.begin(), content.words.end(), std::back_inserter(words),
                 [number](const DecodeWord& word) { return word.stage == number; });
    return words;
}

std::vector<DecodeWord> fromText(const DecodingContent& content, const QString& textId) {
    // A word lists each source once in sane content, but a repeated id must
    // still not ask the word twice: test membership, not count.
    std::vector<DecodeWord> words;
    std::copy_if(content.words.begin(), content.words.end(), std::back_inserter(words),
                 [&textId](const DecodeWord& word) {
                     return std::find(word.sources.begin(), word.sources.end(), textId) !=
                            word.sources.end();
                 });
    return words;
}

int highestStage(const DecodingContent& content) {
    int highest = 1;
    for (const DecodeWord& word : content.words) {
        highest = std::max(highest, word.stage);
    }
    return highest;
}

bool stagePassed(const std::vector<bool>& recent) {
    if (recent.size() < kPassWindow) {
        return false;
    }
    // The size check above keeps this iterator inside the vector. Older answers fall out of the
    // window: false, five times true, false leaves five right among the last six and passes.
    const auto window = recent.end() - static_cast<std::ptrdiff_t>(kPassWindow);
    return std::count(window, recent.end(), true) >= kPassRight;
}

}  // namespace tirvanel
