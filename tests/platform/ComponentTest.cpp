// Ownership, free notification and Notification delivery of the component model.

#include <corvane/platform/Control.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corvane {
namespace {

// Records every Notification it receives and tells a shared log when it dies.
class TProbe : public TControl {
public:
  // A null Log makes the probe silent. The name is set only after construction, so a notice sent
  // from within the constructor carries an empty name.
  TProbe(TComponent* AOwner, std::vector<std::string>* Log, bool ListenToOwner = false)
      : TControl(AOwner), log_(Log) {
    if (ListenToOwner) ListenToOwnerNotifications();
  }
  // The expected logs put a peer's "remove" line before this "destroy" line. The notices must
  // therefore go out before any destructor body runs; sent from a base class destructor, they
  // would come after it.
  ~TProbe() override {
    if (log_) log_->push_back("destroy " + Name());
  }
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TControl::Notification(AComponent, Operation);
    if (log_)
      log_->push_back(Name() + (Operation == TOperation::opInsert ? " insert " : " remove ") +
                      AComponent->Name());
  }
  TComponent* Peer = nullptr;

private:
  // Not owned, and written to even from the destructor, so the log must outlive the probe. The
  // tests declare it before the components for that reason.
  std::vector<std::string>* log_;
};

// With a null owner nobody else deletes the probe, so the caller has to take it over, as the tests
// do with a unique_ptr.
TProbe* MakeProbe(TComponent* owner, const std::string& name, std::vector<std::string>& log,
                  bool listen = false) {
  auto* probe = new TProbe(owner, &log, listen);
  probe->SetName(name);
  return probe;
}

TEST(Ownership, OwnerDeletesItsComponentsLastFirst) {
  std::vector<std::string> log;
  // The owner gets no log, so only its three components write lines.
  auto owner = std::make_unique<TProbe>(nullptr, nullptr);
  MakeProbe(owner.get(), "A", log);
  MakeProbe(owner.get(), "B", log);
  MakeProbe(owner.get(), "C", log);
  ASSERT_EQ(owner->ComponentCount(), 3);
  owner.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"destroy C", "destroy B", "destroy A"}));
}

TEST(Ownership, ComponentDeletedBeforeItsOwnerLeavesTheOwnerList) {
  std::vector<std::string> log;
  TForm owner(nullptr);
  TProbe* a = MakeProbe(&owner, "A", log);
  TProbe* b = MakeProbe(&owner, "B", log);
  delete a;
  ASSERT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components()[0], b);
  // Asked for in lower case because lookup ignores case: a stale entry for "A" would still be
  // found this way.
  EXPECT_EQ(owner.FindComponent("a"), nullptr);
  EXPECT_EQ(owner.FindComponent("B"), b);
}

// The form owns the child while the panel is its parent, so the deletion has to take it out of two
// lists. Only the panel is left among the form's components.
TEST(Ownership, DeletionWhileInAParentLeavesTheParent) {
  TForm form(nullptr);
  auto* panel = new TControl(&form);
  panel->SetParent(&form);
  auto* child = new TControl(&form);
  child->SetParent(panel);
  delete child;
  EXPECT_EQ(panel->ChildrenCount(), 0);
  EXPECT_EQ(form.ComponentCount(), 1);
}

// The form owns all four controls, but three sit in the panel. Deleting the panel deletes them as
// its children, and each must also leave the form's list, or the form would delete it a second
// time.
TEST(Ownership, ParentDeletesChildrenOwnedByAnother) {
  TForm form(nullptr);
  auto* panel = new TControl(&form);
  panel->SetParent(&form);
  for (int i = 0; i < 3; ++i) (new TControl(&form))->SetParent(panel);
  ASSERT_EQ(form.ComponentCount(), 4);
  delete panel;
  EXPECT_EQ(form.ComponentCount(), 0);
}

TEST(Ownership, DuplicateAndInvalidNamesAreRefused) {
  TForm form(nullptr);
  auto* a = new TControl(&form);
  a->SetName("Save");
  auto* b = new TControl(&form);
  // Names are compared without regard to case within one owner, so "save" clashes with "Save". The
  // next two fail on form alone: a leading digit and a space.
  EXPECT_THROW(b->SetName("save"), Exception);
  EXPECT_THROW(b->SetName("1st"), Exception);
  EXPECT_THROW(b->SetName("with space"), Exception);
  b->SetName("Cancel");
  // Lookup has to follow the rename: the old name stops matching in any case, and the new one
  // finds the same control.
  a->SetName("Renamed");
  EXPECT_EQ(form.FindComponent("SAVE"), nullptr);
  EXPECT_EQ(form.FindComponent("renamed"), a);
}

