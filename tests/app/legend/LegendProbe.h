#pragma once

#include "NamedChild.h"
#include "charts/DrawnRecords.h"
#include "platform/Metafile.h"
#include "platform/qt/MetafileBox.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/RecordedRowDelegate.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QLabel>
#include <QListView>
#include <QTabWidget>

/// The four owner-drawn lists of the legend window.
inline const char* const LegendListNames[] = {"LGmapLbox", "IBDColorListbox", "MarkerLbox",
                                              "DiscrColListbox"};

/// The legend window's widgets as a test sees them: the pages shown, the labels, the row
/// counts of the lists and the rows as their delegates record them.
class TLegendProbe {
public:
    /// The width that rows are recorded at.
    static constexpr int RowWidth = 180;

    explicit TLegendProbe(QWidget& legend) : Legend(legend) {}

    QTabWidget& Pages() const { return NamedChild<QTabWidget>(Legend, "PageControl1"); }
    /// The object names of the pages shown, in order.
    std::vector<std::string> ShownPages() const {
        std::vector<std::string> shown;
        for (int p = 0; p < Pages().count(); ++p)
            if (Pages().isTabVisible(p))
                shown.push_back(Pages().widget(p)->objectName().toStdString());
        return shown;
    }
    QListView& List(const char* name) const { return NamedChild<QListView>(Legend, name); }
    int Rows(const char* name) const { return List(name).model()->rowCount(); }
    std::string Label(const char* name) const {
        return StoredText(NamedChild<QLabel>(Legend, name).text());
    }
    /// The recording of row `row` of a list as its delegate records it.
    TMetafile RecordRow(const char* name, int row) const {
        auto* delegate = dynamic_cast<TRecordedRowDelegate*>(List(name).itemDelegate());
        EXPECT_NE(delegate, nullptr);
        return delegate ? delegate->RecordRow(row, RowWidth) : TMetafile(RowWidth, 0);
    }
    /// The texts of row `row` of a list with the font they are drawn in.
    std::vector<TDrawn<TTextRecord>> RowRecords(const char* name, int row) const {
        return Drawn<TTextRecord>(RecordRow(name, row));
    }
    /// The texts of row `row` of a list.
    std::vector<std::string> RowTexts(const char* name, int row) const {
        return Texts(RecordRow(name, row));
    }
    TMetafileBox& Box(const char* name) const { return NamedChild<TMetafileBox>(Legend, name); }

private:
    QWidget& Legend;
};
