#pragma once

#include "widgets/ToolWindow.h"

class ProgramState;
class QLabel;
class QTimer;

// The splash: two pictures for two seconds, then the main window.
class SplashWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit SplashWindow(ProgramState& state);

    QLabel* picLogo;
    QLabel* Picture1;
    QTimer* GotoMain;

private:
    void gotoMain();
    ProgramState& m_state;
};
