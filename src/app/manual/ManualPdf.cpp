/*
 * Turns the manual's chapters into a PDF file. WriteManualPdf loads the chapters and sets up an A4
 * writer at 300 dots per inch with millimetre margins. It lays the book out in a QTextDocument
 * that measures on that writer, and PrintPages then paints the paginated document one page at a
 * time. The layout's page height is the printable height less a footer strip, so the page number
 * below the text never overlaps it. Output goes to a ".part" file, which is renamed over the
 * target after the writer's block has ended.
 */
#include "app/manual/ManualPdf.h"

#include "app/manual/ManualBook.h"

#include <filesystem>
#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace fs = std::filesystem;

namespace {

// Dots per inch of the writer, and so the unit of TManualPage: the layout, the clip bands and the
// footer height all count in these device pixels.
constexpr int Resolution = 300;
// Millimetres: the page's margins, and the strip at the bottom of the printable area that
// holds the page number.
constexpr double SideMargin = 22;
constexpr double TopMargin = 20;
constexpr double BottomMargin = 14;
constexpr double FooterHeight = 10;

// The laid-out document is one tall strip, and page k is its band from k * Height to (k + 1) *
// Height. With Height 3000, the second page (k = 1) is the band 3000..6000, shifted up by 3000 so
// it lands at the printable area's origin.
void PrintPages(QTextDocument& doc, QPdfWriter& pdf, const TManualPage& page, double footer) {
    QPainter painter;
    if (!painter.begin(&pdf)) throw EManualError("Cannot write the PDF file");
    QFont numberFont("Liberation Sans");
    numberFont.setPointSizeF(9);
    const int pages = doc.pageCount();
    for (int k = 0; k < pages; ++k) {
        // The writer starts with one page open, so a new page is added only before the second and
        // later pages.
        if (k > 0 && !pdf.newPage()) throw EManualError("Cannot add a page to the PDF file");
        const QRectF area(0, k * page.Height, page.Width, page.Height);
        painter.save();
        painter.translate(0, -area.top());
        painter.setClipRect(area);
        // Lines are drawn on the page they stand on: one whose top lies a hair above the
        // page, where the fixed-point layout may put it, is not drawn on the page before.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area.adjusted(0, 1, 0, -1);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        // The footer lies below the band's clip and outside its shift, so it is drawn after
        // restore, in plain page coordinates; the title page (k = 0) gets no number and the next
        // page shows "2".
        if (k > 0) {
            painter.setFont(numberFont);
            painter.drawText(QRectF(0, page.Height, page.Width, footer),
                             Qt::AlignHCenter | Qt::AlignBottom, QString::number(k + 1));
        }
    }
    if (!painter.end()) throw EManualError("Cannot write the PDF file");
}

} // namespace

void WriteManualPdf(const std::string& chapterDir, const std::string& pdfPath,
                    const std::string& version) {
    const std::vector<TManualChapter> chapters = LoadManualChapters(chapterDir);
    // The partial file sits beside the target, so the rename stays within one folder.
    const std::string partial = pdfPath + ".part";
    bool written = false;
    {
        QPdfWriter pdf(QString::fromStdString(partial));
        pdf.setResolution(Resolution);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(SideMargin, TopMargin, SideMargin, BottomMargin),
                                      QPageLayout::Millimeter));
        pdf.setTitle("Arbolux Manual");
        pdf.setCreator(QString::fromStdString("Arbolux " + version));
        // The printable area in device pixels: the A4 page less the margins.
        const QRect printable = pdf.pageLayout().paintRectPixels(Resolution);
        // 10 mm at 300 dpi is 10 / 25.4 * 300, about 118 pixels.
        const double footer = FooterHeight / 25.4 * Resolution;
        const TManualPage page{double(printable.width()), printable.height() - footer, Resolution};

        QTextDocument doc;
        // BuildManual needs the layout to measure fonts and pictures on the writer, so the paint
        // device must be set before the document is filled.
        doc.documentLayout()->setPaintDevice(&pdf);
        BuildManual(doc, chapters, chapterDir, page, "Arbolux",
                    "User's manual, version " + version);
        PrintPages(doc, pdf, page, footer);
        written = true;
    }
    // The writer and the document are destroyed at the end of the block above, before the file is
    // renamed.
    std::error_code ec;
    if (written) fs::rename(partial, pdfPath, ec);
    // A failed rename removes the partial file and raises, and the file at pdfPath is left in
    // place.
    if (!written || ec) {
        fs::remove(partial, ec);
        throw EManualError("Cannot write " + pdfPath);
    }
}
