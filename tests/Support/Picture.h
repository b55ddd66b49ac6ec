#pragma once
#include <stb_image.h>

#include <cstddef>
#include <string>
#include <vector>

namespace TestSupport {

// A PNG (or any picture stb reads) as RGB bytes; empty when it cannot be read.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

inline Picture LoadPicture(const std::string& path) {
    Picture p;
    int n = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &n, 3);
    if (data) p.rgb.assign(data, data + std::size_t(p.width) * std::size_t(p.height) * 3);
    stbi_image_free(data);
    return p;
}

} // namespace TestSupport
