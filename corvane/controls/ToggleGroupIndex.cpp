#include <corvane/controls/ToggleGroupIndex.h>

#include <algorithm>

namespace corvane {

TToggleGroupIndex::TGroup* TToggleGroupIndex::Find(const std::string& Name) {
  const auto found = groups_.find(Name);
  return found == groups_.end() ? nullptr : &found->second;
}

TToggleGroupIndex::TGroup& TToggleGroupIndex::Join(const std::string& Name, TCorvaneAdvancedButton& Member) {
  TGroup& group = groups_[Name];
  group.Members.push_back(&Member);
  return group;
}

void TToggleGroupIndex::Leave(const std::string& Name, TCorvaneAdvancedButton& Member) {
  const auto found = groups_.find(Name);
  if (found == groups_.end()) return;
  TGroup& group = found->second;
  std::erase(group.Members, &Member);
  std::erase(group.Selected, &Member);
  if (group.Members.empty()) groups_.erase(found);
}

} // namespace corvane
