// Linked into every program of a sanitized build. It names only outside libraries whose inner workings the sanitizers
// cannot follow; no entry may match an allocation or an access of our own code.

#define SANITIZER_HOOK extern "C" __attribute__((visibility("default"))) const char*

SANITIZER_HOOK __lsan_default_suppressions()
{
    // Fontconfig refers to the parts of its patterns by offsets, so blocks that are in use look lost.
    return "leak:libfontconfig.so\n";
}

SANITIZER_HOOK __lsan_default_options()
{
    return "print_suppressions=0";
}

SANITIZER_HOOK __tsan_default_suppressions()
{
    // Pango matches fonts on threads of its own, under GLib's locks, which ThreadSanitizer does not see. These lines
    // silence only the C library calls that the named libraries make themselves.
    return "called_from_lib:libfontconfig.so\n"
           "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libpangoft2-1.0.so\n";
}
