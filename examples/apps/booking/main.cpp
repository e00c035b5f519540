// A room booking form: the form file holds the controls and their layout, Booking.cpp the
// rules and the Book button's handler. Run it from its build folder: ./booking

#include "Booking.h"

#include <corvane/window.h>

#include <filesystem>

int main(int, char** argv) {
  booking::RegisterHandlers();
  // The form file is kept next to the program.
  return corvane::Run(std::filesystem::path(argv[0]).parent_path() / "booking.fmx");
}
