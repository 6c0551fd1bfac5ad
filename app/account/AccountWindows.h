#pragma once

class QObject;

// What the main window's account button does: the account window when a successful log-in is on record
// (accountReply holds a reply whose "return_code" is 0), else, when openLogin is set, the log-in window, whose
// success leads on to the account window. The windows have no parent, are deleted on close and are
// application-modal; context is the object whose lifetime bounds the log-in window's follow-up.
void openAccountWindow(bool openLogin, QObject* context);

// Opens a log-in window unless one is open already (the main window's ShowLogin).
void openLoginWindowOnce();
