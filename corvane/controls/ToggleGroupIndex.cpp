/*
 * Keeps two maps per group in step: one ordered by place, whose ends are the ends of the bar, and
 * one from button to place, which lets Move and Leave reach the ordered entry without a search.
 * Join creates a group on first use and Leave erases it with its last member. The buttons are held
 * by plain pointer, so each must leave before it is destroyed.
 */
#include <corvane/controls/ToggleGroupIndex.h>

#include <utility>

namespace corvane {

TToggleGroupIndex::TEnds TToggleGroupIndex::TGroup::Ends() const {
  if (by_place_.size() < 2) return {};
  return {by_place_.begin()->second, by_place_.rbegin()->second};
}

TToggleGroupIndex::TGroup* TToggleGroupIndex::Find(const std::string& Name) {
  const auto found = groups_.find(Name);
  return found == groups_.end() ? nullptr : &found->second;
}

// The member must not be in the group yet. The counter runs across all groups, so no two places
// compare equal.
TToggleGroupIndex::TGroup& TToggleGroupIndex::Join(const std::string& Name, TCorvaneAdvancedButton& Member,
                                                    float X) {
  TGroup& group = groups_[Name];
  const TGroup::TPlace place{X, joined_++};
  group.by_place_.emplace(place, &Member);
  group.place_of_.emplace(&Member, place);
  return group;
}

void TToggleGroupIndex::Move(const std::string& Name, const TCorvaneAdvancedButton& Member, float X) {
  TGroup* group = Find(Name);
  if (group == nullptr) return;
  const auto found = group->place_of_.find(&Member);
  if (found == group->place_of_.end() || found->second.X == X) return;
  // Taken out under the old place first: changing X before this would lose the key that finds the
  // entry.
  auto node = group->by_place_.extract(found->second);
  found->second.X = X;
  node.key() = found->second;
  group->by_place_.insert(std::move(node));
}

void TToggleGroupIndex::Leave(const std::string& Name, const TCorvaneAdvancedButton& Member) {
  const auto found = groups_.find(Name);
  if (found == groups_.end()) return;
  TGroup& group = found->second;
  if (const auto place = group.place_of_.find(&Member); place != group.place_of_.end()) {
    group.by_place_.erase(place->second);
    group.place_of_.erase(place);
  }
  if (group.Selected == &Member) group.Selected = nullptr;
  // Ends the life of the group, and with it any pointer Find returned for it.
  if (group.place_of_.empty()) groups_.erase(found);
}

} // namespace corvane
