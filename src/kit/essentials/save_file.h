#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The layers of every stored record: its JSON text, as Base64, scrambled. The scramble has no key; it only
// keeps a casual eye out.
namespace quendale::save_file {

void Encode(std::string& bytes);
void Decode(std::string& bytes);

// A file's bytes from its JSON text, and back. `Unpack` throws `RecordError`.
std::string Pack(std::string_view json);
std::string Unpack(std::string bytes);

// Replaces the file in one step. Throws on failure.
void Write(const std::filesystem::path& path, std::string_view json);

// Hands the file's JSON text to `understand`, unless there is no file. One that does not decode, or that
// `understand` throws at, is set aside as damaged. One that cannot be read at all is left as it is, and
// `UnreadableFile` is thrown.
void Read(const std::filesystem::path& path, const std::function<void(std::string_view)>& understand);

}  // namespace quendale::save_file
