#pragma once

#include <dlfcn.h>

namespace qz {

// A library that is loaded when it is first needed, as linking it would slow down every start of the program.
// It is never unloaded. A table of its functions derives from this and declares each with QZ_IMPORT.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* name) : handle_(dlopen(name, RTLD_LAZY | RTLD_LOCAL)) {}

    // Whether it is there, with every function that was asked for.
    bool IsComplete() const { return complete_; }

protected:
    template <typename Function>
    Function* Import(const char* name) {
        void* address = handle_ ? dlsym(handle_, name) : nullptr;
        complete_ = complete_ && address;
        return reinterpret_cast<Function*>(address);
    }

private:
    void* handle_;
    bool complete_ = true;
};

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name that is being declared.
#define QZ_IMPORT(function) decltype(::function)* const function = Import<decltype(::function)>(#function)

template <typename Library>
const Library& Loaded() {
    static const Library kLibrary;
    return kLibrary;
}

}  // namespace qz
