#pragma once

// Actions: a command with a caption, enabled and visible state and a hint, shared by the
// controls linked to it through action links. A change to the action reaches every link.

#include <corvane/platform/Component.h>
#include <corvane/platform/Event.h>

#include <memory>
#include <string>
#include <vector>

namespace corvane {

class TActionLink;
class TActionList;
class TBasicActionLink;
class TControl;
class TTabItem;

// What a control hands out as the link to its action: a function that creates the link
// for a client (the component model's class reference).
using TActionLinkClass = std::unique_ptr<TActionLink> (*)(TControl* Client);

class TBasicAction : public TComponent {
  CORVANE_CLASS(TBasicAction)
public:
  explicit TBasicAction(TComponent* AOwner);
  ~TBasicAction() override;

  // Runs OnExecute; True when there was a handler.
  virtual bool Execute();
  // Runs OnUpdate; True when there was a handler.
  virtual bool Update();
  [[nodiscard]] TNotifyEvent OnExecute() const { return on_execute_; }
  void SetOnExecute(TNotifyEvent Value) { on_execute_ = std::move(Value); }
  [[nodiscard]] TNotifyEvent OnUpdate() const { return on_update_; }
  void SetOnUpdate(TNotifyEvent Value) { on_update_ = std::move(Value); }
  // The component that executed the action last (a button sets itself before executing);
  // forgotten when that component is destroyed.
  [[nodiscard]] TComponent* ActionComponent() const { return action_component_; }
  void SetActionComponent(TComponent* Value);
  void Notification(TComponent* AComponent, TOperation Operation) override;

  void RegisterChanges(TBasicActionLink* Link);
  void UnRegisterChanges(TBasicActionLink* Link);

protected:
  [[nodiscard]] const std::vector<TBasicActionLink*>& Links() const { return links_; }

private:
  std::vector<TBasicActionLink*> links_;
  TComponent* action_component_ = nullptr;
  TNotifyEvent on_execute_;
  TNotifyEvent on_update_;
};

// An action that may belong to an action list; a form file stores it inside its list.
class TContainedAction : public TBasicAction {
  CORVANE_CLASS(TContainedAction)
public:
  explicit TContainedAction(TComponent* AOwner);
  ~TContainedAction() override;

  // Not owned: the action stays owned by its owner and leaves the list when either goes.
  [[nodiscard]] TActionList* ActionList() const { return action_list_; }
  void SetActionList(TActionList* Value);
  // Free text that groups actions in a list.
  [[nodiscard]] const std::string& Category() const { return category_; }
  void SetCategory(const std::string& Value) { category_ = Value; }

  [[nodiscard]] TComponent* GetParentComponent() const override;
  // A form file nests the action in its list; nested anywhere else it belongs to no list.
  void SetParentComponent(TComponent* Value) override;

protected:
  void DetachBeforeDestruction() override;

private:
  TActionList* action_list_ = nullptr;
  std::string category_;
};

// A list of actions, in the order they joined. It groups them and stores them in form files;
// their owner (the form) owns them.
class TActionList : public TComponent {
  CORVANE_CLASS(TActionList)
public:
  explicit TActionList(TComponent* AOwner);
  ~TActionList() override;

  [[nodiscard]] int ActionCount() const { return static_cast<int>(actions_.size()); }
  [[nodiscard]] TContainedAction* Actions(int Index) const;
  // The actions that Root owns, in list order.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) const override;

protected:
  void DetachBeforeDestruction() override;

private:
  friend class TContainedAction;
  std::vector<TContainedAction*> actions_;
};

class TCustomAction : public TContainedAction {
  CORVANE_CLASS(TCustomAction)
public:
  explicit TCustomAction(TComponent* AOwner);
  ~TCustomAction() override;

  [[nodiscard]] const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& Value);
  [[nodiscard]] bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value);
  [[nodiscard]] bool Visible() const { return visible_; }
  void SetVisible(bool Value);
  [[nodiscard]] const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& Value);
  [[nodiscard]] bool Checked() const { return checked_; }
  void SetChecked(bool Value) { checked_ = Value; }

private:
  std::string caption_;
  std::string hint_;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
};

class TAction : public TCustomAction {
  CORVANE_CLASS(TAction)
public:
  explicit TAction(TComponent* AOwner);
  ~TAction() override;
};

// Switches a tab control to Tab when executed.
class TChangeTabAction : public TCustomAction {
  CORVANE_CLASS(TChangeTabAction)
public:
  explicit TChangeTabAction(TComponent* AOwner);
  ~TChangeTabAction() override;

  [[nodiscard]] TTabItem* Tab() const { return tab_; }
  void SetTab(TTabItem* Value);
  bool Execute() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  TTabItem* tab_ = nullptr;
};

// The connection between an action and one client. Derived links decide which of the
// action's properties reach the client.
class TBasicActionLink : public TObject {
public:
  TBasicActionLink() = default;
  ~TBasicActionLink() override;

  [[nodiscard]] TBasicAction* Action() const { return action_; }
  void SetAction(TBasicAction* Value);
  // Lets the action update itself (OnUpdate); True when it had a handler.
  virtual bool Update();
  virtual bool Execute();

private:
  TBasicAction* action_ = nullptr;
};

class TActionLink : public TBasicActionLink {
public:
  // A link takes part in the application's idle step for as long as it lives.
  explicit TActionLink(TControl* Client);
  ~TActionLink() override;
  TActionLink(const TActionLink&) = delete;
  TActionLink& operator=(const TActionLink&) = delete;
  // The plain link of a control (TControl::GetActionLinkClass).
  static std::unique_ptr<TActionLink> Create(TControl* Client) { return std::make_unique<TActionLink>(Client); }
  [[nodiscard]] TControl* Client() const { return client_; }
  // Executes the action with the client as its ActionComponent.
  bool Execute() override;

  // Whether the property follows the action: the base answers True for custom actions.
  [[nodiscard]] virtual bool IsCaptionLinked() const;
  [[nodiscard]] virtual bool IsEnabledLinked() const;
  [[nodiscard]] virtual bool IsVisibleLinked() const;
  [[nodiscard]] virtual bool IsHintLinked() const;
  // Called when the action's property changed.
  virtual void SetCaption(const std::string& Value) {}
  virtual void SetEnabled(bool Value);
  virtual void SetVisible(bool Value);
  virtual void SetHint(const std::string& Value);

private:
  TControl* client_;
};

} // namespace corvane
