// GCC's C++ runtime, which is linked into the module, reserves some 70 KB for exceptions when it is loaded
// and frees them only when asked. A host loads and unloads a plug-in many times.

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

[[gnu::destructor]] void freeExceptionReserve() {
    __gnu_cxx::__freeres();
}

} // namespace
