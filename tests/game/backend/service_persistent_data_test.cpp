/*
 * Stores tokens through ServicePersistentData, loads them again and inspects the decoded file to
 * see what reached the disk. SetToken writes the file itself, so a fresh Load sees the token
 * without a Save. The key that seals tokens is kept apart, in the state folder.
 */
#include "game/backend/service_persistent_data.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/key_storage.h"
#include "support/services_test.h"

namespace quendale {
namespace {

using testing::HasSubstr;
using testing::Not;

class TokenStoreTest : public ServicesTest {
protected:
    static ServicePersistentData Load() { return ServicePersistentData::Load("ServiceData"); }
    std::string DecodedFile() const { return save_file::Unpack(ReadFile(file).value()); }

    const std::filesystem::path file = dataFolder / "ServiceData.dat";
};

TEST_F(TokenStoreTest, AFreshStoreHoldsPlaceholdersAndNeedsNoKey) {
    Load().Save();
    EXPECT_EQ(DecodedFile(), R"({"_Tokens":{"keys":[0,1,2],"values":["nil","nil","nil"]}})");
    // Placeholders are written as they are, so no key may have been made for them.
    EXPECT_TRUE(is_empty(stateFolder.Path()));
}

TEST_F(TokenStoreTest, AnUnprotectedFileIsReadAndTheNextSaveSealsEveryToken) {
    // This file holds only key 1, the device's token, so the session's reads as "nil".
    save_file::Write(file, R"({"_Tokens":{"keys":[1],"values":["KA_X2 old"]}})");
    ServicePersistentData store = Load();
    EXPECT_EQ(store.GetToken(TokenType::DEVICE), "KA_X2 old");
    EXPECT_EQ(store.GetToken(TokenType::SESSION), "nil");

    store.SetToken(TokenType::SESSION, "KA_X2 new");
    Load().Save();

    EXPECT_THAT(DecodedFile(), Not(HasSubstr("KA_X2")));
    EXPECT_EQ(Load().GetToken(TokenType::DEVICE), "KA_X2 old");
    EXPECT_EQ(Load().GetToken(TokenType::SESSION), "KA_X2 new");
}

TEST_F(TokenStoreTest, ATokenThatCannotBeDecipheredIsNone) {
    Load().SetToken(TokenType::SESSION, "KA_X2 token");
    // With another key in place the sealed token cannot be opened, and the placeholder is returned
    // instead of an error.
    WriteFileAtomically(stateFolder / "token.key", "lost");
    EXPECT_EQ(Load().GetToken(TokenType::SESSION), "nil");
}

TEST_F(TokenStoreTest, WithoutAKeyATokenServesThisRunAndStaysOutOfTheFile) {
    // An ordinary file takes the path that the key storage is given, so no key can be kept there.
    WriteFileAtomically(stateFolder / "in-the-way", "");
    Provide<KeyStorage>(std::make_shared<FileKeyStorage>(stateFolder / "in-the-way"));
    ServicePersistentData store = Load();

    store.SetToken(TokenType::SESSION, "KA_X2 token");

    EXPECT_EQ(store.GetToken(TokenType::SESSION), "KA_X2 token");
    EXPECT_THAT(DecodedFile(), Not(HasSubstr("KA_X2")));
}

}  // namespace
}  // namespace quendale
