find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
# lrelease compiles the catalogues of translations/ at build time, lupdate refreshes them.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
# The collation engine under Qt's: the movie list compares UTF-8 paths with it directly.
find_package(ICU REQUIRED COMPONENTS i18n uc)
# The OpenSubtitles password lives in the system keyring, never in a file.
find_package(Qt6Keychain REQUIRED)
# CURLOPT_PROTOCOLS_STR came in 7.85 (the HTTP module, src/platform/http).
find_package(CURL 7.85 REQUIRED)
# What runs remember between them: the history database.
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)
# Debian's libzip CMake config needs the zip tools installed; pkg-config does not.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# Guesses the encoding of a subtitle when neither a mark, UTF-8 nor its language tells.
pkg_check_modules(UCHARDET REQUIRED IMPORTED_TARGET uchardet)
# Reads what a movie's container tells, in the container module (src/containers/reading). The
# const AVInputFormat of av_probe_input_buffer2 and avformat_open_input came with FFmpeg 5.0.
pkg_check_modules(LIBAV REQUIRED IMPORTED_TARGET libavformat>=59 libavcodec>=59 libavutil>=57)
if(LORVENT_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # Debian ships the compiled ("split") cpp-httplib; its pkg-config target carries
  # the library and the matching feature defines.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(LORVENT_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
