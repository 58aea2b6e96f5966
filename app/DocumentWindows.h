#pragma once
// The document windows the main toolbar opens, registered by the program that has
// them (app sits below the document subsystems and cannot name their windows).

#include <QDialog>
#include <QWidget>
#include <functional>
#include <memory>

namespace app {

using WindowFactory = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;

// Binds a main-toolbar index to the window it opens; a later call replaces it.
void registerDocumentWindow(int toolbarIndex, WindowFactory factory);
// Forgets every registered window (tests).
void clearDocumentWindows();
// True when a window is registered for the index.
bool hasDocumentWindow(int toolbarIndex);
// Creates and opens the window of the index modally, when the current role may use
// that button. False (nothing opened) when the role is refused or none is registered.
bool openDocumentWindow(int toolbarIndex, QWidget* parent);

} // namespace app
