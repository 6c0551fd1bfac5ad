/*
 * Static accessors that reach MainWindow's private members, so suites can read the form, device
 * and flags, change busy, toolReady and typeText in place through the references they return, and
 * call the language handlers directly.
 */
#pragma once

#include "MainWindow.h"
#include "ui_MainWindow.h"

// The window's state, for the suites.
struct MainWindowProbe
{
    static Ui::MainWindow* form(MainWindow& window) { return window.ui; }
    static Pellix* device(MainWindow& window) { return window.device; }
    static bool& busy(MainWindow& window) { return window.busy; }
    static bool& toolReady(MainWindow& window) { return window.toolReady; }
    static bool printPageActive(MainWindow& window) { return window.printPageActive; }
    static QString& typeText(MainWindow& window) { return window.typeText; }
    static void changeLanguage(MainWindow& window, int language) { window.OnLanguageChanged(language); }
    static void takeLanguageButtons(MainWindow& window) { window.TakeLanguageButtons(); }
    static bool chainActive(MainWindow& window) { return window.chainActive; }
    // True while any transfer watcher remains in the list.
    static bool transfersRunning(MainWindow& window) { return !window.transferWatchers.isEmpty(); }
    static bool bootUpdated(MainWindow& window) { return window.bootUpdated; }
};
