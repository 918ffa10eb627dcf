/*
 * Turns a typeid name into a readable C++ type name with the C++ ABI demangler. It falls back to
 * the mangled text when demangling fails, and std::free releases the demangled buffer.
 */
#include "Platform/OutletTarget.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace platform {

QString OutletTarget::readableTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : mangled);
}

} // namespace platform
