/*
 * Applies command-line adjustments to a loaded form: property values and layout index badges. An
 * argument is split at its first dot and first equals sign, its component and property are looked
 * up on the live form, its value is read to suit the property's kind, and the property's own
 * setter stores it. Refusals go through Fail, which throws EMisuse quoting the argument as typed.
 * Layout containers are refreshed last, so that they lay out with the final values.
 */
#include "FormAdjustments.h"

#include "HostErrors.h"

#include <corvane/layout/Layout.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormError.h>
#include <corvane/platform/FormLexer.h>
#include <corvane/platform/FormValueReader.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/Text.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace corvane::host {

namespace {

[[noreturn]] void Fail(const TPropertySetting& Setting, std::string_view Problem) {
  throw EMisuse(fmt::format("--set {}: {}", Setting.Argument, Problem));
}

// The form itself by its name, else the component of that name that the form owns.
TComponent* FindSettingComponent(TForm& Form, std::string_view Name) {
  // The form is tried first, so its name wins over an owned component with the same one.
  if (SameTextAscii(Form.Name(), Name)) return &Form;
  return Form.FindComponent(Name);
}

// Names the component's class and the path as given; a suggestion comes from the object
// that holds the last name of the path (the component, or one of its sub-objects).
std::string UnknownPropertyProblem(TObject& Component, std::string_view Path) {
  std::string problem = fmt::format("{} has no published property {}", Component.ClassName(), Path);
  // The prefix keeps its dot so that a suggestion reads as a full path: for CorvaneCSS.CSSClases
  // it is "CorvaneCSS.", and only CSSClases is matched against the sub-object's properties.
  const auto dot = Path.rfind('.');
  const std::string_view prefix = dot == std::string_view::npos ? std::string_view{} : Path.substr(0, dot + 1);
  const TObject* holder = &Component;
  if (!prefix.empty()) {
    TObject* parentHolder = nullptr;
    const TPropertyInfo* parent = FindPropertyPath(Component, Path.substr(0, dot), parentHolder);
    if (parent == nullptr || parent->Kind != TPropertyKind::Object) return problem;
    holder = std::get<TObject*>(parent->Get(*parentHolder));
    if (holder == nullptr) return problem;
  }
  if (const TPropertyInfo* closest = holder->ClassInfo().FindClosestProperty(Path.substr(prefix.size())))
    problem += fmt::format(" (did you mean {}{}?)", prefix, closest->Name);
  return problem;
}

TPropertyValue ReadComponentReference(TForm& Form, const TPropertySetting& Setting, const TPropertyInfo& Property) {
  // The word nil clears the reference and is tested before the lookup, so it never means a
  // component of that name.
  if (SameTextAscii(Setting.Value, "nil")) return static_cast<TObject*>(nullptr);
  TComponent* component = FindSettingComponent(Form, Setting.Value);
  if (component == nullptr) Fail(Setting, fmt::format("the form has no component named {}", Setting.Value));
  const TClassInfo* expected = Property.ObjectClass();
  // A property that declares no class takes any component.
  if (expected != nullptr && !component->ClassInfo().InheritsFrom(*expected))
    Fail(Setting, fmt::format("{} is a {}, not a {}", Setting.Value, component->ClassName(), expected->Name()));
  return static_cast<TObject*>(component);
}

// The value as a form file would write it; a string may also come without quotes.
TPropertyValue ReadValue(const TPropertySetting& Setting, const TPropertyInfo& Property, const TObject& Holder) {
  // An unquoted string is taken whole, even when empty, so 12 stays the text 12. A leading quote
  // or # marks form-file notation, which the lexer has to decode.
  const bool quoted = Setting.Value.starts_with('\'') || Setting.Value.starts_with('#');
  if (Property.Kind == TPropertyKind::String && !quoted) return Setting.Value;
  try {
    TFormLexer lexer(Setting.Value, "--set");
    lexer.Next();
    const std::string path = Setting.Path;
    TPropertyValue value = ReadPropertyValue(lexer, Property, TPropertyTarget{Holder.ClassName(), path});
    // One value must use up the whole text; 12 13 is refused instead of being read as 12.
    if (lexer.Next().Kind != TFormTokenKind::EndOfFile)
      Fail(Setting, fmt::format("the value is followed by {}", DescribeToken(lexer.Current())));
    return value;
  } catch (const EFormError& error) {
    Fail(Setting, error.Message());
  }
}

} // namespace

