/*
 * Connects the booking form's button to the rules that accept or refuse a request.
 * RegisterHandlers enters Book in the application's registry as BookClick, which has to happen
 * before a form naming that handler is read. On a click, Book finds the form through the sender,
 * copies its controls into a TRequest and passes that to Problems. The first problem, or else a
 * summary, goes to the Status label and a toast. Problems itself needs no form.
 */
#include "Booking.h"

#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/Toast.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/Control.h>
#include <corvane/platform/Edit.h>
#include <corvane/platform/Exception.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/Label.h>
#include <corvane/platform/Memo.h>
#include <corvane/platform/Text.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace booking {

namespace {

using namespace corvane;

std::optional<std::chrono::year_month_day> ReadDate(const std::string& Text) {
  unsigned year = 0;
  unsigned month = 0;
  unsigned day = 0;
  char rest = 0;
  // Ten characters alone are not enough: in 2025-1-011 the last 1 is left over for %c, so sscanf
  // returns 4 and the text is refused, while 2025-01-01 gives exactly 3.
  if (Text.size() != 10 || std::sscanf(Text.c_str(), "%4u-%2u-%2u%c", &year, &month, &day, &rest) != 3)
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(year)), std::chrono::month(month),
                                         std::chrono::day(day)};
  // Three numbers may still name no day of the calendar, such as 2025-02-30.
  if (!date.ok()) return std::nullopt;
  return date;
}

// Text on both sides of one '@', and a dot in the part after it.
bool LooksLikeEmail(const std::string& Text) {
  const std::size_t at = Text.find('@');
  if (at == std::string::npos || at == 0 || Text.find('@', at + 1) != std::string::npos) return false;
  const std::size_t dot = Text.find('.', at + 1);
  return dot != std::string::npos && dot > at + 1 && dot + 1 < Text.size() &&
         Text.find(' ') == std::string::npos;
}

template <class T>
T& Named(const TForm& Form, const char* Name) {
  // The cast also gives null for a component that is not a T, so a missing control and one of the
  // wrong type both end in the exception.
  auto* found = dynamic_cast<T*>(Form.FindComponent(Name));
  if (found == nullptr) throw Exception(std::string("booking.fmx has no ") + Name);
  return *found;
}

TRequest RequestOnForm(const TForm& Form) {
  TRequest request;
  request.Name = Trim(Named<TEdit>(Form, "GuestName").Text());
  request.Email = Trim(Named<TEdit>(Form, "Email").Text());
  request.Arrival = Trim(Named<TEdit>(Form, "Arrival").Text());
  request.Departure = Trim(Named<TEdit>(Form, "Departure").Text());
  request.Notes = Named<TMemo>(Form, "Notes").Text();
  // Room takes the selected button's caption. It stays empty when none is selected, which Problems
  // reports; with several selected, the last in this list wins.
  for (const char* room : {"SingleRoom", "DoubleRoom", "Suite"}) {
    const auto& button = Named<TCorvaneAdvancedButton>(Form, room);
    if (button.IsSelected()) request.Room = button.Text();
  }
  return request;
}

void Book(TObject* Sender) {
  auto* button = dynamic_cast<TControl*>(Sender);
  TForm* form = button != nullptr ? button->ParentForm() : nullptr;
  if (form == nullptr) return;
  const TRequest request = RequestOnForm(*form);
  const std::vector<std::string> problems = Problems(request);
  auto& status = Named<TLabel>(*form, "Status");
  if (!problems.empty()) {
    status.SetText(problems.front());
    TCorvaneToast::ShowToast(form, "Please check the booking", problems.front(), TToastPosition::tpTopRight,
                             TToastStyle::tsWarning);
    return;
  }
  const std::string summary = request.Room + " room for " + request.Name + ", " + request.Arrival + " to " +
                              request.Departure + ". A confirmation goes to " + request.Email + ".";
  status.SetText("Booked: " + summary);
  TCorvaneToast::ShowToast(form, "Booked", summary, TToastPosition::tpTopRight, TToastStyle::tsSuccess);
}

} // namespace

// Book shows only the first entry, so the order of these checks decides what the user is asked to
// correct first.
std::vector<std::string> Problems(const TRequest& Request) {
  std::vector<std::string> problems;
  if (Request.Name.empty()) problems.emplace_back("Please enter your name.");
  if (!LooksLikeEmail(Request.Email))
    problems.emplace_back("The e-mail address needs a name, an '@' and a domain, as in ada@example.org.");
  const auto arrival = ReadDate(Request.Arrival);
  const auto departure = ReadDate(Request.Departure);
  if (!arrival) problems.emplace_back("The arrival date is written YYYY-MM-DD.");
  if (!departure) problems.emplace_back("The departure date is written YYYY-MM-DD.");
  // Both dates must have been read before they are dereferenced. Compared as day counts,
  // 2025-03-31 to 2025-04-01 passes and two equal dates are refused.
  if (arrival && departure && std::chrono::sys_days(*departure) <= std::chrono::sys_days(*arrival))
    problems.emplace_back("The departure comes after the arrival.");
  if (Request.Room.empty()) problems.emplace_back("Please choose a room.");
  return problems;
}

void RegisterHandlers() { Application().EventHandlers().Register("BookClick", Book); }

} // namespace booking
