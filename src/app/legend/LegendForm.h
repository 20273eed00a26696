#pragma once

#include "charts/LegendContent.h"
#include "charts/LegendWidths.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"

#include <array>
#include <functional>

#include <QWidget>

class QLabel;
class QListView;
class QScrollArea;
class QTabWidget;
class TMetafileBox;
class TRowCountModel;
class TView;

/// The legend window: a tool window beside the main window that explains the chart shown,
/// on five pages of which only those for the current view are shown: the colour scale of an
/// integer or real colour trait ("Trait colors"), the linkage map of the IBD group ("LG
/// map") with the colours of the founder alleles ("IBD colors"), the markers whose alleles
/// are shown ("Markers"), and the colours of a letter or label colour trait ("Trait
/// colors"). The four lists hold only their row counts; each visible row is drawn from the
/// content that the last UpdateLegend took from its view (LegendRows.h), in the legend's
/// font, which the window uses too.
///
/// Made hidden with the main window (its owner, which it stays above); its close box only
/// hides it, keeping what it shows.
class TLegendForm : public QWidget {
    Q_OBJECT
public:
    /// The height of a list row, and the sizes of the scale and of the missing-value swatch.
    static constexpr int RowHeight = 16;
    static constexpr int ScaleWidth = 41;
    static constexpr int ScaleHeight = 153;
    static constexpr int ShapeWidth = 41;
    static constexpr int ShapeHeight = 17;

    explicit TLegendForm(QWidget* owner);
    ~TLegendForm() override;

    /// Shows the pages, labels and rows of `view`, the view shown (null for the individuals
    /// list tab, which shows no page).
    void UpdateLegend(const TView* view);
    /// Hides every page (a tab change does it before it updates the legend for a view tab).
    void HideLegendPages();
    /// Measures the widths of the locus names, group names and positions of the data set
    /// anew and redraws the map and marker lists with them.
    void CalcLegendWidths();
    /// Closes the window and empties it: every page present and empty, as at start-up, so
    /// that nothing of a closed project is drawn.
    void CloseLegend();

    /// What the window shows, and the measured widths.
    const TLegendContent& Content() const { return Legend; }
    const TLegendWidths& Widths() const { return ColumnWidths; }

private:
    using TDrawRow = std::function<void(TCanvas& canvas, int row, const TRect& rect)>;

    QWidget* MakeContinuousPage();
    QWidget* MakeListPage(QLabel* panel, QListView* list);
    /// A frameless list of RowHeight rows over a count-only model, drawn by `draw`.
    QListView* MakeList(const char* name, TRowCountModel*& model, TDrawRow draw);
    /// Shows the content: the pages present, the labels, the row counts and the pictures.
    void ShowContent();
    void ShowPages();

    TLegendContent Legend;
    TLegendWidths ColumnWidths;

    QTabWidget* PageControl1;
    std::array<QWidget*, LegendPageCount> Sheets{};
    QScrollArea* ContColScrollBox;
    QLabel* ContTraitLbl;
    QLabel* MaxVallbl;
    QLabel* MinVallbl;
    TMetafileBox* ContColPaintBox;
    TMetafileBox* MVshape;
    QLabel* LabelMV;
    QLabel* LGmapPanel;
    QLabel* DiscrTraitPanel;
    QListView* LGmapLbox;
    QListView* IBDColorListbox;
    QListView* MarkerLbox;
    QListView* DiscrColListbox;
    TRowCountModel* LGmapRows;
    TRowCountModel* IBDColorRows;
    TRowCountModel* MarkerRows;
    TRowCountModel* DiscrColRows;
};
