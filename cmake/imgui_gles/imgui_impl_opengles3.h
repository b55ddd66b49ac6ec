#pragma once
// Dear ImGui's OpenGL 3 back end built a second time for OpenGL ES 3.0 contexts (no desktop-only
// calls), under names of its own so both builds link into one program.
#include <imgui.h>

IMGUI_IMPL_API bool ImGui_ImplOpenGLES3_Init(const char* glsl_version = NULL);
IMGUI_IMPL_API void ImGui_ImplOpenGLES3_Shutdown();
IMGUI_IMPL_API void ImGui_ImplOpenGLES3_NewFrame();
IMGUI_IMPL_API void ImGui_ImplOpenGLES3_RenderDrawData(ImDrawData* draw_data);
