#include "app/startup/UserSettings.h"

std::array<std::string, 5> MRUList;
bool AskAssociate = false;
bool StartMaximized = false;
