// Linked into every sanitized program. Fontconfig never frees parts of its configuration, and the D-Bus library that
// SDL opens keeps a message buffer to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

// Known leaks are no news, and a program's error output is one line of its own when it refuses to start.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The graphics driver stays loaded, or all that its globals still point to would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
