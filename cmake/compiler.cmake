set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these two inside std::string and std::variant for correct code.
    add_compile_options(-Wshadow=local -Wno-restrict -Wno-maybe-uninitialized)
endif()

if(OSTREVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_library(leak_checker OBJECT tests/support/leak_checker.cpp)
    link_libraries(leak_checker)
endif()

if(OSTREVANE_SANITIZE_THREADS)
    if(OSTREVANE_SANITIZE)
        message(FATAL_ERROR "The thread sanitizer cannot share a program with the others")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    add_library(thread_checker OBJECT tests/support/thread_checker.cpp)
    link_libraries(thread_checker)
endif()
