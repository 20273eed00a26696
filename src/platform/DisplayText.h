#pragma once

#include <string>
#include <string_view>

// Texts are kept as the bytes of the file they came from and written back unchanged. For
// showing them, the bytes are read as UTF-8 when they are valid UTF-8 (files written on
// Linux, texts typed in the window) and as Windows-1252 otherwise (files of the Windows
// program). Every measurer, player and writer of shown text goes through DisplayText, so
// measured widths and drawn texts always agree.

/// True when the bytes are well-formed UTF-8: no stray continuation byte, no truncated or
/// overlong sequence, no surrogate and nothing above U+10FFFF. An empty text is valid.
bool IsValidUtf8(std::string_view bytes);

/// The text as shown, in UTF-16: decoded as UTF-8 when IsValidUtf8, else byte by byte as
/// Windows-1252 (its five unassigned bytes stand for the control characters of their code).
std::u16string DisplayText(std::string_view bytes);
