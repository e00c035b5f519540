#pragma once

// The two forms of a dump: JSON for tools (the test suite compares geometry with it) and
// indented text for people. Both are written from work lists, not by recursion: a form may
// nest as deep as its reader allows.

#include "LayoutFacts.h"

#include <string>
#include <vector>

namespace corvane::host {

struct TDumpHeader {
  std::string Form;
  int Width = 0;
  int Height = 0;
};

std::string DumpToText(const TDumpHeader& Header, const std::vector<TControlFacts>& Controls);
// The JSON dump as printed, indented by two. Class strings and texts are bytes from the file
// and need not be UTF-8; JSON must be, so a byte that is not becomes U+FFFD.
std::string DumpToJsonText(const TDumpHeader& Header, const std::vector<TControlFacts>& Controls);

// A geometry value as the dump writes it: rounded to hundredths, so that float noise does
// not show.
double RoundForDump(float Value);

} // namespace corvane::host
