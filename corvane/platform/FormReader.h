#pragma once

// Reads a form file (the component model's object notation) into a tree of components.
//
// Loading follows the component model's loader: each object is created through the class
// registry with the root as its owner, gets csLoading and csReading, its name, its parent
// (AddObject, so DoAddObject runs in file order) and then its properties; csReading ends
// with the object's `end`. After the whole file is read, component references are resolved
// by name, and Loaded runs on every object in creation order (the root first), which ends
// csLoading. Any problem throws EFormError naming the file, line and column, and frees
// everything the load created.

#include <corvane/platform/FormError.h>
#include <corvane/platform/FormLexer.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace corvane {

class TClassRegistry;
class TComponent;

struct TFormReadOptions {
  // Load as on a designer's surface: every component gets csDesigning before its
  // properties are read.
  bool Designing = false;
  // The deepest nesting of objects accepted; deeper files are refused with an error at the
  // first object past the limit, before anything is laid out. Every walk over a tree this
  // deep (realigning, laying out, writing, freeing) fits in the stack of a program built
  // with sanitizers.
  int MaxDepth = 1024;
  // The longest string (decoded, in bytes) accepted in one property value.
  std::size_t MaxStringBytes = DefaultMaxFormStringBytes;
  // Where class names are looked up; nullptr means ClassRegistry().
  const TClassRegistry* Registry = nullptr;
  // The folder that relative file names in the form (an image's FileName) are taken from,
  // usually the form file's own; ReadFormFile fills it in when it is empty. Empty: the
  // program's working folder.
  std::string BaseFolder;
};

// Reads a form from Text; FileName is used in error messages only.
std::unique_ptr<TComponent> ReadForm(std::string_view Text, std::string_view FileName,
                                     const TFormReadOptions& Options = {});
// Reads the form file at Path (errors name it as given).
std::unique_ptr<TComponent> ReadFormFile(const std::filesystem::path& Path,
                                         const TFormReadOptions& Options = {});

// The BaseFolder of the form being read, for its components while they load; empty
// outside a read.
std::filesystem::path FolderOfFormBeingRead();

} // namespace corvane
