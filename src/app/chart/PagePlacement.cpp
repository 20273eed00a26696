/*
 * Places the chart page in its scroll box: centred along each side that fits with its margins,
 * else at the margin.
 */
#include "app/chart/PagePlacement.h"

int PageEdge(int page, int usable) {
    return page + 2 * PageMargin > usable ? PageMargin : (usable - page) / 2;
}

TPagePlacement PlacePage(int pageWidth, int pageHeight, int usableWidth, int usableHeight) {
    return {PageEdge(pageWidth, usableWidth), PageEdge(pageHeight, usableHeight),
            pageWidth + 2 * PageMargin, pageHeight + 2 * PageMargin};
}
