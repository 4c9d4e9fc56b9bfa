// The browser build keeps the save folder in the page's IndexedDB: after a commit the
// folder is written back there, or a reload would find the game as it was before.
// Elsewhere the files are on disk already and this does nothing.
#pragma once

namespace ember {

void WriteSavesToBrowser();

}  // namespace ember
