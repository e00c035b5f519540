// Prints a generated table of the user's guide: guide_tables vocabulary | events

#include "GuideTables.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
  const std::string_view which = argc == 2 ? argv[1] : "";
  if (which == "vocabulary") std::fputs(corvane::guide::VocabularyTable().c_str(), stdout);
  else if (which == "events") std::fputs(corvane::guide::EventsTable().c_str(), stdout);
  else {
    std::fputs("usage: guide_tables vocabulary|events\n", stderr);
    return 2;
  }
  return 0;
}
