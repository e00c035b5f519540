#pragma once

// The tables of the user's guide (docs/guide) that are made from the library itself: the
// class vocabulary and the events a form file binds. The guide's test compares them with
// the pages; guide_tables prints them to paste in.

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace corvane::guide {

struct TVocabularyRow {
  std::string Classes;    // as the guide shows them
  std::string WhatItDoes;
  std::string Breakpoints;
  std::string Example;    // a class string the setter accepts
  std::function<bool(std::string_view Name)> Covers; // which known classes the row describes
};

std::vector<TVocabularyRow> VocabularyRows();
std::string VocabularyTable();
// "(Sender, Key&, KeyChar&, Shift)"; empty for a handler type the guide does not name.
std::string HandlerArguments(const std::type_info& HandlerType);
std::string EventsTable();

} // namespace corvane::guide
