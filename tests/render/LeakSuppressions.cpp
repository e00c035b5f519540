// fontconfig and Pango keep process-wide font caches that they never free; the leak
// checker would report them at exit. Only those libraries' own allocations are ignored.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libpango-1.0.so\n"
         "leak:libpangoft2-1.0.so\n"
         "leak:libpangocairo-1.0.so\n";
}
