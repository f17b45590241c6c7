#pragma once
#include <string>
#include <utility>
#include <variant>

namespace eng {

// The failure side of a Result: a message for the debug log, naming the file or key at fault.
struct Error {
    std::string message;
};

// A value or an Error. File and record helpers return these and never throw to their callers.
//   auto text = File::ReadText(path);
//   if (!text) Log::Debug(text.error());
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : data_(std::move(value)) {}      // NOLINT: implicit, so `return value;` works
    Result(Error error) : data_(std::move(error)) {}  // NOLINT

    bool ok() const { return data_.index() == 0; }
    explicit operator bool() const { return ok(); }
    // Only on success.
    T& value() & { return std::get<0>(data_); }
    const T& value() const& { return std::get<0>(data_); }
    T&& value() && { return std::get<0>(std::move(data_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T value_or(T fallback) const { return ok() ? value() : std::move(fallback); }
    // Empty on success.
    const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<1>(data_).message;
    }

private:
    std::variant<T, Error> data_;
};

// Success or an Error, for operations without a value.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error.message)), failed_(true) {}  // NOLINT
    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

private:
    std::string error_;
    bool failed_ = false;
};

using Status = Result<void>;

}  // namespace eng
