/*
 * Answers questions about a class by name: which properties and methods it has, how to create it,
 * and which values a form should write. Each TClassInfo keeps its own properties and lazily merges
 * them with its parent's into an ordered list and a sorted name index, which FindProperty
 * searches. The free functions walk a dotted path from object to object through those tables, then
 * read or write the property found at its end. Failed lookups give nullptr inside the tables and
 * become exceptions in the functions that must have a result.
 */
#include <corvane/platform/Properties.h>

#include <corvane/platform/Exception.h>
#include <corvane/platform/Text.h>

#include <fmt/format.h>

#include <algorithm>

namespace corvane {

namespace {
// ASCII case-insensitive ordering, the order of the name index. Every property a form sets
// is looked up through it, so it stays inline.
inline char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c | 0x20) : c; }

// On a shared prefix the shorter name sorts first, so Width comes before WidthLimit. This must
// fold letters exactly as SameTextFast does, because FindProperty locates an entry with one and
// confirms it with the other.
bool LessTextAscii(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = FoldAscii(a[i]);
    const char y = FoldAscii(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

bool SameTextFast(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

// Edit distance counting insertions, deletions, substitutions and swaps of two neighbours
// (Lfet is one step from Left), ASCII case-insensitive.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  const std::size_t width = b.size() + 1;
  // One flat table of (a.size() + 1) rows, where cell (i, j) is the distance between the first i
  // characters of a and the first j of b. Row and column 0 stand for an empty prefix, which costs
  // one edit per character.
  std::vector<std::size_t> d((a.size() + 1) * width);
  auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * width + j]; };
  auto same = [&](std::size_t i, std::size_t j) { return ToLowerAscii(a[i]) == ToLowerAscii(b[j]); };
  for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + (same(i - 1, j - 1) ? 0 : 1)});
      // Handles a swapped pair: Lfet against Left has e and f crossed at i = j = 3, so the cell
      // takes the distance before the pair, 0, plus 1 instead of two substitutions.
      if (i > 1 && j > 1 && same(i - 1, j - 2) && same(i - 2, j - 1)) at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
    }
  return at(a.size(), b.size());
}
} // namespace

bool TPropertyInfo::IsStored(const TObject& Instance) const {
  if (NeverStored) return false;
  if (StoredWhen && !StoredWhen(Instance)) return false;
  // A sub-object is entered regardless of Default; its own properties then decide for themselves.
  if (Kind == TPropertyKind::Object) return true;
  if (std::holds_alternative<std::monostate>(Default)) return true;
  return Get(Instance) != Default;
}

// Fresh must be of Instance's class, since the getters cast without checking. With a stored
// default of 0 and a constructor that sets 5, an Instance holding 0 is written here, though the
// one-argument form would skip it.
bool TPropertyInfo::IsStored(const TObject& Instance, const TObject& Fresh) const {
  if (IsStored(Instance)) return true;
  // The false above does not say why, so the two vetoes are tested again before the values are
  // compared.
  if (NeverStored || (StoredWhen && !StoredWhen(Instance))) return false;
  return Get(Instance) != Get(Fresh);
}

int TPropertyInfo::EnumOrdinal(std::string_view EnumName) const {
  for (std::size_t i = 0; i < EnumNames.size(); ++i)
    if (SameTextAscii(EnumNames[i], EnumName)) return static_cast<int>(i);
  return -1;
}

TClassInfo::TClassInfo(std::string_view Name, const TClassInfo* Parent)
    : name_(Name), parent_(Parent) {}

// Compares table addresses, unlike the overload below, which compares registered names.
bool TClassInfo::InheritsFrom(const TClassInfo& Other) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->parent_)
    if (c == &Other) return true;
  return false;
}

bool TClassInfo::InheritsFrom(std::string_view ClassName) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->parent_)
    if (SameTextAscii(c->name_, ClassName)) return true;
  return false;
}

TComponent* TClassInfo::Create(TComponent* Owner) const {
  return creator_ ? creator_(Owner) : nullptr;
}

void TClassInfo::AddProperty(TPropertyInfo Property) {
  // Growing own_ can move its elements, and ordered_ and index_ point into them, so both are
  // dropped and rebuilt on the next lookup. Derived tables hold such pointers too and are not
  // reset here: add properties before any derived table is indexed.
  own_.push_back(std::move(Property));
  ordered_.clear();
  index_.clear();
}

void TClassInfo::BuildIndex() const {
  // An empty ordered_ means "not built yet"; a class with no properties at all also leaves here.
  if (!ordered_.empty() || (own_.empty() && (parent_ == nullptr || parent_->Properties().empty())))
    return;
  if (parent_ != nullptr) ordered_ = parent_->Properties();
  for (const TPropertyInfo& p : own_) {
    auto hidden = std::find_if(ordered_.begin(), ordered_.end(),
                               [&](const TPropertyInfo* q) { return SameTextAscii(q->Name, p.Name); });
    // Replacing in place keeps the base's position. A base with Width and Height and a derived
    // class with Height and Color give Width, the derived Height, Color.
    if (hidden != ordered_.end())
      *hidden = &p;
    else
      ordered_.push_back(&p);
  }
  index_.reserve(ordered_.size());
  // The index names are views into the TPropertyInfo strings, so they live only as long as those
  // elements stay put.
  for (const TPropertyInfo* p : ordered_) index_.push_back({p->Name, p});
  std::sort(index_.begin(), index_.end(),
            [](const TIndexEntry& a, const TIndexEntry& b) { return LessTextAscii(a.Name, b.Name); });
}

