#pragma once

// The booking form's rules and its handlers, apart from main so that a test can run them.

#include <string>
#include <vector>

namespace booking {

struct TRequest {
  std::string Name;
  std::string Email;
  std::string Arrival;   // YYYY-MM-DD
  std::string Departure; // YYYY-MM-DD
  std::string Room;
  std::string Notes;
};

// What is wrong with a request, one sentence each; empty when it can be booked.
std::vector<std::string> Problems(const TRequest& Request);

// Registers the handlers that booking.fmx names (BookClick) with the application.
void RegisterHandlers();

} // namespace booking
