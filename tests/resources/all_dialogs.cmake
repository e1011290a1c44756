# Writes all_dialogs.h, the list of every dialog template that resources/ declares, so that a new one is tested
# without anyone having to remember it.
file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/resources/*.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})

set(includes "")
set(dialogs "")
foreach(header IN LISTS headers)
    string(APPEND includes "#include \"${header}\"\n")
    file(READ ${header} text)
    string(REGEX MATCHALL "extern const ui::DialogTemplate k[A-Za-z0-9]+" declarations "${text}")
    list(TRANSFORM declarations REPLACE ".* " "&")
    list(APPEND dialogs ${declarations})
endforeach()
list(JOIN dialogs ", " dialogs)

file(CONFIGURE OUTPUT generated/all_dialogs.h CONTENT "#pragma once
@includes@
namespace qz {
inline const ui::DialogTemplate* const kAllDialogs[] = {@dialogs@};
}
")
target_include_directories(resources_tests PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
