# Which tree this is and the flags every target shares.

# Every tree is an optimised build unless told otherwise, as build.sh and CI build them: some warnings only
# appear with the optimiser on.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(TRUL_WINDOWS ON)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    set(TRUL_ARCH i686)
    set(TRUL_OUT_DIR win32)
  else()
    set(TRUL_ARCH x86_64)
    set(TRUL_OUT_DIR win64)
  endif()
else()
  set(TRUL_WINDOWS OFF)
  set(TRUL_ARCH native)
  set(TRUL_OUT_DIR native)
endif()

# 32-bit code cannot run here, so the i686 tree only compiles and links; its checks are static ones.
if(TRUL_ARCH STREQUAL "i686")
  set(TRUL_BUILD_TESTS_DEFAULT OFF)
else()
  set(TRUL_BUILD_TESTS_DEFAULT ON)
endif()
option(TRUL_BUILD_TESTS "Build the test programs" ${TRUL_BUILD_TESTS_DEFAULT})
option(TRUL_WERROR "Treat warnings as errors" ON)
option(TRUL_SANITIZE "Native tree: build with AddressSanitizer and UBSan" ON)

add_compile_options(-Wall -Wextra)
if(TRUL_WERROR)
  add_compile_options(-Werror)
endif()

if(TRUL_WINDOWS)
  # Static runtime: built programs import only Windows' own DLLs and the outside libraries they name.
  add_link_options(-static -static-libgcc -static-libstdc++)
  add_compile_definitions(WINVER=0x0601 _WIN32_WINNT=0x0601 _CRT_SECURE_NO_WARNINGS)
elseif(TRUL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(TRUL_OBJDUMP NAMES ${TRUL_TRIPLE}-objdump objdump)
