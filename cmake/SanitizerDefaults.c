/* Options that every program and test of a ThreadSanitizer build starts with.
 *
 * GLib and GTK are not instrumented: their locks are invisible to the sanitizer, so the work that GIO's worker
 * threads share with the main loop (file choosers, for instance) would be reported as races between two accesses
 * inside those libraries. Accesses from our own code are checked as before. */
__attribute__((used, visibility("default"))) const char* __tsan_default_options(void)
{
    return "ignore_noninstrumented_modules=1";
}
