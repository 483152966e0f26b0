# Writes what the programs are built from into a file beside them.
set(versions
    "Cinch ${PROJECT_VERSION}"
    "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}"
    "CMake ${CMAKE_VERSION}"
    "SDL2 ${Sdl_sdl2_VERSION}"
    "SDL2_image ${Sdl_SDL2_image_VERSION}"
    "SDL2_ttf ${Sdl_SDL2_ttf_VERSION}"
    "SDL2_mixer ${Sdl_SDL2_mixer_VERSION}"
    "OpenGL ES ${Gles_VERSION}"
    "ICU ${Icu_icu-uc_VERSION}"
    "Dear ImGui ${ImGui_VERSION}"
    "CLI11 ${CLI11_VERSION}"
    "libcurl ${CURL_VERSION_STRING}"
    "Embree ${embree_VERSION}"
    "fmt ${fmt_VERSION}"
    "GLM ${glm_VERSION}"
    "nlohmann JSON ${nlohmann_json_VERSION}"
    "OpenSSL ${OPENSSL_VERSION}")
list(JOIN versions "\n" versions)
cmake_path(APPEND CMAKE_RUNTIME_OUTPUT_DIRECTORY build_packages_versions_data.txt OUTPUT_VARIABLE versions_file)
file(GENERATE OUTPUT ${versions_file} CONTENT "${versions}\n")
