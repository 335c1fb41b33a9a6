/*
 * Checks how UUIDs are written as text and that generated names are well formed and distinct, in
 * both narrow and wide characters.
 */
#include "vanta/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace vanta {
namespace {

TEST(UUID, PrintsItsBytesInOrder) {
    const UUID uuid{
        {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0x0F}};
    EXPECT_EQ(std::string(uuid.text().data(), UUID::textLength), "00112233-4455-6677-8899-aabbccddee0f");
}

TEST(UUID, NamesAreOfVersion4AndNeverRepeat) {
    std::set<std::string> texts;
    for (int i = 0; i < 1000; ++i) {
        const std::string name = generateNullTerminatedRandomUUID("id_").data();
        // The prefix has 3 characters and the text of a UUID has 36.
        ASSERT_TRUE(name.starts_with("id_") && name.size() == 39) << name;
        const std::string text = name.substr(3);
        // Position 14 holds the version digit, and position 19 the variant, whose two top bits of
        // 10 allow only 8, 9, a or b.
        ASSERT_TRUE(text[14] == '4' && std::string_view("89ab").find(text[19]) != text.npos) << text;
        ASSERT_TRUE(texts.insert(text).second) << text;
    }
    const std::u16string wide = generateNullTerminatedRandomUUID(u"id_").data();
    // Index 17 is the version digit again, moved by the prefix.
    EXPECT_TRUE(wide.starts_with(u"id_") && wide.size() == 39 && wide[17] == u'4');
}

} // namespace
} // namespace vanta
