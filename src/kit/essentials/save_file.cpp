#include "kit/essentials/save_file.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/scene/record.h"
#include "platform/crypto.h"
#include "platform/files.h"

namespace quendale::save_file {
namespace {

constexpr std::array kOffsets{2, 3, 4, 5, 6, 7, 8, 9, 1};

void Shift(std::string& bytes, int direction) {
    std::size_t phase = 0;
    for (char& byte : bytes) {
        byte = static_cast<char>(byte + direction * kOffsets[phase]);
        if (++phase == kOffsets.size()) phase = 0;
    }
}

}  // namespace

void Encode(std::string& bytes) {
    Shift(bytes, 1);
}

void Decode(std::string& bytes) {
    Shift(bytes, -1);
}

std::string Pack(std::string_view json) {
    std::string bytes = crypto::EncodeBase64(json);
    Encode(bytes);
    return bytes;
}

std::string Unpack(std::string bytes) {
    Decode(bytes);
    std::optional<std::string> json = crypto::DecodeBase64(bytes);
    if (!json) throw RecordError("not a save file");
    return *std::move(json);
}

void Write(const std::filesystem::path& path, std::string_view json) {
    WriteFileAtomically(path, Pack(json));
}

void Read(const std::filesystem::path& path, const std::function<void(std::string_view)>& understand) {
    try {
        if (std::optional<std::string> bytes = ReadFile(path)) understand(Unpack(*std::move(bytes)));
    } catch (const std::exception& error) {
        SetAsideDamaged(path, error.what());
    }
}

}  // namespace quendale::save_file
