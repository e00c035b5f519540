#pragma once

// Working state of one grid pass (private to the pass files).

#include <corvane/layout/Layout.h>
#include <corvane/layout/GridEngine.h>
#include <corvane/layout/ParsedClasses.h>
#include <corvane/platform/DestructionWatch.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

// A list of children walked while their events run. The container blanks a child in every
// such list when the child leaves or is freed, so the walk skips it; the list forgets the
// container when the container itself was freed meanwhile.
class TCorvaneLayout::TWalkedChildren {
public:
  TWalkedChildren(TCorvaneLayout& Container, const TDestructionWatch& ContainerAlive, std::vector<TControl*> List)
      : Children(std::move(List)), container_(Container), alive_(ContainerAlive) {
    container_.FWalkedChildLists.push_back(&Children);
  }
  ~TWalkedChildren() {
    if (alive_) std::erase(container_.FWalkedChildLists, &Children);
  }
  TWalkedChildren(const TWalkedChildren&) = delete;
  TWalkedChildren& operator=(const TWalkedChildren&) = delete;

  std::vector<TControl*> Children;

private:
  TCorvaneLayout& container_;
  const TDestructionWatch& alive_;
};

// The buffers of a pass, by index in the pass's children. The container keeps them between
// passes so that a pass allocates nothing once it has seen its largest number of children:
// fresh buffers of that size cost more in page faults than the pass spends on its children.
struct TCorvaneLayout::TGridPassScratch {
  std::vector<TGridChildInput> Inputs;
  std::vector<TCorvaneCSS*> Records;
  std::vector<std::shared_ptr<const TParsedClasses>> Classes;
  TGridColumnPlan Plan;
  // The members of the row being finished that the container owns, and what the engine
  // settles them from, by position in RowOwned.
  std::vector<std::size_t> RowOwned;
  std::vector<TGridSettlingMember> RowSettling;
};

struct TCorvaneLayout::TGridPassState {
  TGridPassState(TCorvaneLayout& Container, const TDestructionWatch& ContainerAlive)
      : Alive(ContainerAlive), Walked(Container, ContainerAlive, Container.ValidControls()),
        Scratch(Container.PassScratch()) {}
  // The held readings go with the pass; the buffers stay.
  ~TGridPassState() {
    if (Alive) Classes.clear();
  }
  TGridPassState(const TGridPassState&) = delete;
  TGridPassState& operator=(const TGridPassState&) = delete;

  // False once the container was freed by a handler the pass raised: the pass stops at once.
  const TDestructionWatch& Alive;
  // The admitted children in layout order (blanked when one leaves during the pass).
  TWalkedChildren Walked;
  std::vector<TControl*>& Children = Walked.Children;
  // What the engine is given, read from the container and from each child before anything
  // moves; by index in Children. Records and classes are held: writing the plan raises the
  // children's handlers, which may rewrite a record.
  TGridPassScratch& Scratch;
  TGridContainerInput Container;
  std::vector<TGridChildInput>& Inputs = Scratch.Inputs;
  std::vector<TCorvaneCSS*>& Records = Scratch.Records;
  std::vector<std::shared_ptr<const TParsedClasses>>& Classes = Scratch.Classes;
  // What the engine gives back.
  TGridColumnPlan& Plan = Scratch.Plan;
  std::vector<std::size_t>& RowOwned = Scratch.RowOwned;
  std::vector<TGridSettlingMember>& RowSettling = Scratch.RowSettling;
  // Seen while the children were read or their rows finished: a child that could take the
  // focus, and one marked to align to the top or bottom. Without either, the tab-order sort
  // and the placing of aligned children need not visit every child again.
  bool AnyFocusable = false;
  bool AnyAlignmentMark = false;
  // The writer gave every child of the container its closing repaint.
  bool EveryChildRepainted = false;
};

// A member of the row being finished, with the record and classes the pass read of it.
struct TCorvaneLayout::TRowMember {
  TControl* Control = nullptr;
  const TCorvaneCSS* Record = nullptr;
  const TParsedClasses* Classes = nullptr;
};

} // namespace corvane
