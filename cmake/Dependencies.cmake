# Every library is a Debian package; scripts/packages.sh lists them.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

function(find_module target)
    pkg_check_modules(${target} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

find_module(Sdl sdl2 SDL2_image SDL2_mixer)
find_module(Gles glesv2)
find_module(Fonts freetype2 fontconfig)
find_module(Curl libcurl)
find_module(OpenSsl openssl)
find_module(Xml pugixml)
find_module(Fmt fmt)
find_module(Lua lua5.4-c++)
find_module(ImGui imgui stb)
find_module(Httplib cpp-httplib)
find_module(Sqlite sqlite3)

find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(benchmark QUIET)
