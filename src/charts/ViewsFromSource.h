#pragma once

class TViewPop;

/// Add Views from source: appends to `target` a copy of every view of `source` from view 1
/// on (the overview view 0 is not copied), with the source view's name and options. A copy
/// whose name another view of `target` has already (exactly) is renamed name + "_" + k for
/// the first k from 2 on that no other view has. The last copy becomes the current view.
/// Returns the index of the first copy (the view count when nothing was copied). Copies
/// nothing when `target` is `source`.
int AddViewsFromSource(TViewPop& target, const TViewPop& source);
