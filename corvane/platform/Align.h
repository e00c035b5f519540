#pragma once

#include <corvane/platform/Geometry.h>

#include <vector>

namespace corvane {

class TControl;
class TFmxObject;

// Docks the controls among Children whose Align is not None inside ClientArea (the
// parent's rectangle less its padding), honouring each child's margins, in the classic
// order: the Most* alignments first, then Top, Bottom, Left and Right in child order, then
// the alignments that take what is left. Contents children fill WholeArea.
void AlignChildren(const std::vector<TFmxObject*>& Children, TRectF ClientArea, TRectF WholeArea);

// Moves or stretches the undocked children with anchors other than left-top so that they
// keep their distances to the edges they are anchored to, after the parent went from
// OldSize to NewSize.
void ApplyAnchors(const std::vector<TFmxObject*>& Children, TSizeF OldSize, TSizeF NewSize);

// Whether its parent's realign moves Control: docked, or anchored other than left-top.
[[nodiscard]] bool IsArrangedByParent(const TControl& Control);

} // namespace corvane
