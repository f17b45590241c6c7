#pragma once
// Records as JSON objects whose keys come out in declaration order (nlohmann::ordered_json).
//
//   struct Slot { int id = 0; std::string name; Vec2 at; std::vector<int> cards; Kind kind{}; };
//   ENG_RECORD(Slot, id, name, at, cards, kind)
//
// Place ENG_RECORD after the struct, in the struct's namespace. It gives to_json/from_json, so
// `ordered_json j = slot;` and `j.get<Slot>()` work, and Json::Parse / Json::Load / Json::Save.
// Field types: bool, integers, enumerations (as integers), float, double, std::string, eng::Vec2
// ({"x","y"}), std::vector and std::array of any of these, and other records. A std::array reads
// only from a JSON array of exactly its length, so code indexing it never reads past the end.
// Reading starts from the object as constructed: missing keys (and null values) keep their
// defaults, unknown keys are ignored, a value of the wrong type throws eng::JsonError naming the
// key. Json::Parse and Json::Load catch it and return an Error value instead.
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/io/JsonError.h"
#include "engine/io/JsonRead.h"
#include "engine/io/Result.h"

namespace eng::Json {

using Value = nlohmann::ordered_json;

const char* TypeName(const Value& j);
// "outer" + "inner" -> "outer.inner"; "list" + "[2].x" -> "list[2].x".
std::string JoinKey(const std::string& outer, const std::string& inner);
// Stores a float as the shortest decimal that reads back as the same float (0.1f -> 0.1),
// so files stay readable and values round-trip exactly.
Value FloatValue(float f);

[[noreturn]] inline void TypeMismatch(const char* expected, const Value& j) {
    throw JsonError("", std::string("expected ") + expected + ", got " + TypeName(j));
}

template <class T>
concept Record = requires(const Value& cj, Value& j, T& t, const T& ct) {
    EngRecordRead(cj, t);
    EngRecordWrite(j, ct);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
void Write(Value& j, const T& v);
template <class T>
void Read(const Value& j, T& v);
template <class T>
void ReadField(const Value& j, const char* key, T& field);

template <class T>
void Write(Value& j, const T& v) {
    if constexpr (Record<T>) {
        j = Value::object();
        EngRecordWrite(j, v);
    } else if constexpr (std::is_same_v<T, bool>) {
        j = v;
    } else if constexpr (std::is_enum_v<T>) {
        j = static_cast<std::underlying_type_t<T>>(v);
    } else if constexpr (std::is_integral_v<T>) {
        j = v;
    } else if constexpr (std::is_same_v<T, float>) {
        j = FloatValue(v);
    } else if constexpr (std::is_same_v<T, double>) {
        j = v;
    } else if constexpr (std::is_same_v<T, std::string>) {
        j = v;
    } else if constexpr (std::is_same_v<T, Vec2>) {
        j = Value::object();
        j["x"] = FloatValue(v.x);
        j["y"] = FloatValue(v.y);
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
        j = Value::array();
        for (const auto& item : v) {
            Value e;
            Write(e, static_cast<const typename T::value_type&>(item));
            j.push_back(std::move(e));
        }
    } else {
        static_assert(sizeof(T) == 0, "type not supported in a JSON record");
    }
}

template <class T>
void Read(const Value& j, T& v) {
    if constexpr (Record<T>) {
        if (!j.is_object()) TypeMismatch("an object", j);
        EngRecordRead(j, v);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) TypeMismatch("a boolean", j);
        v = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        v = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j));
    } else if constexpr (std::is_integral_v<T>) {
        v = ReadInteger<T>(j);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) TypeMismatch("a number", j);
        v = static_cast<T>(j.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) TypeMismatch("a string", j);
        v = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        if (!j.is_object()) TypeMismatch("an object {\"x\",\"y\"}", j);
        ReadField(j, "x", v.x);
        ReadField(j, "y", v.y);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) TypeMismatch("an array", j);
        T out;
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            try {
                Read(j[i], item);
            } catch (const JsonError& e) {
                throw JsonError(JoinKey("[" + std::to_string(i) + "]", e.key()), e.detail());
            }
            out.push_back(std::move(item));
        }
        v = std::move(out);
    } else if constexpr (IsStdArray<T>::value) {
        if (!j.is_array()) TypeMismatch("an array", j);
        if (j.size() != v.size())
            throw JsonError(
                "", "expected " + std::to_string(v.size()) + " entries, got " + std::to_string(j.size()));
        T out{};
        for (size_t i = 0; i < out.size(); ++i) {
            try {
                Read(j[i], out[i]);
            } catch (const JsonError& e) {
                throw JsonError(JoinKey("[" + std::to_string(i) + "]", e.key()), e.detail());
            }
        }
        v = out;
    } else {
        static_assert(sizeof(T) == 0, "type not supported in a JSON record");
    }
}

