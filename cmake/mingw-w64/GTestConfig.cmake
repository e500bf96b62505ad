# GoogleTest for the cross build: Debian ships no mingw-w64 build of it, so it
# is built here from Debian's own sources (package googletest) with the
# toolchain's compilers, and offered under the names an installed GTest has.
if(TARGET GTest::gtest)
    return()
endif()
set(LUSAFLEX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${LUSAFLEX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(lib gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${lib})
        add_library(GTest::${lib} ALIAS ${lib})
    endif()
endforeach()
set(GTest_FOUND TRUE)
