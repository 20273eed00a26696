#pragma once

#include "charts/PopTree.h"
#include "charts/ViewOptions.h"

#include <memory>

class TView;
class TViewPop;

// The populations of the open project and the globals that point into them.

/// The population tree; its root holds the base population.
extern TPopTree PopTree;
/// Number given to the next population that asks for one; 0 after ClearData.
extern int NextPopNr;
/// The population shown in the main window, or null.
extern TViewPop* CurrentViewPop;
/// The population whose views "Add Views from source" copies, or null.
extern TViewPop* ViewsSourcePop;
/// The options of the Copy View options command, or null while nothing is copied.
extern std::unique_ptr<TViewOptions> CopiedViewOptions;

/// The current chart, which printing, copying and saving put out: the current view of
/// CurrentViewPop when its index lies in 0 .. ViewCount - 1 and the view has been drawn
/// (it has a ChartMetafile); otherwise null.
TView* CurrentChart();

/// Deletes the population tree with every population and resets NextPopNr,
/// CurrentViewPop and ViewsSourcePop.
void ClearPopulations();

/// Makes ClearData delete the populations and the copied view options. The application
/// calls it once at start-up, before any data is read; tests that use populations too.
void InstallPopulationHooks();
