find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
pkg_check_modules(Machine REQUIRED IMPORTED_TARGET icu-uc icu-i18n libcurl libcrypto libsecret-1)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib openssl)

# SDL's libraries pass on feature macros that we do not need and that would void the precompiled headers.
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