TEST(FreeNotification, PeerDeletedFirstIsForgottenBothWays) {
  std::vector<std::string> log;
  auto a = std::unique_ptr<TProbe>(MakeProbe(nullptr, "A", log));
  auto b = std::unique_ptr<TProbe>(MakeProbe(nullptr, "B", log));
  // One call links both sides. A hears of B's deletion, and the link has to be dropped from A as
  // well, so that A's own deletion later does not reach for B.
  a->FreeNotification(b.get());
  b.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"A remove B", "destroy B"}));
  log.clear();
  a.reset(); // must not call back into the dead B
  EXPECT_EQ(log, (std::vector<std::string>{"destroy A"}));
}

TEST(FreeNotification, RemovedLinkIsSilent) {
  std::vector<std::string> log;
  auto a = std::unique_ptr<TProbe>(MakeProbe(nullptr, "A", log));
  auto b = std::unique_ptr<TProbe>(MakeProbe(nullptr, "B", log));
  a->FreeNotification(b.get());
  // Without this call the log would begin with "A remove B", as in the test before.
  a->RemoveFreeNotification(b.get());
  b.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"destroy B"}));
}

TEST(FreeNotification, NotifiedObjectSeesItsFullClass) {
  // A peer told of a deletion may still ask what the dying object is.
  struct TWatcher : TComponent {
    using TComponent::TComponent;
    bool sawControl = false;
    void Notification(TComponent* AComponent, TOperation Operation) override {
      TComponent::Notification(AComponent, Operation);
      // The cast succeeds only while the TControl part of the dying object is intact. Were the
      // notice sent from the TComponent destructor, the object would count as a plain TComponent
      // by then and the cast would give null.
      if (Operation == TOperation::opRemove) sawControl = dynamic_cast<TControl*>(AComponent) != nullptr;
    }
  };
  TWatcher watcher(nullptr);
  auto* control = new TControl(nullptr);
  watcher.FreeNotification(control);
  delete control;
  EXPECT_TRUE(watcher.sawControl);
}

TEST(Notification, OwnerIsToldOfInsertAndRemove) {
  std::vector<std::string> log;
  auto owner = std::unique_ptr<TProbe>(MakeProbe(nullptr, "Owner", log));
  auto* child = new TProbe(owner.get(), &log);
  child->SetName("Child");
  delete child;
  // The insert line ends in a blank because the owner is told during construction, before SetName;
  // by the time of the removal the name is known.
  EXPECT_EQ(log, (std::vector<std::string>{"Owner insert ", "Owner remove Child", "destroy Child"}));
}

TEST(Notification, ListeningSiblingsAreToldAndOthersAreNot) {
  std::vector<std::string> log;
  TForm form(nullptr);
  MakeProbe(&form, "Listener", log, /*listen=*/true);
  MakeProbe(&form, "Deaf", log);
  // Creating Deaf was itself announced to Listener, so the log is emptied to leave only what the
  // newcomer causes.
  log.clear();
  auto* newcomer = new TControl(&form);
  newcomer->SetName("New");
  delete newcomer;
  EXPECT_EQ(log, (std::vector<std::string>{"Listener insert ", "Listener remove New"}));
}

TEST(Notification, ListenerDeletedByWhatItIsToldIsSkipped) {
  struct TSelfDestructing : TComponent {
    TSelfDestructing(TComponent* owner) : TComponent(owner) { ListenToOwnerNotifications(); }
    TComponent* victim = nullptr;
    void Notification(TComponent* AComponent, TOperation Operation) override {
      TComponent::Notification(AComponent, Operation);
      if (Operation == TOperation::opInsert && victim != nullptr) {
        TComponent* v = victim;
        // Cleared before the delete, so no pointer to the dead component is left while the
        // deletion sends its own notices back here.
        victim = nullptr;
        delete v;
      }
    }
  };
  TForm form(nullptr);
  auto* first = new TSelfDestructing(&form);
  auto* second = new TSelfDestructing(&form);
  // Set only after both exist; otherwise the insertion of second would already trigger the delete.
  first->victim = second;
  new TControl(&form); // first deletes second while the owner is telling its listeners
  // What remains is first and the new control. The owner still had second ahead of it among its
  // listeners and must pass over it.
  EXPECT_EQ(form.ComponentCount(), 2);
}