// One field of a record: missing or null keeps the default, errors get the key prefixed.
template <class T>
void ReadField(const Value& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
        Read(*it, field);
    } catch (const JsonError& e) {
        throw JsonError(JoinKey(key, e.key()), e.detail());
    }
}

template <class T>
void WriteField(Value& j, const char* key, const T& field) {
    Write(j[key], field);
}

// --- text and files: errors come back as values ------------------------------

// Parses JSON text; broken JSON gives an Error naming the line and column.
Result<Value> ParseText(const std::string& text, const std::string& source = "");
// Reads and parses a file; a missing, unreadable or broken file gives an Error.
Result<Value> LoadValue(const std::string& path);

template <class T>
Result<T> FromValue(const Value& j, const std::string& source = "") {
    T out{};
    try {
        Read(j, out);
    } catch (const JsonError& e) {
        return Error{(source.empty() ? "" : source + ": ") + e.what()};
    }
    return out;
}

// The record in text, starting from T's defaults.
template <class T>
Result<T> Parse(const std::string& text, const std::string& source = "") {
    auto j = ParseText(text, source);
    if (!j) return Error{j.error()};
    return FromValue<T>(*j, source);
}

// The record in a file. Failures are also written to the debug log.
template <class T>
Result<T> Load(const std::string& path);

template <class T>
Value ToValue(const T& v) {
    Value j;
    Write(j, v);
    return j;
}

// Pretty-printed (indent 2) or compact text of a record; keys in declaration order.
template <class T>
std::string Dump(const T& v, bool pretty = true) {
    return ToValue(v).dump(pretty ? 2 : -1);
}

// Writes the record's text atomically (see File::WriteAtomic).
Status SaveValue(const std::string& path, const Value& j, bool pretty = true);
template <class T>
Status Save(const std::string& path, const T& v, bool pretty = true) {
    return SaveValue(path, ToValue(v), pretty);
}

void LogLoadFailure(const std::string& message);

template <class T>
Result<T> Load(const std::string& path) {
    auto j = LoadValue(path);
    if (!j) {
        LogLoadFailure(j.error());
        return Error{j.error()};
    }
    auto r = FromValue<T>(*j, path);
    if (!r) LogLoadFailure(r.error());
    return r;
}

}  // namespace eng::Json

// --- the macro ----------------------------------------------------------------
// ENG_RECORD_FOR_EACH(m, a, b, c) expands to m(a) m(b) m(c); up to 256 fields.
#define ENG_RECORD_PARENS ()
#define ENG_RECORD_EXPAND(...) \
    ENG_RECORD_EXPAND4(ENG_RECORD_EXPAND4(ENG_RECORD_EXPAND4(ENG_RECORD_EXPAND4(__VA_ARGS__))))
#define ENG_RECORD_EXPAND4(...) \
    ENG_RECORD_EXPAND3(ENG_RECORD_EXPAND3(ENG_RECORD_EXPAND3(ENG_RECORD_EXPAND3(__VA_ARGS__))))
#define ENG_RECORD_EXPAND3(...) \
    ENG_RECORD_EXPAND2(ENG_RECORD_EXPAND2(ENG_RECORD_EXPAND2(ENG_RECORD_EXPAND2(__VA_ARGS__))))
#define ENG_RECORD_EXPAND2(...) \
    ENG_RECORD_EXPAND1(ENG_RECORD_EXPAND1(ENG_RECORD_EXPAND1(ENG_RECORD_EXPAND1(__VA_ARGS__))))
#define ENG_RECORD_EXPAND1(...) __VA_ARGS__
#define ENG_RECORD_FOR_EACH(macro, ...) \
    __VA_OPT__(ENG_RECORD_EXPAND(ENG_RECORD_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ENG_RECORD_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(ENG_RECORD_FOR_EACH_AGAIN ENG_RECORD_PARENS(macro, __VA_ARGS__))
#define ENG_RECORD_FOR_EACH_AGAIN() ENG_RECORD_FOR_EACH_HELPER

#define ENG_RECORD_WRITE_FIELD(f) ::eng::Json::WriteField(j, #f, v.f);
#define ENG_RECORD_READ_FIELD(f) ::eng::Json::ReadField(j, #f, v.f);

#define ENG_RECORD(Type, ...)                                                                                \
    [[maybe_unused]] inline void EngRecordWrite(::eng::Json::Value& j, const Type& v) {                      \
        ENG_RECORD_FOR_EACH(ENG_RECORD_WRITE_FIELD, __VA_ARGS__)                                             \
    }                                                                                                        \
    [[maybe_unused]] inline void EngRecordRead(const ::eng::Json::Value& j, Type& v) {                       \
        ENG_RECORD_FOR_EACH(ENG_RECORD_READ_FIELD, __VA_ARGS__)                                              \
    }                                                                                                        \
    [[maybe_unused]] inline void to_json(::eng::Json::Value& j, const Type& v) { ::eng::Json::Write(j, v); } \
    [[maybe_unused]] inline void from_json(const ::eng::Json::Value& j, Type& v) { ::eng::Json::Read(j, v); }
