/*
 * Checks records declared with ENG_RECORD by sending them through JSON text, nlohmann values and
 * files. Save covers the field kinds (numbers, text, an enum, a vector, lists, a nested record),
 * and Card serves both as a list element and as a nested field. Parse and Load return failures as
 * values with an error text, while reading straight from a Value throws JsonError.
 */
#include <gtest/gtest.h>

#include "engine/io/File.h"
#include "engine/io/JsonRecord.h"
#include "support/Harness.h"

namespace rec {

// Stored as its number, so Zombie is written as 7 and the text "Plant" is refused; changing a
// value changes the meaning of stored data.
enum class Kind { None = 0, Plant = 3, Zombie = 7 };

struct Card {
    std::string name = "card";
    int cost = 50;
};
ENG_RECORD(Card, name, cost)

// Fields deliberately not in alphabetical order: the output must follow this order.
struct Save {
    int zLevel = 1;
    std::string playerName = "guest";
    bool sound = true;
    float volume = 0.8f;
    double playTime = 0.0;
    Kind kind = Kind::None;
    // These defaults differ from zero so that a partly given camera shows which component was
    // kept.
    eng::Vec2 camera{1.5f, -2.0f};
    std::vector<int> unlocked;
    std::vector<Card> cards;
    Card favourite;
    // The narrow type sets the accepted range: 300 and -1 are both refused instead of wrapping.
    uint8_t slots = 6;
};
// This list sets the order of the keys in the output, so moving a name changes the exact text
// expected below.
ENG_RECORD(Save, zLevel, playerName, sound, volume, playTime, kind, camera, unlocked, cards, favourite, slots)

}  // namespace rec

using eng::Json::Dump;
using eng::Json::Parse;

TEST(JsonRecord, WritesKeysInDeclarationOrderAndRoundTrips) {
    rec::Save s;
    s.zLevel = 12;
    s.playerName = "\xE5\xB0\x8F\xE6\x98\x8E";  // 小明
    // Widened to double, 0.1f is about 0.10000000149, so the expected "0.1" requires the shortest
    // text that still reads back as the same float.
    s.volume = 0.1f;
    s.playTime = 1234.5;
    s.kind = rec::Kind::Zombie;
    s.unlocked = {1, 2, 3};
    s.cards = {{"pea", 100}, {"sun", 50}};
    EXPECT_EQ(Dump(s, false),
              R"({"zLevel":12,"playerName":"小明","sound":true,"volume":0.1,"playTime":1234.5,)"
              R"("kind":7,"camera":{"x":1.5,"y":-2.0},"unlocked":[1,2,3],)"
              R"("cards":[{"name":"pea","cost":100},{"name":"sun","cost":50}],)"
              R"("favourite":{"name":"card","cost":50},"slots":6})");

    auto back = Parse<rec::Save>(Dump(s));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->zLevel, 12);
    EXPECT_EQ(back->playerName, s.playerName);
    EXPECT_EQ(back->volume, 0.1f);  // floats read back equal
    EXPECT_EQ(back->kind, rec::Kind::Zombie);
    EXPECT_EQ(back->camera, s.camera);
    EXPECT_EQ(back->unlocked, s.unlocked);
    ASSERT_EQ(back->cards.size(), 2u);
    EXPECT_EQ(back->cards[1].name, "sun");

    // nlohmann's own entry points go through the same code.
    eng::Json::Value j = s;
    // A JSON type that sorts its keys would start with "camera" here.
    EXPECT_EQ(j.begin().key(), "zLevel");
    EXPECT_EQ(j.get<rec::Save>().cards[0].cost, 100);
}

