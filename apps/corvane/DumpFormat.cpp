#include "DumpFormat.h"

#include <fmt/format.h>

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

ordered_json ControlToJson(const TControlFacts& Facts) {
  ordered_json node;
  node["class"] = Facts.ClassName;
  node["name"] = Facts.Name;
  node["classes"] = Facts.HasRecord ? ordered_json(Facts.ClassString) : ordered_json(nullptr);
  node["text"] = Facts.Text ? ordered_json(*Facts.Text) : ordered_json(nullptr);
  const bool placed = !Facts.Breakpoint.empty();
  node["breakpoint"] = placed ? ordered_json(Facts.Breakpoint) : ordered_json(nullptr);
  node["span"] = placed ? ordered_json(Facts.Span) : ordered_json(nullptr);
  node["layoutIndex"] = placed ? ordered_json(Facts.LayoutIndex) : ordered_json(nullptr);
  node["rect"] = RectToJson(Facts.Bounds);
  node["margins"] = EdgesToJson(Facts.Margins);
  node["padding"] = EdgesToJson(Facts.Padding);
  ordered_json children = ordered_json::array();
  for (const TControlFacts& child : Facts.Children) children.push_back(ControlToJson(child));
  node["children"] = std::move(children);
  return node;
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
    if (c == '\n') quoted += "\\n";
    else if (c != '\r') quoted += c;
  }
  return quoted;
}

void AppendControlText(std::string& Out, const TControlFacts& Facts) {
  const std::string indent(static_cast<std::size_t>(Facts.Depth + 1) * 2, ' ');
  Out += fmt::format("{}{} {}", indent, Facts.Name.empty() ? "(unnamed)" : Facts.Name, Facts.ClassName);
  if (!Facts.Breakpoint.empty()) {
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
  for (const TControlFacts& child : Facts.Children) AppendControlText(Out, child);
}

} // namespace

double RoundForDump(float Value) {
  const double rounded = std::round(static_cast<double>(Value) * 100.0) / 100.0;
  return rounded == 0 ? 0.0 : rounded; // no "-0"
}

ordered_json DumpToJson(const TDumpHeader& Header, const std::vector<TControlFacts>& Controls) {
  ordered_json root;
  root["form"] = Header.Form;
  root["width"] = Header.Width;
  root["height"] = Header.Height;
  ordered_json controls = ordered_json::array();
  for (const TControlFacts& facts : Controls) controls.push_back(ControlToJson(facts));
  root["controls"] = std::move(controls);
  return root;
}

std::string DumpToJsonText(const TDumpHeader& Header, const std::vector<TControlFacts>& Controls) {
  return DumpToJson(Header, Controls).dump(2, ' ', false, ordered_json::error_handler_t::replace);
}

std::string DumpToText(const TDumpHeader& Header, const std::vector<TControlFacts>& Controls) {
  std::string out = fmt::format("{} {}x{}\n", Header.Form, Header.Width, Header.Height);
  for (const TControlFacts& facts : Controls) AppendControlText(out, facts);
  return out;
}

} // namespace corvane::host
