#include <corvane/platform/FormWriter.h>

#include <corvane/platform/Component.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/FormValueWriter.h>
#include <corvane/platform/Text.h>

#include <fmt/format.h>

#include <fstream>

namespace corvane {

namespace {

class TFormWriter {
public:
  explicit TFormWriter(TComponent& Root) : root_(Root) {}

  std::string Write() {
    WriteObject(root_, 0);
    return std::move(out_);
  }

private:
  void WriteObject(TComponent& Object, int Depth);
  void WriteProperties(TObject& Holder, const std::string& Prefix, int Depth, bool IsComponentBlock);
  void Indent(int Depth) { out_.append(static_cast<std::size_t>(Depth) * 2, ' '); }

  TComponent& root_;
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

void TFormWriter::WriteObject(TComponent& Object, int Depth) {
  const TWritingScope writing(Object);
  Indent(Depth);
  if (Object.Name().empty())
    out_ += fmt::format("object {}\n", Object.ClassName());
  else
    out_ += fmt::format("object {}: {}\n", Object.Name(), Object.ClassName());
  WriteProperties(Object, {}, Depth + 1, true);
  Object.GetChildren([&](TComponent* Child) { WriteObject(*Child, Depth + 1); }, &root_);
  Indent(Depth);
  out_ += "end\n";
}

void TFormWriter::WriteProperties(TObject& Holder, const std::string& Prefix, int Depth, bool IsComponentBlock) {
  for (const TPropertyInfo* property : Holder.ClassInfo().Properties()) {
    // A component's name stands in its object header.
    if (IsComponentBlock && SameTextAscii(property->Name, "Name")) continue;
    if (!property->IsStored(Holder)) continue;
    const TPropertyValue value = property->Get(Holder);
    if (property->Kind == TPropertyKind::Object) {
      if (TObject* sub = std::get<TObject*>(value))
        WriteProperties(*sub, fmt::format("{}{}.", Prefix, property->Name), Depth, false);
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
