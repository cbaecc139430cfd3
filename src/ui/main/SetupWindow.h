#pragma once

#include "widgets/ToolWindow.h"

class DirListBox;
class DriveListBox;
class ProgramState;
class QFrame;
class QLabel;

// First-run setup: finds the game folder (the first folder shown that holds "hl.exe"), then
// the modification folder ("Talvik.cfg"), and stores both. Also reopened from the main window
// to change the two folders.
class SetupWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit SetupWindow(ProgramState& state);

    // The load steps: asks for the drive and lists its root, which already scans it. False
    // when that scan completed the setup, so the window is not to be shown.
    bool load();
    // 1 on a first run, else 0.
    int makeStuff() const { return m_makeStuff; }
    // The orange box's size in twips.
    QSizeF boxSize() const { return {m_boxWidth, m_boxHeight}; }

    static const QString Caption;
    static const QString DriveTitle, DrivePrompt, NoDriveTitle, NoDriveText;
    static const QString InvalidDriveTitle, InvalidDriveText;
    static const QString LocateGame, LocateMod, Saving, Sorting, AllDone;

    DriveListBox* drvDrive;
    DirListBox* dirDirectory;
    QFrame* Shape1;
    QLabel* lblInfo1;

private:
    void driveChanged();
    void directoryChanged();
    // Sets the caption of lblInfo1 and fits it into the orange box.
    void showInfo(const QString& caption);
    void openBox();
    void setBox(double width, double height);
    void finish();

    ProgramState& m_state;
    int m_makeStuff = 0;
    bool m_done = false;
    double m_boxWidth = 2415, m_boxHeight = 1095;
};
