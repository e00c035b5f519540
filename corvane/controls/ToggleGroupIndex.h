#pragma once

// The toggle groups under one parent, kept in a data slot of the parent: for each group name
// its members and the member last selected. Selecting a member then clears one button, not
// every sibling, and joining a group looks at the group, not at every child of the parent.

#include <corvane/platform/Object.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace corvane {

class TCorvaneAdvancedButton;

class TToggleGroupIndex : public TObject {
public:
  struct TGroup {
    // In the order they joined.
    std::vector<TCorvaneAdvancedButton*> Members;
    // The members that were selected in the group or joined it selected, the last one
    // last; usually one. A member deselected otherwise may still be listed.
    std::vector<TCorvaneAdvancedButton*> Selected;
  };

  [[nodiscard]] TGroup* Find(const std::string& Name);
  TGroup& Join(const std::string& Name, TCorvaneAdvancedButton& Member);
  // Forgets the member, and the group when it was the last one.
  void Leave(const std::string& Name, TCorvaneAdvancedButton& Member);

private:
  std::unordered_map<std::string, TGroup> groups_;
};

} // namespace corvane
