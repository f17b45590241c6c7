/*
 * Holds the parts of the JSON record layer that need no template: text or a file becomes a value
 * tree, and a tree becomes text on disk. LoadValue hands the file's text to ParseText with the
 * path as source, so parse errors name the file. JSON exceptions from parsing and dumping become
 * Error values here, so callers test a result instead of catching.
 */
#include "engine/io/JsonRecord.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/io/File.h"

namespace eng::Json {

const char* TypeName(const Value& j) {
    switch (j.type()) {
        case Value::value_t::null:
            return "null";
        case Value::value_t::object:
            return "object";
        case Value::value_t::array:
            return "array";
        case Value::value_t::string:
            return "string";
        case Value::value_t::boolean:
            return "boolean";
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned:
        case Value::value_t::number_float:
            return "number";
        case Value::value_t::binary:
            return "binary";
        case Value::value_t::discarded:
            return "discarded";
    }
    return "unknown";
}

// Each nested read calls this as an error passes up, so the path grows from the inside: "x"
// becomes "at.x", then "[2].at.x".
std::string JoinKey(const std::string& outer, const std::string& inner) {
    if (inner.empty()) return outer;
    if (outer.empty()) return inner;
    return inner.front() == '[' ? outer + inner : outer + "." + inner;
}

Value FloatValue(float f) {
    if (!std::isfinite(f)) return nullptr;  // JSON has no NaN or infinity; null reads as "keep default"
    char buf[32];
    // to_chars writes no terminator and strtod needs one.
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    *res.ptr = '\0';
    // Widening 0.1f directly would store 0.10000000149011612; parsing the short text "0.1" gives
    // the double that prints as 0.1.
    return std::strtod(buf, nullptr);
}

Result<Value> ParseText(const std::string& text, const std::string& source) {
    try {
        return ParseLimited<Value>(text);
    } catch (const JsonError& e) {
        return Error{(source.empty() ? std::string() : source + ": ") + "broken JSON: " + e.what()};
    } catch (const nlohmann::json::exception& e) {
        return Error{(source.empty() ? std::string() : source + ": ") + "broken JSON: " + e.what()};
    }
}

Result<Value> LoadValue(const std::string& path) {
    auto text = File::ReadText(path);
    if (!text) return Error{text.error()};
    return ParseText(*text, path);
}

Status SaveValue(const std::string& path, const Value& j, bool pretty) {
    std::string text;
    try {
        // Invalid UTF-8 in a string is replaced rather than refused: the save must not be lost.
        text = j.dump(pretty ? 2 : -1, ' ', false, Value::error_handler_t::replace);
    } catch (const nlohmann::json::exception& e) {
        return Error{path + ": " + e.what()};
    }
    // Reached only with the full text in hand, so a failed dump leaves the existing file
    // untouched.
    return File::WriteAtomic(path, text);
}

void LogLoadFailure(const std::string& message) { Log::Debug("could not load " + message); }

}  // namespace eng::Json
