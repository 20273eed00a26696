#include "app/manual/ManualBook.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

namespace fs = std::filesystem;

namespace {

// The families of fonts-liberation2, whose metrics every desktop has.
const QString BodyFamily = QStringLiteral("Liberation Serif");
const QString HeadingFamily = QStringLiteral("Liberation Sans");
const QString CodeFamily = QStringLiteral("Liberation Mono");
constexpr double BodyPoints = 10.5;
constexpr double CodePoints = 9;
constexpr double TitlePoints = 30;
constexpr double SubtitlePoints = 15;

// Points of a heading of `level` (1 the chapter titles).
double HeadingPoints(int level) {
    switch (level) {
    case 1:
        return 20;
    case 2:
        return 14;
    case 3:
        return 12;
    default:
        return 11;
    }
}

// Points as the lengths of block formats (margins, indents, tab positions), which are pixels
// at 96 per inch that the layout scales to its device.
double Points(double points) {
    return points * 96 / 72;
}

// A length of the layout's device as a length of block formats.
double FormatLength(double deviceLength, const TManualPage& page) {
    return deviceLength * 96 / page.PixelsPerInch;
}

// The first block of the Markdown text; it becomes the title page.
const QString TitlePageMark = QStringLiteral("ArboluxManualTitlePage");
// What stands for a page number in the contents until the layout has placed every page.
const QString PagePlaceholder = QStringLiteral("999");

std::string ReadTextFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) throw EManualError("Cannot read " + file.string());
    return text.str();
}

bool IsChapterFile(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return entry.is_regular_file() && name.size() > 3 && name.ends_with(".md") && name[0] >= '0' &&
           name[0] <= '9';
}

// Sets every character of `block` to the font of a heading, a code span or body text; bold,
// italic and links keep their own formats.
bool IsCodeBlock(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    return format.hasProperty(QTextFormat::BlockCodeFence) ||
           format.hasProperty(QTextFormat::BlockCodeLanguage);
}

// Code spans and code blocks: the reader gives them the system's fixed font.
bool IsCode(const QTextCharFormat& format) {
    return format.fontFixedPitch() || format.fontFamilies().toStringList().contains("monospace");
}

bool HasPicture(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) return true;
    return false;
}

void StyleBlock(QTextDocument& doc, const QTextBlock& block) {
    const int level = block.blockFormat().headingLevel();
    const bool code = IsCodeBlock(block);
    // Collected first: setting a format merges and splits the fragments.
    std::vector<QTextFragment> fragments;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        fragments.push_back(it.fragment());
    for (const QTextFragment& fragment : fragments) {
        QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat()) continue;
        QFont font = format.font();
        if (level > 0) {
            font.setFamily(HeadingFamily);
            font.setPointSizeF(HeadingPoints(level));
            font.setBold(true);
        } else if (code || IsCode(format)) {
            font.setFamily(CodeFamily);
            font.setPointSizeF(CodePoints);
        } else {
            font.setFamily(BodyFamily);
            font.setPointSizeF(BodyPoints);
        }
        format.setFont(font, QTextCharFormat::FontPropertiesAll);
        // The reader's relative heading sizes would replace the point size.
        format.clearProperty(QTextFormat::FontSizeAdjustment);
        QTextCursor cursor(&doc);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
    if (code) {
        QTextBlockFormat format = block.blockFormat();
        format.setBackground(QColor(242, 242, 242));
        format.setLeftMargin(Points(6));
        QTextCursor(block).setBlockFormat(format);
    } else if (level == 0 && !HasPicture(block)) {
        QTextBlockFormat format = block.blockFormat();
        format.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
        QTextCursor(block).setBlockFormat(format);
    }
    if (level > 0) {
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(Points(level == 1 ? 0 : 10));
        format.setBottomMargin(Points(level == 1 ? 14 : 5));
        // A heading stays with the text below it.
        format.setNonBreakableLines(true);
        if (level == 1) format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
}

// Thin single lines around the cells of every table, its header row shaded.
void StyleTables(QTextDocument& doc) {
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat format = table->format();
        format.setBorder(0.75);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(150, 150, 150));
        format.setCellSpacing(0);
        format.setCellPadding(Points(3));
        format.setTopMargin(Points(4));
        format.setBottomMargin(Points(6));
        table->setFormat(format);
        // Every cell without paragraph margins (Qt's reader gives some cells those of a
        // paragraph), the header row shaded and bold (it loses its bold after a code block).
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                // An empty block that the reader leaves in the first cell after a code block.
                QTextCursor first = cell.firstCursorPosition();
                while (first.block().text().isEmpty() &&
                       first.block().position() + first.block().length() <=
                           cell.lastCursorPosition().position())
                    first.deleteChar();
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                QTextBlockFormat block;
                block.setTopMargin(0);
                block.setBottomMargin(0);
                cursor.mergeBlockFormat(block);
                if (row > 0) continue;
                QTextCharFormat bold;
                bold.setFontWeight(QFont::Bold);
                cursor.mergeCharFormat(bold);
                QTextCharFormat header = cell.format();
                header.setBackground(QColor(230, 230, 230));
                cell.setFormat(header);
            }
    }
}

