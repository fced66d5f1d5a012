// Mesa's driver and libdbus leak a little by themselves, which would fail
// every drawing test under LeakSanitizer. The test list's environment says
// so too, but this keeps the program right however it is started.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}
