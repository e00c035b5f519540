/*
 * Writes the collected facts of a form as JSON or as indented text, with geometry passing through
 * RoundForDump in both. The JSON library prints the header and each control's own fields, which
 * takes care of quoting and escaping. The nesting is put together as text: the closing brace of a
 * printed object is cut off, the children are appended, and the brace is written again later. The
 * indents used for printing and for cutting must therefore agree exactly.
 */
#include "DumpFormat.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace corvane::host {

namespace {

using nlohmann::ordered_json;

ordered_json EdgesToJson(const TEdges& Edges) {
  return {{"left", RoundForDump(Edges.Left)},
          {"top", RoundForDump(Edges.Top)},
          {"right", RoundForDump(Edges.Right)},
          {"bottom", RoundForDump(Edges.Bottom)}};
}

ordered_json RectToJson(const TRectF& Rect) {
  return {{"x", RoundForDump(Rect.Left)},
          {"y", RoundForDump(Rect.Top)},
          {"width", RoundForDump(Rect.Width())},
          {"height", RoundForDump(Rect.Height())}};
}

// A control's own fields; its children are written after them by the caller.
ordered_json ControlFieldsToJson(const TControlFacts& Facts) {
  // ordered_json keeps the order of insertion, so the fields are printed in the order assigned
  // here.
  ordered_json node;
  node["class"] = Facts.ClassName;
  node["name"] = Facts.Name;
  // null means that the control has no record; an empty string means a record without classes.
  node["classes"] = Facts.HasRecord ? ordered_json(Facts.ClassString) : ordered_json(nullptr);
  node["text"] = Facts.Text ? ordered_json(*Facts.Text) : ordered_json(nullptr);
  // An empty breakpoint marks a control without a grid placement, and the three placement fields
  // then become null together.
  const bool placed = !Facts.Breakpoint.empty();
  node["breakpoint"] = placed ? ordered_json(Facts.Breakpoint) : ordered_json(nullptr);
  node["span"] = placed ? ordered_json(Facts.Span) : ordered_json(nullptr);
  node["layoutIndex"] = placed ? ordered_json(Facts.LayoutIndex) : ordered_json(nullptr);
  node["rect"] = RectToJson(Facts.Bounds);
  node["margins"] = EdgesToJson(Facts.Margins);
  node["padding"] = EdgesToJson(Facts.Padding);
  return node;
}

// Value as the JSON dump prints it (indented by two), every line after the first indented
// further by Indent.
std::string Printed(const ordered_json& Value, const std::string& Indent) {
  // The replace handler matters: by default dump throws on bytes that are not UTF-8.
  const std::string text = Value.dump(2, ' ', false, ordered_json::error_handler_t::replace);
  std::string out;
  for (const char c : text) {
    out += c;
    // Line breaks inside strings are already escaped as \n by dump, so only layout breaks are
    // indented.
    if (c == '\n') out += Indent;
  }
  return out;
}

// The controls and their children as the "controls" array of the dump, written level by
// level from a work list: forms may nest thousands of levels deep.
void AppendControlsArray(std::string& Out, const std::vector<TControlFacts>& Controls, const std::string& Indent) {
  // One array that is still being written. Controls points into the caller's data, and Next is the
  // index of the control to write next.
  struct TOpenList {
    const std::vector<TControlFacts>* Controls;
    std::size_t Next;
    std::string Indent; // of the list's closing bracket
  };
  if (Controls.empty()) {
    Out += "[]";
    return;
  }
  Out += "[\n";
  std::vector<TOpenList> open{{&Controls, 0, Indent}};
  while (!open.empty()) {
    // This reference is invalid after a push or pop on open, which is why the parent is fetched
    // again with open.back() below.
    TOpenList& list = open.back();
    if (list.Next == list.Controls->size()) {
      // A finished list closes its bracket and then the object of the control that owns it, which
      // was left open when its children began. The outermost list has no such owner.
      Out += "\n" + list.Indent + "]";
      open.pop_back();
      if (!open.empty()) Out += "\n" + open.back().Indent + "  }";
      continue;
    }
    const TControlFacts& facts = (*list.Controls)[list.Next++];
    const std::string indent = list.Indent + "  ";
    // Next has already moved on, so a value above 1 means that a sibling was written before this
    // one.
    if (list.Next > 1) Out += ",\n";
    std::string fields = Printed(ControlFieldsToJson(facts), indent);
    // Cuts the line break, the indent and the brace. At the top level the indent is four spaces,
    // so six characters go.
    fields.resize(fields.size() - 2 - indent.size()); // the closing "\n}"
    Out += indent + fields + ",\n" + indent + "  \"children\": ";
    if (facts.Children.empty()) {
      Out += "[]\n" + indent + "}";
      continue;
    }
    Out += "[\n";
    // The object stays open here. Its children are written by the next rounds, and its brace
    // follows when their list is used up.
    open.push_back({&facts.Children, 0, indent + "  "});
  }
}

std::string EdgesToText(const TEdges& Edges) {
  return fmt::format("{},{},{},{}", RoundForDump(Edges.Left), RoundForDump(Edges.Top), RoundForDump(Edges.Right),
                     RoundForDump(Edges.Bottom));
}

// A text on one line: quotes, backslashes and line breaks escaped.
std::string QuotedForText(const std::string& Text) {
  std::string quoted;
  for (const char c : Text) {
    if (c == '"' || c == '\\') quoted += '\\';
    // A line break becomes the two characters \n and a carriage return is dropped, so "a\r\nb" and
    // "a\nb" print alike.
    if (c == '\n') quoted += "\\n";
    else if (c != '\r') quoted += c;
  }
  return quoted;
}

void AppendControlText(std::string& Out, const TControlFacts& Facts) {
  // Depth 0 is indented by two spaces, under the header line; depth 2 by six.
  const std::string indent(static_cast<std::size_t>(Facts.Depth + 1) * 2, ' ');
  Out += fmt::format("{}{} {}", indent, Facts.Name.empty() ? "(unnamed)" : Facts.Name, Facts.ClassName);
  if (!Facts.Breakpoint.empty()) {
    // A negative span stands for auto.
    const std::string span = Facts.Span < 0 ? "auto" : std::to_string(Facts.Span);
    Out += fmt::format(" [{} span {} index {}]", Facts.Breakpoint, span, Facts.LayoutIndex);
  }
  const TRectF& r = Facts.Bounds;
  Out += fmt::format(" x={} y={} w={} h={}", RoundForDump(r.Left), RoundForDump(r.Top), RoundForDump(r.Width()),
                     RoundForDump(r.Height()));
  Out += fmt::format(" margins={} padding={}", EdgesToText(Facts.Margins), EdgesToText(Facts.Padding));
  if (Facts.HasRecord) Out += fmt::format(" classes=\"{}\"", Facts.ClassString);
  if (Facts.Text) Out += fmt::format(" text=\"{}\"", QuotedForText(*Facts.Text));
  Out += '\n';
}

} // namespace

double RoundForDump(float Value) {
  // 12.3456 becomes 1234.56, rounds to 1235 and returns as 12.35.
  const double rounded = std::round(static_cast<double>(Value) * 100.0) / 100.0;
  // -0.001 rounds to negative zero, which compares equal to 0 and is replaced by a plain 0.0.
  return rounded == 0 ? 0.0 : rounded; // no "-0"
}

std::string DumpToJsonText(const TDumpHeader& Header, const std::vector<TControlFacts>& Controls) {
  ordered_json head;
  head["form"] = Header.Form;
  head["width"] = Header.Width;
  head["height"] = Header.Height;
  std::string out = Printed(head, "");
  // The header is printed without extra indent, so its end is exactly two characters.
  out.resize(out.size() - 2); // the closing "\n}"
  out += ",\n  \"controls\": ";
  AppendControlsArray(out, Controls, "  ");
  return out + "\n}";
}

std::string DumpToText(const TDumpHeader& Header, const std::vector<TControlFacts>& Controls) {
  std::string out = fmt::format("{} {}x{}\n", Header.Form, Header.Width, Header.Height);
  ForEachFacts(Controls, [&out](const TControlFacts& Facts) { AppendControlText(out, Facts); });
  return out;
}

} // namespace corvane::host
