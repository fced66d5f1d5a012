// The window tests load Mesa, whose driver and libdbus leak a little by
// themselves. The test list's environment turns leak checking off for this
// program too; this keeps it off however the program is started.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}
