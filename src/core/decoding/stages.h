#pragma once

#include "core/content/decoding_content.h"

#include <QString>
#include <vector>

namespace tirvanel {

// The distinct stage numbers of the practice words, ascending.
std::vector<int> stages(const DecodingContent& content);

// The words of stage `number`, in content order.
std::vector<DecodeWord> stage(const DecodingContent& content, int number);

// The words that come from the text `textId` (its reading review), in content
// order, each once.
std::vector<DecodeWord> fromText(const DecodingContent& content, const QString& textId);

// The last stage: answers in it never open a further one. At least 1, so an
// empty reading section still has a stage to be in.
int highestStage(const DecodingContent& content);

// Whether a stage's recent answers (oldest first, true = right at the first
// try) pass it: at least 5 of the last 6.
bool stagePassed(const std::vector<bool>& recent);

}  // namespace tirvanel
