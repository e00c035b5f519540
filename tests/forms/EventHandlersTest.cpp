// The application's handler registry: handlers of every signature bound by name, the
// errors a form gets for a name it cannot bind, and the placeholders that keep unknown
// names for tools.

#include <corvane/platform/Control.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormError.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::testing {
namespace {

// Binds handlers to events by name and by signature, and checks what a registry does with names it
// does not know. The tests of the registry alone each make their own, so they share no names. The
// form tests at the end use the application's registry, because that is where the form reader
// looks names up, and their fixture has to remove what they registered.
TEST(EventHandlerRegistry, BindsAHandlerToEventsOfItsOwnSignatureInAnyCase) {
  TEventHandlerRegistry registry;
  int clicks = 0;
  std::uint16_t seenKey = 0;
  registry.Register("SaveClick", [&](TObject*) { ++clicks; });
  registry.Register("NameKeyDown", [&](TObject*, std::uint16_t& Key, char32_t&, TShiftState) { seenKey = Key; });

  registry.Bind<TNotifyEvent>("saveclick")(nullptr);
  std::uint16_t key = 13;
  char32_t keyChar = 0;
  registry.Bind<TKeyEvent>("NameKeyDown")(nullptr, key, keyChar, {});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(seenKey, 13);
  EXPECT_FALSE(registry.Bind<TNotifyEvent>("")) << "an empty name is no handler";
}

TEST(EventHandlerRegistry, NamesTheHandlerAnEventHolds) {
  TEventHandlerRegistry registry;
  registry.Register("SaveClick", [](TObject*) {});
  const TNotifyEvent bound = registry.Bind<TNotifyEvent>("SAVECLICK");
  // NameOf gives the spelling used in Register, not the one the event was bound with.
  EXPECT_EQ(registry.NameOf(bound), "SaveClick") << "written as registered";
  // A handler that did not come from the registry has no name, and neither has an empty event.
  EXPECT_EQ(registry.NameOf(TNotifyEvent([](TObject*) {})), "");
  EXPECT_EQ(registry.NameOf(TNotifyEvent()), "");
}

TEST(EventHandlerRegistry, ReplacesOnlyTheHandlerOfTheSameNameAndSignature) {
  TEventHandlerRegistry registry;
  std::vector<std::string> calls;
  registry.Register("Changed", [&](TObject*) { calls.push_back("first"); });
  registry.Register("Changed", [&](TObject*, bool&) { calls.push_back("query"); });
  // Differs from the first only in case and has the same signature, so it takes the first one's
  // place. The handler with the bool& argument has the same name but another signature and stays,
  // which gives "second" and then "query".
  registry.Register("CHANGED", [&](TObject*) { calls.push_back("second"); });
  registry.Bind<TNotifyEvent>("Changed")(nullptr);
  bool canClose = true;
  registry.Bind<TCloseQueryEvent>("Changed")(nullptr, canClose);
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "query"}));
  // One call removes the handlers of both signatures, again whatever the case of the name.
  registry.Unregister("changed");
  // Find answers with null where Bind would throw.
  EXPECT_EQ(registry.Find<TNotifyEvent>("Changed"), nullptr);
  EXPECT_EQ(registry.Find<TCloseQueryEvent>("Changed"), nullptr);
}

TEST(EventHandlerRegistry, SaysWhyANameCannotBeBound) {
  TEventHandlerRegistry registry;
  registry.Register("SaveClick", [](TObject*) {});
  struct TCase {
    const char* Name;
    const char* Message;
  };
  // Bound as a mouse event, the first name is not registered at all, while the second is
  // registered, but for a handler that takes only the sender.
  const TCase cases[] = {
      {"Nope", "no event handler named Nope is registered with the application"},
      {"SaveClick", "the event handler SaveClick takes other arguments than this event"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      (void)registry.Bind<TMouseEvent>(c.Name);
      // Reached only if Bind did not throw. It does not leave the test, so the other case still
      // runs.
      ADD_FAILURE() << "bound";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), c.Message);
    }
  }
}

TEST(EventHandlerRegistry, KeepsUnknownNamesAsPlaceholdersThatReportWhenTheyFire) {
  TEventHandlerRegistry registry;
  std::vector<std::string> fired;
  // The listener gets only the name and the sender, whatever the signature of the event, so one
  // function can serve all placeholders.
  registry.SetUnknownHandlerNames(TUnknownHandlerNames::Keep, [&](const std::string& Name, TObject* Sender) {
    fired.push_back(Name + (Sender == nullptr ? " on nothing" : " on a sender"));
  });
  TComponent sender(nullptr);
  const TMouseEvent down = registry.Bind<TMouseEvent>("BookDown");
  down(&sender, TMouseButton::mbLeft, {}, 1, 2);
  EXPECT_EQ(fired, (std::vector<std::string>{"BookDown on a sender"}));
  EXPECT_EQ(registry.NameOf(down), "BookDown");
  EXPECT_TRUE(registry.Bind<TMouseEvent>("BookDown") == down) << "the same name and signature share one placeholder";
  // The lowercase spelling gets its own name back, unlike a registered handler, whose registered
  // spelling wins. A tool can so write a form back with its names unchanged.
  EXPECT_EQ(registry.NameOf(registry.Bind<TMouseEvent>("bookdown")), "bookdown") << "each spelling is kept as written";

  // Setting the mode without a function also drops the listener. The placeholder already bound can
  // still be called but reports nothing, so the count stays at 1, and new unknown names are
  // refused again.
  registry.SetUnknownHandlerNames(TUnknownHandlerNames::Refuse);
  down(&sender, TMouseButton::mbLeft, {}, 1, 2);
  EXPECT_EQ(fired.size(), 1u) << "nobody listens any more";
  EXPECT_THROW((void)registry.Bind<TNotifyEvent>("Other"), Exception);
}

