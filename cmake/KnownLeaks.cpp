// Linked into every sanitized program. Fontconfig and Mesa never free parts of their configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:_dri.so\n";
}

// A driver that has been unloaded leaves no name to recognise its leaks by.
extern "C" int dlclose(void*) {
    return 0;
}
