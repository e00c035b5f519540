/*
 * Reads and switches a button's height rule by property name, checking before each access that the
 * control publishes it as a Boolean, so any control may be passed in.
 */
#include <corvane/layout/ButtonHooks.h>

#include <corvane/layout/ChildKinds.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Properties.h>

namespace corvane {

namespace {
constexpr const char* CMaintainIntrinsicHeight = "MaintainIntrinsicHeight";
} // namespace

bool IsAdvancedButton(const TControl* Control) {
  return Control != nullptr && KindOf(*Control) == TChildKind::AdvancedButton;
}

bool MaintainsIntrinsicHeight(const TControl& Button) {
  if (!HasPublishedProperty(Button, CMaintainIntrinsicHeight, TPropertyKind::Boolean)) return false;
  const TPropertyValue value = GetPropertyValue(Button, CMaintainIntrinsicHeight);
  // A value holding another type gives a null pointer here and reads as false instead of throwing.
  const bool* flag = std::get_if<bool>(&value);
  return flag != nullptr && *flag;
}

void SetMaintainIntrinsicHeight(TControl& Button, bool Value) {
  if (!HasPublishedProperty(Button, CMaintainIntrinsicHeight, TPropertyKind::Boolean)) return;
  SetPropertyValue(Button, CMaintainIntrinsicHeight, Value);
}

} // namespace corvane
