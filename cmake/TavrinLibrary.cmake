# tavrin_library(<target> LIBS ... [EXTRA sources...]): a static library of every source in the
# current folder (not recursing), so new classes need no list edits.
function(tavrin_library target)
    cmake_parse_arguments(L "" "" "LIBS;EXCLUDE;QRC;EXTRA" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(APPEND sources ${L_EXTRA})
    foreach(ex IN LISTS L_EXCLUDE)
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
    endforeach()
    if(NOT sources)
        # A library whose classes have not landed yet still links.
        set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
        file(WRITE ${stub} "namespace { [[maybe_unused]] int ${target}Empty = 0; }\n")
        set(sources ${stub})
    endif()
    add_library(${target} STATIC ${sources} ${L_QRC})
    # AUTOMOC does not rescan when the glob finds a new header: when the list
    # of sources changes, drop the moc step's timestamp so it runs again.
    list(SORT sources)
    string(REPLACE ";" "\n" listing "${sources}")
    set(listing_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    set(previous "")
    if(EXISTS ${listing_file})
        file(READ ${listing_file} previous)
    endif()
    if(NOT previous STREQUAL "${listing}\n")
        file(WRITE ${listing_file} "${listing}\n")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${L_LIBS})
    tavrin_batch_sources(${target})
endfunction()

# tavrin_batch_sources(<target>): with TAVRIN_UNITY_BUILD, the target's sources are compiled in
# batches, so names at file scope must differ between the sources of one target.
function(tavrin_batch_sources target)
    if(TAVRIN_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    endif()
endfunction()
