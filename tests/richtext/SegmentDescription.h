#pragma once

// Segments written as short text, so that a test can state a whole parse result in one
// line: 'a' 'b'(bold) <br> [img logo 32x16 right] [table 1x2] ...

#include <corvane/richtext/MarkupTypes.h>

#include <string>
#include <vector>

namespace corvane::testing {

std::string Describe(const THTMLTextSegment& Segment);
std::string Describe(const std::vector<THTMLTextSegment>& Segments);

} // namespace corvane::testing
