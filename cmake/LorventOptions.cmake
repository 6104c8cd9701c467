# One target carries the language standard, warnings and sanitizer flags; every
# target of the project links it.
add_library(lorvent_options INTERFACE)
target_compile_features(lorvent_options INTERFACE cxx_std_20)
target_compile_options(lorvent_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor
  -Woverloaded-virtual)
if(LORVENT_WARNINGS_AS_ERRORS)
  target_compile_options(lorvent_options INTERFACE -Werror)
endif()
if(LORVENT_SANITIZE)
  target_compile_options(lorvent_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(lorvent_options INTERFACE -fsanitize=address,undefined)
  # The instrumentation makes GCC see uninitialised reads that are not there (in
  # <regex> among others); warnings must stay errors-clean for the sanitizer pass too.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(lorvent_options INTERFACE -Wno-maybe-uninitialized)
  endif()
endif()
if(LORVENT_FUZZ)
  # Coverage for libFuzzer in every library the fuzz targets link.
  target_compile_options(lorvent_options INTERFACE -fsanitize=fuzzer-no-link)
  # The C++ library's own checks too: an empty optional read or an index past a container's end
  # is a finding, not a quiet read of whatever lies there.
  target_compile_definitions(lorvent_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()
set(CMAKE_CXX_EXTENSIONS OFF)
