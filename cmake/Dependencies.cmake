# Every library comes from Debian's packages (scripts/install-deps.sh); nothing is downloaded.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(TBB REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswresample libavutil)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

# Dear ImGui ships as a static library; its SDL2 and OpenGL3 back ends come as example sources.
set(IMGUI_BACKENDS_DIR /usr/share/doc/libimgui-dev/examples/backends)
add_library(imgui_backends STATIC
  ${IMGUI_BACKENDS_DIR}/imgui_impl_sdl.cpp
  ${IMGUI_BACKENDS_DIR}/imgui_impl_opengl3.cpp)
target_include_directories(imgui_backends SYSTEM PUBLIC /usr/include/imgui /usr/include/imgui/backends)
target_link_libraries(imgui_backends PUBLIC imgui PkgConfig::SDL2 PkgConfig::EPOXY ${CMAKE_DL_LIBS})
# The OpenGL back end loads GL through libepoxy, like the rest of the renderer.
target_compile_definitions(imgui_backends PRIVATE IMGUI_IMPL_OPENGL_LOADER_CUSTOM)
target_compile_options(imgui_backends PRIVATE -w -include epoxy/gl.h)

# The same OpenGL3 back end once more for GL ES 3.0 contexts, its functions renamed ImGui_ImplOpenGLES3_*.
add_library(imgui_backend_gles STATIC ${IMGUI_BACKENDS_DIR}/imgui_impl_opengl3.cpp)
target_include_directories(imgui_backend_gles SYSTEM PUBLIC ${CMAKE_CURRENT_LIST_DIR}/imgui_gles /usr/include/imgui /usr/include/imgui/backends)
target_link_libraries(imgui_backend_gles PUBLIC imgui PkgConfig::EPOXY)
target_compile_options(imgui_backend_gles PRIVATE -w -include ${CMAKE_CURRENT_LIST_DIR}/imgui_gles/es3_build.h)
target_link_libraries(imgui_backends PUBLIC imgui_backend_gles)
