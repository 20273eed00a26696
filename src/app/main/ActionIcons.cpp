/*
 * Draws the main window's action icons in code and pairs each action name with an optional
 * icon-theme name. A table maps each name to a drawing function, usually a picture with a badge in
 * the lower right corner. RowOf finds a row by linear search, and Drawn paints the row's drawing
 * at 1x and 2x into one QIcon. SetActionIcons gives each action of TMainActions the theme icon,
 * with the drawn icon as fallback, or the drawn icon alone.
 */
#include "app/main/ActionIcons.h"

#include "app/main/MainActions.h"

#include <cmath>
#include <functional>

#include <QAction>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace {

// Every picture is drawn on a grid of 20 x 20 units, once at 20 pixels and once at 40 for
// screens of double density.
constexpr int Size = 20;

using TDraw = std::function<void(QPainter&)>;

// Ink is the default pen of every drawing (set in Drawn); Paper is also the white rim that sets
// badges off from the picture under them.
const QColor Ink(40, 40, 40);
const QColor Paper(255, 255, 255);
const QColor Folder(240, 200, 90);
const QColor Disk(70, 110, 180);
const QColor Green(0, 140, 0);
const QColor Red(200, 30, 30);
const QColor Blue(40, 100, 200);
const QColor Marked(255, 170, 40);
const QColor NewParent(150, 220, 150);

