set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(
    -Wall -Wextra -Wpedantic -Wshadow -Wfloat-conversion -Wold-style-cast -Wimplicit-fallthrough -Werror
    # Designated initialisers leave the other fields at their defaults on purpose.
    -Wno-missing-field-initializers
    -fno-math-errno -fno-semantic-interposition)

if(QUAZIBO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -Og -g1 -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(QUAZIBO_FUZZERS)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
