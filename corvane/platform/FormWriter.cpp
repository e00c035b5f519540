#include <corvane/platform/FormWriter.h>

#include <corvane/platform/Component.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/FormValueWriter.h>
#include <corvane/platform/Text.h>

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <memory>

namespace corvane {

namespace {

// One freshly constructed object of each class written, to compare values with: a property
// is written when it differs from its stored default or from what the constructor gives, so
// that reading the file back gives the same value either way.
class TFreshInstances {
public:
  // nullptr for a class that cannot be created by name.
  const TObject* Of(const TClassInfo& Class) {
    auto [entry, inserted] = fresh_.try_emplace(&Class);
    if (inserted && Class.IsCreatable()) entry->second.reset(Class.Create(nullptr));
    return entry->second.get();
  }

private:
  std::map<const TClassInfo*, std::unique_ptr<TComponent>> fresh_;
};

class TFormWriter {
public:
  explicit TFormWriter(TComponent& Root) : root_(Root) {}

  std::string Write() {
    WriteObject(root_, 0);
    return std::move(out_);
  }

private:
  void WriteObject(TComponent& Object, int Depth);
  // Fresh is the same object of a freshly constructed component, or nullptr.
  void WriteProperties(TObject& Holder, const TObject* Fresh, const std::string& Prefix, int Depth,
                       bool IsComponentBlock);
  void Indent(int Depth) { out_.append(static_cast<std::size_t>(Depth) * 2, ' '); }

  TComponent& root_;
  TFreshInstances fresh_;
  std::string out_;
};

// Marks a component as being written for as long as its block is written.
class TWritingScope {
public:
  explicit TWritingScope(TComponent& Component) : component_(Component) { component_.BeginWriting(); }
  ~TWritingScope() { component_.EndWriting(); }
  TWritingScope(const TWritingScope&) = delete;
  TWritingScope& operator=(const TWritingScope&) = delete;

private:
  TComponent& component_;
};

// The sub-object of a fresh component that matches Sub, when it is of the same class.
const TObject* FreshSubObject(const TPropertyInfo& Property, const TObject* Fresh, const TObject& Sub) {
  if (Fresh == nullptr) return nullptr;
  const TObject* freshSub = std::get<TObject*>(Property.Get(*Fresh));
  return freshSub != nullptr && &freshSub->ClassInfo() == &Sub.ClassInfo() ? freshSub : nullptr;
}

void TFormWriter::WriteObject(TComponent& Object, int Depth) {
  const TWritingScope writing(Object);
  Indent(Depth);
  if (Object.Name().empty())
    out_ += fmt::format("object {}\n", Object.ClassName());
  else
    out_ += fmt::format("object {}: {}\n", Object.Name(), Object.ClassName());
  WriteProperties(Object, fresh_.Of(Object.ClassInfo()), {}, Depth + 1, true);
  Object.GetChildren([&](TComponent* Child) { WriteObject(*Child, Depth + 1); }, &root_);
  Indent(Depth);
  out_ += "end\n";
}

void TFormWriter::WriteProperties(TObject& Holder, const TObject* Fresh, const std::string& Prefix, int Depth,
                                  bool IsComponentBlock) {
  for (const TPropertyInfo* property : Holder.ClassInfo().Properties()) {
    // A component's name stands in its object header.
    if (IsComponentBlock && SameTextAscii(property->Name, "Name")) continue;
    if (!(Fresh != nullptr ? property->IsStored(Holder, *Fresh) : property->IsStored(Holder))) continue;
    const TPropertyValue value = property->Get(Holder);
    if (property->Kind == TPropertyKind::Object) {
      if (TObject* sub = std::get<TObject*>(value))
        WriteProperties(*sub, FreshSubObject(*property, Fresh, *sub), fmt::format("{}{}.", Prefix, property->Name),
                        Depth, false);
      continue;
    }
    const std::size_t lineStart = out_.size();
    Indent(Depth);
    out_ += fmt::format("{}{} = ", Prefix, property->Name);
    if (AppendPropertyValue(out_, *property, value, root_, Depth * 2))
      out_ += '\n';
    else
      out_.resize(lineStart);
  }
}

} // namespace

std::string WriteForm(TComponent& Root) { return TFormWriter(Root).Write(); }

void WriteFormFile(TComponent& Root, const std::filesystem::path& Path) {
  const std::string text = WriteForm(Root);
  std::ofstream file(Path, std::ios::binary);
  if (!file) throw Exception(fmt::format("Cannot create form file {}", Path.string()));
  file << text;
  if (!file) throw Exception(fmt::format("Cannot write form file {}", Path.string()));
}

} // namespace corvane
