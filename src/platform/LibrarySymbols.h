#pragma once

#include <dlfcn.h>

namespace lorvent {

// Sets `function` to the function `name` of a library opened with dlopen(); false, and a null
// function, when the library is missing (null) or lacks it. The libraries loaded when first
// needed, rather than linked, are reached through these.
template <typename Function>
bool FindLibraryFunction(void* library, const char* name, Function& function) {
    function = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
    return function != nullptr;
}

} // namespace lorvent
