/*
 * Pins down how single JSON values are read: which numbers count as integers, how an error names
 * its key, and how deep text may nest. The direct readers report bad input by throwing JsonError,
 * whereas ParseLimitedOrDiscarded and ParseText hand the failure back as a value. Exact messages
 * are compared, so rewording one breaks these tests.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/JsonRead.h"
#include "engine/io/JsonRecord.h"

namespace {

using nlohmann::json;
namespace Json = eng::Json;

TEST(JsonRead, IntegersOutsideTheFieldOrOfAnotherTypeAreRefused) {
    struct Case {
        const char* text;
        const char* error;  // empty: reads as 7
    };
    // The type's range is reported ahead of the caller's: 1e10 gives "out of range" although it is
    // also outside 0..10, while 11 fits an int and fails only the caller's limits. The oversized
    // rows cover signed, unsigned and floating-point numbers.
    const Case cases[] = {
        {"7", ""},
        {"7.0", ""},
        {"1e10", "integer out of range"},
        {"2147483648", "integer out of range"},
        {"-2147483649", "integer out of range"},
        {"18446744073709551615", "integer out of range"},
        {"9.3e18", "integer out of range"},
        {"7.5", "expected an integer, got a fraction"},
        {"\"7\"", "expected an integer, got string"},
        {"true", "expected an integer, got boolean"},
        {"null", "expected an integer, got null"},
        {"11", "11 is outside 0..10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        json j = json::parse(c.text);
        if (*c.error == '\0') {
            EXPECT_EQ(Json::IntIn<int>(j, 0, 10), 7);
            continue;
        }
        try {
            Json::IntIn<int>(j, 0, 10);
            // Reached only when nothing was thrown; it records a failure without ending the test,
            // so the remaining rows still run.
            ADD_FAILURE() << "read";
        } catch (const eng::JsonError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    // A record's 64-bit field: the largest double below 2^63 is fine, 2^63 itself is not.
    EXPECT_EQ(Json::ReadInteger<int64_t>(json::parse("9.2233720368547748e18")), INT64_C(9223372036854774784));
    // Doubles just below 2^63 are 1024 apart, so the previous one is 9223372036854775808 - 1024 =
    // 9223372036854774784.
    EXPECT_THROW(Json::ReadInteger<int64_t>(json::parse("9.2233720368547758e18")), eng::JsonError);
}

TEST(JsonRead, KeysAreNamedInTheirErrors) {
    json j = json::parse(R"({"count": 1e10, "name": 3})");
    EXPECT_EQ(Json::IntOr(j, "missing", 5, 0, 10), 5);
    auto what = [](auto&& read) {
        try {
            read();
        } catch (const eng::JsonError& e) {
            return std::string(e.what());
        }
        // An empty result means nothing was thrown, which matches none of the expected messages.
        return std::string();
    };
    EXPECT_EQ(what([&] { Json::IntAt(j, "count"); }), "count: integer out of range");
    EXPECT_EQ(what([&] { Json::IntAt(j, "first"); }), "first: missing");
    EXPECT_EQ(what([&] { Json::StringOr(j, "name", ""); }), "name: expected a string, got number");
}

TEST(JsonRead, TextNestedPastTheLimitIsRefused) {
    // For example, a depth of 3 gives "[[[]]]".
    auto nested = [](int depth) {
        return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
    };
    EXPECT_NO_THROW(Json::ParseLimited<json>(nested(Json::kMaxDepth)));
    EXPECT_THROW(Json::ParseLimited<json>(nested(Json::kMaxDepth + 1)), eng::JsonError);
    EXPECT_TRUE(Json::ParseLimitedOrDiscarded<json>(nested(100000)).is_discarded());
    EXPECT_TRUE(Json::ParseLimitedOrDiscarded<json>("{").is_discarded());
    // The record reader shares the limit.
    auto deep = Json::ParseText(nested(100000), "deep.json");
    ASSERT_FALSE(deep);
    EXPECT_NE(deep.error().find("nested deeper than 64 levels"), std::string::npos) << deep.error();
}

}  // namespace
