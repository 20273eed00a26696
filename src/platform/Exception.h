#pragma once

#include <exception>
#include <string>

/// The program's one exception type: every error carries a message text that
/// the catching code shows as it stands.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

/// A text that does not convert to a number ("'abc' is not a valid integer value").
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

/// A file that cannot be created, written or renamed.
class EFileError : public Exception {
public:
    explicit EFileError(std::string message, std::string reason = {})
        : Exception(std::move(message)), Reason(std::move(reason)) {}

    /// The system's reason alone ("No space left on device") when the message ends with
    /// one, else empty.
    std::string Reason;
};
