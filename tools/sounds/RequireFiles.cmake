# Fails the build when a file the generator should have written is not there.
#   cmake -DFILES="a;b;c" -P RequireFiles.cmake
foreach(f IN LISTS FILES)
    if(NOT EXISTS "${f}")
        message(FATAL_ERROR "missing generated file: ${f}")
    endif()
endforeach()
