/*
 * Passes the command line to RunCorvane and exits with its status.
 */
#include "CorvaneCli.h"

int main(int argc, char** argv) { return corvane::host::RunCorvane(argc, argv); }