TEST(EventHandlerRegistry, ARegisteredHandlerWinsOverAPlaceholder) {
  TEventHandlerRegistry registry;
  // Set before the handler is registered, so unknown names would be accepted; the count of 1 shows
  // that the real handler was bound.
  registry.SetUnknownHandlerNames(TUnknownHandlerNames::Keep);
  int calls = 0;
  registry.Register("SaveClick", [&](TObject*) { ++calls; });
  registry.Bind<TNotifyEvent>("SaveClick")(nullptr);
  EXPECT_EQ(calls, 1);
}

// Through a form file: every signature reads, writes back, and a bad value is an error at
// its position.
class FormEvents : public ::testing::Test {
protected:
  // The registry outlives the test, and some of these handlers hold references to its local
  // variables, so they must not stay behind. All three names are removed after each test,
  // including those it did not register.
  void TearDown() override {
    for (const char* name : {"PanelDown", "PanelKey", "FormCloseQuery"}) ApplicationEventHandlers().Unregister(name);
  }
};

TEST_F(FormEvents, HandlersOfEverySignatureReadAndWriteBack) {
  auto& handlers = ApplicationEventHandlers();
  std::vector<std::string> calls;
  handlers.Register("PanelDown", [&](TObject*, TMouseButton, TShiftState, float X, float) {
    // The cast to int gives "7"; to_string of a float would give "7.000000".
    calls.push_back("down at " + std::to_string(static_cast<int>(X)));
  });
  // Here the event type is spelled out, while the handlers around it leave the registry to work
  // out the signature from the lambda. Both forms are accepted.
  handlers.Register("PanelKey", TKeyEvent([&](TObject*, std::uint16_t& Key, char32_t&, TShiftState) {
                      calls.push_back("key");
                      // The key comes by reference, so the caller sees the 0; the check on key
                      // below relies on it.
                      Key = 0;
                    }));
  // Refuses the close, so the form must still be visible after Close.
  handlers.Register("FormCloseQuery", [&](TObject*, bool& CanClose) { CanClose = false; });
  const std::string text = "object Main: TForm\n"
                           "  OnCloseQuery = FormCloseQuery\n"
                           "  object Panel: TPanel\n"
                           "    OnKeyDown = PanelKey\n"
                           "    OnMouseDown = PanelDown\n"
                           "  end\n"
                           "end\n";
  auto root = ReadForm(text, "events.fmx");
  auto& form = dynamic_cast<TForm&>(*root);
  auto& panel = dynamic_cast<TControl&>(*form.FindComponent("Panel"));
  panel.MouseDown(TMouseButton::mbLeft, {}, 7, 1);
  std::uint16_t key = 65;
  char32_t keyChar = U'a';
  panel.KeyDown(key, keyChar, {});
  form.Show();
  form.Close();
  EXPECT_EQ(calls, (std::vector<std::string>{"down at 7", "key"}));
  EXPECT_EQ(key, 0) << "a key handler may swallow the key";
  EXPECT_TRUE(form.Visible()) << "the close query kept the form open";
  // Written from the bound events, so each handler's name has to be found again through the
  // registry.
  const std::string written = WriteForm(form);
  for (const char* line : {"OnCloseQuery = FormCloseQuery", "OnKeyDown = PanelKey", "OnMouseDown = PanelDown"})
    EXPECT_NE(written.find(line), std::string::npos) << line << " missing from\n" << written;
}

TEST_F(FormEvents, ABadEventValueIsAnErrorAtItsPosition) {
  // Registered so that the OnClick case fails because of the arguments and not because the name is
  // unknown.
  ApplicationEventHandlers().Register("PanelDown", [](TObject*, TMouseButton, TShiftState, float, float) {});
  struct TCase {
    const char* Line;
    const char* Message;
  };
  const TCase cases[] = {
      {"    OnClick = PanelDown\n", "the event handler PanelDown takes other arguments than this event"},
      {"    OnMouseDown = 12\n", "expects the name of an event handler"},
      {"    OnMouseDown = Other.PanelDown\n", "expects the name of an event handler"},
      {"    OnTap = Missing\n", "no event handler named Missing is registered"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    try {
      (void)ReadForm(std::string("object Main: TForm\n  object Panel: TPanel\n") + c.Line + "  end\nend\n", "bad.fmx");
      ADD_FAILURE() << "the form was read";
    } catch (const EFormError& e) {
      EXPECT_EQ(e.Line(), 3);
      // Looks for a part of the message only, since the reader may put more around it, such as the
      // name of the property.
      EXPECT_NE(e.Message().find(c.Message), std::string::npos) << e.what();
    }
  }
}

} // namespace
} // namespace corvane::testing
