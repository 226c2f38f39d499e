/// Mesa keeps a few blocks for the life of the process, and is unloaded before LeakSanitizer can see who holds them.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:<unknown module>\n";
}

extern "C" __attribute__((used)) const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}