TPropertySetting ParsePropertySetting(const std::string& Argument) {
  TPropertySetting setting;
  setting.Argument = Argument;
  const auto equals = Argument.find('=');
  const auto dot = Argument.find('.');
  // Page.Width=12 has its dot at 4 and its equals sign at 10, which gives Page, Width and 12. The
  // last test refuses an empty path (Page.=1) and also Page=1.5, whose first dot lies in the
  // value. Later dots and equals signs stay in the path or value.
  if (equals == std::string::npos || dot == std::string::npos || dot == 0 || dot + 1 >= equals)
    Fail(setting, "expected <Component>.<Property>=<Value>");
  setting.Component = Argument.substr(0, dot);
  setting.Path = Argument.substr(dot + 1, equals - dot - 1);
  setting.Value = Argument.substr(equals + 1);
  return setting;
}

void ApplyPropertySetting(TForm& Form, const TPropertySetting& Setting) {
  TComponent* component = FindSettingComponent(Form, Setting.Component);
  if (component == nullptr) Fail(Setting, fmt::format("the form has no component named {}", Setting.Component));
  TObject* holder = nullptr;
  // The lookup also fills in holder, the object that has the last name of the path. For a dotted
  // path that is a sub-object, so the value must be set on holder and not on component.
  const TPropertyInfo* property = FindPropertyPath(*component, Setting.Path, holder);
  if (property == nullptr) Fail(Setting, UnknownPropertyProblem(*component, Setting.Path));
  if (property->Kind == TPropertyKind::Object)
    Fail(Setting, fmt::format("{} is an object; set one of its properties ({}.<Property>)", Setting.Path, Setting.Path));
  if (property->IsReadOnly())
    Fail(Setting, fmt::format("the property {} of {} is read-only", Setting.Path, holder->ClassName()));
  const TPropertyValue value = property->Kind == TPropertyKind::Component
                                   ? ReadComponentReference(Form, Setting, *property)
                                   : ReadValue(Setting, *property, *holder);
  try {
    property->Set(*holder, value);
  } catch (const Exception& error) {
    Fail(Setting, error.what());
  }
}

void AddPropertySettingOption(CLI::App& Command, TFormAdjustments& Adjustments) {
  // Repeated options add up in the order given, and each takes exactly one argument; without that
  // limit a list option would also swallow a FORM written after it.
  Command.add_option("--set", Adjustments.Settings,
                     "Set a published property after loading: <Component>.<Property>=<Value>, the value "
                     "written as in a form file (repeatable)")
      ->take_all()
      ->allow_extra_args(false);
}

void AddShowIndicesOption(CLI::App& Command, TFormAdjustments& Adjustments) {
  Command.add_flag("--show-indices", Adjustments.ShowIndices,
                   "Show each child's layout index in a badge, as a designer sees it (implies --design)");
}

namespace {

// Depth first, inner containers before the ones around them.
void CollectLayouts(const TFmxObject& Parent, std::vector<TCorvaneLayout*>& Layouts) {
  for (TFmxObject* child : Parent.Children()) {
    CollectLayouts(*child, Layouts);
    // Added after its own children, so an inner container gets its pass before the outer one that
    // places it.
    if (auto* layout = dynamic_cast<TCorvaneLayout*>(child)) Layouts.push_back(layout);
  }
}

} // namespace

void ApplyFormAdjustments(TForm& Form, const TFormAdjustments& Adjustments) {
  if (!Adjustments.Any()) return;
  std::vector<TCorvaneLayout*> layouts;
  // These pointers own nothing and are used again after the settings, so the containers must
  // outlive them.
  CollectLayouts(Form, layouts);
  // Loading switches the badges off; the designer switches them on afterwards.
  if (Adjustments.ShowIndices)
    for (TCorvaneLayout* layout : layouts) layout->SetShowLayoutIndicators(true);
  // Each argument is parsed just before it is applied. When two set the same property the later
  // one wins, and a refused one leaves those before it in effect.
  for (const std::string& argument : Adjustments.Settings) ApplyPropertySetting(Form, ParsePropertySetting(argument));
  // Many properties only store their value; a pass makes every change show (row colours,
  // for example, need the row rectangles that a pass records).
  for (TCorvaneLayout* layout : layouts) layout->ForceRefresh();
}

} // namespace corvane::host
