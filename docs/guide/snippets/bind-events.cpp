#include <corvane/corvane.h>

#include <cstdint>
#include <memory>
#include <string>

using namespace corvane;

// A form file names handlers; the application registers them before reading it.
std::unique_ptr<TComponent> ReadOrderForm(std::string& Log) {
  TEventHandlerRegistry& handlers = Application().EventHandlers();
  // The handler's arguments are the event's: a click takes the sender only...
  handlers.Register("SaveClick", [&Log](TObject*) { Log += "saved;"; });
  // ...a key event the key, its character and the shift state (a handler may clear Key)...
  handlers.Register("NameKeyDown", [&Log](TObject*, std::uint16_t& Key, char32_t&, TShiftState) {
    if (Key == vk::Escape) Log += "escape;";
  });
  // ...and a close query may keep the form open.
  handlers.Register("OrderCloseQuery", [&Log](TObject*, bool& CanClose) { CanClose = Log.find("saved") != std::string::npos; });

  const char* const text = R"(object Order: TForm
  OnCloseQuery = OrderCloseQuery
  object Name: TCorvaneEdit
    OnKeyDown = NameKeyDown
  end
  object Save: TCorvaneAdvancedButton
    Text = 'Save'
    OnClick = SaveClick
  end
end
)";
  return ReadForm(text, "order.fmx");
}
