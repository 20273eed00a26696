#pragma once

#include "data/ChunkedArray.h"
#include "data/Tokenizer.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

/// A pedigree line as the sort and the build take it: the line's text (held by the
/// caller) and where its first three items lie in it: the individual's name and the parent
/// 1 and parent 2 texts (quotes removed), and the position after them, where the trait
/// values begin. 40 bytes, for millions of lines.
class TPedigreeLine {
public:
    TPedigreeLine() = default;
    /// A line whose items are not read yet.
    explicit TPedigreeLine(std::string_view text)
        : Text(text.data()), Length(int32_t(text.size())) {}

    /// Reads the first three items of the text by the item rule (each empty when missing).
    void ReadItems() {
        const std::string_view text = Line();
        int pos = 1;
        Take(ScanItem(pos, text), NameAt, NameLength);
        Take(ScanItem(pos, text), Parent1At, Parent1Length);
        Take(ScanItem(pos, text), Parent2At, Parent2Length);
        Rest = pos;
    }

    std::string_view Line() const { return {Text, size_t(Length)}; }
    std::string_view Name() const { return {Text + NameAt, size_t(NameLength)}; }
    std::string_view Parent1() const { return {Text + Parent1At, size_t(Parent1Length)}; }
    std::string_view Parent2() const { return {Text + Parent2At, size_t(Parent2Length)}; }
    /// The 1-based position in Line after the parent 2 item.
    int ValuesPos() const { return Rest; }

private:
    void Take(std::string_view item, int32_t& at, int32_t& length) const {
        at = int32_t(item.data() ? item.data() - Text : 0);
        length = int32_t(item.size());
    }

    const char* Text = nullptr;
    int32_t Length = 0;
    int32_t NameAt = 0, NameLength = 0;
    int32_t Parent1At = 0, Parent1Length = 0;
    int32_t Parent2At = 0, Parent2Length = 0;
    int32_t Rest = 1;
};

/// The lines of a pedigree section are worked on in parts of at least so many lines side by
/// side; a pedigree of fewer lines on the reader's thread alone.
constexpr size_t PedigreeLinesPerPart = 50000;

/// The lines of a pedigree section.
using TPedigreeLines = TChunkedArray<TPedigreeLine>;
