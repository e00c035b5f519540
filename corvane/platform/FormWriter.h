#pragma once

// Writes a component tree back as a form file in the object notation that FormReader
// reads. A property is left out when it is never stored, when its StoredWhen condition
// does not hold, or when its value equals its stored default; sub-objects are written as
// dotted paths (Margins.Left = 4); children are nested in the order GetChildren gives
// them, so objects that are not stored (a button's own badge, animations) never appear.

#include <filesystem>
#include <string>

namespace corvane {

class TComponent;

// Each written component has csWriting while its block is written.
std::string WriteForm(TComponent& Root);
void WriteFormFile(TComponent& Root, const std::filesystem::path& Path);

} // namespace corvane
