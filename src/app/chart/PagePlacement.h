#pragma once

/// Where the chart page stands in the chart's scroll box, in the box's unscrolled content
/// coordinates, and the extent that can be scrolled over.
struct TPagePlacement {
    int Left = 0;
    int Top = 0;
    int ExtentWidth = 0;
    int ExtentHeight = 0;
    friend bool operator==(const TPagePlacement&, const TPagePlacement&) = default;
};

/// The margin around a page that does not fit the scroll box, on each side.
constexpr int PageMargin = 10;

/// The leading edge of a page side of `page` pixels in a usable length of `usable`: 10 when
/// the page and a margin on each side exceed it, else the page centred, (usable - page) / 2.
int PageEdge(int page, int usable);

/// The placement of a page of `pageWidth` x `pageHeight` in a scroll box whose usable area
/// is `usableWidth` x `usableHeight`: each edge by PageEdge, and the extent the page with a
/// margin on each side, page + 20 in each direction.
TPagePlacement PlacePage(int pageWidth, int pageHeight, int usableWidth, int usableHeight);
