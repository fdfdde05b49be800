// Linked into every sanitized program. Fontconfig never frees parts of its configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
