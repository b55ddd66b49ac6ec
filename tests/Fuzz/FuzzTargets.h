#pragma once
#include <cstddef>
#include <cstdint>

// Entry points that take any bytes: what a file from outside reaches first. Each must return
// without crashing, hanging or leaking, whatever the bytes; results are not checked.
namespace FuzzTargets {

// The bytes as an audio file: the tag reader, then the decoder.
void AudioFile(const std::uint8_t* data, std::size_t size);
// The bytes as the save: the encrypted file, then the plain record an import reads.
void SaveFile(const std::uint8_t* data, std::size_t size);

} // namespace FuzzTargets