// Loads every picture of the document from `dir` into its resources and scales the wide
// ones to the text width; raises EManualError naming the pictures that cannot be loaded.
void EmbedPictures(QTextDocument& doc, const std::string& dir, const TManualPage& page) {
    struct TPicture {
        int Position;
        QTextImageFormat Format;
    };
    std::vector<TPicture> pictures;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                for (int k = 0; k < it.fragment().length(); ++k)
                    pictures.push_back(
                        {it.fragment().position() + k, it.fragment().charFormat().toImageFormat()});

    // Widths of images are in pixels at 96 per inch, too.
    const double maxWidth = FormatLength(page.Width, page);
    std::vector<std::string> missing;
    for (TPicture& picture : pictures) {
        const QString name = picture.Format.name();
        const QImage image(QDir(QString::fromStdString(dir)).filePath(name));
        if (image.isNull()) {
            if (std::find(missing.begin(), missing.end(), name.toStdString()) == missing.end())
                missing.push_back(name.toStdString());
            continue;
        }
        doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
        const double scale = std::min(1.0, maxWidth / image.width());
        picture.Format.setWidth(image.width() * scale);
        picture.Format.setHeight(image.height() * scale);
        QTextCursor cursor(&doc);
        cursor.setPosition(picture.Position);
        cursor.setPosition(picture.Position + 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(picture.Format);
    }
    if (!missing.empty()) {
        std::string text = "Pictures of the manual that cannot be loaded from " + dir + ":";
        for (const std::string& name : missing)
            text += " " + name;
        throw EManualError(text);
    }
}

QTextCharFormat FontFormat(const QString& family, double points, bool bold) {
    QTextCharFormat format;
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    return format;
}

// Replaces the title-page mark by the title page: the title, the subtitle, "Contents" and
// one line per entry with a page placeholder at its right end. Returns the blocks of the
// placeholders.
std::vector<QTextBlock> WriteTitlePage(QTextDocument& doc,
                                       const std::vector<TContentsEntry>& entries,
                                       const std::string& title, const std::string& subtitle,
                                       const TManualPage& page) {
    QTextCursor cursor(doc.begin());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);

    QTextBlockFormat titleBlock;
    titleBlock.setTopMargin(Points(120));
    titleBlock.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(titleBlock);
    cursor.insertText(QString::fromStdString(title), FontFormat(HeadingFamily, TitlePoints, true));

    QTextBlockFormat subtitleBlock;
    subtitleBlock.setTopMargin(Points(12));
    subtitleBlock.setBottomMargin(Points(60));
    subtitleBlock.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(subtitleBlock);
    cursor.insertText(QString::fromStdString(subtitle),
                      FontFormat(HeadingFamily, SubtitlePoints, false));

    QTextBlockFormat contentsBlock;
    contentsBlock.setBottomMargin(Points(8));
    cursor.insertBlock(contentsBlock);
    cursor.insertText("Contents", FontFormat(HeadingFamily, HeadingPoints(2), true));

    // One line per entry: the title (a section's indented by fixed spaces, as a margin
    // would move the tab stop), a tab, and the page at the right edge.
    std::vector<QTextBlock> pages;
    for (size_t k = 0; k < entries.size(); ++k) {
        const TContentsEntry& entry = entries[k];
        QTextBlockFormat line;
        line.setTopMargin(Points(entry.Level == 1 && k > 0 ? 5 : 0));
        line.setTabPositions(
            {QTextOption::Tab(FormatLength(page.Width, page) - 1, QTextOption::RightTab)});
        cursor.insertBlock(line);
        const QString indent = entry.Level == 1 ? QString() : QString(4, QChar(0x00A0));
        cursor.insertText(indent + QString::fromStdString(entry.Title) + "\t",
                          FontFormat(entry.Level == 1 ? HeadingFamily : BodyFamily,
                                     entry.Level == 1 ? 11 : BodyPoints, entry.Level == 1));
        cursor.insertText(PagePlaceholder,
                          FontFormat(entry.Level == 1 ? HeadingFamily : BodyFamily,
                                     entry.Level == 1 ? 11 : BodyPoints, entry.Level == 1));
        pages.push_back(cursor.block());
    }
    return pages;
}

