# The compiler flags of our own targets, carried by one interface target that the logic links
# publicly, so that everything built on it compiles and links alike.
add_library(polinetta_compiler_flags INTERFACE)
target_compile_features(polinetta_compiler_flags INTERFACE cxx_std_20)
target_compile_options(polinetta_compiler_flags INTERFACE -Wall -Wextra -Wpedantic)
# A switch that leaves out a value of its enum fails every build: the window's builder switches
# on the control kinds, so a kind it cannot build never compiles.
target_compile_options(polinetta_compiler_flags INTERFACE -Werror=switch)
if(POLINETTA_TEST_BUILD)
    target_compile_options(polinetta_compiler_flags INTERFACE -Werror)
    # GCC 12 reports a false -Wrestrict inside std::string's operator+ when optimising
    # (GCC bug 105651); it stays a warning so that it cannot fail the build.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(polinetta_compiler_flags INTERFACE -Wno-error=restrict)
    endif()
    if(POLINETTA_SANITIZE)
        # Any sanitizer report aborts the process, so a test that trips one fails.
        target_compile_options(polinetta_compiler_flags INTERFACE
            -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(polinetta_compiler_flags INTERFACE
            -fsanitize=address,undefined -fno-sanitize-recover=all)
    endif()
endif()
# The release build is made small rather than fast. The game's own code runs for microseconds at
# a time, while the loader and the first paint touch every page of the executable, all of which
# then stays resident: optimised for size across the whole program, the code is half as large,
# and packed relative relocations (DT_RELR, glibc 2.36) halve the relocations the loader reads.
# The tests' builds keep their own optimisation, under which the sanitizers run.
include(CheckIPOSupported)
check_ipo_supported(RESULT polinetta_link_time_optimisation OUTPUT ipo_output LANGUAGES CXX)
set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ${polinetta_link_time_optimisation})
target_compile_options(polinetta_compiler_flags INTERFACE $<$<CONFIG:Release>:-Os>)
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" polinetta_packed_relocations)
if(polinetta_packed_relocations)
    target_link_options(polinetta_compiler_flags INTERFACE
                        $<$<CONFIG:Release>:LINKER:-z,pack-relative-relocs>)
endif()
