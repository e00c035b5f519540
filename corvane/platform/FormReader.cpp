/*
 * Builds a component tree from form text in three passes: it creates the objects and sets their
 * properties while parsing, then connects component references, then runs each object's Loaded.
 * ReadForm notes the base folder for the length of the read and hands over to TFormReader, which
 * pulls tokens from one lexer. Parsing functions agree on where they leave that lexer: on the
 * token after what they read. The first object becomes root_, which is passed as owner to the ones
 * created later and stays with the reader until everything has succeeded. Exceptions from
 * components are turned into errors with a place in the file.
 */
#include <corvane/platform/FormReader.h>

#include <corvane/platform/ClassRegistry.h>
#include <corvane/platform/FmxObject.h>
#include <corvane/platform/FormLexer.h>
#include <corvane/platform/FormLoading.h>
#include <corvane/platform/FormValueReader.h>
#include <corvane/platform/Text.h>

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <vector>

namespace corvane {

namespace {

// Reads one form. The objects in the file are read without recursion: an explicit stack of
// open objects keeps deep files from exhausting the machine stack.
class TFormReader {
public:
  // Options is kept by reference and the lexer keeps views of Text and FileName, so all three must
  // outlive the reader.
  TFormReader(std::string_view Text, std::string_view FileName, const TFormReadOptions& Options)
      : lexer_(Text, FileName, Options.MaxStringBytes), options_(Options),
        registry_(Options.Registry != nullptr ? *Options.Registry : ClassRegistry()) {}

  std::unique_ptr<TComponent> Read();

private:
  struct TOpenObject {
    TComponent* Object;
    TFormPosition Start;
    // Set by the first nested object. From then on a property line is an error, so an object's
    // properties must come before its children.
    bool HasChildren = false;
  };
  struct TLoadedObject {
    TComponent* Object;
    TFormPosition Start;
  };
  // A component reference waiting for the end of the file.
  struct TFixup {
    // The object that has the property, which for a dotted path is a sub-object rather than the
    // component being read.
    TObject* Holder;
    const TPropertyInfo* Property;
    TPropertyTarget Target;
    // Identifier text is a view into the file's text, not the lexer's buffer, so it stays valid
    // while later tokens are read.
    std::string_view Name;
    TFormPosition At;
  };

  void ReadObjects();
  TComponent* ReadObjectHeader(TComponent* Enclosing);
  TComponent* CreateObject(const TFormToken& ClassToken);
  void ReadProperty(TComponent& Object);
  const TPropertyInfo& ResolvePath(TComponent& Object, const TFormToken& PathToken, TObject*& Holder);
  void Assign(TObject& Holder, const TPropertyInfo& Property, const TPropertyTarget& Target,
              const TPropertyValue& Value, TFormPosition At);
  void ResolveReferences();
  [[nodiscard]] TComponent* FindReference(std::string_view Name) const;
  void CallLoaded();

