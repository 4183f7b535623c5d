// What the leak checker has to be told. It is part of every test program in the sanitized build.

/// Fontconfig keeps offsets in the place of pointers, so even a pattern that a global holds looks lost.
/// The JVM keeps much of its memory where the checker cannot see it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Libraries stay loaded: what the GL driver's globals hold would look lost once they were gone.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
