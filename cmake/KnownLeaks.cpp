// Linked into every sanitized program. Fontconfig never frees parts of its configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

// The graphics driver stays loaded, or all that its globals still point to would count as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
