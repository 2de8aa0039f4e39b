// Under the leak checker, what the GL driver keeps until the process ends is not this program's leak.

#if defined(__SANITIZE_ADDRESS__)

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libEGL_mesa\n"
           "leak:libLLVM\n"
           "leak:libglapi\n";
}

#endif
