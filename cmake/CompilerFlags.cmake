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