// The page, from 1, on which the first line of `block` stands: the page of its middle, as
// the layout's fixed-point lengths may put a line's top a hair above its page.
int PageOf(const QTextBlock& block, const TManualPage& page) {
    const QTextLayout* layout = block.layout();
    QRectF line = block.document()->documentLayout()->blockBoundingRect(block);
    if (layout && layout->lineCount() > 0)
        line = layout->lineAt(0).rect().translated(layout->position());
    return int(std::floor(line.center().y() / page.Height)) + 1;
}

} // namespace

std::string ChapterTitle(const std::string& markdown) {
    const std::string first = markdown.substr(0, markdown.find('\n'));
    if (!first.starts_with("# ")) return "";
    std::string title = first.substr(2);
    while (!title.empty() && (title.back() == '\r' || title.back() == ' '))
        title.pop_back();
    return title;
}

std::vector<TManualChapter> LoadManualChapters(const std::string& dir) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec))
        if (IsChapterFile(entry)) files.push_back(entry.path());
    if (ec) throw EManualError("Cannot read the manual's folder " + dir + ": " + ec.message());
    if (files.empty()) throw EManualError("No chapter (a file NN-name.md) in " + dir);
    std::sort(files.begin(), files.end());
    std::vector<TManualChapter> chapters;
    for (const fs::path& file : files) {
        TManualChapter chapter{file.string(), "", ReadTextFile(file)};
        chapter.Title = ChapterTitle(chapter.Text);
        if (chapter.Title.empty())
            throw EManualError(file.string() + " does not begin with its title line \"# ...\"");
        chapters.push_back(std::move(chapter));
    }
    return chapters;
}

std::vector<TContentsEntry> BuildManual(QTextDocument& doc,
                                        const std::vector<TManualChapter>& chapters,
                                        const std::string& pictureDir, const TManualPage& page,
                                        const std::string& title, const std::string& subtitle) {
    QString markdown = TitlePageMark + "\n\n";
    for (const TManualChapter& chapter : chapters) {
        // Qt's reader drops a picture whose description is empty.
        if (chapter.Text.find("![](") != std::string::npos)
            throw EManualError(chapter.File + ": a picture without its description, ![](...)");
        markdown += QString::fromStdString(chapter.Text) + "\n\n";
    }
    doc.setDocumentMargin(0);
    // Without HTML, so that a "<" in the text (as in /DL=<number>) cannot swallow the rest.
    doc.setMarkdown(markdown, QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                              QTextDocument::MarkdownNoHTML));
    QFont body(BodyFamily);
    body.setPointSizeF(BodyPoints);
    doc.setDefaultFont(body);

    // The headings first: styling merges and splits fragments under the blocks, and drops
    // empty blocks; a cursor at each heading follows every edit.
    std::vector<TContentsEntry> entries;
    std::vector<QTextCursor> headings;
    for (QTextBlock block = doc.begin().next(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1 || level == 2) {
            entries.push_back({level, block.text().toStdString(), 0});
            headings.emplace_back(block);
        }
    }
    for (QTextBlock block = doc.begin().next(); block.isValid(); block = block.next())
        StyleBlock(doc, block);
    StyleTables(doc);
    EmbedPictures(doc, pictureDir, page);
    const std::vector<QTextBlock> lines = WriteTitlePage(doc, entries, title, subtitle, page);

    doc.setPageSize(QSizeF(page.Width, page.Height));
    doc.documentLayout()->documentSize(); // lays the whole document out
    for (size_t k = 0; k < entries.size(); ++k) {
        entries[k].Page = PageOf(headings[k].block(), page);
        // The number takes the placeholder's place at the line's right edge, so no line
        // of the contents moves.
        QTextCursor cursor(lines[k]);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor,
                            int(PagePlaceholder.size()));
        cursor.insertText(QString::number(entries[k].Page));
    }
    return entries;
}
