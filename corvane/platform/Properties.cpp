#include <corvane/platform/Properties.h>

#include <corvane/platform/Exception.h>
#include <corvane/platform/Text.h>

#include <fmt/format.h>

namespace corvane {

bool TPropertyInfo::IsStored(const TObject& Instance) const {
  if (NeverStored || Kind == TPropertyKind::Object) return false;
  if (StoredWhen && !StoredWhen(Instance)) return false;
  if (std::holds_alternative<std::monostate>(Default)) return true;
  return Get(Instance) != Default;
}

TClassInfo::TClassInfo(std::string_view Name, const TClassInfo* Parent)
    : name_(Name), parent_(Parent) {}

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

const TPropertyInfo* TClassInfo::FindProperty(std::string_view PropertyName) const {
  for (const TClassInfo* c = this; c != nullptr; c = c->parent_)
    for (const TPropertyInfo& p : c->own_)
      if (SameTextAscii(p.Name, PropertyName)) return &p;
  return nullptr;
}

std::vector<const TPropertyInfo*> TClassInfo::Properties() const {
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* c = this; c != nullptr; c = c->parent_) chain.push_back(c);
  std::vector<const TPropertyInfo*> result;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const TPropertyInfo& p : (*it)->own_) result.push_back(&p);
  return result;
}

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
  const TPropertyInfo& property = RequireProperty(const_cast<TObject&>(Instance), Path, target);
  return property.Get(*target);
}

void SetPropertyValue(TObject& Instance, std::string_view Path, const TPropertyValue& Value) {
  TObject* target = nullptr;
  const TPropertyInfo& property = RequireProperty(Instance, Path, target);
  if (property.IsReadOnly())
    throw Exception(fmt::format("Property {} of {} is read-only", Path, Instance.ClassName()));
  property.Set(*target, Value);
}

bool HasPublishedProperty(const TObject& Instance, std::string_view Name) {
  return Instance.ClassInfo().FindProperty(Name) != nullptr;
}

bool HasPublishedProperty(const TObject& Instance, std::string_view Name, TPropertyKind Kind) {
  const TPropertyInfo* property = Instance.ClassInfo().FindProperty(Name);
  return property != nullptr && property->Kind == Kind;
}

void ThrowPropertyKindMismatch(std::string_view Expected) {
  throw Exception(fmt::format("Expected {}", Expected));
}

} // namespace corvane