TEST(ComponentState, DesigningReachesOwnedComponents) {
  TForm form(nullptr);
  auto* a = new TControl(&form);
  auto* b = new TControl(a);
  // The flag has to travel two levels, from the form to a and from a to b, which the form does not
  // own directly.
  form.SetDesigning(true);
  EXPECT_TRUE(a->IsDesigning());
  EXPECT_TRUE(b->IsDesigning());
  auto* late = new TControl(&form);
  EXPECT_TRUE(late->IsDesigning()) << "a component inserted into a designing owner designs too";
  // Without SetChildren only the form's own flag changes, so a keeps designing.
  form.SetDesigning(false, /*SetChildren=*/false);
  EXPECT_FALSE(form.IsDesigning());
  EXPECT_TRUE(a->IsDesigning());
}

TEST(ComponentState, LoadingFlags) {
  TControl c(nullptr);
  c.BeginLoading();
  EXPECT_TRUE(c.IsLoading());
  EXPECT_TRUE(c.IsReading());
  // Loading starts with both flags up, and they come down one by one: EndReading ends the reading,
  // Loaded ends the loading.
  c.EndReading();
  EXPECT_FALSE(c.IsReading());
  c.Loaded();
  EXPECT_FALSE(c.IsLoading());
}

TEST(Persistent, AssignFromUnsupportedSourceNamesBothClasses) {
  TBounds bounds;
  TControl control(nullptr);
  try {
    bounds.Assign(control.Position());
    FAIL() << "expected an exception";
  } catch (const Exception& e) {
    // The message names the source class first and the target second. The later Assign between two
    // TBounds shows the supported path, which copies the rectangle.
    EXPECT_STREQ(e.what(), "Cannot assign a TPosition to a TBounds");
  }
  TBounds other(TRectF{1, 2, 3, 4});
  bounds.Assign(other);
  EXPECT_EQ(bounds.Rect(), (TRectF{1, 2, 3, 4}));
}

TEST(DataSlots, SeveralPiecesOfDataLiveSideBySide) {
  struct TFirst : TObject { int value = 1; };
  struct TSecond : TObject { int value = 2; };
  TControl control(nullptr);
  EXPECT_EQ(control.FindData<TFirst>(), nullptr);
  // Each type has one slot on the control. EnsureData creates the piece on first use and returns a
  // reference to it, FindData gives null while there is none, and ReleaseData hands ownership to
  // the caller and leaves the slot empty.
  control.EnsureData<TFirst>().value = 10;
  control.EnsureData<TSecond>().value = 20;
  EXPECT_EQ(control.FindData<TFirst>()->value, 10);
  EXPECT_EQ(control.FindData<TSecond>()->value, 20);
  std::unique_ptr<TFirst> taken = control.ReleaseData<TFirst>();
  EXPECT_EQ(taken->value, 10);
  EXPECT_EQ(control.FindData<TFirst>(), nullptr);
  EXPECT_EQ(control.FindData<TSecond>()->value, 20);
}

// More pieces than the object holds in itself: taking one out and storing others must
// neither lose nor mix up any of them, whichever place each one landed in.
TEST(DataSlots, PiecesBeyondTheFirstFewKeepTheirPlaces) {
  struct TA : TObject { int value = 0; };
  struct TB : TObject { int value = 0; };
  struct TC : TObject { int value = 0; };
  struct TD : TObject { int value = 0; };
  TControl control(nullptr);
  control.EnsureData<TA>().value = 1;
  control.EnsureData<TB>().value = 2;
  control.EnsureData<TC>().value = 3;
  control.EnsureData<TD>().value = 4;
  EXPECT_EQ(control.ReleaseData<TA>()->value, 1);
  EXPECT_EQ(control.ReleaseData<TC>()->value, 3);
  EXPECT_EQ(control.FindData<TA>(), nullptr);
  EXPECT_EQ(control.FindData<TC>(), nullptr);
  auto replacement = std::make_unique<TD>();
  replacement->value = 40;
  // TA and TC have left gaps, while the old TD with value 4 is still stored. The new one must
  // replace it and not settle in a gap, or a lookup could still find the 4.
  control.SetData(std::move(replacement));
  control.EnsureData<TC>().value = 30;
  EXPECT_EQ(control.FindData<TB>()->value, 2);
  EXPECT_EQ(control.FindData<TC>()->value, 30);
  EXPECT_EQ(control.FindData<TD>()->value, 40);
  // Releasing a type that is no longer stored gives null.
  EXPECT_EQ(control.ReleaseData<TA>(), nullptr);
}

} // namespace
} // namespace corvane
