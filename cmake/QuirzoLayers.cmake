# Layers of the program. Each layer is one library target whose headers are reachable only
# through an include root made for it, holding links to its own folder and to the folders of
# the layers it declares in DEPENDS. A layer that includes a header of a layer it does not
# depend on (a higher one, say) therefore fails to compile.
#
#   quirzo_layer(<name> DIR <folder under src> [SOURCES ...] [DEPENDS <layers>...]
#                [LIBS <other libraries>...])
#
# Headers are included as "<folder>/Header.h", e.g. "engine/Cuore.h".

set(QUIRZO_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)

function(quirzo_layer name)
    cmake_parse_arguments(L "" "DIR" "SOURCES;DEPENDS;LIBS" ${ARGN})
    if(NOT L_DIR)
        message(FATAL_ERROR "quirzo_layer(${name}): DIR is required")
    endif()
    set(root ${QUIRZO_INCLUDE_ROOTS}/${name})
    get_filename_component(link_parent ${root}/${L_DIR} DIRECTORY)
    file(MAKE_DIRECTORY ${link_parent})
    if(NOT EXISTS ${root}/${L_DIR})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${L_DIR} ${root}/${L_DIR} SYMBOLIC)
    endif()

    if(L_SOURCES)
        add_library(${name} STATIC ${L_SOURCES})
        target_include_directories(${name} PUBLIC ${root})
        target_link_libraries(${name} PUBLIC ${L_DEPENDS} ${L_LIBS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${root})
        target_link_libraries(${name} INTERFACE ${L_DEPENDS} ${L_LIBS})
    endif()
endfunction()