TEST(JsonRecord, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    auto r = Parse<rec::Save>(
        R"({"playerName":"ann","camera":{"y":4},"cards":[{"cost":7}],"extra":{"deep":[1]},"sound":null})");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->playerName, "ann");
    EXPECT_EQ(r->zLevel, 1);
    EXPECT_TRUE(r->sound);  // null reads as missing
    EXPECT_EQ(r->volume, 0.8f);
    // Only y was given, so x keeps the 1.5 that Save sets for its own camera.
    EXPECT_EQ(r->camera, (eng::Vec2{1.5f, 4.0f}));
    ASSERT_EQ(r->cards.size(), 1u);
    EXPECT_EQ(r->cards[0].name, "card");  // element starts from the record's defaults
    EXPECT_EQ(r->cards[0].cost, 7);
    EXPECT_TRUE(r->unlocked.empty());
    EXPECT_EQ(r->slots, 6);
}

TEST(JsonRecord, BadInputIsAnErrorNamingTheKey) {
    struct Case {
        const char* text;
        // Path to the offending value, with dots between fields and zero-based indexes for list
        // elements.
        const char* key;
    };
    const Case cases[] = {
        {R"({"zLevel":"3"})", "zLevel"},
        {R"({"zLevel":3.5})", "zLevel"},
        {R"({"sound":1})", "sound"},
        {R"({"playerName":5})", "playerName"},
        {R"({"kind":"Plant"})", "kind"},
        {R"({"camera":[1,2]})", "camera"},
        {R"({"camera":{"x":"a"}})", "camera.x"},
        {R"({"unlocked":[1,"two"]})", "unlocked[1]"},
        {R"({"cards":[{"name":"a"},{"name":false}]})", "cards[1].name"},
        {R"({"favourite":{"cost":{}}})", "favourite.cost"},
        {R"({"slots":300})", "slots"},
        {R"({"slots":-1})", "slots"},
    };
    for (const auto& c : cases) {
        auto r = Parse<rec::Save>(c.text, "Setting.kvd");
        ASSERT_FALSE(r) << c.text;
        // The colon makes the match end at the right depth: "camera:" is not found in an error
        // about "camera.x:".
        EXPECT_NE(r.error().find(std::string(c.key) + ":"), std::string::npos) << r.error();
        EXPECT_NE(r.error().find("Setting.kvd"), std::string::npos) << r.error();
    }
    // The reader used directly throws our own type, carrying the key.
    try {
        eng::Json::Value j = eng::Json::Value::parse(R"({"cards":[{"cost":"x"}]})");
        (void)j.get<rec::Save>();
        FAIL() << "no exception";
    } catch (const eng::JsonError& e) {
        EXPECT_EQ(e.key(), "cards[0].cost");
    }
}

TEST(JsonRecord, BrokenJsonAndNonObjectsAreErrors) {
    // The first three are incomplete or malformed, the next three are valid JSON whose root is not
    // an object, and the last has text after a complete object.
    for (const char* text : {"", "{", R"({"zLevel":})", "[1,2]", "42", "\"text\"", "{\"a\":1}garbage"}) {
        auto r = Parse<rec::Save>(text);
        EXPECT_FALSE(r) << text;
        EXPECT_FALSE(r.error().empty());
    }
}

TEST(JsonRecord, LoadAndSaveFilesReportFailuresAsValues) {
    test::Harness h;
    const std::string path = (h.dataDir() / "save.json").string();
    rec::Save s;
    s.zLevel = 9;
    ASSERT_TRUE(eng::Json::Save(path, s));
    auto back = eng::Json::Load<rec::Save>(path);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->zLevel, 9);

    // A file that is not there is an error, not a record full of defaults.
    auto missing = eng::Json::Load<rec::Save>((h.dataDir() / "none.json").string());
    EXPECT_FALSE(missing);

    // The write itself succeeds; only the JSON inside is cut off, so the failure below comes from
    // parsing and not from reading.
    ASSERT_TRUE(eng::File::WriteAtomic(path, "{\"zLevel\": 3, \"playerName\": "));  // torn by hand
    auto broken = eng::Json::Load<rec::Save>(path);
    EXPECT_FALSE(broken);
    EXPECT_TRUE(h.world().log().Contains("save.json")) << "failure goes to the debug log";
    EXPECT_EQ(eng::File::ReadText(path).value(), "{\"zLevel\": 3, \"playerName\": ")
        << "a file that failed to load is left as it was";
}
