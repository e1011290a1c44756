// Leaks inside outside libraries, which the leak checker is to pass over. Every program of the tests links
// this file.
extern "C" const char* __lsan_default_suppressions() {
    // The toolkit looks for a session bus when it starts, and the failed attempt is never freed.
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The sanitizer guesses where a loaded library keeps its thread-local data, and now and then guesses wrong,
// on which the leak checker crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The graphics driver is unloaded with the display, and what only its own variables point at would then count
// as leaked, by a module without a name. So no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
