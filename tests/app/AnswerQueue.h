#pragma once

#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

/// Answers of a dialog given in advance, taken in order: a value for OK, or none for
/// Cancel. A dialog that finds no answer waiting fails the test.
template <class T>
class TAnswerQueue {
public:
    void Push(std::optional<T> answer) { Answers.push_back(std::move(answer)); }

    /// The next answer: true with its value in `value`; false, `value` untouched, when it
    /// cancels or when none waits (which fails the test, naming `dialog`).
    bool Next(T& value, const std::string& dialog) {
        if (Answers.empty()) {
            ADD_FAILURE() << "unexpected " << dialog;
            return false;
        }
        const bool ok = Answers.front().has_value();
        if (ok) value = std::move(*Answers.front());
        Answers.pop_front();
        return ok;
    }

    bool Empty() const { return Answers.empty(); }

private:
    std::deque<std::optional<T>> Answers;
};
