#pragma once

#include <string>
#include <vector>

// The 73 folders the game's resources are looked up in, first to last, each relative to the
// resource root; the start-up installs them as the file lookup's whole search-path list. The
// order decides which folder wins when two hold a file of the same name.
std::vector<std::string> resourceSearchPaths();

// Installs resourceSearchPaths() as the file lookup's search paths, replacing the list it had.
// No folder is checked: one that does not exist simply never matches.
void setupSearchPaths();