  TFormLexer lexer_;
  const TFormReadOptions& options_;
  const TClassRegistry& registry_;
  std::unique_ptr<TComponent> root_;
  std::vector<TOpenObject> open_;
  // In order of creation, so an enclosing object comes before the ones inside it and the root is
  // first.
  std::vector<TLoadedObject> loaded_;
  std::vector<TFixup> fixups_;
};

// The order matters: a reference may name an object further down the file, so all objects must
// exist first, and Loaded should find the references already set. If a step throws, root_ is
// destroyed with the reader.
std::unique_ptr<TComponent> TFormReader::Read() {
  const TFormToken& first = lexer_.Next();
  if (!first.IsKeyword("object"))
    lexer_.Fail(first.Position, fmt::format("expected 'object', found {}", DescribeToken(first)));
  ReadObjects();
  const TFormToken& last = lexer_.Current();
  if (last.Kind != TFormTokenKind::EndOfFile)
    lexer_.Fail(last.Position, fmt::format("expected the end of the file, found {}", DescribeToken(last)));
  ResolveReferences();
  CallLoaded();
  return std::move(root_);
}

void TFormReader::ReadObjects() {
  const TFormPosition rootStart = lexer_.Current().Position;
  open_.push_back({ReadObjectHeader(nullptr), rootStart});
  while (!open_.empty()) {
    const TFormToken& token = lexer_.Current();
    TOpenObject& top = open_.back();
    // The two keywords are tested before properties because they are identifiers too.
    if (token.IsKeyword("end")) {
      top.Object->EndReading();
      open_.pop_back();
      lexer_.Next();
    } else if (token.IsKeyword("object")) {
      // The count excludes the object about to open. With MaxDepth 3, a root, child and grandchild
      // may be open together, and a fourth level is refused.
      if (static_cast<int>(open_.size()) >= options_.MaxDepth)
        lexer_.Fail(token.Position, fmt::format("objects are nested more than {} levels deep", options_.MaxDepth));
      // Both this and the position below are dealt with before the calls that follow:
      // ReadObjectHeader replaces the lexer's token, and push_back may move the vector that top
      // refers to.
      top.HasChildren = true;
      const TFormPosition start = token.Position;
      TComponent* child = ReadObjectHeader(top.Object);
      open_.push_back({child, start});
    } else if (token.Kind == TFormTokenKind::Identifier && !top.HasChildren) {
      ReadProperty(*top.Object);
    } else if (token.Kind == TFormTokenKind::EndOfFile) {
      lexer_.Fail(token.Position, fmt::format("expected 'end' of the object opened at {}:{}, found the end of the file",
                                              top.Start.Line, top.Start.Column));
    } else {
      lexer_.Fail(token.Position, fmt::format("expected {}'object' or 'end', found {}",
                                              top.HasChildren ? "" : "a property, ", DescribeToken(token)));
    }
  }
}

// object Name: TClass   (or, for an unnamed object, object TClass). Leaves the lexer on the
// token after the header.
TComponent* TFormReader::ReadObjectHeader(TComponent* Enclosing) {
  const TFormPosition start = lexer_.Current().Position;
  // Dotted names and the two keywords are identifiers to the lexer but cannot name an object or a
  // class, so they are refused here.
  auto expectIdentifier = [this](const TFormToken& token, std::string_view what) {
    if (token.Kind != TFormTokenKind::Identifier || token.Text.find('.') != std::string_view::npos ||
        token.IsKeyword("object") || token.IsKeyword("end"))
      lexer_.Fail(token.Position, fmt::format("expected {}, found {}", what, DescribeToken(token)));
  };
  // Copied, because the next call to Next overwrites the lexer's token.
  const TFormToken first = lexer_.Next();
  expectIdentifier(first, "a name or a class name");
  TFormToken name;
  TFormToken className = first;
  // The token after the first name decides its meaning. In "object Button1: TButton" the colon
  // makes Button1 the name, and one more Next steps past the class. In "object TButton" the lexer
  // is already past the header, and name keeps its EndOfFile kind, which marks the object as
  // unnamed.
  if (lexer_.Next().Is(':')) {
    name = first;
    className = lexer_.Next();
    expectIdentifier(className, "a class name");
    lexer_.Next();
  }
  TComponent* object = CreateObject(className);
  if (name.Kind == TFormTokenKind::Identifier) {
    try {
      object->SetName(std::string(name.Text));
    } catch (const std::exception& e) {
      lexer_.Fail(name.Position, e.what());
    }
  }
  // Two TFmxObjects are joined with AddObject, other pairs through SetParentComponent. The root
  // has no Enclosing, so neither call is made, and the handler below can use Enclosing without a
  // null check.
  auto* parent = dynamic_cast<TFmxObject*>(Enclosing);
  auto* child = dynamic_cast<TFmxObject*>(object);
  try {
    if (parent != nullptr && child != nullptr)
      parent->AddObject(child);
    else if (Enclosing != nullptr)
      object->SetParentComponent(Enclosing);
  } catch (const std::exception& e) {
    lexer_.Fail(start, fmt::format("{} cannot be added to {}: {}", object->ClassName(), Enclosing->ClassName(), e.what()));
  }
  return object;
}

TComponent* TFormReader::CreateObject(const TFormToken& ClassToken) {
  const TClassInfo* info = registry_.FindClass(ClassToken.Text);
  if (info == nullptr) lexer_.Fail(ClassToken.Position, fmt::format("unknown class {}", ClassToken.Text));
  TComponent* object = nullptr;
  try {
    // root_ is still empty for the first object, which is therefore created with a null owner.
    object = info->Create(root_.get());
  } catch (const std::exception& e) {
    lexer_.Fail(ClassToken.Position, fmt::format("{} could not be created: {}", info->Name(), e.what()));
  }
  // Taken over at once, so that a failure further on in the file destroys the root with the
  // reader.
  if (!root_) root_.reset(object);
  // Designing and loading states are set before the object gets its name, parent or properties, so
  // its setters already run in them.
  if (options_.Designing) object->SetDesigning(true);
  object->BeginLoading();
  // Keeps the position of the class name, which is where an error from Loaded will point.
  loaded_.push_back({object, ClassToken.Position});
  return object;
}

void TFormReader::ReadProperty(TComponent& Object) {
  // A copy, since the token is replaced by '=' and then by the value while the path is still
  // needed for messages.
  const TFormToken path = lexer_.Current();
  TObject* holder = nullptr;
  const TPropertyInfo& property = ResolvePath(Object, path, holder);
  const TPropertyTarget target{Object.ClassName(), path.Text};
  const TFormToken& equals = lexer_.Next();
  if (!equals.Is('='))
    lexer_.Fail(equals.Position, fmt::format("expected '=' after {}, found {}", path.Text, DescribeToken(equals)));
  const TFormToken& value = lexer_.Next();
  // A sub-object cannot be assigned as a whole; only paths that go through it, such as
  // Margins.Left, reach a setter.
  if (property.Kind == TPropertyKind::Object)
    lexer_.Fail(value.Position, fmt::format("{} is a sub-object: set its properties, as in {}.<name> = ...",
                                            DescribeTarget(target), path.Text));
  if (property.IsReadOnly()) lexer_.Fail(path.Position, fmt::format("{} is read-only", DescribeTarget(target)));
  if (property.Kind == TPropertyKind::Component) {
    if (value.Kind != TFormTokenKind::Identifier)
      lexer_.Fail(value.Position, fmt::format("{} expects a component name, found {}", DescribeTarget(target),
                                              DescribeValueStart(value)));
    // nil needs no lookup and is assigned at once. Any other name waits in fixups_ until the whole
    // file has been read.
    if (value.IsKeyword("nil"))
      Assign(*holder, property, target, static_cast<TObject*>(nullptr), path.Position);
    else
      fixups_.push_back({holder, &property, target, value.Text, value.Position});
  } else {
    Assign(*holder, property, target, ReadPropertyValue(lexer_, property, target), path.Position);
  }
  // Counts on the branches above leaving the lexer on the last token of the value.
  lexer_.Next();
}

// Walks a dotted path one name at a time. For "Margins.Left" the first round finds Margins,
// fetches that object and sets offset to 8; the second finds Left on it, sets Holder to the
// Margins object and returns Left's property.
const TPropertyInfo& TFormReader::ResolvePath(TComponent& Object, const TFormToken& PathToken, TObject*& Holder) {
  TObject* current = &Object;
  std::size_t offset = 0;
  const std::string_view path = PathToken.Text;
  while (true) {
    const std::size_t dot = path.find('.', offset);
    const std::string_view head = path.substr(offset, dot == std::string_view::npos ? dot : dot - offset);
    const std::string_view prefix = path.substr(0, offset);
    // Identifiers are ASCII and stay on one line, so a byte offset is also a column offset: in a
    // path at column 5, a wrong Left in "Margins.Left" is reported at column 13.
    const TFormPosition at{PathToken.Position.Line, PathToken.Position.Column + static_cast<int>(offset)};
    const TClassInfo& info = current->ClassInfo();
    const TPropertyInfo* property = info.FindProperty(head);
    if (property == nullptr) {
      const TPropertyInfo* closest = info.FindClosestProperty(head);
      lexer_.Fail(at, closest == nullptr
                          ? fmt::format("{} has no property {}{}", Object.ClassName(), prefix, head)
                          : fmt::format("{} has no property {}{} (did you mean {}{}?)", Object.ClassName(), prefix,
                                        head, prefix, closest->Name));
    }
    if (dot == std::string_view::npos) {
      Holder = current;
      return *property;
    }
    const TPropertyTarget target{Object.ClassName(), path.substr(0, dot)};
    if (property->Kind != TPropertyKind::Object)
      lexer_.Fail(at, fmt::format("{} has no sub-properties", DescribeTarget(target)));
    current = std::get<TObject*>(property->Get(*current));
    // The property is of the right kind but holds no object at the moment, so there is nothing to
    // look the next name up on.
    if (current == nullptr) lexer_.Fail(at, fmt::format("{} is empty", DescribeTarget(target)));
    offset = dot + 1;
  }
}

void TFormReader::Assign(TObject& Holder, const TPropertyInfo& Property, const TPropertyTarget& Target,
                         const TPropertyValue& Value, TFormPosition At) {
  try {
    Property.Set(Holder, Value);
  } catch (const std::exception& e) {
    // A setter that refuses the value (an invalid class string, say) speaks for itself.
    lexer_.Fail(At, fmt::format("{}: {}", DescribeTarget(Target), e.what()));
  }
}

TComponent* TFormReader::FindReference(std::string_view Name) const {
  // "Form1.Button1" names a component of the form being read; "Button1" does too.
  const std::size_t dot = Name.find('.');
  if (dot != std::string_view::npos) {
    // A qualified name must start with the root's own name, compared without ASCII case; that part
    // is then cut off, leaving Button1 of "Form1.Button1".
    if (!SameTextAscii(Name.substr(0, dot), root_->Name())) return nullptr;
    Name.remove_prefix(dot + 1);
  }
  // A second dot is not followed: components are looked up by one name on the root, not by a path
  // through their parents.
  if (Name.find('.') != std::string_view::npos) return nullptr;
  if (SameTextAscii(Name, root_->Name())) return root_.get();
  return root_->FindComponent(Name);
}

void TFormReader::ResolveReferences() {
  for (const TFixup& fixup : fixups_) {
    TComponent* referenced = FindReference(fixup.Name);
    if (referenced == nullptr)
      lexer_.Fail(fixup.At, fmt::format("{} refers to {}, which does not exist", DescribeTarget(fixup.Target),
                                        fixup.Name));
    // A property without an ObjectClass accepts a component of any class.
    const TClassInfo* expected = fixup.Property->ObjectClass();
    if (expected != nullptr && !referenced->ClassInfo().InheritsFrom(*expected))
      lexer_.Fail(fixup.At, fmt::format("{} expects a {}, but {} is a {}", DescribeTarget(fixup.Target),
                                        expected->Name(), fixup.Name, referenced->ClassName()));
    Assign(*fixup.Holder, *fixup.Property, fixup.Target, static_cast<TObject*>(referenced), fixup.At);
  }
}

void TFormReader::CallLoaded() {
  // Must exist before the first Loaded call, since DeferUntilFormLoaded queues work only inside
  // such a scope. If a Loaded fails, unwinding ends the scope first, which drops the queue when it
  // is the outermost, and the tree is destroyed after that.
  TFinishingFormLoad finishing;
  for (const TLoadedObject& loaded : loaded_) {
    try {
      loaded.Object->Loaded();
    } catch (const std::exception& e) {
      lexer_.Fail(loaded.Start, fmt::format("{} failed to finish loading: {}", loaded.Object->ClassName(), e.what()));
    }
  }
  try {
    finishing.Finish();
  } catch (const std::exception& e) {
    // Deferred work is not tied to one entry of loaded_, so the error points at the root, which is
    // the first entry.
    lexer_.Fail(loaded_.front().Start, fmt::format("the form failed to settle after loading: {}", e.what()));
  }
}

// Set for the time of one read, restored after it (a form may be read while another loads).
std::filesystem::path& FormFolderInUse() {
  static std::filesystem::path folder;
  return folder;
}

// Swaps the current folder in and puts the former one back in the destructor, so it is restored
// when a read throws as well. Nested reads unwind in reverse order.
class TFormFolderScope {
public:
  explicit TFormFolderScope(std::filesystem::path Folder) : previous_(std::move(FormFolderInUse())) {
    FormFolderInUse() = std::move(Folder);
  }
  ~TFormFolderScope() { FormFolderInUse() = std::move(previous_); }
  TFormFolderScope(const TFormFolderScope&) = delete;
  TFormFolderScope& operator=(const TFormFolderScope&) = delete;

private:
  std::filesystem::path previous_;
};

} // namespace

// Returns a copy, which is an empty path when no read is in progress. Loaded handlers run inside
// the read and so still see its folder.
std::filesystem::path FolderOfFormBeingRead() { return FormFolderInUse(); }

std::unique_ptr<TComponent> ReadForm(std::string_view Text, std::string_view FileName, const TFormReadOptions& Options) {
  const TFormFolderScope folder(Options.BaseFolder);
  return TFormReader(Text, FileName, Options).Read();
}

std::unique_ptr<TComponent> ReadFormFile(const std::filesystem::path& Path, const TFormReadOptions& Options) {
  // Opened at the end so that tellg gives the size, and in binary so that this size equals the
  // number of bytes read.
  std::ifstream file(Path, std::ios::binary | std::ios::ate);
  if (!file) throw Exception(fmt::format("Cannot open form file {}", Path.string()));
  // One buffer of the file's size: the text is the largest thing a load holds besides the tree.
  std::string text(static_cast<std::size_t>(file.tellg()), '\0');
  file.seekg(0);
  if (!file.read(text.data(), static_cast<std::streamsize>(text.size())))
    throw Exception(fmt::format("Cannot read form file {}", Path.string()));
  TFormReadOptions options = Options;
  // A base folder given by the caller wins; otherwise the form file's own folder is used. The
  // options are copied because the caller's are const.
  if (options.BaseFolder.empty()) options.BaseFolder = std::filesystem::absolute(Path).parent_path().string();
  return ReadForm(text, Path.string(), options);
}

} // namespace corvane
