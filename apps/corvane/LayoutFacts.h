#pragma once

// What the host reads about controls and their layout containers from the library's public
// state, for dump, explain and the viewer's overlay.

#include <corvane/platform/Bounds.h>
#include <corvane/platform/Geometry.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane {
class TControl;
class TCorvaneLayout;
class TFmxObject;
class TForm;
} // namespace corvane

namespace corvane::host {

// True while some layout container of the form still owes a pass or waits for its timer to
// end an interaction.
bool IsLayoutOwed(const TForm& Form);

// The layout container that places Control (its parent, when that is one), or nullptr.
TCorvaneLayout* ContainerOf(const TControl& Control);

struct TEdges {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
};

// One control as dump and the overlay show it.
struct TControlFacts {
  const TControl* Control = nullptr;
  std::string ClassName;
  std::string Name;
  std::string ClassString;  // the style-class record's string; empty without a record
  bool HasRecord = false;
  std::optional<std::string> Text; // the published Text (a caption, what an edit holds), if any
  std::string Breakpoint;   // the placing container's breakpoint; empty outside a container
  int Span = 0;             // resolved span in the placing container (-1 auto); 0 outside one
  int LayoutIndex = -1;
  TRectF Bounds;            // in the parent's coordinates
  TRectF Absolute;          // in the form's coordinates
  TEdges Margins;
  TEdges Padding;
  int Depth = 0;            // 0 for the form's own children
  std::vector<TControlFacts> Children;

  TControlFacts() = default;
  TControlFacts(const TControlFacts&) = default;
  TControlFacts(TControlFacts&&) noexcept = default;
  TControlFacts& operator=(const TControlFacts&) = default;
  TControlFacts& operator=(TControlFacts&&) noexcept = default;
  ~TControlFacts();
};

// The facts of every control child of Parent, depth first, in child order.
std::vector<TControlFacts> CollectControlFacts(const TFmxObject& Parent, int Depth = 0);

// Visits every control of the lists, each before its children, in child order.
void ForEachFacts(const std::vector<TControlFacts>& Controls, const std::function<void(const TControlFacts&)>& Visit);

// The control of this name anywhere under Root (ASCII case-insensitive), or nullptr.
TControl* FindControlByName(const TFmxObject& Root, std::string_view Name);

} // namespace corvane::host
