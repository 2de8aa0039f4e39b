// Under the leak checker, what the GL driver keeps until the process ends is not this program's leak.

#if defined(__SANITIZE_ADDRESS__)

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libEGL_mesa\n"
           "leak:libLLVM\n"
           "leak:libglapi\n";
}

// The leak checker's record of thread-local blocks made through __tls_get_addr can be misread at exit, depending on
// where the GL driver's libraries happened to load, and it then crashes; the threads' stacks are enough for it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