const TPropertyInfo* TClassInfo::FindProperty(std::string_view PropertyName) const {
  BuildIndex();
  auto it = std::lower_bound(index_.begin(), index_.end(), PropertyName,
                             [](const TIndexEntry& e, std::string_view n) { return LessTextAscii(e.Name, n); });
  // lower_bound gives the first name not less than the one sought, which may be a different name
  // or the end.
  if (it == index_.end() || !SameTextFast(it->Name, PropertyName)) return nullptr;
  return it->Property;
}

const std::vector<const TPropertyInfo*>& TClassInfo::Properties() const {
  BuildIndex();
  return ordered_;
}

const TPropertyInfo* TClassInfo::FindClosestProperty(std::string_view Misspelt) const {
  // Close means: at most a third of the name wrong (and at least one edit allowed).
  const std::size_t limit = std::max<std::size_t>(1, Misspelt.size() / 3);
  const TPropertyInfo* best = nullptr;
  std::size_t bestDistance = limit + 1;
  for (const TPropertyInfo* p : Properties()) {
    const std::size_t distance = EditDistance(p->Name, Misspelt);
    // Starting at limit + 1 rejects anything too far off, and the strict comparison lets the
    // earliest property win a tie.
    if (distance < bestDistance) {
      best = p;
      bestDistance = distance;
    }
  }
  return best;
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view MethodName) const {
  // The search starts at the most derived class, so a redeclared method hides the base's.
  for (const TClassInfo* c = this; c != nullptr; c = c->parent_)
    for (const TMethodInfo& m : c->methods_)
      if (SameTextAscii(m.Name, MethodName)) return &m;
  return nullptr;
}

// For "Margins.Left" the first round follows Margins to its sub-object and the second finds Left
// there. Target is set only on success.
const TPropertyInfo* FindPropertyPath(TObject& Instance, std::string_view Path, TObject*& Target) {
  TObject* current = &Instance;
  while (true) {
    const auto dot = Path.find('.');
    const std::string_view head = Path.substr(0, dot);
    const TPropertyInfo* property = current->ClassInfo().FindProperty(head);
    if (property == nullptr) return nullptr;
    if (dot == std::string_view::npos) {
      Target = current;
      return property;
    }
    // Only owned sub-objects can be stepped through; a path that continues past a component
    // reference finds nothing.
    if (property->Kind != TPropertyKind::Object) return nullptr;
    auto* next = std::get<TObject*>(property->Get(*current));
    if (next == nullptr) return nullptr;
    current = next;
    Path.remove_prefix(dot + 1);
  }
}

namespace {
const TPropertyInfo& RequireProperty(TObject& Instance, std::string_view Path, TObject*& Target) {
  const TPropertyInfo* property = FindPropertyPath(Instance, Path, Target);
  if (property == nullptr)
    throw Exception(fmt::format("{} has no published property {}", Instance.ClassName(), Path));
  return *property;
}
} // namespace

TPropertyValue GetPropertyValue(const TObject& Instance, std::string_view Path) {
  TObject* target = nullptr;
  // The cast only satisfies the shared lookup's signature; just getters are called on this route.
  const TPropertyInfo& property = RequireProperty(const_cast<TObject&>(Instance), Path, target);
  return property.Get(*target);
}

void SetPropertyValue(TObject& Instance, std::string_view Path, const TPropertyValue& Value) {
  TObject* target = nullptr;
  const TPropertyInfo& property = RequireProperty(Instance, Path, target);
  // A read-only property has an empty Set, and calling that would raise std::bad_function_call
  // with no property name in it.
  if (property.IsReadOnly())
    throw Exception(fmt::format("Property {} of {} is read-only", Path, Instance.ClassName()));
  property.Set(*target, Value);
}

bool HasPublishedProperty(const TObject& Instance, std::string_view Name) {
  // The name is looked up whole, so a dotted path is not followed here.
  return Instance.ClassInfo().FindProperty(Name) != nullptr;
}

bool HasPublishedProperty(const TObject& Instance, std::string_view Name, TPropertyKind Kind) {
  const TPropertyInfo* property = Instance.ClassInfo().FindProperty(Name);
  return property != nullptr && property->Kind == Kind;
}

bool HasOneArgumentMethod(const TObject& Instance, std::string_view Name) {
  return Instance.ClassInfo().FindMethod(Name) != nullptr;
}

void InvokeOneArgumentMethod(TObject& Instance, std::string_view Name, const TPropertyValue& Argument) {
  const TMethodInfo* method = Instance.ClassInfo().FindMethod(Name);
  if (method == nullptr)
    throw Exception(fmt::format("{} has no method {}", Instance.ClassName(), Name));
  // Invoke converts the argument to the parameter's type and throws if it holds the wrong kind.
  method->Invoke(Instance, Argument);
}

std::string_view DescribePropertyKind(TPropertyKind Kind) {
  switch (Kind) {
  case TPropertyKind::Integer: return "an integer";
  case TPropertyKind::Float: return "a number";
  case TPropertyKind::Boolean: return "True or False";
  case TPropertyKind::String: return "a string";
  case TPropertyKind::Enumeration: return "an enumeration value";
  case TPropertyKind::Set: return "a set";
  case TPropertyKind::Color: return "a colour";
  case TPropertyKind::Object: return "a sub-object";
  case TPropertyKind::Component: return "a component reference";
  case TPropertyKind::Binary: return "binary data";
  case TPropertyKind::Event: return "the name of an event handler";
  }
  // Reached only by a value that matches none of the enumerators.
  return "a value";
}

void ThrowPropertyKindMismatch(std::string_view Expected) {
  throw Exception(fmt::format("Expected {}", Expected));
}

} // namespace corvane
