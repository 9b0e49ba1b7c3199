#pragma once

#include <string>

#include "game/backend/service_request.h"
#include "kit/essentials/persistent_data_helper.h"
#include "kit/essentials/u_dictionary.h"

namespace quendale {

using ServiceTokenDictionary = UDictionary<TokenType, std::string>;

// The backend's tokens from one run to the next. In the file each is sealed with the key of the world's
// `KeyStorage`, which must be prepared before a token is set or a sealed one is read.
class ServicePersistentData : public PersistentDataHelper<ServicePersistentData> {
public:
    static constexpr const char* kNoToken = "nil";

    bool IsSealed(TokenType type) const;
    // `kNoToken` when there is none, or one that cannot be deciphered.
    std::string GetToken(TokenType type) const;
    // Saves at once. When there is no key to seal it with, the token lasts for this run only.
    void SetToken(TokenType type, std::string token);

    bool Save(bool debug = false) override;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("_Tokens", tokens);
    }

private:
    // Sealed as they came from the file, or plain when they were set in this run or stored unprotected.
    ServiceTokenDictionary tokens{
        {TokenType::NONE, kNoToken}, {TokenType::DEVICE, kNoToken}, {TokenType::SESSION, kNoToken}};
};

}  // namespace quendale
