#pragma once
// Entering an editable edit selects its whole text, whichever way the focus arrives: Tab,
// Enter's step, the program, or a click. The press of the click that gave the focus, the
// moves that follow it while the button is held and its release are eaten, so that the
// selection survives the click and the window system's selection (what the middle button
// pastes) stays what the user last selected; a click into an edit that already has the focus
// only places the caret.
// Coming back from a popup (a combo's list, a context menu) or from another window is no
// entry: the caret and selection stay as they were left. Read-only edits are not concerned.
//
// One hook serves every edit of the program; every window and every field with input
// conventions switches it on as it is built, and switching it on again does nothing.
void AttivaIngressoCampi();
