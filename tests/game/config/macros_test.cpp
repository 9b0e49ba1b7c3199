/*
 * Pins the digit tables by their hash and checks the texts that Macros derives from the product's
 * settings and from a calling component.
 */
#include "game/config/macros.h"

#include <gmock/gmock.h>

#include "game/config/macros_addresses.h"
#include "game/config/macros_tables.h"
#include "support/services_test.h"

namespace quendale {
namespace {

// FNV-1a, which unlike `std::hash` is the same everywhere.
std::uint32_t Fingerprint(std::string_view digits) {
    std::uint32_t hash = 2166136261;
    // The cast keeps the result the same whether char is signed or not.
    for (const char digit : digits) hash = (hash ^ static_cast<unsigned char>(digit)) * 16777619;
    return hash;
}

TEST(Macros, TheDigitTablesThatSavedProgressRestsOnAreUnchanged) {
    // Any edit to a table changes its hash, and would shift the levels under progress that players
    // have already saved.
    EXPECT_EQ(Fingerprint(Macros::levelsSeed), 3248957402u);
    EXPECT_EQ(Fingerprint(Macros::bonusSeed), 1877905u);
}

using Vocabulary = ServicesTest;

TEST_F(Vocabulary, TheLinksComeFromTheProductsSettings) {
    product->storeLink = "https://store.example.com/details?id=org.example.game";
    product->linkBase = "https://example.com";
    EXPECT_EQ(Macros::ShareLink(), product->storeLink);
    // The id is cut from the query of the store link, and the link base gets its closing slash.
    EXPECT_EQ(Macros::AndroidAppID(), "org.example.game");
    EXPECT_EQ(Macros::DeepLinkBase(), "https://example.com/");
}

TEST_F(Vocabulary, AMethodIsDescribedByItsCaller) {
    struct Shop : Component {
        std::string Buy() const { return Macros::PrintMethod(*this, {"3", "hint"}); }
    };
    // Only the end is compared, so whatever stands before the type's own name does not matter.
    EXPECT_THAT(Spawn<Shop>().Buy(), testing::EndsWith("Shop.Buy(3, hint)"));
}

}  // namespace
}  // namespace quendale