// Paints the same drawing into a 20-pixel and a 40-pixel transparent pixmap. The painter is
// scaled, so every drawing works in 20 x 20 units and QIcon picks the pixmap that fits the screen
// density.
QIcon Drawn(const TDraw& draw) {
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(Size * scale, Size * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        // Each drawing starts from a one-unit ink pen. A picture that changes the pen or brush
        // keeps that change for whatever is drawn after it in the same icon, such as its badge.
        p.setPen(QPen(Ink, 1));
        draw(p);
        // Painting is finished before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// --- Pictures -------------------------------------------------------------------------

void FolderPicture(QPainter& p) {
    // Coordinates end in .5 so that one-unit lines fall on pixel centres at scale 1 and stay
    // sharp; the polygon is a folder with its tab on the upper left.
    p.setBrush(Folder);
    p.drawPolygon(
        QPolygonF({{1.5, 5.5}, {7.5, 5.5}, {9.5, 7.5}, {18.5, 7.5}, {18.5, 16.5}, {1.5, 16.5}}));
}

// A blue square with two paper rectangles, one at the top edge and one at the bottom edge.
void DiskPicture(QPainter& p) {
    p.setBrush(Disk);
    p.drawRect(QRectF(2.5, 2.5, 15, 15));
    p.setBrush(Paper);
    p.drawRect(QRectF(5.5, 2.5, 9, 6));
    p.drawRect(QRectF(5.5, 11.5, 9, 6));
}

void PagePicture(QPainter& p) {
    p.setBrush(Paper);
    // The polygon leaves the upper right corner cut off, and the polyline draws the fold from
    // (12.5, 1.5) down to (12.5, 5.5) and across to the edge.
    p.drawPolygon(QPolygonF({{4.5, 1.5}, {12.5, 1.5}, {16.5, 5.5}, {16.5, 18.5}, {4.5, 18.5}}));
    p.drawPolyline(QPolygonF({{12.5, 1.5}, {12.5, 5.5}, {16.5, 5.5}}));
}

// A page of text lines: a list or a data file.
void ListPicture(QPainter& p) {
    PagePicture(p);
    for (double y : {8.5, 11.5, 14.5})
        p.drawLine(QPointF(6.5, y), QPointF(14.5, y));
}

// Two parents over one child, joined by a crossing symbol.
void PedigreePicture(QPainter& p, QColor parents, QColor child) {
    // Parent boxes are 6 x 5 at the left and right. The line between them at y 5 is the crossing;
    // its middle at x 10 drops to the child box, which spans x 7 to 13 under it.
    p.setBrush(parents);
    p.drawRect(QRectF(1.5, 2.5, 6, 5));
    p.drawRect(QRectF(12.5, 2.5, 6, 5));
    p.drawLine(QPointF(7.5, 5), QPointF(12.5, 5));
    p.drawLine(QPointF(10, 5), QPointF(10, 12.5));
    p.setBrush(child);
    p.drawRect(QRectF(7, 12.5, 6, 5));
}

void ChartPicture(QPainter& p) {
    // An unmarked pedigree stands for a chart; the Select Relatives icon fills the same boxes in
    // the marked colour.
    PedigreePicture(p, Paper, Paper);
}

// A population with two sub-populations branching off.
void TreePicture(QPainter& p) {
    // The trunk at x 5 runs from under the top box down to y 15, and branches at y 10 and 15 reach
    // the two lower boxes at x 12.5.
    p.drawLine(QPointF(5, 6), QPointF(5, 15));
    p.drawLine(QPointF(5, 10), QPointF(12, 10));
    p.drawLine(QPointF(5, 15), QPointF(12, 15));
    p.setBrush(QColor(90, 160, 90));
    p.drawRect(QRectF(2.5, 2.5, 5, 4));
    p.drawRect(QRectF(12.5, 8.5, 5, 4));
    p.drawRect(QRectF(12.5, 13.5, 5, 4));
}

// A view tab over its page.
void TabPicture(QPainter& p) {
    // The tab stands on the page's upper edge at y 6.5, and the T on the page is drawn with the
    // ink pen.
    p.setBrush(QColor(170, 200, 240));
    p.drawRect(QRectF(2.5, 2.5, 8, 4));
    p.setBrush(Paper);
    p.drawRect(QRectF(1.5, 6.5, 17, 11));
    p.drawLine(QPointF(4.5, 10.5), QPointF(9.5, 10.5));
    p.drawLine(QPointF(7, 10.5), QPointF(7, 14.5));
}

void SlidersPicture(QPainter& p) {
    p.setBrush(QColor(90, 140, 200));
    for (int row = 0; row < 3; ++row) {
        // Rows are 5.5 units apart: y is 4.5, 10 and 15.5.
        const double y = 4.5 + 5.5 * row;
        p.drawLine(QPointF(2, y), QPointF(18, y));
        // The knob's x is 5 + 5 * ((2 * row) % 3) + 1: row 0 gives 6, row 1 gives 16 and row 2
        // gives 11, so the three knobs sit at different places.
        p.drawEllipse(QPointF(5 + 5 * ((row * 2) % 3) + 1, y), 2.2, 2.2);
    }
}

void SwatchesPicture(QPainter& p) {
    // Each row is a colour square with a line to its right, like an entry of a legend.
    const QColor colours[] = {{220, 60, 60}, {60, 170, 60}, {60, 90, 220}};
    for (int row = 0; row < 3; ++row) {
        p.setBrush(colours[row]);
        p.drawRect(QRectF(2.5, 2.5 + 5.5 * row, 4, 4));
        p.drawLine(QPointF(9, 4.5 + 5.5 * row), QPointF(18, 4.5 + 5.5 * row));
    }
}

// Drawn back to front: the sheet going in, the grey body over it, then the printed sheet coming
// out below with one line of text.
void PrinterPicture(QPainter& p) {
    p.setBrush(Paper);
    p.drawRect(QRectF(5.5, 1.5, 9, 6));
    p.setBrush(QColor(160, 160, 170));
    p.drawRect(QRectF(1.5, 7.5, 17, 7));
    p.setBrush(Paper);
    p.drawRect(QRectF(5.5, 12.5, 9, 6));
    p.drawLine(QPointF(7.5, 15.5), QPointF(12.5, 15.5));
}

void DoorPicture(QPainter& p) {
    p.setBrush(QColor(170, 110, 60));
    // A brown door panel; the Exit icon adds a red arrow over its right side.
    p.drawRect(QRectF(2.5, 1.5, 9, 17));
    p.setBrush(Ink);
    p.drawEllipse(QPointF(9.5, 10), 0.9, 0.9);
}

// A clipboard holding view options.
void ClipboardPicture(QPainter& p) {
    // Drawn in this order: board, paper, grey clip at the top, then two slider lines with blue
    // knobs.
    p.setBrush(QColor(190, 140, 80));
    p.drawRect(QRectF(2.5, 2.5, 13, 16));
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 5.5, 9, 11));
    p.setBrush(QColor(160, 160, 170));
    p.drawRect(QRectF(6.5, 1.5, 5, 3));
    p.setBrush(QColor(90, 140, 200));
    for (double y : {9.0, 13.0}) {
        p.drawLine(QPointF(5.5, y), QPointF(12.5, y));
        // The knob is at x 8 on the row at y 9 and at x 11 on the row at y 13; the exact
        // comparison holds because y only takes the two listed values.
        p.drawEllipse(QPointF(y == 9.0 ? 8 : 11, y), 1.5, 1.5);
    }
}

