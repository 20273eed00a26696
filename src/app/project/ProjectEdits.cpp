/*
 * Any change run through EditProject marks the project unsaved afterwards.
 */
#include "app/project/ProjectEdits.h"

#include "data/DataStore.h"

void EditProject(const std::function<void()>& change) {
    change();
    ProjectSaved = false;
}

void RestoreProjectSaved(bool saved) {
    ProjectSaved = saved;
}
