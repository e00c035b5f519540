#pragma once

// The toggle groups under one parent, kept in a data slot of the parent: for each group name
// its members ordered as a joined bar draws them, and the member selected. Selecting a member
// then clears one button, not every sibling; joining, leaving or moving finds the ends of the
// bar without looking at the other members.

#include <corvane/platform/Object.h>

#include <cstdint>
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>

namespace corvane {

class TCorvaneAdvancedButton;

class TToggleGroupIndex : public TObject {
public:
  // The members drawn at the ends of a joined bar; both null in a group of fewer than two.
  struct TEnds {
    TCorvaneAdvancedButton* First = nullptr;
    TCorvaneAdvancedButton* Last = nullptr;
  };

  class TGroup {
  public:
    // Ordered by X, and among equal X by the order they joined.
    [[nodiscard]] TEnds Ends() const;
    [[nodiscard]] std::size_t Size() const { return place_of_.size(); }

    // The member selected last; null when none is. It may have been deselected since,
    // but it is always a member.
    TCorvaneAdvancedButton* Selected = nullptr;

  private:
    friend class TToggleGroupIndex;
    struct TPlace {
      float X;
      std::uint64_t Joined;
      bool operator<(const TPlace& Other) const {
        return X != Other.X ? X < Other.X : Joined < Other.Joined;
      }
    };
    std::map<TPlace, TCorvaneAdvancedButton*> by_place_;
    std::unordered_map<const TCorvaneAdvancedButton*, TPlace> place_of_;
  };

  [[nodiscard]] TGroup* Find(const std::string& Name);
  // Adds the member at X, after every member that joined before it.
  TGroup& Join(const std::string& Name, TCorvaneAdvancedButton& Member, float X);
  // Follows a member to its new X; it keeps its turn among members of equal X.
  void Move(const std::string& Name, const TCorvaneAdvancedButton& Member, float X);
  // Forgets the member, and the group when it was the last one.
  void Leave(const std::string& Name, const TCorvaneAdvancedButton& Member);

private:
  std::unordered_map<std::string, TGroup> groups_;
  std::uint64_t joined_ = 0;
};

} // namespace corvane