// Two populations joined into one.
void MergePicture(QPainter& p) {
    // Lines from the two green boxes on the left meet at (13.5, 10), the middle of the yellow
    // box's left edge.
    p.drawLine(QPointF(6.5, 4.5), QPointF(13.5, 10));
    p.drawLine(QPointF(6.5, 15.5), QPointF(13.5, 10));
    p.setBrush(QColor(90, 160, 90));
    p.drawRect(QRectF(1.5, 2.5, 5, 4));
    p.drawRect(QRectF(1.5, 13.5, 5, 4));
    p.setBrush(QColor(230, 200, 60));
    p.drawRect(QRectF(13.5, 7.5, 5, 5));
}

// Two characters above each other and an arrow down: a sort order.
void SortPicture(QPainter& p, const QString& first, const QString& last) {
    // The font is set on the painter, so any later text in the same icon keeps the 8-pixel bold
    // font.
    QFont font = p.font();
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(1, 1, 10, 9), Qt::AlignCenter, first);
    p.drawText(QRectF(1, 10, 10, 9), Qt::AlignCenter, last);
    // From here on the pen is the blue 1.5-unit arrow pen, not the ink pen.
    p.setPen(QPen(Blue, 1.5));
    p.drawLine(QPointF(15, 2.5), QPointF(15, 17));
    p.drawPolyline(QPolygonF({{12, 14}, {15, 17.5}, {18, 14}}));
}

// Draws an 'i' in a blue disc. Sizes are in units of radius / 8, so the same shapes fit the small
// badge (radius 4.5) and the full About icon (radius 8.5).
void InfoPicture(QPainter& p, QPointF centre, double radius) {
    p.setBrush(Blue);
    p.setPen(QPen(Paper, 0.8));
    p.drawEllipse(centre, radius, radius);
    // The paper pen only rings the disc; the dot and the bar are filled without an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    // With radius 8, u is 1: the dot sits 4.2 above the centre with radius 1.3, and the bar is 2
    // wide and 7 high, starting 1.8 above the centre.
    const double u = radius / 8;
    p.drawEllipse(centre + QPointF(0, -4.2 * u), 1.3 * u, 1.3 * u);
    p.drawRect(QRectF(centre.x() - u, centre.y() - 1.8 * u, 2 * u, 7 * u));
}

// A blue cover with a paper page and three text lines on it.
void BookPicture(QPainter& p) {
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(QRectF(3.5, 1.5, 13, 17));
    p.setBrush(Paper);
    p.drawRect(QRectF(6.5, 3.5, 8, 13));
    for (double y : {6.5, 9.5, 12.5})
        p.drawLine(QPointF(8, y), QPointF(13, y));
}

// An individual's allele columns, one allele missing.
void AllelesPicture(QPainter& p) {
    p.setBrush(Paper);
    p.drawRect(QRectF(1.5, 1.5, 17, 17));
    // Cells are filled without a pen. Row 1 gets only its left cell, and the red question mark
    // over the right column marks the gap.
    p.setPen(Qt::NoPen);
    const QColor colours[] = {{220, 60, 60}, {60, 170, 60}, {60, 90, 220}};
    for (int row = 0; row < 3; ++row) {
        p.setBrush(colours[row]);
        p.drawRect(QRectF(4, 4 + 4.5 * row, 5, 2.5));
        if (row != 1) p.drawRect(QRectF(11, 4 + 4.5 * row, 5, 2.5));
    }
    QFont font = p.font();
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Red);
    p.drawText(QRectF(10, 5.5, 7, 8), Qt::AlignCenter, "?");
}

// --- Badges, in the lower right corner -------------------------------------------------

