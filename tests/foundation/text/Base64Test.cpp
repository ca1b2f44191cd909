/*
 * Checks that encoding and decoding undo each other on known pairs, and that decoding gives an
 * empty optional for each listed text that strays from the canonical padded form.
 */
#include "foundation/text/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(Base64, EncodesTheStandardVectorsWithPadding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"LevelData", "TGV2ZWxEYXRh"},
        {"AdsProperties", "QWRzUHJvcGVydGllcw=="},
        {"PersonalData", "UGVyc29uYWxEYXRh"},
        {std::string("\0\xff\xfe?>", 5), "AP/+Pz4="},
    };
    for (const auto& [plain, encoded] : cases) {
        SCOPED_TRACE(encoded);
        EXPECT_EQ(Base64Encode(plain), encoded);
        EXPECT_EQ(Base64Decode(encoded), plain);
    }
}

TEST(Base64, RejectsWhatAnEncoderNeverWrites) {
    // "Zh==" has the right shape, but h is 33, binary 100001, and its last bit would be dropped:
    // only "Zg==" encodes "f".
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v\n", "Zm 9v", "Zg==Zg==", "Zh==", "Zm9=", "Zm-v", "Zm_v", "=Zm9"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Base64Decode(bad), std::nullopt);
    }
}

}  // namespace
}  // namespace game
