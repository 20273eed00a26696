#pragma once

#include <stdexcept>
#include <string>
#include <vector>

class QTextDocument;

// The user's manual as one document: the chapters of docs/manual/ (Markdown, read by Qt's
// Markdown reader) after a title page with the contents, each chapter on a new page, every
// picture embedded and no wider than the text.

/// A failure to make the manual: no chapter, a chapter without its "# " title line, a
/// file that cannot be read, pictures that cannot be loaded (all of them named).
class EManualError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One chapter: its file, its title (the text of its first line, "# " and the title) and
/// its Markdown text.
struct TManualChapter {
    std::string File;
    std::string Title;
    std::string Text;
};

/// The chapters of `dir`: every file whose name ends in ".md", in the order of their names
/// (so "01-start.md" comes before "02-data.md"). Raises EManualError when there is none or
/// one cannot be read or has no title line.
std::vector<TManualChapter> LoadManualChapters(const std::string& dir);

/// The title of a chapter's text: its first line without the "# " in front; empty when the
/// first line is not a level-one heading.
std::string ChapterTitle(const std::string& markdown);

/// How the book is laid out: the text width and page height in the units of the paint
/// device that the document's layout uses, and that device's pixels per inch.
struct TManualPage {
    double Width = 0;
    double Height = 0;
    int PixelsPerInch = 96;
};

/// One line of the contents: a chapter (level 1) or a section (level 2) and its page,
/// counted from 1.
struct TContentsEntry {
    int Level = 1;
    std::string Title;
    int Page = 0;
};

/// Fills `doc` with the book: a title page with `title`, `subtitle` and the contents, then
/// the chapters. Pictures are looked up relative to `pictureDir` and added to the document
/// as its resources; a picture wider than the text is scaled down to its width. The
/// document is paginated for `page` (its layout must already use the paint device of
/// `page`). Returns the contents with their pages. Raises EManualError naming every picture
/// that cannot be loaded, and for a picture without its description ("![](file)"), which
/// Qt's Markdown reader would drop.
std::vector<TContentsEntry> BuildManual(QTextDocument& doc,
                                        const std::vector<TManualChapter>& chapters,
                                        const std::string& pictureDir, const TManualPage& page,
                                        const std::string& title, const std::string& subtitle);
