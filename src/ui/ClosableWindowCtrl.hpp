#pragma once
// The base of every window: opened by the window host (WindowController), closed by Close().
//
// A window with a singleton name is kept when closed (its object deactivated) and shown again the next
// time that name is asked for; any other window's object is destroyed when it closes.

#include <string>

#include "ui/UIBehaviour.hpp"

class ClosableWindowCtrl : public UIBehaviour {
public:
    // Set by the window host when it makes the window; empty for a window that is made anew each time.
    std::string singletonName;

    // Closes the window: the host forgets it; a singleton is deactivated, any other destroyed.
    virtual void Close();
    // Whether the window is open (its object active in the hierarchy and not being destroyed).
    virtual bool IsActive() const;
    // Escape was released while this window was the top open one (see WindowController::LateUpdate).
    // The base closes the window; a window that must not be left that way overrides it.
    virtual void OnEscape();
};
