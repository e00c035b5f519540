#pragma once

// Turns the tokens of one property value in a form file into a TPropertyValue of the
// property's kind, with an error naming what was expected when the value does not fit.

#include <corvane/platform/FormLexer.h>
#include <corvane/platform/Properties.h>

#include <string_view>

namespace corvane {

// What an error message says about the property being read.
struct TPropertyTarget {
  std::string_view ClassName; // class of the object in whose block the property stands
  std::string_view Path;      // the property's name or dotted path as written
};

// Reads the value that starts at the lexer's current token and leaves the lexer on the
// value's last token. Not for Object properties (which take no value) nor for Component
// properties (which the reader resolves by name at the end of the file).
TPropertyValue ReadPropertyValue(TFormLexer& Lexer, const TPropertyInfo& Property,
                                 const TPropertyTarget& Target);

// "the property Align of TButton"-style prefix shared by the reader's messages.
std::string DescribeTarget(const TPropertyTarget& Target);

// How the value starting at Token reads in an error message ("a string", "a set", ...).
std::string DescribeValueStart(const TFormToken& Token);

} // namespace corvane
