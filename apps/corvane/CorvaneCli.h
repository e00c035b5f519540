#pragma once

namespace corvane::host {

// Runs the corvane program with its command line; returns the exit status: 0 on success, 1
// on a problem found in the input, 2 on misuse.
int RunCorvane(int argc, char** argv);

} // namespace corvane::host
