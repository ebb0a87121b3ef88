// Linked into every program of a sanitized build, so that the leak checker reports only the
// project's own leaks.

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

/// Fontconfig keeps its pointers as offsets, which the checker cannot follow. SDL leaves a block of
/// D-Bus behind.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps drivers loaded: all that the variables of an unloaded one point to would count as leaked.
int dlclose(void* /*library*/) {
    return 0;
}

}  // extern "C"
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
