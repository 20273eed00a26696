#pragma once

class TMainActions;

/// Gives the actions of the tool bar their images, drawn in code: a folder (open), a disk
/// (save), a file with an arrow (import), a small pedigree (create view), sliders (view
/// options), a pedigree with marked relatives (select relatives), a branching tree (create
/// sub-population) and colour swatches (legend).
void SetActionIcons(TMainActions& actions);
