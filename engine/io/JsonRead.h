#pragma once
// Checked reads for the hand-written JSON readers (clips, animators, tables, settings, saves).
// Files come from outside the program, so every reader keeps to what its fields can hold: a value
// of the wrong type, a fraction or a number past the field's range throws eng::JsonError naming
// the key, and text nested deeper than kMaxDepth is refused before anything walks it. Each works
// on either JSON flavour (nlohmann::json and ordered_json).
//
//   auto root = Json::ParseLimited<nlohmann::json>(text);      // throws on broken or deep text
//   int count = Json::IntAt(seq, "count", 1, kMaxFrames);     // required key, in range
//   int cost = Json::IntOr(row, "cost", 0, 0, 100000);        // missing or null keeps 0
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/io/JsonError.h"

namespace eng::Json {

// Deeper than any file the game writes or ships (templates nest about ten levels).
inline constexpr int kMaxDepth = 64;

// Parses text; broken JSON throws nlohmann's parse_error, nesting past kMaxDepth a JsonError.
template <class J>
J ParseLimited(const std::string& text) {
    return J::parse(text, [](int depth, typename J::parse_event_t event, J&) {
        if (depth >= kMaxDepth &&
            (event == J::parse_event_t::object_start || event == J::parse_event_t::array_start))
            throw JsonError("", "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return true;
    });
}

// As ParseLimited, but any failure gives a discarded value (for readers that test is_discarded).
template <class J>
J ParseLimitedOrDiscarded(const std::string& text) {
    try {
        return ParseLimited<J>(text);
    } catch (const std::exception&) {
        return J(J::value_t::discarded);
    }
}

// An integer of type I: refuses other types, fractions and values I cannot hold.
template <class I, class J>
I ReadInteger(const J& j) {
    static_assert(std::is_integral_v<I>);
    if (j.is_number_unsigned()) {
        auto u = j.template get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<I>::max()))
            throw JsonError("", "integer out of range");
        return static_cast<I>(u);
    }
    if (j.is_number_integer()) {
        auto s = j.template get<int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (s < 0) throw JsonError("", "integer out of range");
            if (static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<I>::max()))
                throw JsonError("", "integer out of range");
        } else {
            if (s < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
                s > static_cast<int64_t>(std::numeric_limits<I>::max()))
                throw JsonError("", "integer out of range");
        }
        return static_cast<I>(s);
    }
    if (j.is_number_float()) {
        // 3.0 is an integer written by a lenient writer; 3.5 is not.
        double d = j.template get<double>();
        if (std::trunc(d) != d) throw JsonError("", "expected an integer, got a fraction");
        // Compared as doubles: the upper bound of a 64-bit type rounds up, hence >=.
        if (d < static_cast<double>(std::numeric_limits<I>::min()) ||
            d >= static_cast<double>(std::numeric_limits<I>::max()) + 1.0)
            throw JsonError("", "integer out of range");
        return static_cast<I>(d);
    }
    throw JsonError("", std::string("expected an integer, got ") + j.type_name());
}

// An integer in [lo, hi].
template <class I, class J>
I IntIn(const J& j, I lo, I hi) {
    I v = ReadInteger<I>(j);
    if (v < lo || v > hi)
        throw JsonError("",
                        std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

// Key of an object, with the key named in the error. A missing key (or a non-object) throws.
template <class J>
const J& At(const J& obj, const char* key) {
    if (!obj.is_object()) throw JsonError("", std::string("expected an object, got ") + obj.type_name());
    auto it = obj.find(key);
    if (it == obj.end()) throw JsonError(key, "missing");
    return *it;
}

template <class F>
auto Keyed(const char* key, F&& read) {
    try {
        return read();
    } catch (const JsonError& e) {
        throw JsonError(e.key().empty() ? key : std::string(key) + "." + e.key(), e.detail());
    }
}

// obj[key], an integer in [lo, hi]; the key must be there.
template <class J>
int IntAt(const J& obj, const char* key, int lo, int hi) {
    const J& v = At(obj, key);
    return Keyed(key, [&] { return IntIn<int>(v, lo, hi); });
}

// obj[key], any int; the key must be there.
template <class J>
int IntAt(const J& obj, const char* key) {
    return IntAt(obj, key, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// obj[key], an integer in [lo, hi]; a missing key or null keeps def.
template <class J>
int IntOr(const J& obj, const char* key, int def, int lo, int hi) {
    if (!obj.is_object()) throw JsonError("", std::string("expected an object, got ") + obj.type_name());
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return def;
    return Keyed(key, [&] { return IntIn<int>(*it, lo, hi); });
}

// obj[key] as text; the key must be there.
template <class J>
std::string StringAt(const J& obj, const char* key) {
    const J& v = At(obj, key);
    if (!v.is_string()) throw JsonError(key, std::string("expected a string, got ") + v.type_name());
    return v.template get<std::string>();
}

// obj[key] as text; a missing key or null keeps def.
template <class J>
std::string StringOr(const J& obj, const char* key, const std::string& def) {
    if (!obj.is_object()) throw JsonError("", std::string("expected an object, got ") + obj.type_name());
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return def;
    if (!it->is_string()) throw JsonError(key, std::string("expected a string, got ") + it->type_name());
    return it->template get<std::string>();
}

}  // namespace eng::Json