/// Lines with a white border, so that a badge stands out from the picture under it.
void BadgeLines(QPainter& p, const QColor& colour, double width,
                const std::vector<std::pair<QPointF, QPointF>>& lines) {
    // Each list of lines is drawn twice: first in Paper 2 units wider, then in the colour. A rim
    // of 1 unit shows on each side; for width 2.4 the white stroke is 4.4 wide.
    for (const auto& [pen, w] : {std::pair{Paper, width + 2}, std::pair{colour, width}}) {
        // Round caps and joins carry the rim around line ends and arrow tips.
        p.setPen(QPen(pen, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const auto& [from, to] : lines)
            p.drawLine(from, to);
    }
}

void PlusBadge(QPainter& p) {
    // A plus centred at (15, 14.5), 8 units across.
    BadgeLines(p, Green, 2.4, {{{15, 10.5}, {15, 18.5}}, {{11, 14.5}, {19, 14.5}}});
}

void CrossBadge(QPainter& p) {
    // A cross over the square from (11.5, 11.5) to (18, 18).
    BadgeLines(p, Red, 2.4, {{{11.5, 11.5}, {18, 18}}, {{18, 11.5}, {11.5, 18}}});
}

void PencilBadge(QPainter& p) {
    // A thick orange stroke from lower left to upper right is the pencil, and the ink point at its
    // lower end is the tip.
    BadgeLines(p, QColor(230, 140, 30), 3, {{{11.5, 18}, {18.5, 11}}});
    p.setPen(QPen(Ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(QPointF(11.2, 18.3));
}

void ArrowRightBadge(QPainter& p, const QColor& colour) {
    // The head meets at (18.5, 15). The colour tells the commands apart: blue for the exports, red
    // for Exit.
    BadgeLines(p, colour, 2,
               {{{10.5, 15}, {18.5, 15}}, {{15, 11.5}, {18.5, 15}}, {{15, 18.5}, {18.5, 15}}});
}

void ArrowDownBadge(QPainter& p, const QColor& colour) {
    BadgeLines(p, colour, 2,
               {{{15, 10}, {15, 18.5}}, {{11.5, 15}, {15, 18.5}}, {{18.5, 15}, {15, 18.5}}});
}

// The large arrow of a file read in.
void ImportArrow(QPainter& p) {
    // Not a badge: it has no white rim, and the arrow points down into the middle of the page.
    p.setPen(QPen(Green, 2));
    p.drawLine(QPointF(10.5, 6), QPointF(10.5, 15));
    p.drawLine(QPointF(7, 11.5), QPointF(10.5, 15));
    p.drawLine(QPointF(14, 11.5), QPointF(10.5, 15));
}

void StarBadge(QPainter& p) {
    QPolygonF star;
    // Ten points alternate between radius 5.2 (tips, even k) and 2.3 (inner corners), 36 degrees
    // apart, starting straight up; sin is subtracted because the painter's y runs downward.
    for (int k = 0; k < 10; ++k) {
        const double angle = M_PI / 2 + k * M_PI / 5;
        const double r = k % 2 == 0 ? 5.2 : 2.3;
        star << QPointF(14.5 + r * std::cos(angle), 14.5 - r * std::sin(angle));
    }
    p.setPen(QPen(QColor(150, 110, 0), 0.8));
    p.setBrush(QColor(250, 200, 0));
    p.drawPolygon(star);
}

void CopyBadge(QPainter& p) {
    // Two overlapping sheets; the front one is offset 3 to the right and 2 down.
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(QRectF(9.5, 9.5, 6, 7));
    p.drawRect(QRectF(12.5, 11.5, 6, 7));
}

void DiskBadge(QPainter& p) {
    // A small diskette of 8 units with a paper label at the top and a paper shutter at the bottom.
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(Disk);
    p.drawRect(QRectF(10.5, 10.5, 8, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawRect(QRectF(12.5, 10.9, 4, 2.6));
    p.drawRect(QRectF(12, 15.2, 5, 2.9));
}

void PointerBadge(QPainter& p) {
    // A mouse pointer with its tip at (11, 8.5), outlined in Paper so it stands out from the
    // pedigree.
    p.setPen(QPen(Paper, 1));
    p.setBrush(Ink);
    p.drawPolygon(QPolygonF({{11, 8.5},
                             {11, 18.5},
                             {13.5, 16.2},
                             {15.3, 19.5},
                             {17, 18.6},
                             {15.2, 15.4},
                             {18.3, 15.2}}));
}

// --- The actions --------------------------------------------------------------------------

struct TIconRow {
    // Must equal the QAction's objectName, which MainActions sets from the name in its own table.
    const char* Action;
    const char* ThemeName; ///< freedesktop icon name, "" where none fits
    // Paints in the 20 x 20 grid, starting from the pen that Drawn sets up.
    TDraw Draw;
};

// Joins a picture and a badge into one drawing, with the badge painted last so it lies on top; the
// lambda holds its own copy of the badge.
TDraw With(void (*picture)(QPainter&), const TDraw& badge) {
    return [picture, badge](QPainter& p) {
        picture(p);
        badge(p);
    };
}

// The table is built on the first call as a function-local static and lasts for the rest of the
// program, so the pointers that RowOf returns stay valid.
const std::vector<TIconRow>& IconTable() {
    // arrowRight is copied into each row that uses it, so it need not outlive this call.
    auto arrowRight = [](QPainter& p) { ArrowRightBadge(p, Blue); };
    static const std::vector<TIconRow> table = {
        {"FileOpen", "document-open", FolderPicture},
        {"FileSave", "document-save", DiskPicture},
        {"FileSaveAs", "document-save-as", With(DiskPicture, PencilBadge)},
        {"FileImport", "", With(PagePicture, ImportArrow)},
        {"FileClear", "", With(FolderPicture, CrossBadge)},
        {"FileExit", "application-exit",
         [](QPainter& p) {
             DoorPicture(p);
             ArrowRightBadge(p, Red);
         }},
        {"FilePrint", "document-print", PrinterPicture},
        {"ChartCopy", "", With(ChartPicture, CopyBadge)},
        {"ChartSaveAs", "", With(ChartPicture, DiskBadge)},
        {"ListCopy", "", With(ListPicture, CopyBadge)},
        {"ListSaveAs", "", With(ListPicture, DiskBadge)},
        {"PopDelete", "", With(TreePicture, CrossBadge)},
        {"PopInfo", "",
         [](QPainter& p) {
             TreePicture(p);
             InfoPicture(p, {15, 14.5}, 4.5);
         }},
        {"PopViewsSource", "", With(TreePicture, StarBadge)},
        {"PopAddViews", "",
         [](QPainter& p) {
             ChartPicture(p);
             ArrowDownBadge(p, Blue);
         }},
        {"PopCombinePops", "", MergePicture},
        {"PopSortAlpha", "view-sort-ascending", [](QPainter& p) { SortPicture(p, "A", "Z"); }},
        {"PopSortOrig", "", [](QPainter& p) { SortPicture(p, "1", "2"); }},
        {"PopExportAllData", "", With(ListPicture, arrowRight)},
        {"PopExportPopData", "", With(TreePicture, arrowRight)},
        {"ViewTabRename", "", With(TabPicture, PencilBadge)},
        {"ViewTabDelete", "", With(TabPicture, CrossBadge)},
        {"ViewTabCopyOptions", "", With(SlidersPicture, CopyBadge)},
        {"ViewTabPasteOptions", "", ClipboardPicture},
        {"ToolsCreateView", "", With(ChartPicture, PlusBadge)},
        {"ToolsViewOptions", "", SlidersPicture},
        {"ToolsSelectRelatives", "",
         [](QPainter& p) {
             // Parents and child all filled in the marked colour: relatives that are selected.
             PedigreePicture(p, Marked, Marked);
             PointerBadge(p);
         }},
        {"ToolsCreateSubpop", "", With(TreePicture, PlusBadge)},
        {"ToolsShowLegend", "", SwatchesPicture},
        {"ToolsAddSFparents", "",
         [](QPainter& p) {
             PedigreePicture(p, NewParent, Paper);
             // Green plus signs over both parent boxes mark the parents as added.
             p.setPen(QPen(Green, 1.2));
             for (double x : {4.5, 15.5}) {
                 // Each plus is 3.6 units across, centred on its parent box at x 4.5 or 15.5 and y
                 // 5.
                 p.drawLine(QPointF(x - 1.8, 5), QPointF(x + 1.8, 5));
                 p.drawLine(QPointF(x, 3.2), QPointF(x, 6.8));
             }
         }},
        {"ToolsImputeSFparentAlleles", "", AllelesPicture},
        {"HelpManual", "help-contents", BookPicture},
        {"HelpAbout", "help-about",
         [](QPainter& p) {
             InfoPicture(p, {10, 10}, 8.5);
         }},
    };
    return table;
}

// Linear search by name; a name that no row has gives null.
const TIconRow* RowOf(std::string_view action) {
    for (const TIconRow& row : IconTable())
        if (row.Action == action) return &row;
    return nullptr;
}

} // namespace

// Gives empty text both for a name with no row and for a row whose ThemeName is empty.
QString ActionThemeIconName(std::string_view actionName) {
    const TIconRow* row = RowOf(actionName);
    return row ? QString(row->ThemeName) : QString();
}

// Each call paints the icon anew; nothing is cached.
QIcon DrawnActionIcon(std::string_view actionName) {
    const TIconRow* row = RowOf(actionName);
    return row ? Drawn(row->Draw) : QIcon();
}

void SetActionIcons(TMainActions& actions) {
    // Goes over All(), so an action that has no row here ends up with a null icon, unless the
    // theme supplies one.
    for (QAction* action : actions.All()) {
        const std::string name = action->objectName().toStdString();
        QIcon icon = DrawnActionIcon(name);
        const QString theme = ActionThemeIconName(name);
        // With the drawn icon as fallback, QIcon::fromTheme returns the drawn icon when the theme
        // lacks the name; an empty theme name is never looked up.
        if (!theme.isEmpty()) icon = QIcon::fromTheme(theme, icon);
        action->setIcon(icon);
    }
}
